/*
 * Saves, restores or redraws a figure by walking its pixels in one fixed order, so that index n of
 * `saved` stands for the same pixel in each pass.
 */
#include "workbench/figures.h"

COLORREF Cal_Color(COLORREF saved)
{
    const std::int32_t r = saved & 0xFF, g = (saved >> 8) & 0xFF, b = (saved >> 16) & 0xFF;
    // Grey 127 sums to 48387 and gives white; grey 128 sums to exactly 49152 and gives black.
    return r * r + g * g + b * b < 49152 ? 0x00FFFFFFu : 0u;
}

void Traitfig(SurfaceFigure& surface, int action, int figure, COLORREF* saved, int x0, int y0, int x1, int y1)
{
    int n = 0;
    ParcoursFigure(figure, x0, y0, x1, y1, [&](int x, int y) {
        if (n >= TAILLE_BUFFEN)
            return;
        switch (action) {
        case 1: saved[n] = surface.Lecp(x, y); break;
        case 0: surface.Ecp(x, y, saved[n]); break;
        case 2: surface.Ecp(x, y, Cal_Color(saved[n])); break;
        default: break;
        }
        ++n;
    });
}
