/*
 * Screen pixels become window pixels by multiplying by the scale and adding the origin, and
 * to_screen undoes this by division, so both rest on the values place_screen computes.
 */
#include "platform/display/placement.h"

#include <algorithm>

namespace platform {

RECT Placement::to_window(const RECT& area) const
{
    return RECT{origin.x + area.left * scale, origin.y + area.top * scale, origin.x + area.right * scale,
                origin.y + area.bottom * scale};
}

POINT Placement::to_screen(POINT p) const
{
    auto along = [this](int window, int origin_at, int size) {
        int offset = window - origin_at;
        // Floor division: a pixel left of the picture maps left of it, then to the edge.
        int screen = offset >= 0 ? offset / scale : -((-offset + scale - 1) / scale);
        // With scale 2 and origin 10, window pixel 9 gives -1, then 0. The max keeps the upper
        // bound from falling below 0 for an empty screen.
        return std::clamp(screen, 0, std::max(size - 1, 0));
    };
    return POINT{along(p.x, origin.x, screen.cx), along(p.y, origin.y, screen.cy)};
}

Placement place_screen(SIZE window, SIZE screen)
{
    Placement p;
    p.screen = screen;
    // An empty screen keeps scale 1, which avoids a division by zero.
    if (screen.cx > 0 && screen.cy > 0)
        p.scale = std::max(1, std::min(window.cx / screen.cx, window.cy / screen.cy));
    // A window smaller than the screen would give a negative margin.
    p.origin =
        POINT{std::max(0, (window.cx - screen.cx * p.scale) / 2), std::max(0, (window.cy - screen.cy * p.scale) / 2)};
    return p;
}

int fitting_scale(SIZE screen, SIZE room, int largest)
{
    int scale = std::max(largest, 1);
    while (scale > 1 && (screen.cx * scale > room.cx || screen.cy * scale > room.cy))
        --scale;
    return scale;
}

}  // namespace platform
