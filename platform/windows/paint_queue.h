#pragma once

// What the message queue asks of painting and the screen (internal).

#include "platform/windows/surface.h"
#include "platform/windows/types.h"

namespace platform {

// The next window with something to paint, parents before children; only within `only` when given.
HWND next_window_to_paint(HWND only);
// Clears what a WM_PAINT handler left unpainted, so that the queue never asks again for the same area.
void finish_paint(HWND window);

// The desktop's own surface, under every window; GetDC(NULL) draws on it.
Surface& desktop_surface();

}  // namespace platform
