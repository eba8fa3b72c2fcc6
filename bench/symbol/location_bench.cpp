// Locating and reading one symbol in a 256 x 256 plane, as the line finder and the reader chain
// them: contours, chains, lines, the L, the corner re-fit, then the reading with the module
// count measured. Tracing and the progress tape are off.

#include <benchmark/benchmark.h>

#include <array>

#include "symbol/perspective_read.h"
#include "tests/symbol/location_pipeline.h"
#include "tests/symbol/location_support.h"
#include "tests/symbol/symbol_scene.h"

namespace {

void BM_LocateAndRead(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    location_test::PreparePlanes();
    location_test::SetSceneSettings();
    location_test::LineTable table;
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, n, n * 7 + 1);
    const std::array<double, 2> turn = n == 12   ? std::array{0.0, 0.0}
                                       : n == 21 ? std::array{-20.0, 0.05}
                                                 : std::array{20.0, 0.02};
    symbol_test::Render(symbol, location_test::TurnedSquare(turn[0], turn[1], 2));
    TDataMatrix read;
    for (auto _ : state) {
        const location_test::Location found = location_test::LocateSymbol(symbol_test::ImagePlane(), {});
        if (!found.refit.Existe() ||
            !LectureSymboleConnuPerspHF(found.refit, &read, symbol_test::ImagePlane(), symbol_test::MarkPlane(), 0, 0,
                                        kLectureGrilleMesuree) ||
            read.uTaille != n) {
            state.SkipWithError("symbol not located and read");
            break;
        }
        benchmark::DoNotOptimize(read.pCellules);
    }
}

BENCHMARK(BM_LocateAndRead)->Arg(12)->Arg(21)->Arg(33)->Unit(benchmark::kMillisecond);

}  // namespace
