/*
 * Finds object outlines in `destin` by turning each position of a 2 x 2 window into a 4-bit code.
 * each_window does the walk and hands code and place to a callback: Perim counts the codes that
 * are edges, Conto sets bits on the border pixels they point to.
 */
#include "imaging/object_measures.h"
#include "imaging/planes.h"

namespace {

// Walks the 2 x 2 window over the box and one row and column past it; places
// outside the box count as background. f(code, x, y) with code = a0 + 2 a1 +
// 4 a2 + 8 a3: a0 (x, y), a1 (x, y-1), a2 (x-1, y), a3 (x-1, y-1).
template <typename F>
void each_window(int xmi, int xma, int ymi, int yma, int msk, F f)
{
    const imaging::Box b = imaging::clip_box(xmi, xma, ymi, yma);
    const auto has = [&](int x, int y) {
        return x >= b.xmin && x <= b.xmax && y >= b.ymin && y <= b.ymax && (imaging::pixel(destin, x, y) & msk) != 0;
    };
    // One step past the box gives pixels on its last row and column their lower and right edges.
    for (int y = b.ymin; y <= b.ymax + 1; ++y) {
        int a0 = 0, a1 = 0;
        for (int x = b.xmin; x <= b.xmax + 1; ++x) {
            // The last column's pair becomes the left pair, so each step tests two pixels; the
            // reset at each row makes the left outside background.
            const int a2 = a0, a3 = a1;
            a0 = has(x, y);
            a1 = has(x, y - 1);
            f(a0 + 2 * a1 + 4 * a2 + 8 * a3, x, y);
        }
    }
}

}  // namespace

// Straight edges count 1, diagonal ones 1.414, and the edge count is returned. A 2 x 2 square
// gives codes 5, 3, 12 and 10 once each: length 4.
int Perim(int xmi, int xma, int ymi, int yma, float* per, int msk)
{
    int n1 = 0, n2 = 0;
    each_window(xmi, xma, ymi, yma, msk, [&](int code, int, int) {
        switch (code) {
        case 3:
        case 5:
        case 10:
        case 12: ++n1; break;
        case 6:
        case 7:
        case 9:
        case 11:
        case 13:
        case 14: ++n2; break;
        default: break;
        }
    });
    *per = static_cast<float>(n1 + 1.414 * n2);
    // A lone pixel gives just codes 1, 4, 2 and 8, none counted: the length becomes 1 while 0 is
    // returned.
    if (*per == 0)
        *per = 1.0f;
    return n1 + n2;
}

void Conto(int xmi, int xma, int ymi, int yma, int msk, int msk2)
{
    const unsigned char bits = static_cast<unsigned char>(msk2);
    const bool four = connex == 0;
    each_window(xmi, xma, ymi, yma, msk, [&](int code, int x, int y) {
        // Marked pixels already pass msk, so setting bits in place cannot change the codes of
        // later windows.
        const auto mark = [&](int mx, int my) { imaging::pixel(destin, mx, my) |= bits; };
        switch (code) {
        case 1:
        case 3:
        case 5:
        case 9: mark(x, y); break;
        // With three pixels set, `four` adds the one diagonal to the background pixel.
        case 7:
            if (four)
                mark(x, y);
            break;
        case 10: mark(x, y - 1); break;
        case 11:
            mark(x, y);
            if (four)
                mark(x, y - 1);
            break;
        case 12: mark(x - 1, y); break;
        case 13:
            mark(x, y);
            if (four)
                mark(x - 1, y);
            break;
        case 14:
            mark(x - 1, y);
            mark(x, y - 1);
            if (four)
                mark(x - 1, y - 1);
            break;
        default: break;
        }
    });
}
