/*
 * Fills and copies pixel rectangles. Each request is cut to the surface's bounds before a row
 * pointer is formed, so areas partly outside are accepted.
 */
#include "platform/windows/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{
}

void Surface::fill(const RECT& area, Pixel p)
{
    RECT r = area.Intersection(bounds());
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(row(y) + r.left, row(y) + r.right, p);
}

void Surface::blit(const Surface& from, const RECT& source, int x, int y)
{
    RECT src = source.Intersection(from.bounds());
    // Pixels cut from the source's left or top shift the destination equally: a source left of -3
    // becomes 0, so x grows by 3.
    x += src.left - source.left;
    y += src.top - source.top;
    RECT dst = RECT{x, y, x + src.Width(), y + src.Height()}.Intersection(bounds());
    // Row pointers below rely on a non-empty dst inside both surfaces.
    if (dst.IsEmpty())
        return;
    int sx = src.left + (dst.left - x);
    int sy = src.top + (dst.top - y);
    for (int row_index = 0; row_index < dst.Height(); ++row_index)
        std::copy_n(from.row(sy + row_index) + sx, dst.Width(), row(dst.top + row_index) + dst.left);
}

void Surface::resize(int width, int height, Pixel fill)
{
    Surface bigger(width, height, fill);
    bigger.blit(*this, bounds(), 0, 0);
    *this = std::move(bigger);
}

}  // namespace platform
