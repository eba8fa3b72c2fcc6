/*
 * Thins a gradient plane in place to its ridges: a pixel weaker than either neighbour along its
 * direction becomes 0, while equal neighbours both stay.
 */
#include "symbol/contour_report.h"
#include "symbol/edges.h"

int AmincissementGradientFilaire(unsigned char* plan, unsigned char* direction)
{
    if (plan == nullptr || direction == nullptr)
        return ErreurContour("Images non allouées.", 35);
    // Freeman steps of the four sectors, opposite sectors merged.
    static const int pas[4][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    for (int y = 1; y < kCote - 1; ++y)
        for (int x = 1; x < kCote - 1; ++x) {
            const int i = y * kCote + x;
            const int v = plan[i];
            if (v == 0)
                continue;
            // Bit 0 is dropped and 16 centres the sectors of 32: direction 130 gives 146 >> 5 = 4,
            // merged with sector 0.
            const int o = (((direction[i] & 0xFE) + 16) >> 5) & 3;
            const int d = pas[o][1] * kCote + pas[o][0];
            if (v < plan[i + d] || v < plan[i - d])
                plan[i] = 0;
        }
    return RemplaceBord(plan, 0);
}
