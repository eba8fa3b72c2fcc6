#pragma once

// The dialog templates of the symbol windows are laid out in dialog units:
// four to the average character width and eight to the character height of
// the system font (8 x 16), so one unit is two pixels both ways.

#include "platform/owl/geometry.h"

constexpr int PixelsDialogue(int units)
{
    return units * 2;
}

// A control's rectangle from its place and size in dialog units.
inline TRect Du(int x, int y, int cx, int cy)
{
    return TRect(PixelsDialogue(x), PixelsDialogue(y), PixelsDialogue(x + cx), PixelsDialogue(y + cy));
}
