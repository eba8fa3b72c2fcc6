/*
 * Holds one table of colours shared by the whole program: SetSysColors overwrites entries and
 * GetSysColor reads them, with no repaint sent from here.
 */
#include "platform/windows/system_colors.h"

namespace {

// The order must match the COLOR_ constants: entry 1, RGB(0, 128, 128), is COLOR_BACKGROUND.
COLORREF colors[system_color_count] = {RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(255, 255, 255),
                                       RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
                                       RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192), RGB(192, 192, 192),
                                       RGB(255, 255, 255), RGB(0, 0, 128),     RGB(255, 255, 255), RGB(192, 192, 192),
                                       RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(0, 0, 0),
                                       RGB(255, 255, 255)};

}  // namespace

COLORREF GetSysColor(int index)
{
    // An index outside 0 to 20 gives 0, the same value as black.
    return index >= 0 && index < system_color_count ? colors[index] : 0;
}

void SetSysColors(int count, const int* indexes, const COLORREF* values)
{
    for (int i = 0; i < count; ++i)
        if (indexes[i] >= 0 && indexes[i] < system_color_count)
            colors[indexes[i]] = values[i];
}
