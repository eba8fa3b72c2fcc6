/*
 * Applies a per-pixel formula to a whole 256 x 256 plane: scaling from 0, scaling about 128, or
 * distance from 128.
 */
#include "symbol/plane_maps.h"

#include <algorithm>
#include <cstdlib>

#include "symbol/scaltool.h"

namespace {

constexpr int kPixels = 256 * 256;

// Clamped first, so that the rounding never leaves the byte range.
unsigned char Octet(double v)
{
    return static_cast<unsigned char>(ArrondiEntier(std::clamp(v, 0.0, 255.0), "wvrnutil"));
}

}  // namespace

int MultipliePlanScalaire(const unsigned char* source, float factor, unsigned char* destination)
{
    for (int i = 0; i < kPixels; ++i)
        destination[i] = Octet(static_cast<double>(source[i]) * factor);
    return 1;
}

int MultiplieScalaire128(const unsigned char* source, float factor, unsigned char* destination)
{
    // With factor 2, level 100 becomes (100 - 128) x 2 + 128 = 72.
    for (int i = 0; i < kPixels; ++i)
        destination[i] = Octet((source[i] - 128.0) * factor + 128.0);
    return 1;
}

int ValeurAbsolue128(const unsigned char* source, unsigned char* destination)
{
    // Level 0 gives 128 and level 255 gives 127, so the result fits a byte unclamped.
    for (int i = 0; i < kPixels; ++i)
        destination[i] = static_cast<unsigned char>(std::abs(source[i] - 128));
    return 1;
}
