/*
 * Computes a tool window's outer rectangle and client size by plain arithmetic.
 */
#include "workbench/placement.h"

PlaceOutil PlacementOutil(char position, int W, int H)
{
    switch (position) {
    case 2: return {264, 0, W - 264, 282};
    // Codes 3 to 5 end at H - 91, like the default: 282 + (H - 373).
    case 3: return {264, 282, W - 264, H - 373};
    case 4: return {0, 282, 264, H - 373};
    case 5: return {0, 282, W, H - 373};
    default: return {264, 0, W - 264, H - 91};
    }
}

SIZE TailleClientOutil(int w, int h, int bordure_x, int bordure_y, int menu)
{
    return SIZE{w - 2 * bordure_x, h - 2 * bordure_y - menu};
}
