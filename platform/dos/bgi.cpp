/*
 * Draws for the DOS programs by writing one colour number per pixel, a byte each, into the planar
 * screen memory. One shared Graphics record holds viewport, colour, line pattern, text size and
 * the last error. initgraph has to come first: without it setgraphmode only records an error, and
 * the drawing calls return without effect. Lines and text are broken into single pixels that plot
 * moves to the viewport's corner and clips, and the drawing call then reports one video change for
 * the whole shape.
 */
#include "platform/dos/bgi.h"

#include "platform/dos/font.h"
#include "platform/dos/video.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dos {

namespace {

// Register values that setgraphmode loads for colours 0 to 15. A colour number is not its register
// value: colour 6 gets 20, and 8 to 15 get 56 to 63.
constexpr signed char kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
// Indexed by line styles 0 to 3 and read from the top bit down, so 0xCCCC draws two pixels, skips
// two, and repeats.
constexpr unsigned kStylePatterns[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

struct Graphics {
    bool hardware = true;
    bool initialised = false;
    // Keeps an error until graphresult reads it or initgraph succeeds; a later valid setviewport
    // does not clear it.
    int result = grOk;
    // Right and bottom belong to the viewport, hence the screen size minus one.
    viewporttype view{0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
    int colour = 15;
    int background = 0;
    unsigned pattern = 0xFFFF;
    int text_size = 1;
};

Graphics& graphics()
{
    static Graphics g;
    return g;
}

// Leaves hardware, initialised and result alone, because setting the mode again must not undo
// initgraph or swallow an error.
void defaults(Graphics& g)
{
    g.view = viewporttype{0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
    g.colour = 15;
    g.background = 0;
    g.pattern = 0xFFFF;
    g.text_size = 1;
}

// The flag alone is not enough: restorecrtmode leaves it set while the screen is in text mode.
bool drawing()
{
    return graphics().initialised && bios_video_mode() == kPlanarMode;
}

// A pixel at viewport coordinates, clipped.
void plot(int x, int y, int colour)
{
    const Graphics& g = graphics();
    const int sx = x + g.view.left;
    const int sy = y + g.view.top;
    // With clipping on, left and top are tested in viewport coordinates, right and bottom in
    // screen coordinates. With left at 100, x = -1 lands on screen column 99: skipped when
    // clipping, drawn when not.
    if (g.view.clip && (sx > g.view.right || sy > g.view.bottom || x < 0 || y < 0))
        return;
    // Holds even with clipping off, since it keeps the write inside the screen memory.
    if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight)
        return;
    planar_pixels()[sy * kScreenWidth + sx] = static_cast<std::uint8_t>(colour & 15);
}

}  // namespace

void initgraph(int* driver, int* mode, const char*)
{
    Graphics& g = graphics();
    // The failure is told twice, in graphresult and in *driver; the screen mode stays as it was.
    if (!g.hardware) {
        g.result = grNotDetected;
        if (driver != nullptr)
            *driver = grNotDetected;
        return;
    }
    // Whatever driver and mode were asked for, the answer is VGA and VGAHI.
    if (driver != nullptr)
        *driver = VGA;
    if (mode != nullptr)
        *mode = VGAHI;
    // Must be set before the call to setgraphmode, which otherwise refuses with grNoInitGraph.
    g.initialised = true;
    g.result = grOk;
    setgraphmode(VGAHI);
}

int graphresult()
{
    const int r = graphics().result;
    graphics().result = grOk;
    return r;
}

const char* grapherrormsg(int code)
{
    switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "(BGI) graphics not installed";
    case grNotDetected: return "Graphics hardware not detected";
    default: return "Graphics error";
    }
}

// Unlike restorecrtmode this also ends the session, so setgraphmode fails until the next
// initgraph.
void closegraph()
{
    graphics().initialised = false;
    bios_set_video_mode(kTextMode);
}

// The session stays open, and setgraphmode can bring the graphics screen back, with settings at
// their defaults.
void restorecrtmode()
{
    bios_set_video_mode(kTextMode);
}

int getgraphmode()
{
    return VGAHI;
}

void setgraphmode(int)
{
    Graphics& g = graphics();
    if (!g.initialised) {
        g.result = grNoInitGraph;
        return;
    }
    bios_set_video_mode(kPlanarMode);
    defaults(g);
    for (int i = 0; i < 16; ++i)
        bios_set_palette_register(i, kDefaultPalette[i]);
}

int getmaxx()
{
    return kScreenWidth - 1;
}

int getmaxy()
{
    return kScreenHeight - 1;
}

int getmaxcolor()
{
    return 15;
}

// Clears the whole screen whatever the viewport is; clearviewport clears only the inside.
void cleardevice()
{
    if (!drawing())
        return;
    std::memset(planar_pixels(), 0, kScreenWidth * kScreenHeight);
    note_video_change();
}

void setviewport(int left, int top, int right, int bottom, int clip)
{
    Graphics& g = graphics();
    // Both corners are inclusive, so left equal to right is a valid viewport one pixel wide. A
    // refused one leaves the old viewport in force.
    if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right || top > bottom) {
        g.result = -11;
        return;
    }
    g.view = viewporttype{left, top, right, bottom, clip};
}

