/*
 * Builds reproducible symbols and draws them into the shared image plane for reading tests.
 * PrepareReading has to run first; MakeSymbol's result then goes through Render, and Corners gives
 * the matching integer quadrilateral.
 */
#include "tests/symbol/symbol_scene.h"

#include <cmath>

#include "imaging/planes.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "symbol/perspective_read.h"
#include "symbol/report.h"

namespace symbol_test {

void PrepareReading()
{
    // The static initialiser runs once per process; the resets below run on every call, so no
    // report or switch carries over between tests.
    static const bool started = [] {
        Iniimage(8);
        InitialiseLectureSymbole();
        return true;
    }();
    (void)started;
    fTracage = 0;
    fRuban = 0;
    symbol_report::OublieSignalements();
}

unsigned char* ImagePlane()
{
    return image4;
}
unsigned char* MarkPlane()
{
    return image5;
}

void MakeSymbol(TDataMatrix& symbol, unsigned n, std::uint32_t seed)
{
    const std::vector<std::uint8_t> inner = RandomModules(n - 2, seed);
    // Sized without the border ring, which Encadrement adds afterwards: n = 10 takes 8 x 8 inner
    // modules.
    symbol.Set(n - 2);
    for (unsigned k = 0; k < inner.size(); ++k)
        symbol.pCellules[k] = inner[k];
    symbol.Encadrement();
}

void Render(const TDataMatrix& symbol, const RenderConditions& conditions)
{
    RenderSymbol(symbol.pCellules, symbol.uTaille, conditions, ImagePlane());
}

TQuadrilatere Corners(const RenderConditions& c)
{
    TCoordonnee k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = TCoordonnee(static_cast<std::int16_t>(std::lround(c.corners[i].x)),
                           static_cast<std::int16_t>(std::lround(c.corners[i].y)));
    return TQuadrilatere(k[0], k[1], k[2], k[3]);
}

TQuadrilatere Labelled(const TQuadrilatere& q, int start, bool backwards)
{
    const TCoordonnee k[4] = {q.A, q.B, q.C, q.D};
    // Adding 4 keeps the index positive: start 0, backwards, step 3 gives -3, then 1, which is B.
    const auto at = [&](int step) { return k[((start + (backwards ? -step : step)) % 4 + 4) % 4]; };
    return TQuadrilatere(at(0), at(1), at(2), at(3));
}

}  // namespace symbol_test
