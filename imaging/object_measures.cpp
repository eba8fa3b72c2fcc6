/*
 * Measures one labelled object by copying it into a mask layer of `destin` and working on that
 * layer inside the object's box. Const_Obj makes the layer, Surf gives area and centroid, and
 * Moments, Moments_gen and Cal_orien build on such values held in car_obj. For the hull,
 * Const_Obj_Equ finds the edges of each row, Const_Pce straightens them into a convex outline,
 * Decod_Seg paints between two edges and Const_Concav marks what one layer has beyond another.
 * Boxes are inclusive and clipped to the plane.
 */
#include "imaging/object_measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/planes.h"

using imaging::pixel;

imaging::Box imaging::clip_box(int xmin, int xmax, int ymin, int ymax)
{
    return Box{std::max(xmin, 0), std::min(xmax, kSide - 1), std::max(ymin, 0), std::min(ymax, kSide - 1)};
}

namespace {

bool has(int x, int y, int msk)
{
    return (pixel(destin, x, y) & msk) != 0;
}

// Runs f(x, y) over the layer pixels of the box.
template <typename F>
void each_layer_pixel(int xmin, int xmax, int ymin, int ymax, int msk, F f)
{
    const imaging::Box b = imaging::clip_box(xmin, xmax, ymin, ymax);
    for (int y = b.ymin; y <= b.ymax; ++y)
        for (int x = b.xmin; x <= b.xmax; ++x)
            if (has(x, y, msk))
                f(x, y);
}

}  // namespace

void Const_Obj(int xmin, int xmax, int ymin, int ymax, int eti, int msk)
{
    const imaging::Box b = imaging::clip_box(xmin, xmax, ymin, ymax);
    // Eti paints object n as 256 - n, so object 1 is looked up as 255. The store below replaces
    // the pixel's other layers too.
    const unsigned char label = static_cast<unsigned char>(256 - eti);
    for (int y = b.ymin; y <= b.ymax; ++y)
        for (int x = b.xmin; x <= b.xmax; ++x)
            if (pixel(source, x, y) == label)
                pixel(destin, x, y) = static_cast<unsigned char>(msk);
}

void Surf(int xmin, int xmax, int ymin, int ymax, std::int32_t* sur, std::int32_t* cgx, std::int32_t* cgy, int msk)
{
    std::int32_t count = 0, sx = 0, sy = 0;
    each_layer_pixel(xmin, xmax, ymin, ymax, msk, [&](int x, int y) {
        ++count;
        sx += x;
        sy += y;
    });
    *sur = count;
    *cgx = count != 0 ? sx / count : 0;
    *cgy = count != 0 ? sy / count : 0;
}

void Moments(car_obj* obj, int msk)
{
    // The cubes need 64 bits: 255 cubed over 65536 pixels is about 1.1e12. obj must already hold
    // its box and centroid.
    std::int64_t m11 = 0, m20 = 0, m02 = 0, m12 = 0, m21 = 0, m03 = 0, m30 = 0;
    each_layer_pixel(obj->xmin, obj->xmax, obj->ymin, obj->ymax, msk, [&](int x, int y) {
        const std::int64_t dx = x - obj->cgx;
        const std::int64_t dy = y - obj->cgy;
        m11 += dx * dy;
        m20 += dx * dx;
        m02 += dy * dy;
        m12 += dx * dy * dy;
        m21 += dx * dx * dy;
        m03 += dy * dy * dy;
        m30 += dx * dx * dx;
    });
    obj->mu11 = m11;
    obj->mu20 = m20;
    obj->mu02 = m02;
    obj->mu12 = m12;
    obj->mu21 = m21;
    obj->mu03 = m03;
    obj->mu30 = m30;
}

// Dividing by s^2 and s^2.5 removes the size: at twice the scale the area grows 4 times and mu20
// 16 times, so n20 stays about the same. Without area the fields are left as they were.
void Moments_gen(car_obj* obj)
{
    if (obj->sur <= 0)
        return;
    const double s = obj->sur;
    const double s2 = s * s;
    const double s25 = std::pow(s, 2.5);
    const double n11 = obj->mu11 / s2, n20 = obj->mu20 / s2, n02 = obj->mu02 / s2;
    const double n12 = obj->mu12 / s25, n21 = obj->mu21 / s25, n30 = obj->mu30 / s25, n03 = obj->mu03 / s25;
    obj->n11 = n11;
    obj->n20 = n20;
    obj->n02 = n02;
    obj->n12 = n12;
    obj->n21 = n21;
    obj->n30 = n30;
    obj->n03 = n03;
    obj->q1 = n20 + n02;
    obj->q2 = (n20 - n02) * (n20 - n02) + 4 * n11 * n11;
    obj->q3 = (n30 - 3 * n12) * (n30 - 3 * n12) + (n03 - 3 * n21) * (n03 - 3 * n21);
    obj->q4 = (n30 + n12) * (n30 + n12) + (n21 + n03) * (n21 + n03);
    const double t = n30 + n12, v = n21 + n03, u = t * t, w = v * v;
    obj->q5 = (u - 3 * w) * (n30 - 3 * n12) * t + (3 * u - w) * (3 * n21 - n03) * v;
    obj->q6 = (u - w) * (n20 - n02) + 4 * n11 * t * v;
}

