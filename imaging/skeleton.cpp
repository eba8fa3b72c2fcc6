/*
 * Thins the shape held in one bit mask of the plane destin down to a skeleton, peeling it from
 * eight directions in turn. Erod makes one directional pass, reading the shape under msk1 and
 * writing the survivors under msk2, so its tests see the shape as it was before the pass when the
 * masks share no bit. Const_squel chains the passes with the masks swapped, until a whole round
 * removes nothing.
 */
#include <utility>

#include "imaging/contour.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"

namespace {

struct Offset {
    int dx, dy;
};
constexpr Offset N{0, -1}, S{0, 1}, E{1, 0}, W{-1, 0}, NE{1, -1}, NW{-1, -1}, SE{1, 1}, SW{-1, 1};

// Which box edges a pass keeps without test, and on which the empty side is not tested.
enum Edge : unsigned { Top = 1, Bottom = 2, Left = 4, Right = 8 };

// A pixel goes when its three `empty` neighbours are clear and its three `full` ones are set, that
// is, when it lies on a border with substance behind it.
struct Pass {
    Offset empty[3];
    Offset full[3];
    unsigned kept;
    unsigned untested;
};

// Opposite sides follow one another: W, E, S, N, then the corners NW, SE, NE, SW.
constexpr Pass kPasses[8] = {
    {{NW, W, SW}, {NE, E, SE}, Top | Bottom | Right, Left}, {{NE, E, SE}, {NW, W, SW}, Top | Bottom | Left, Right},
    {{SW, S, SE}, {NE, N, NW}, Left | Right | Top, Bottom}, {{NE, N, NW}, {SW, S, SE}, Left | Right | Bottom, Top},
    {{NW, N, W}, {E, S, SE}, Bottom | Right, Top | Left},   {{E, S, SE}, {NW, N, W}, Top | Left, Bottom | Right},
    {{N, NE, E}, {W, SW, S}, Bottom | Left, Top | Right},   {{W, SW, S}, {N, NE, E}, Top | Right, Bottom | Left},
};

unsigned edges_of(int x, int y, const imaging::Box& b)
{
    return (y == b.ymin ? Top : 0u) | (y == b.ymax ? Bottom : 0u) | (x == b.xmin ? Left : 0u) |
           (x == b.xmax ? Right : 0u);
}

}  // namespace

int Erod(int xmin, int xmax, int ymin, int ymax, int num, int msk1, int msk2)
{
    if (num < 1 || num > 8)
        return 0;
    const Pass& pass = kPasses[num - 1];
    const imaging::Box b = imaging::clip_box(xmin, xmax, ymin, ymax);
    const unsigned char keep = static_cast<unsigned char>(msk2);
    const auto has = [&](int x, int y, Offset o) { return (imaging::pixel(destin, x + o.dx, y + o.dy) & msk1) != 0; };
    int removed = 0;
    for (int y = b.ymin; y <= b.ymax; ++y) {
        for (int x = b.xmin; x <= b.xmax; ++x) {
            unsigned char& p = imaging::pixel(destin, x, y);
            if ((p & msk1) == 0) {
                // Clearing matters as much as setting: msk2 may still hold an older shape, and the
                // next pass takes it as its input.
                p = static_cast<unsigned char>(p & ~keep);
                continue;
            }
            const unsigned edges = edges_of(x, y, b);
            // Pixels on a kept edge stop here and those on an untested edge skip the empty side,
            // so no neighbour outside the box is read.
            bool removable = (edges & pass.kept) == 0;
            if (removable && (edges & pass.untested) == 0)
                for (const Offset& o : pass.empty)
                    removable = removable && !has(x, y, o);
            if (removable)
                for (const Offset& o : pass.full)
                    removable = removable && has(x, y, o);
            if (removable) {
                p = static_cast<unsigned char>(p & ~keep);
                removed = 1;
            } else {
                p = static_cast<unsigned char>(p | keep);
            }
        }
    }
    return removed;
}

void Const_squel(int xmin, int xmax, int ymin, int ymax, int msk1, int msk2)
{
    int x0 = xmin, x1 = xmax, y0 = ymin, y1 = ymax;
    for (;;) {
        int a = msk1, b = msk2, removed = 0;
        for (int num = 1; num <= 8; ++num) {
            removed += Erod(x0, x1, y0, y1, num, a, b);
            // Eight swaps are an even number, so pass 8 writes to msk1 and each round starts and
            // ends with the shape there.
            std::swap(a, b);
        }
        if (removed == 0)
            break;
        ++x0;
        --x1;
        ++y0;
        --y1;
    }
    Zero_rect(xmin, xmax, ymin, ymax, msk2, destin);
}
