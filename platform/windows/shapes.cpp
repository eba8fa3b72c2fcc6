// Filled shapes and single pixels: Rectangle, Ellipse, Polygon, FillRect,
// FrameRect, InvertRect, PatBlt, SetPixel and GetPixel.

#include "platform/windows/raster.h"

#include <algorithm>
#include <cmath>

namespace platform {
// Draws filled shapes and single pixels by mapping logical coordinates to device ones, adding the
// canvas origin to reach surface pixels, and keeping within the canvas clip. The calls share one
// path: find the DC, resolve its canvas, paint, then report the canvas as drawn. Rectangle,
// Ellipse and Polygon combine pixels by the DC's rop2, while FillRect and PatBlt go through a
// ternary raster operation in fill_with_rop3. FrameRect, InvertRect and DrawFocusRect are built
// from those simpler calls. A live DC whose canvas is empty counts as success for the shapes, with
// nothing painted.
void draw_path(HDC handle, const POINT* logical, int count, bool closed);
}

namespace {

using platform::Canvas;
using platform::DeviceContext;
using platform::Pixel;

// The mapping may flip an axis, so the corners are sorted again: device corners (10, 40) and (30,
// 20) become 10, 20, 30, 40. Callers can thus rely on left <= right and top <= bottom, also for a
// negative width or height.
RECT device_rect(const platform::DcState& s, int left, int top, int right, int bottom)
{
    POINT a = platform::to_device(s, {left, top});
    POINT b = platform::to_device(s, {right, bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void fill_with_rop3(const Canvas& canvas, const platform::DcState& s, const RECT& r, DWORD rop,
                    const platform::BrushObject& brush)
{
    // From here on the coordinates are surface ones, already clipped, so rows can be written
    // directly.
    RECT area = r.OffsetBy(canvas.origin.x, canvas.origin.y).Intersection(canvas.clip);
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = canvas.surface->row(y);
        for (int x = area.left; x < area.right; ++x) {
            Pixel pattern = 0;
            // Where a hatched brush yields no pixel, the surface stays as it is. Other brushes
            // still reach the raster operation, since one such as DSTINVERT needs no pattern.
            if (!platform::brush_pixel(brush, s, x, y, pattern) && brush.style == BS_HATCHED)
                continue;
            // The zero stands in the source operand's place, as a pattern fill has no source
            // bitmap.
            row[x] = platform::apply_rop3(rop, pattern, 0, row[x]);
        }
    }
}

// The surface pixel under a logical point of a DC; false when the DC is gone or the point lies outside its clip.
bool surface_point(HDC handle, int x, int y, Canvas& canvas, POINT& at)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return false;
    canvas = platform::resolve_canvas(handle);
    POINT d = platform::to_device(dc->state, {x, y});
    at = POINT{d.x + canvas.origin.x, d.y + canvas.origin.y};
    // `canvas` and `at` may have been written even when the result is false, so callers use them
    // only after true.
    return !canvas.empty() && canvas.clip.Contains(at);
}

}  // namespace

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    Canvas canvas = platform::resolve_canvas(handle);
    if (canvas.empty())
        return TRUE;
    const auto& s = dc->state;
    RECT r = device_rect(s, left, top, right, bottom);
    platform::PenObject pen = platform::current_pen(s);
    platform::BrushObject brush = platform::current_brush(s);
    if (pen.style == PS_NULL) {
        // Without an outline the shape is one pixel smaller each way, as the outline would have covered it.
        for (int y = r.top; y < r.bottom - 1; ++y)
            platform::brush_span(canvas, brush, s, y, r.left, r.right - 1);
    } else {
        // The outline lies wholly inside the box. Its width is at least 1 and at most half the
        // shorter side: a pen of 5 on a box 10 by 4 is cut to 2, so the top and bottom bands meet
        // without overlapping.
        int w = std::max(1, platform::scale_width(s, pen.width));
        w = std::min(w, std::max(1, std::min(r.Width(), r.Height()) / 2));
        Pixel c = platform::pixel_from_colorref(pen.color);
        for (int y = r.top; y < r.bottom; ++y) {
            if (y < r.top + w || y >= r.bottom - w) {
                platform::fill_span(canvas, y, r.left, r.right, c, s.rop2);
                continue;
            }
            // The min and max limits matter for a box one pixel wide: the left band takes that
            // pixel and the right band becomes empty. Painting it twice would cancel out under an
            // inverting rop2.
            platform::fill_span(canvas, y, r.left, std::min(r.left + w, r.right), c, s.rop2);
            platform::brush_span(canvas, brush, s, y, r.left + w, r.right - w);
            platform::fill_span(canvas, y, std::max(r.right - w, r.left + w), r.right, c, s.rop2);
        }
    }
    platform::canvas_drawn(canvas);
    return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    Canvas canvas = platform::resolve_canvas(handle);
    const auto& s = dc->state;
    RECT r = device_rect(s, left, top, right, bottom);
    if (canvas.empty() || r.IsEmpty())
        return TRUE;
    platform::PenObject pen = platform::current_pen(s);
    platform::BrushObject brush = platform::current_brush(s);
    // Spans of the ellipse inscribed in the box, pixel centres inside.
    double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    // The radii are half the full box size while the centre is measured between pixel centres. For
    // a box from 0 to 5 the centre is 2 and the radius 2.5; the top row has t = -0.8 and h = 1.5,
    // giving pixels 1 to 3.
    double a = r.Width() / 2.0, b = r.Height() / 2.0;
    int rows = r.Height();
    // The pair {1, 0} is an empty span. The extra row at each end lets the first and last rows
    // look at a neighbour without a bounds check.
    std::vector<std::pair<int, int>> span(rows + 2, {1, 0});
    for (int i = 0; i < rows; ++i) {
        double t = (r.top + i - cy) / b;
        double h = t * t <= 1 ? a * std::sqrt(1 - t * t) : -1;
        // The small tolerance keeps a pixel whose centre lies exactly on the curve from being lost
        // to floating-point rounding.
        if (h >= 0)
            span[i + 1] = {static_cast<int>(std::ceil(cx - h - 1e-9)), static_cast<int>(std::floor(cx + h + 1e-9))};
    }
    Pixel c = platform::pixel_from_colorref(pen.color);
    auto inside = [&](int row, int x) { return x >= span[row].first && x <= span[row].second; };
    for (int i = 1; i <= rows; ++i) {
        int y = r.top + i - 1;
        for (int x = span[i].first; x <= span[i].second; ++x) {
            // A pixel belongs to the outline if it ends its row or if the row above or below does
            // not cover it. The second test closes the flat top and bottom, where a row can be
            // much longer than its neighbour.
            bool edge = x == span[i].first || x == span[i].second || !inside(i - 1, x) || !inside(i + 1, x);
            // With a null pen the edge pixels fall through to the brush, so the fill reaches the
            // full span. Each pixel is plotted at most once, as an inverting rop2 requires.
            if (edge && pen.style != PS_NULL) {
                platform::plot(canvas, x, y, c, s.rop2);
            } else if (brush.style != BS_NULL) {
                Pixel fill;
                // brush_pixel takes surface coordinates, whereas plot is given device ones, so the
                // origin is added just here.
                if (platform::brush_pixel(brush, s, x + canvas.origin.x, y + canvas.origin.y, fill))
                    platform::plot(canvas, x, y, fill, s.rop2);
            }
        }
    }
    platform::canvas_drawn(canvas);
    return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr || count < 2)
        return FALSE;
    Canvas canvas = platform::resolve_canvas(handle);
    const auto& s = dc->state;
    platform::BrushObject brush = platform::current_brush(s);
    if (!canvas.empty() && brush.style != BS_NULL) {
        std::vector<POINT> d(count);
        int top = INT32_MAX, bottom = INT32_MIN;
        for (int i = 0; i < count; ++i) {
            d[i] = platform::to_device(s, points[i]);
            top = std::min(top, d[i].y);
            bottom = std::max(bottom, d[i].y);
        }
        // Rows outside the clip are cut off before the scan, so a polygon reaching far beyond the
        // canvas costs no extra rows.
        top = std::max(top, canvas.clip.top - canvas.origin.y);
        bottom = std::min(bottom, canvas.clip.bottom - canvas.origin.y);
        // Alternate fill: pixel centres between odd and even crossings of the row's centre line.
        std::vector<double> crossings;
        for (int y = top; y < bottom; ++y) {
            crossings.clear();
            double yc = y + 0.5;
            for (int i = 0; i < count; ++i) {
                POINT p = d[i], q = d[(i + 1) % count];
                // Vertices have whole coordinates and yc ends in .5, so no vertex lies on the scan
                // line. Horizontal edges fail this test, which keeps the division below from
                // meeting zero, and a closed outline gives an even number of crossings.
                if ((p.y <= yc) != (q.y <= yc))
                    crossings.push_back(p.x + (yc - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // A pixel is filled when its centre is at or past the first crossing and before
                // the second. Crossings at 2.0 and 5.0 give x0 = 2 and x1 = 5, so pixels 2, 3 and
                // 4; shapes sharing an edge do not both fill a pixel there.
                int x0 = static_cast<int>(std::ceil(crossings[k] - 0.5));
                int x1 = static_cast<int>(std::ceil(crossings[k + 1] - 0.5));
                platform::brush_span(canvas, brush, s, y, x0, x1);
            }
        }
        platform::canvas_drawn(canvas);
    }
    // The outline comes last, so it lies over the fill, and it is drawn from the logical points
    // even when the brush is null.
    platform::draw_path(handle, points, count, true);
    return TRUE;
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brush_handle)
{
    DeviceContext* dc = platform::find_dc(handle);
    bool found = false;
    platform::BrushObject brush = platform::brush_or_system_color(brush_handle, found);
    if (dc == nullptr || !found)
        return 0;
    Canvas canvas = platform::resolve_canvas(handle);
    // A null brush or an empty canvas is a success with nothing to paint; 0 is kept for a missing
    // DC or brush.
    if (canvas.empty() || brush.style == BS_NULL)
        return 1;
    // PATCOPY replaces the pixels, so the DC's rop2 has no effect here.
    fill_with_rop3(canvas, dc->state, device_rect(dc->state, rect->left, rect->top, rect->right, rect->bottom), PATCOPY,
                   brush);
    platform::canvas_drawn(canvas);
    return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush)
{
    // The top and bottom sides take the corners and the vertical ones stop short of them. Each
    // side is one logical unit thick, so a scaled mapping may make it thicker than a pixel.
    RECT sides[4] = {{rect->left, rect->top, rect->right, rect->top + 1},
                     {rect->left, rect->bottom - 1, rect->right, rect->bottom},
                     {rect->left, rect->top + 1, rect->left + 1, rect->bottom - 1},
                     {rect->right - 1, rect->top + 1, rect->right, rect->bottom - 1}};
    if (rect->IsEmpty())
        return 0;
    for (const RECT& side : sides)
        if (!FillRect(handle, &side, brush))
            return 0;
    return 1;
}

// Inverting the same area a second time brings back the former pixels.
void InvertRect(HDC handle, const RECT* rect)
{
    PatBlt(handle, rect->left, rect->top, rect->Width(), rect->Height(), DSTINVERT);
}

void DrawFocusRect(HDC handle, const RECT* rect)
{
    if (rect == nullptr || rect->IsEmpty())
        return;
    auto invert = [handle](int x, int y) {
        const COLORREF c = GetPixel(handle, x, y);
        // A point outside the clip is passed over, yet it has still been counted in `step`, so
        // clipping does not shift the dots.
        if (c != CLR_INVALID)
            SetPixel(handle, x, y, c ^ 0xFFFFFF);
    };
    // Around the outline, one pixel in two, starting at the top-left corner.
    int step = 0;
    // One counter runs through all four sides, so the alternation carries on round the corners.
    // The same call repeated on unchanged pixels hits the same dots and removes them.
    auto visit = [&](int x, int y) {
        if (step++ % 2 == 0)
            invert(x, y);
    };
    const RECT& r = *rect;
    for (int x = r.left; x < r.right; ++x)
        visit(x, r.top);
    for (int y = r.top + 1; y < r.bottom; ++y)
        visit(r.right - 1, y);
    // A box one pixel high has its only row done already. Going back over a 4 by 1 box would reach
    // x = 2 with step 4 and undo the dot set there; the width test below guards a single column
    // likewise.
    if (r.Height() > 1)
        for (int x = r.right - 2; x >= r.left; --x)
            visit(x, r.bottom - 1);
    if (r.Width() > 1)
        for (int y = r.bottom - 2; y > r.top; --y)
            visit(r.left, y);
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop)
{
    DeviceContext* dc = platform::find_dc(handle);
    if (dc == nullptr)
        return FALSE;
    Canvas canvas = platform::resolve_canvas(handle);
    if (canvas.empty())
        return TRUE;
    // A negative width or height works because device_rect sorts the corners: x = 10 with width -4
    // covers 6 to 10 before scaling.
    fill_with_rop3(canvas, dc->state, device_rect(dc->state, x, y, x + width, y + height), rop,
                   platform::current_brush(dc->state));
    platform::canvas_drawn(canvas);
    return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color)
{
    Canvas canvas;
    POINT sp;
    if (!surface_point(handle, x, y, canvas, sp))
        return CLR_INVALID;
    canvas.surface->set(sp.x, sp.y, platform::pixel_from_colorref(color));
    platform::canvas_drawn(canvas);
    // The answer is the requested colour cut to 24 bits, not a value read back from the surface.
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC handle, int x, int y)
{
    Canvas canvas;
    POINT sp;
    if (!surface_point(handle, x, y, canvas, sp))
        return CLR_INVALID;
    return platform::colorref_from_pixel(canvas.surface->at(sp.x, sp.y));
}
