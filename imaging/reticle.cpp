/*
 * Draws a five-by-five cross centred on (x, y) by walking nine steps, each relative to the point
 * before it.
 */
#include "imaging/planes.h"
#include "imaging/point_ops.h"

namespace {

constexpr int kSteps = 9;
constexpr int kStepX[kSteps] = {0, 0, -2, 1, 1, 1, 1, -2, 0};
constexpr int kStepY[kSteps] = {-2, 1, 1, 0, 0, 0, 0, 1, 1};

}  // namespace

void Initabret(int* t1, int* t2)
{
    for (int k = 0; k < kSteps; ++k) {
        t1[k] = kStepX[k];
        t2[k] = kStepY[k];
    }
}

void Trfret(unsigned char* p, int x, int y)
{
    for (int k = 0; k < kSteps; ++k) {
        // Both coordinates wrap, so a reticle at the border stays whole.
        x = (x + kStepX[k]) & 0xFF;
        y = (y + kStepY[k]) & 0xFF;
        unsigned char& q = imaging::pixel(p, x, y);
        // Contrasts with the background: 200 becomes 0 and 90 becomes 255. The earlier grey value
        // is lost.
        q = q >= 128 ? 0 : 255;
    }
}
