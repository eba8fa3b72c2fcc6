#pragma once

// The rubber-band figures the source view draws over the image: their pixels
// in a fixed order, so the pixels saved under a figure can be put back.

#include <cstdint>

#include "platform/windows/types.h"

constexpr int TAILLE_BUFFEN = 1024;  // the largest outline: 2 x 256 + 2 x 254

// What a view offers the figures: one pixel read and written.
class SurfaceFigure {
public:
    virtual ~SurfaceFigure() = default;
    virtual COLORREF Lecp(int x, int y) = 0;
    virtual void Ecp(int x, int y, COLORREF color) = 0;
};

// Calls visit(x, y) for each pixel of the figure in drawing order; (x0, y0) is
// the moving corner, (x1, y1) the anchor. Mode 0 and unknown modes visit nothing.
template <class Visit>
void ParcoursFigure(int figure, int x0, int y0, int x1, int y1, Visit visit);

// White on dark pixels, black on light ones.
COLORREF Cal_Color(COLORREF saved);

// Action 1 saves the pixels under the figure into `saved`, 0 puts them back,
// 2 draws the figure in the colour computed from each saved pixel.
void Traitfig(SurfaceFigure& surface, int action, int figure, COLORREF* saved, int x0, int y0, int x1, int y1);

template <class Visit>
void ParcoursFigure(int figure, int x0, int y0, int x1, int y1, Visit visit)
{
    switch (figure) {
    case 1: {
        const int walk[9][2] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
        for (const auto& step : walk)
            visit(x0 + step[0], y0 + step[1]);
        break;
    }
    case 2:
        for (int x = 0; x < 256; ++x)
            visit(x, y0);
        break;
    case 3:
        for (int y = 0; y < 256; ++y)
            visit(x0, y);
        break;
    case 4: {
        const int left = x0 < x1 ? x0 : x1, right = x0 < x1 ? x1 : x0;
        const int top = y0 < y1 ? y0 : y1, bottom = y0 < y1 ? y1 : y0;
        for (int x = left; x <= right; ++x) {
            visit(x, top);
            visit(x, bottom);
        }
        for (int y = top + 1; y < bottom; ++y) {
            visit(left, y);
            visit(right, y);
        }
        break;
    }
    case 5: {
        const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
        const bool along_x = dx >= dy;
        const int longer = along_x ? dx : dy, shorter = along_x ? dy : dx;
        // Start from the corner with the smaller coordinate on the longer axis.
        const bool from_moving = along_x ? x0 <= x1 : y0 <= y1;
        int x = from_moving ? x0 : x1, y = from_moving ? y0 : y1;
        const int ex = from_moving ? x1 : x0, ey = from_moving ? y1 : y0;
        const int other_step = along_x ? (ey >= y ? 1 : -1) : (ex >= x ? 1 : -1);
        int error = 0;
        for (int i = 0; i <= longer; ++i) {
            visit(x, y);
            if (along_x)
                ++x;
            else
                ++y;
            error += shorter;
            if (2 * error >= longer && longer > 0) {
                if (along_x)
                    y += other_step;
                else
                    x += other_step;
                error -= longer;
            }
        }
        break;
    }
    default: break;
    }
}
