/*
 * Builds a new surface at each call from the memory of the current BIOS video mode, then lays the
 * pointer over it. Planar pixels and text attributes are colour numbers that pass through a
 * palette register and then a DAC register, while linear pixels index the DAC directly. Nothing is
 * cached between calls, so a palette change shows in the next picture even if no pixel changed.
 */
#include "platform/dos/picture.h"

#include "platform/display/png_writer.h"
#include "platform/dos/font.h"
#include "platform/dos/mouse.h"
#include "platform/dos/video.h"

namespace dos {

namespace {

// 40 black lines above and below the 400 used ones; the surface starts black and the bands are
// left undrawn.
constexpr int kBand = (kScreenHeight - 400) / 2;

// The mouse driver's arrow: 'X' black outline, '#' white.
constexpr const char* kPointer[] = {
    "X",         "XX",         "X#X",     "X##X",     "X###X",    "X####X",    "X#####X",   "X######X",
    "X#######X", "X####XXXXX", "X##X##X", "X#X.X##X", "XX..X##X", "X....X##X", ".....X##X", "......XX",
};

platform::Pixel rgb(DacColour c)
{
    // DAC components run from 0 to 63 and are stretched to 0 to 255: 63 gives 255, and 32 gives
    // 129.
    auto eight = [](int v) { return static_cast<platform::Pixel>(v * 255 / 63); };
    return eight(c.red) << 16 | eight(c.green) << 8 | eight(c.blue);
}

platform::Pixel colour_number(int n)
{
    return rgb(dac_register(palette_register(n & 15)));
}

void draw_planar(platform::Surface& s)
{
    // Resolved once per picture, not once for each pixel.
    platform::Pixel colours[16];
    for (int n = 0; n < 16; ++n)
        colours[n] = colour_number(n);
    const std::uint8_t* p = planar_pixels();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            s.set(x, y, colours[p[y * kScreenWidth + x] & 15]);
}

void draw_linear(platform::Surface& s)
{
    const std::uint8_t* p = linear_memory();
    for (int y = 0; y < kLinearHeight; ++y)
        for (int x = 0; x < kLinearWidth; ++x) {
            const platform::Pixel c = rgb(dac_register(p[y * kLinearWidth + x]));
            // Each pixel fills a 2 x 2 block: pixel (10, 5) covers x 20 to 21 and y 50 to 51.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    s.set(2 * x + dx, kBand + 2 * y + dy, c);
        }
}

void draw_text(platform::Surface& s)
{
    const std::uint16_t* cells = text_cells();
    for (int row = 0; row < kTextRows; ++row)
        for (int col = 0; col < kTextColumns; ++col) {
            const std::uint16_t cell = cells[row * kTextColumns + col];
            // The high byte holds the colours, the low byte the character. Attribute 0x1F gives
            // foreground 15 on background 1; its top bit is ignored.
            const int attribute = cell >> 8;
            const platform::Pixel fg = colour_number(attribute & 15);
            const platform::Pixel bg = colour_number((attribute >> 4) & 7);
            const std::vector<std::uint32_t>& rows = glyph(font_8x16(), static_cast<unsigned char>(cell & 0xFF));
            for (int r = 0; r < 16; ++r) {
                // A glyph with fewer than 16 rows is filled up with background.
                const std::uint32_t bits = r < static_cast<int>(rows.size()) ? rows[r] : 0;
                for (int b = 0; b < 8; ++b)
                    s.set(col * 8 + b, kBand + row * 16 + r, ((bits >> (7 - b)) & 1) ? fg : bg);
            }
        }
}

void draw_pointer(platform::Surface& s)
{
    if (!mouse_pointer_shown() || bios_video_mode() == kTextMode)
        return;
    const MouseState m = mouse_peek();
    const int x0 = m.x;
    // Only y is converted, because the driver's x already spans 640 in the linear mode.
    const int y0 = bios_video_mode() == kPlanarMode ? m.y : kBand + 2 * m.y;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; kPointer[r][c] != '\0'; ++c) {
            const int x = x0 + c, y = y0 + r;
            // The arrow is cut at the right and bottom edges, and '.' leaves the screen visible
            // through it.
            if (x >= kScreenWidth || y >= kScreenHeight || kPointer[r][c] == '.')
                continue;
            s.set(x, y, kPointer[r][c] == '#' ? 0xFFFFFF : 0x000000);
        }
}

}  // namespace

platform::Surface screen_picture()
{
    platform::Surface s(kScreenWidth, kScreenHeight, 0);
    switch (bios_video_mode()) {
    case kPlanarMode: draw_planar(s); break;
    case kLinearMode: draw_linear(s); break;
    // Any mode that is neither planar nor linear is drawn as text.
    default: draw_text(s); break;
    }
    draw_pointer(s);
    return s;
}

bool save_screen_png(const std::string& path)
{
    return platform::write_png(path, screen_picture());
}

}  // namespace dos
