/*
 * Paints control faces in layers with plain GDI calls: a filled area first, then one-pixel lines
 * over it, so later calls cover earlier ones. The scroll bar is built from arrow boxes and a
 * framed thumb, and these in turn from the fill, line and triangle helpers. Brushes and pens live
 * only as long as the function that creates them.
 */
#include "platform/windows/control_faces.h"

#include "platform/windows/system_colors.h"

namespace platform {

void fill_with(HDC dc, RECT r, COLORREF color)
{
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void draw_line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color)
{
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
    // The pen must leave the context before it is deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void draw_triangle(HDC dc, POINT tip, Arrow way)
{
    COLORREF black = GetSysColor(COLOR_BTNTEXT);
    // Row i is 2i + 1 pixels long, because LineTo leaves out the end point: 1, 3, 5 and 7 pixels
    // from tip to base.
    for (int i = 0; i < 4; ++i) {
        switch (way) {
        case Arrow::up: draw_line(dc, tip.x - i, tip.y + i, tip.x + i + 1, tip.y + i, black); break;
        case Arrow::down: draw_line(dc, tip.x - i, tip.y - i, tip.x + i + 1, tip.y - i, black); break;
        case Arrow::left: draw_line(dc, tip.x + i, tip.y - i, tip.x + i, tip.y + i + 1, black); break;
        case Arrow::right: draw_line(dc, tip.x - i, tip.y - i, tip.x - i, tip.y + i + 1, black); break;
        }
    }
}

void draw_raised_box(HDC dc, RECT r)
{
    fill_with(dc, r, GetSysColor(COLOR_BTNFACE));
    draw_line(dc, r.left, r.top, r.left, r.bottom, GetSysColor(COLOR_WINDOWFRAME));
    draw_line(dc, r.left + 1, r.top, r.right, r.top, GetSysColor(COLOR_BTNHIGHLIGHT));
    draw_line(dc, r.left + 1, r.top, r.left + 1, r.bottom, GetSysColor(COLOR_BTNHIGHLIGHT));
    // The shadow goes on last and takes the top-right and bottom-left corner pixels from the
    // highlight.
    draw_line(dc, r.left + 1, r.bottom - 1, r.right, r.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    draw_line(dc, r.right - 1, r.top, r.right - 1, r.bottom, GetSysColor(COLOR_BTNSHADOW));
}

namespace {

void framed_box(HDC dc, RECT r)
{
    HBRUSH outline = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &r, outline);
    DeleteObject(outline);
    draw_raised_box(dc, r.InflatedBy(-1, -1));
}

}  // namespace

void draw_arrow_box(HDC dc, RECT box, Arrow way)
{
    framed_box(dc, box);
    POINT m{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    switch (way) {
    // Up and down arrows fill the same four rows, m.y - 2 to m.y + 1; they differ in which end
    // holds the tip.
    case Arrow::up: draw_triangle(dc, POINT{m.x, m.y - 2}, way); break;
    case Arrow::down: draw_triangle(dc, POINT{m.x, m.y + 1}, way); break;
    case Arrow::left: draw_triangle(dc, POINT{m.x - 2, m.y}, way); break;
    case Arrow::right: draw_triangle(dc, POINT{m.x + 1, m.y}, way); break;
    }
}

void draw_scroll_bar(HDC dc, RECT area, bool vertical, int arrow, int thumb_start, int thumb_end)
{
    if (area.IsEmpty())
        return;
    const int length = vertical ? area.Height() : area.Width();
    // Maps a stretch along the bar to a rectangle over its full thickness: in a vertical bar 100
    // high with arrow 16, the end boxes span 0 to 16 and 84 to 100.
    auto along = [&](int from, int to) {
        return vertical ? RECT{area.left, area.top + from, area.right, area.top + to}
                        : RECT{area.left + from, area.top, area.left + to, area.bottom};
    };
    fill_with(dc, area, GetSysColor(COLOR_SCROLLBAR));
    HBRUSH outline = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &area, outline);
    DeleteObject(outline);
    draw_arrow_box(dc, along(0, arrow), vertical ? Arrow::up : Arrow::left);
    draw_arrow_box(dc, along(length - arrow, length), vertical ? Arrow::down : Arrow::right);
    if (thumb_end > thumb_start)
        framed_box(dc, along(thumb_start, thumb_end));
}

}  // namespace platform
