#pragma once

// Where the screen sits in the presenter's window and how a window point maps
// back to a screen point. The screen is drawn at the largest whole scale that
// fits the window (1 at least), centred. Input is mapped once, here, from
// window pixels to screen pixels.

#include "platform/windows/rect.h"

namespace platform {

struct Placement {
    int scale = 1;
    POINT origin{};  // the screen's top-left in the window
    SIZE screen{};

    // The screen rectangle `area` in window pixels.
    RECT to_window(const RECT& area) const;
    // The screen pixel under a window pixel; outside the picture, the nearest edge pixel.
    POINT to_screen(POINT window_point) const;
};

Placement place_screen(SIZE window, SIZE screen);

// The scale a window opens at when none is asked for: the largest whole scale up to `largest` at which
// the screen fits the room the desktop gives (1 at least).
int fitting_scale(SIZE screen, SIZE room, int largest);

}  // namespace platform
