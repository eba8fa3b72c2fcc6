#pragma once

// The screen's pixels copied, each as a square of `scale` window pixels, to the presenter's window surface.

#include "platform/display/placement.h"
#include "platform/windows/surface.h"

#include <SDL.h>

namespace platform {

// The screen rectangle `area` drawn where `placement` puts it on `target`. Only whole squares that lie within
// the target are drawn: a window smaller than the screen (a window manager may ignore its smallest size) shows
// the part that fits and is never written past.
void draw_scaled(const Surface& screen, const RECT& area, SDL_Surface* target, const Placement& placement);

}  // namespace platform
