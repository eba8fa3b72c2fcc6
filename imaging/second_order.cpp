/*
 * Compares a plane with shifted copies of itself, as pair counts or as covariances. The loops stop
 * short by the shift, because `pixel` would otherwise wrap round to the opposite border.
 */
#include <algorithm>
#include <cstdint>

#include "imaging/planes.h"
#include "imaging/statistics.h"

void Cooccurence(int dx, int dy, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    Eff(dst);
    if (dx < 0 || dy < 0 || dx > 255 || dy > 255)
        return;
    for (int y = 0; y < 256 - dy; ++y) {
        for (int x = 0; x < 256 - dx; ++x) {
            const unsigned char a = imaging::pixel(src, x, y);
            const unsigned char b = imaging::pixel(src, x + dx, y + dy);
            unsigned char& cell = imaging::pixel(dst, a, b);
            // Counts stay at 255 instead of wrapping to 0.
            if (cell != 255)
                ++cell;
        }
    }
}

void Covariance(float (*cov)[8], int n, unsigned char* src)
{
    src = imaging::or_source(src);
    Stat_image(src);
    n = std::clamp(n, 0, 8);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The largest sum, 65536 * 255 * 255 = 4261478400, still fits in 32 unsigned bits.
            std::uint32_t s = 0;
            for (int y = 0; y < 256 - i; ++y)
                for (int x = 0; x < 256 - j; ++x)
                    s += static_cast<std::uint32_t>(imaging::pixel(src, x, y)) * imaging::pixel(src, x + j, y + i);
            cov[i][j] = static_cast<float>(s) / static_cast<float>((256 - i) * (256 - j)) - moy_image * moy_image;
        }
    }
}
