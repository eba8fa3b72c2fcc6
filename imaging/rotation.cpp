/*
 * Rotates and zooms a plane by working backwards: for each destination pixel it computes the
 * source position in 1/256 pixel, then samples there, so the result has no holes. The destination
 * point (128, 128) takes its value from (xc, yc), and positions outside the source give 0. Source
 * and destination must differ, since later pixels still read the source.
 */
#include <cmath>
#include <cstdint>

#include "imaging/planes.h"
#include "imaging/point_ops.h"

namespace {

// Truncation towards zero, held inside the 32-bit range (and 0 for a NaN).
std::int32_t truncate32(double v)
{
    if (!(v == v))
        return 0;
    // Converting a double outside the integer range is undefined, so the limits are tested before
    // the cast.
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

unsigned char nearest(const unsigned char* src, int X, int Y, int fx, int fy)
{
    // A fraction of one half or more moves to the next pixel; from column or row 255 that leaves
    // the plane and gives 0.
    if (fx >= 128)
        ++X;
    if (fy >= 128)
        ++Y;
    if (X > 255 || Y > 255)
        return 0;
    return src[Y * imaging::kSide + X];
}

// A neighbour beyond the last column or row has a zero weight when its
// fraction is 0; then the pixel itself stands in for it.
unsigned char bilinear(const unsigned char* src, int X, int Y, int fx, int fy)
{
    if ((X == 255 && fx != 0) || (Y == 255 && fy != 0))
        return 0;
    const int X1 = X < 255 ? X + 1 : X;
    const int Y1 = Y < 255 ? Y + 1 : Y;
    const std::uint16_t p00 = src[Y * imaging::kSide + X];
    const std::uint16_t p10 = X < 255 ? src[Y * imaging::kSide + X1] : p00;
    const std::uint16_t p01 = Y < 255 ? src[Y1 * imaging::kSide + X] : p00;
    const std::uint16_t p11 = X < 255 && Y < 255 ? src[Y1 * imaging::kSide + X1] : (X < 255 ? p10 : p01);
    // The weights add up to 255. With p00 = 100, p10 = 200 and fx = 51 the result is (204 * 100 +
    // 51 * 200) / 255 = 120.
    const std::uint16_t top = static_cast<std::uint16_t>(((255 - fx) * p00 + fx * p10) / 255);
    const std::uint16_t bottom = static_cast<std::uint16_t>(((255 - fx) * p01 + fx * p11) / 255);
    return static_cast<unsigned char>(((255 - fy) * top + fy * bottom) / 255);
}

}  // namespace

void Rotat(float angle, int xc, int yc, float gx, float gy, char interp, unsigned char* src, unsigned char* dst)
{
    if (interp != '0' && interp != '1')
        return;
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    const double theta = angle * (-3.14159) / 180;
    // Steps in the source per destination pixel: at angle 0 a gain of 2 gives A = 128, half a
    // source pixel. They are held in 64 bits because a coefficient at its limit times 128 passes
    // 32 bits.
    const std::int64_t A = truncate32(std::cos(theta) * 256 / gx);
    const std::int64_t B = truncate32(std::sin(theta) * 256 / gy);
    const std::int64_t C = truncate32(std::sin(theta) * 256 / gx);
    const std::int64_t D = truncate32(std::cos(theta) * 256 / gy);
    for (int j = 0; j < imaging::kSide; ++j) {
        for (int i = 0; i < imaging::kSide; ++i) {
            std::int64_t X = (i - 128) * A + (j - 128) * B + 256 * static_cast<std::int64_t>(xc);
            std::int64_t Y = -(i - 128) * C + (j - 128) * D + 256 * static_cast<std::int64_t>(yc);
            unsigned char v = 0;
            if (X >= 0 && X <= 65535 && Y >= 0 && Y <= 65535) {
                const int fx = static_cast<int>(X % 256);
                const int fy = static_cast<int>(Y % 256);
                v = interp == '0' ? nearest(src, static_cast<int>(X / 256), static_cast<int>(Y / 256), fx, fy)
                                  : bilinear(src, static_cast<int>(X / 256), static_cast<int>(Y / 256), fx, fy);
            }
            *dst++ = v;
        }
    }
}
