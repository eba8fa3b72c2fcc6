#pragma once

// A 32-bit pixel surface: 0x00RRGGBB per pixel, rows top-down. Window
// surfaces, memory bitmaps and the screen are all surfaces.

#include "platform/windows/rect.h"

#include <cstdint>
#include <vector>

namespace platform {

using Pixel = std::uint32_t;

constexpr Pixel pixel_from_colorref(COLORREF c)
{
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
constexpr COLORREF colorref_from_pixel(Pixel p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    RECT bounds() const { return RECT{0, 0, width_, height_}; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }

    void fill(const RECT& area, Pixel p);
    // Copies a rectangle of another surface with its top-left at (x, y), clipped to both.
    void blit(const Surface& from, const RECT& source, int x, int y);
    // Keeps the pixels that still fit; new ones take the fill.
    void resize(int width, int height, Pixel fill);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
