#pragma once

// The four status-bar fields after the hint area: source file name (`pZ0`),
// mouse position (`pZ1`), mode (`pZ2`), free memory (`pZ3`). Each keeps its
// text, shown in its text gadget once the frame has its status bar.

class TTextGadget;

extern TTextGadget *pZ0, *pZ1, *pZ2, *pZ3;

constexpr int ZONE_FICHIER = 0, ZONE_POSITION = 1, ZONE_MODE = 2, ZONE_MEMOIRE = 3;

void EcritZone(int zone, const char* text);
const char* TexteZone(int zone);
