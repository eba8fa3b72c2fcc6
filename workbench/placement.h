#pragma once

// Where a tool window opens in the main client window, by its position code,
// and the client area its controls are laid out in.

#include "platform/windows/rect.h"

struct PlaceOutil {
    int x, y, w, h;
};

// W and H are the screen width and height.
PlaceOutil PlacementOutil(char position, int W, int H);

// The outer size less two thin borders and, in height, one menu-bar height (the caption).
SIZE TailleClientOutil(int w, int h, int bordure_x, int bordure_y, int menu);
