#pragma once

// TCompvis, the text view of DCT compression: types 0 to 7 show the 8 x 8
// block under the last point clicked, step by step (grey values, transform,
// reconstruction, compressed reconstruction, quantised coefficients, run-length
// codes, the block's code statistics, the coder's matrices), in float and in
// integer arithmetic; type 8 the statistics of the last whole-plane compression.

#include <cstdint>

#include "workbench/vue_resultats.h"

constexpr int TYPE_STATISTIQUE = 8;

// The corner of the block under a point: each coordinate kept within 0 .. 248, so the block lies
// inside the plane (it is not aligned on multiples of 8).
TPoint CoinBloc(int x, int y);

class TCompvis : public TVueResultats {
public:
    TCompvis(TWindow* parent, const char* caption, int type);
    ~TCompvis() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;

    std::int16_t type;
    // The block less 128, in float and in integer arithmetic.
    float bloc[64] = {};
    std::int32_t blocint[64] = {};
    std::int16_t fAffiche = 1;

private:
    void Etapes(TDC& dc);
};

extern TCompvis* TCompvisPtr;
