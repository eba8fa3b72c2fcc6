/*
 * Draws a segment by ORing bits into the plane, stepping along the longer axis and moving on the
 * other whenever the accumulated error reaches half a step.
 */
#include <cstdlib>
#include <utility>

#include "imaging/planes.h"
#include "imaging/point_ops.h"

void Droite(int x0, int y0, int x1, int y1, unsigned char* p, int m)
{
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const unsigned char bits = static_cast<unsigned char>(m);
    // Points outside the plane wrap instead of writing past it.
    if (dx >= dy) {
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int step = y1 >= y0 ? 1 : -1;
        int e = 0;
        for (int x = x0, y = y0; x <= x1; ++x) {
            // From (0,0) to (4,1), e is 2 at x = 2, so y steps there. The dx test keeps a single
            // point, where 0 >= 0 holds, from stepping.
            if (2 * e >= dx && dx > 0) {
                y += step;
                e -= dx;
            }
            imaging::pixel(p, x, y) |= bits;
            e += dy;
        }
    } else {
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int step = x1 >= x0 ? 1 : -1;
        int e = 0;
        for (int y = y0, x = x0; y <= y1; ++y) {
            if (2 * e >= dy) {
                x += step;
                e -= dy;
            }
            imaging::pixel(p, x, y) |= bits;
            e += dx;
        }
    }
}
