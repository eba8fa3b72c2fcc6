#pragma once

// The Windows 3.1 faces that the frame and the controls share: raised button boxes, the black arrows
// of scroll bars and drop-down lists, and whole scroll bars.

#include "platform/windows/gdi.h"

namespace platform {

enum class Arrow { up, down, left, right };

void fill_with(HDC dc, RECT r, COLORREF color);
void draw_line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color);
// A black triangle pointing one way, its tip at `tip`.
void draw_triangle(HDC dc, POINT tip, Arrow way);
// A button face raised by a light top-left and a shadowed bottom-right, with a dark left edge.
void draw_raised_box(HDC dc, RECT r);
// A framed raised box with an arrow in its middle.
void draw_arrow_box(HDC dc, RECT box, Arrow way);
// A scroll bar in `area`: a framed grey track, framed raised arrow boxes `arrow` long at both ends, and a
// raised thumb from `thumb_start` to `thumb_end` along it (0 at its top or left end; none when they are equal).
void draw_scroll_bar(HDC dc, RECT area, bool vertical, int arrow, int thumb_start, int thumb_end);

}  // namespace platform
