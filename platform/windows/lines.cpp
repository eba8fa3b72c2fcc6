// Lines: MoveTo, LineTo and Polyline. A line leaves out its last pixel, so
// that joined segments and XOR-drawn outlines never paint a corner twice.

#include "platform/windows/raster.h"

#include <utility>
#include <cstdlib>

namespace {

using platform::Canvas;
using platform::DcState;
using platform::PenObject;
using platform::Pixel;

// Device-pixel run lengths of the styled pens, alternately drawn and skipped.
std::vector<int> dash_pattern(int style)
{
    // An empty list means an unbroken line: draw_segment then has a cycle of 0 and skips the dash
    // arithmetic.
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// The pen as one path uses it. The phase carries on from segment to segment, so dashes run round a
// corner instead of starting afresh there.
struct LinePen {
    PenObject pen;
    int width = 1;
    std::vector<int> dashes;
    int phase = 0;
};

void stamp(const Canvas& canvas, const LinePen& lp, int x, int y, Pixel color, int rop2)
{
    // A wide pen paints a square around the point. With width 4, half is 2 and the rows run from y
    // - 2 to y + 1, so an even width leans one row upwards.
    if (lp.width <= 1) {
        platform::plot(canvas, x, y, color, rop2);
        return;
    }
    // FIXME: a wide pen is a square stamp; overlapping stamps repeat a non-idempotent ROP.
    int half = lp.width / 2;
    for (int dy = 0; dy < lp.width; ++dy)
        platform::fill_span(canvas, y - half + dy, x - half, x - half + lp.width, color, rop2);
}

void draw_segment(const Canvas& canvas, const DcState& s, LinePen& lp, POINT a, POINT b, bool include_last)
{
    if (lp.pen.style == PS_NULL)
        return;
    int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    int steps = std::max(dx, dy);
    // Without the last pixel, a segment whose ends coincide has a count of 0 and paints nothing.
    int count = include_last ? steps + 1 : steps;
    Pixel color = platform::pixel_from_colorref(lp.pen.color);
    Pixel background = platform::pixel_from_colorref(s.bk_color);
    int cycle = 0;
    for (int d : lp.dashes)
        cycle += d;
    // One pixel is stamped per step along the longer axis. From (0,0) to (4,2) the y values are 0,
    // (4+4)/8 = 1, (8+4)/8 = 1 and (12+4)/8 = 2, and (4,2) itself is left out.
    for (int i = 0; i < count; ++i) {
        // The minor coordinate is the exact line's value rounded half up.
        int x = dx >= dy ? a.x + sx * i : a.x + sx * static_cast<int>((2LL * i * dx + dy) / (2LL * dy));
        // The dx == 0 test covers a single-point segment drawn with its last pixel, which would
        // otherwise divide by zero.
        int y =
            dx >= dy ? (dx == 0 ? a.y : a.y + sy * static_cast<int>((2LL * i * dy + dx) / (2LL * dx))) : a.y + sy * i;
        bool on = true;
        if (cycle > 0) {
            // Finds the run that the phase falls in. PS_DASH has a cycle of 24: phase 20 passes
            // the 18 drawn pixels, leaves p = 2 and k = 1, and an odd k is a gap.
            int p = lp.phase % cycle, k = 0;
            while (p >= lp.dashes[k]) {
                p -= lp.dashes[k];
                ++k;
            }
            on = k % 2 == 0;
            ++lp.phase;
        }
        // Gaps stay untouched in transparent mode. In OPAQUE mode they take the background colour
        // by plain copy, whatever the raster operation of the line.
        if (on)
            stamp(canvas, lp, x, y, color, s.rop2);
        else if (s.bk_mode == OPAQUE)
            stamp(canvas, lp, x, y, background, R2_COPYPEN);
    }
}

LinePen line_pen(const DcState& s)
{
    LinePen lp;
    lp.pen = platform::current_pen(s);
    // A pen scaled down to nothing still draws one pixel wide. Wider pens get no dashes, so their
    // styled lines come out unbroken.
    lp.width = std::max(1, platform::scale_width(s, lp.pen.width));
    if (lp.width <= 1)
        lp.dashes = dash_pattern(lp.pen.style);
    return lp;
}

}  // namespace

namespace platform {

// Draws the joined segments of a path in device coordinates; used by Polyline, Polygon and LineTo.
void draw_path(HDC handle, const POINT* logical, int count, bool closed)
{
    DeviceContext* dc = find_dc(handle);
    Canvas canvas = resolve_canvas(handle);
    if (dc == nullptr || count < 2)
        return;
    LinePen lp = line_pen(dc->state);
    if (canvas.empty() || lp.pen.style == PS_NULL)
        return;
    // A closed path has one more segment, from the last point back to the first; the modulo below
    // supplies that end point.
    int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        POINT a = to_device(dc->state, logical[i]);
        POINT b = to_device(dc->state, logical[(i + 1) % count]);
        draw_segment(canvas, dc->state, lp, a, b, false);
    }
    canvas_drawn(canvas);
}

}  // namespace platform

DWORD MoveTo(HDC handle, int x, int y)
{
    platform::DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return 0;
    // The position is kept in logical coordinates and converted when drawing. The result packs
    // both values into 16 bits each, and a 0 may mean either failure or an old position of (0,0).
    POINT old = std::exchange(dc->state.current, POINT{x, y});
    return MAKELONG(static_cast<WORD>(old.x), static_cast<WORD>(old.y));
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous)
{
    platform::DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    if (previous != nullptr)
        *previous = dc->state.current;
    dc->state.current = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC handle, int x, int y)
{
    platform::DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    POINT path[2] = {dc->state.current, POINT{x, y}};
    platform::draw_path(handle, path, 2, false);
    // The position moves even when draw_path painted nothing, as with a null pen.
    dc->state.current = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count)
{
    if (platform::find_dc(handle) == nullptr || count < 2)
        return FALSE;
    // The current position is neither used nor moved here, unlike in LineTo.
    platform::draw_path(handle, points, count, false);
    return TRUE;
}
