/*
 * The area is cut to the target and reduced to whole squares; each screen row is then written once
 * and copied down to fill its squares' height. Pixels are written as 32-bit values, so the target
 * must have four bytes a pixel.
 */
#include "platform/display/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace platform {

void draw_scaled(const Surface& screen, const RECT& area, SDL_Surface* target, const Placement& placement)
{
    const int scale = placement.scale;
    const RECT shown = placement.to_window(area).Intersection(RECT{0, 0, target->w, target->h});
    if (shown.IsEmpty())
        return;
    // The screen columns whose squares lie whole within what is shown; `shown` lies within the area's squares.
    const int first = std::max<int>(area.left, (shown.left - placement.origin.x + scale - 1) / scale);
    // Rounding down here, and up for first, leaves out cut squares: with scale 3, origin 0 and
    // shown.right 10, last is at most 3, so column 3 (pixels 9 to 11) is not drawn.
    const int last = std::min<int>(area.right, (shown.right - placement.origin.x) / scale);
    if (first >= last)
        return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)
        return;
    // These formats keep red, green and blue in the same bits as Pixel, so no SDL_MapRGB call is
    // needed for each pixel.
    const bool direct =
        target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const Uint32 opaque = target->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
    auto* pixels = static_cast<Uint8*>(target->pixels);
    const int left = (placement.origin.x + first * scale) * 4;
    const int bytes = (last - first) * scale * 4;
    for (int y = area.top; y < area.bottom; ++y) {
        const int first_row = placement.origin.y + y * scale;
        // A row cut by the top or bottom edge is skipped whole.
        if (first_row < shown.top || first_row + scale > shown.bottom)
            continue;
        auto* out = reinterpret_cast<Uint32*>(pixels + first_row * target->pitch);
        const Pixel* in = screen.row(y);
        for (int x = first; x < last; ++x) {
            const Pixel p = in[x];
            const Uint32 value = direct ? (p | opaque) : SDL_MapRGB(target->format, p >> 16, p >> 8, p);
            Uint32* block = out + placement.origin.x + x * scale;
            for (int i = 0; i < scale; ++i)
                block[i] = value;
        }
        // Only the drawn columns are copied, which leaves the pixels beside them untouched.
        for (int i = 1; i < scale; ++i)
            std::memcpy(pixels + (first_row + i) * target->pitch + left, pixels + first_row * target->pitch + left,
                        static_cast<std::size_t>(bytes));
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
}

}  // namespace platform