void getviewsettings(viewporttype* view)
{
    *view = graphics().view;
}

void clearviewport()
{
    if (!drawing())
        return;
    const viewporttype& v = graphics().view;
    for (int y = v.top; y <= v.bottom; ++y)
        std::memset(planar_pixels() + y * kScreenWidth + v.left, 0, v.right - v.left + 1);
    note_video_change();
}

void setcolor(int colour)
{
    // Only the low four bits count: 17 becomes 1.
    graphics().colour = colour & 15;
}

int getcolor()
{
    return graphics().colour;
}

void setbkcolor(int colour)
{
    graphics().background = colour & 15;
    bios_set_palette_register(0, palette_register(colour & 15));
}

int getbkcolor()
{
    return graphics().background;
}

void getpalette(palettetype* palette)
{
    palette->size = 16;
    for (int i = 0; i < 16; ++i)
        palette->colors[i] = static_cast<signed char>(palette_register(i));
}

void setallpalette(const palettetype* palette)
{
    // A negative entry means that register keeps its value.
    for (int i = 0; i < 16 && i < palette->size; ++i)
        if (palette->colors[i] >= 0)
            bios_set_palette_register(i, palette->colors[i]);
}

void setpalette(int colour, int value)
{
    bios_set_palette_register(colour & 15, value);
}

void putpixel(int x, int y, int colour)
{
    if (!drawing())
        return;
    plot(x, y, colour);
    note_video_change();
}

// The viewport moves the coordinates but its clipping is not applied; a point off the screen reads
// as 0.
unsigned getpixel(int x, int y)
{
    const viewporttype& v = graphics().view;
    const int sx = x + v.left, sy = y + v.top;
    if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight)
        return 0;
    return planar_pixels()[sy * kScreenWidth + sx];
}

void line(int x1, int y1, int x2, int y2)
{
    if (!drawing())
        return;
    const Graphics& g = graphics();
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Bresenham's line with dy kept negative, so one error term serves all directions. From (0,0)
    // to (3,1) it starts at 3 - 1 = 2 and visits (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    // k counts steps, clipped or not, so the pattern starts at bit 15 on each line and repeats
    // after 16 pixels.
    for (int k = 0;; ++k) {
        if ((g.pattern >> (15 - k % 16)) & 1)
            plot(x1, y1, g.colour);
        // Tested after plotting, so the end point is drawn and a line of zero length gives one
        // pixel.
        if (x1 == x2 && y1 == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
    note_video_change();
}

void rectangle(int left, int top, int right, int bottom)
{
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

// The pattern argument counts only for USERBIT_LINE; an unknown style leaves the current pattern,
// and thickness is ignored.
void setlinestyle(int style, unsigned pattern, int)
{
    Graphics& g = graphics();
    if (style == USERBIT_LINE)
        g.pattern = pattern & 0xFFFF;
    else if (style >= 0 && style < 4)
        g.pattern = kStylePatterns[style];
}

void settextstyle(int, int, int size)
{
    graphics().text_size = std::clamp(size, 1, 10);
}

void outtextxy(int x, int y, const char* text)
{
    if (!drawing() || text == nullptr)
        return;
    const Graphics& g = graphics();
    const int n = g.text_size;
    for (const char* c = text; *c != '\0'; ++c, x += 8 * n) {
        const std::vector<std::uint32_t>& rows = glyph(font_8x8(), static_cast<unsigned char>(*c));
        // Bit 7 is the leftmost pixel. Each set bit becomes a block of n x n pixels, and clear
        // bits leave the picture beneath untouched.
        for (int r = 0; r < 8 && r < static_cast<int>(rows.size()); ++r)
            for (int b = 0; b < 8; ++b)
                if ((rows[r] >> (7 - b)) & 1)
                    for (int i = 0; i < n; ++i)
                        for (int j = 0; j < n; ++j)
                            plot(x + b * n + j, y + r * n + i, g.colour);
    }
    note_video_change();
}

int textwidth(const char* text)
{
    // Two characters at size 3 are 2 * 8 * 3 = 48 pixels wide, the same step outtextxy takes.
    return text == nullptr ? 0 : static_cast<int>(std::strlen(text)) * 8 * graphics().text_size;
}

int textheight(const char*)
{
    return 8 * graphics().text_size;
}

void set_graphics_hardware(bool present)
{
    graphics().hardware = present;
}

void reset_graphics()
{
    Graphics& g = graphics();
    g = Graphics{};
}

}  // namespace dos
