#pragma once

// The window fonts of the symbol programs: both made at program start as
// "Arial" of one text line's height and normal weight; the main window then
// puts its own in place of the second.

#include "platform/windows/windows.h"

extern HFONT hPoliceOutils;
extern HFONT hPoliceFenetre;

// Gives a control the window font, without a redraw: the tool windows' texts are laid out for it.
void DonnePoliceFenetre(HWND control);

// Makes both fonts (after the text metrics are known), freeing any made before.
void CreePolicesFenetres();
void LiberePolicesFenetres();
