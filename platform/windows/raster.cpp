/*
 * Combines and plots pixels for the drawing calls. Spans and single points come in device
 * coordinates, are moved by the canvas origin and cut to its clip, and only then touch the
 * surface. The clip is the only bounds check, so it must lie within the surface. Brush spans take
 * the plain fill when solid and otherwise ask for a colour pixel by pixel.
 */
#include "platform/windows/raster.h"

namespace platform {

// R2_COPYPEN is 13, so the table is 12: the two terms with pen are taken, and together they give
// pen whatever dst holds.
Pixel apply_rop2(int rop2, Pixel pen, Pixel dst)
{
    // The code minus one is a truth table indexed by (pen bit, destination bit).
    unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    Pixel result = 0;
    if (table & 1)
        result |= ~pen & ~dst;
    if (table & 2)
        result |= ~pen & dst;
    if (table & 4)
        result |= pen & ~dst;
    if (table & 8)
        result |= pen & dst;
    // The complements above set the top byte too; the mask leaves the 24 colour bits.
    return result & 0xFFFFFF;
}

Pixel apply_rop3(DWORD rop, Pixel pat, Pixel src, Pixel dst)
{
    // SRCCOPY has the table 0xCC, bits 2, 3, 6 and 7: just the rows where i & 2 is set, so the
    // result is src.
    unsigned table = (rop >> 16) & 0xFF;
    Pixel result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!((table >> i) & 1))
            continue;
        Pixel p = (i & 4) ? pat : ~pat;
        Pixel s = (i & 2) ? src : ~src;
        Pixel d = (i & 1) ? dst : ~dst;
        result |= p & s & d;
    }
    return result & 0xFFFFFF;
}

void plot(const Canvas& canvas, int x, int y, Pixel color, int rop2)
{
    int sx = x + canvas.origin.x;
    int sy = y + canvas.origin.y;
    if (!canvas.clip.Contains({sx, sy}))
        return;
    Pixel& p = canvas.surface->row(sy)[sx];
    p = rop2 == R2_COPYPEN ? color : apply_rop2(rop2, color, p);
}

void fill_span(const Canvas& canvas, int y, int x0, int x1, Pixel color, int rop2)
{
    int sy = y + canvas.origin.y;
    if (sy < canvas.clip.top || sy >= canvas.clip.bottom)
        return;
    int a = std::max(x0 + canvas.origin.x, canvas.clip.left);
    int b = std::min(x1 + canvas.origin.x, canvas.clip.right);
    Pixel* row = canvas.surface->row(sy);
    for (int sx = a; sx < b; ++sx)
        row[sx] = rop2 == R2_COPYPEN ? color : apply_rop2(rop2, color, row[sx]);
}

bool brush_pixel(const BrushObject& brush, const DcState& state, int sx, int sy, Pixel& color)
{
    if (brush.style != BS_HATCHED) {
        color = pixel_from_colorref(brush.color);
        return true;
    }
    // Surface coordinates anchor the 8 by 8 pattern, so neighbouring spans join without a seam.
    int x = sx & 7, y = sy & 7;
    bool on = false;
    switch (brush.hatch) {
    case HS_HORIZONTAL: on = y == 4; break;
    case HS_VERTICAL: on = x == 4; break;
    case HS_FDIAGONAL: on = x == y; break;
    case HS_BDIAGONAL: on = x == 7 - y; break;
    case HS_CROSS: on = x == 4 || y == 4; break;
    case HS_DIAGCROSS: on = x == y || x == 7 - y; break;
    default: break;
    }
    if (on) {
        color = pixel_from_colorref(brush.color);
        return true;
    }
    // The colour is set even when the result is false; callers must go by the result.
    color = pixel_from_colorref(state.bk_color);
    return state.bk_mode == OPAQUE;
}

void brush_span(const Canvas& canvas, const BrushObject& brush, const DcState& state, int y, int x0, int x1)
{
    if (brush.style == BS_NULL)
        return;
    if (brush.style == BS_SOLID) {
        fill_span(canvas, y, x0, x1, pixel_from_colorref(brush.color), state.rop2);
        return;
    }
    for (int x = x0; x < x1; ++x) {
        Pixel c;
        if (brush_pixel(brush, state, x + canvas.origin.x, y + canvas.origin.y, c))
            plot(canvas, x, y, c, state.rop2);
    }
}

PenObject current_pen(const DcState& state)
{
    if (PenObject* pen = find_gdi<PenObject>(state.pen))
        return *pen;
    return PenObject{};
}

BrushObject current_brush(const DcState& state)
{
    bool found = false;
    BrushObject brush = brush_or_system_color(state.brush, found);
    return found ? brush : BrushObject{BS_SOLID, RGB(255, 255, 255), 0};
}

}  // namespace platform
