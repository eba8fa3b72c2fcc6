#pragma once

// The four status-bar fields after the hint area: source file name (0), mouse
// position (1), mode (2), free memory (3). Each keeps its text; the program's
// frame shows it in its status bar's text gadget.

constexpr int ZONE_FICHIER = 0, ZONE_POSITION = 1, ZONE_MODE = 2, ZONE_MEMOIRE = 3;

void EcritZone(int zone, const char* text);
const char* TexteZone(int zone);

// Installed by the frame that shows the fields.
extern void (*pfnAfficheZone)(int zone, const char* text);
