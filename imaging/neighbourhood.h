#pragma once

// The 3 x 3 walk shared by the neighbourhood operators: f receives the nine
// neighbours of (x, y) row by row from the top left and returns the new pixel.

#include <algorithm>

#include "imaging/planes.h"

namespace imaging {

enum class Border {
    Clamped,  // neighbours beyond the edge are read at the edge; every pixel computed
    Zero,     // only pixels whose whole neighbourhood lies in the plane; the border stays 0
};

// The border the gradient and morphology operators use in this build.
#if SUITE_DOS
constexpr Border kGradientBorder = Border::Zero;
#else
constexpr Border kGradientBorder = Border::Clamped;
#endif

template <typename F>
void each_neighbourhood(const unsigned char* src, unsigned char* dst, Border border, F f)
{
    const int first = border == Border::Zero ? 1 : 0;
    const int last = border == Border::Zero ? kSide - 2 : kSide - 1;
    if (border == Border::Zero)
        Eff(dst);
    int n[9];
    for (int y = first; y <= last; ++y) {
        const unsigned char* rows[3] = {src + std::max(y - 1, 0) * kSide, src + y * kSide,
                                        src + std::min(y + 1, kSide - 1) * kSide};
        auto take = [&](int x, int left, int right) {
            for (int r = 0; r < 3; ++r) {
                n[3 * r] = rows[r][left];
                n[3 * r + 1] = rows[r][x];
                n[3 * r + 2] = rows[r][right];
            }
            dst[y * kSide + x] = static_cast<unsigned char>(f(n));
        };
        // Only the first and last columns have a neighbour beyond the edge.
        if (first == 0)
            take(0, 0, 1);
        for (int x = 1; x < kSide - 1; ++x)
            take(x, x - 1, x + 1);
        if (last == kSide - 1)
            take(last, last - 1, last);
    }
}

inline int clamp_byte(int v)
{
    return std::clamp(v, 0, 255);
}

}  // namespace imaging
