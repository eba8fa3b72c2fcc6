// Reading a symbol from its four known corners, with the module count given and
// measured, on symbols of 12, 21, 33 and 45 modules seen in perspective.

#include <benchmark/benchmark.h>

#include "symbol/perspective_read.h"
#include "tests/symbol/symbol_scene.h"

namespace {

// The corners go round the symbol in order, and opposite sides are not quite parallel: the side
// from (30, 22) to (224, 36) drops 14 pixels over 194 while the one facing it drops 16, which
// gives the perspective.
symbol_test::RenderConditions Scene()
{
    symbol_test::RenderConditions c;
    c.corners = {symbol_test::Point{30, 22}, symbol_test::Point{224, 36}, symbol_test::Point{214, 230},
                 symbol_test::Point{20, 214}};
    c.supersampling = 2;
    return c;
}

void Read(benchmark::State& state, bool measured)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    symbol_test::PrepareReading();
    TDataMatrix symbole, lu;
    symbol_test::MakeSymbol(symbole, n, n);
    const auto c = Scene();
    symbol_test::Render(symbole, c);
    const TQuadrilatere q = symbol_test::Corners(c);
    for (auto _ : state) {
        // A count of 0 with mode 3 makes the reader measure the modules, while mode 2 takes the
        // count it is given: for n = 21 the pair is 0, 3 or 21, 2.
        const int ok = LectureSymboleConnuPerspHF(q, &lu, symbol_test::ImagePlane(), symbol_test::MarkPlane(), 0,
                                                  measured ? 0 : n, measured ? 3 : 2);
        // SkipWithError does not leave the loop by itself, so the break has to follow it.
        if (!ok) {
            state.SkipWithError("symbol not read");
            break;
        }
        benchmark::DoNotOptimize(lu.pCellules);
    }
}

void BM_ReadGivenCount(benchmark::State& state)
{
    Read(state, false);
}
void BM_ReadMeasuredCount(benchmark::State& state)
{
    Read(state, true);
}

BENCHMARK(BM_ReadGivenCount)->Arg(12)->Arg(21)->Arg(33)->Arg(45)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMeasuredCount)->Arg(12)->Arg(21)->Arg(33)->Arg(45)->Unit(benchmark::kMicrosecond);

}  // namespace