// The angle of the principal axis, in [-45, 135) degrees. The two-argument
// arc tangent keeps the quadrant, so a vertical bar gives 90 and a diagonal
// 45 or -45; only an object without a principal axis gives 0.
void Cal_orien(car_obj* obj)
{
    if (obj->mu20 == obj->mu02 && obj->mu11 == 0) {
        obj->orien = 0;
        return;
    }
    double twice = std::atan2(static_cast<double>(-2 * obj->mu11), static_cast<double>(obj->mu20 - obj->mu02));
    // atan2 gives twice the angle between -180 and 180 degrees; -150 becomes 210, so the half is
    // 105 rather than -75.
    if (twice < -std::numbers::pi / 2)
        twice += 2 * std::numbers::pi;
    obj->orien = static_cast<float>(twice / 2 * 57.295827908797776);
}

// Records the first layer pixel of a row and the end of its last run, ignoring gaps between. Rows
// without layer pixels leave both tables as they were.
void Const_Obj_Equ(int xmin, int xmax, int ymin, int ymax, int msk, int* taboeg, int* taboed)
{
    const imaging::Box b = imaging::clip_box(xmin, xmax, ymin, ymax);
    for (int y = b.ymin; y <= b.ymax; ++y) {
        bool inside = false;
        bool started = false;
        for (int x = b.xmin; x <= b.xmax; ++x) {
            const bool now = has(x, y, msk);
            if (now && !inside && !started) {
                taboeg[y] = x;
                started = true;
            }
            if (!now && inside)
                taboed[y] = x - 1;
            inside = now;
        }
        if (inside)
            taboed[y] = b.xmax;
    }
}

// Turns one edge into its convex outline by dropping rows that lie inside the line between kept
// ones. taboe must hold an edge for every row from ymin to ymax.
void Const_Cote_Pce(int ymin, int ymax, int* taboe, int* tabpce, int cote)
{
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, imaging::kSide - 1);
    if (ymin + 1 >= ymax) {
        for (int y = ymin; y <= ymax; ++y)
            tabpce[y] = taboe[y];
        return;
    }
    bool kept[imaging::kSide];
    std::fill(kept, kept + imaging::kSide, true);
    int i = ymin, j = ymin + 1, k = ymin + 2;
    while (k <= ymax) {
        // A positive c means row j is a dent. Left edges 10, 12, 10 on rows 0 to 2 give 2 x 1 + 2
        // x 1 = 4, so row 1 goes and is refilled with 10. The right side uses the opposite sign.
        std::int32_t c = (taboe[j] - taboe[i]) * (k - j) - (taboe[k] - taboe[j]) * (j - i);
        if (cote == -1)
            c = -c;
        if (c <= 0) {
            i = j;
            j = k;
            ++k;
        } else {
            kept[j] = false;
            // Removing j can expose a dent at i, so step back to the previous kept row; ymin is
            // never dropped, which ends the search.
            if (i == ymin) {
                j = k;
                ++k;
            } else {
                j = i;
                do
                    --i;
                while (!kept[i]);
            }
        }
    }
    int a = ymin;
    for (int b = ymin + 1; b <= ymax; ++b) {
        if (!kept[b])
            continue;
        for (int t = a; t <= b; ++t)
            tabpce[t] = taboe[a] + (taboe[b] - taboe[a]) * (t - a) / (b - a);
        a = b;
    }
}

void Const_Pce(int ymin, int ymax, int* taboeg, int* taboed, int* tabpceg, int* tabpced)
{
    Const_Cote_Pce(ymin, ymax, taboeg, tabpceg, 1);
    Const_Cote_Pce(ymin, ymax, taboed, tabpced, -1);
}

// Both edges are inclusive, and a row whose left edge lies beyond its right one paints nothing.
void Decod_Seg(int ymin, int ymax, int msk, int* tabg, int* tabd)
{
    const imaging::Box b = imaging::clip_box(0, imaging::kSide - 1, ymin, ymax);
    for (int y = b.ymin; y <= b.ymax; ++y) {
        const int from = std::max(tabg[y], 0);
        const int to = std::min(tabd[y], imaging::kSide - 1);
        for (int x = from; x <= to; ++x)
            pixel(destin, x, y) |= static_cast<unsigned char>(msk);
    }
}

void Const_Concav(int xmin, int xmax, int ymin, int ymax, int msk1, int msk2, int msk3)
{
    each_layer_pixel(xmin, xmax, ymin, ymax, msk2, [&](int x, int y) {
        if (!has(x, y, msk1))
            pixel(destin, x, y) |= static_cast<unsigned char>(msk3);
    });
}
