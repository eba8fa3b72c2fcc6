/*
 * Fills, clears, sets or outlines inclusive rectangles. The first three operations share
 * each_pixel, which clips the limits once before its loops. Trfen instead tests each point,
 * because clipping its limits would draw a false side along the plane's border.
 */
#include <algorithm>

#include "imaging/planes.h"
#include "imaging/point_ops.h"

namespace {

// Applies f to every pixel of the inclusive rectangle, kept inside the plane.
template <typename F>
void each_pixel(int x0, int x1, int y0, int y1, unsigned char* p, F f)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, imaging::kSide - 1);
    y1 = std::min(y1, imaging::kSide - 1);
    // Limits in reverse order, or a rectangle wholly outside the plane, make a loop empty and
    // change nothing.
    for (int y = y0; y <= y1; ++y) {
        unsigned char* row = p + y * imaging::kSide;
        for (int x = x0; x <= x1; ++x)
            f(row[x]);
    }
}

}  // namespace

void Remp_rect(int x0, int x1, int y0, int y1, int v, unsigned char* p)
{
    each_pixel(x0, x1, y0, y1, p, [v](unsigned char& q) { q = static_cast<unsigned char>(v); });
}

void Zero_rect(int x0, int x1, int y0, int y1, int m, unsigned char* p)
{
    each_pixel(x0, x1, y0, y1, p, [m](unsigned char& q) { q = static_cast<unsigned char>(q & ~m); });
}

void Un_rect(int x0, int x1, int y0, int y1, int m, unsigned char* p)
{
    each_pixel(x0, x1, y0, y1, p, [m](unsigned char& q) { q = static_cast<unsigned char>(q | m); });
}

void Trfen(int x0, int x1, int y0, int y1, int m, unsigned char* p)
{
    const auto mark = [p, m](int x, int y) {
        if (x >= 0 && x < imaging::kSide && y >= 0 && y < imaging::kSide)
            imaging::pixel(p, x, y) |= static_cast<unsigned char>(m);
    };
    for (int y = y0; y <= y1; ++y) {
        mark(x0, y);
        // A rectangle one pixel wide has a single side. Corners are marked twice, which is
        // harmless since the mask is ORed in.
        if (x0 < x1)
            mark(x1, y);
    }
    for (int x = x0; x <= x1; ++x) {
        mark(x, y0);
        if (y0 < y1)
            mark(x, y1);
    }
}
