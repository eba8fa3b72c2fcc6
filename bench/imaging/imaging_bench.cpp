// The main filters of the imaging library and one acquisition through the
// simulated board, on a textured test plane.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "imaging/board.h"
#include "imaging/filters.h"
#include "imaging/image_files.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"

namespace {

// Starts the simulated board on the first call only, then redraws the source plane on each call,
// so a benchmark does not inherit pixels changed by an earlier one. Grey levels fall in two
// separate bands, 180 to 202 for blobs and 40 to 62 for the ground: pixel (0, 0) gets 180 and
// pixel (9, 0) gets 40 + 279 % 23 = 43.
void prepare()
{
    // Static, because every benchmark in the process calls this function and they share one board.
    static bool started = false;
    if (!started) {
        board::reset({});
        // The virtual clock is in place before DemarrageCarte, so the board is started under it
        // and not under real time.
        board::use_virtual_clock(0, 1);
        DemarrageCarte(8);
        started = true;
    }
    // The plane is chosen before Calplans runs, and source is filled only after both.
    plan = 1;
    Calplans();
    // Blobs of 128 or more on a darker ground, with some noise.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            source[y * 256 + x] =
                static_cast<unsigned char>(((x / 9 + y / 7) % 3 == 0 ? 180 : 40) + (x * 31 + y * 17) % 23);
}

void BM_EtiLabelling(benchmark::State& state)
{
    prepare();
    // connex is a global that Eti takes no argument for; the two registered values, 0 and 1, time
    // both settings.
    connex = static_cast<int>(state.range(0));
    int nbobj = 0, nbtrous = 0, trous[256];
    std::uint32_t sur[256], cgx[256], cgy[256];
    unsigned char xmi[256], xma[256], ymi[256], yma[256];
    for (auto _ : state)
        benchmark::DoNotOptimize(Eti(&nbobj, &nbtrous, sur, cgx, cgy, xmi, xma, ymi, yma, trous));
    // Put back to 0 so that the setting does not leak into benchmarks that run later in the same
    // process.
    connex = 0;
}
BENCHMARK(BM_EtiLabelling)->Arg(0)->Arg(1);

void BM_Median3x3(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        Median('0');
}
BENCHMARK(BM_Median3x3);

void BM_Erosion(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        Erosion();
}
BENCHMARK(BM_Erosion);

void BM_Dilatation(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        Dilatation();
}
BENCHMARK(BM_Dilatation);

void BM_ConvolLowPass(benchmark::State& state)
{
    prepare();
    // The nine coefficients are all zero and are passed by address, one pointer each, along with
    // the mode character '2'.
    signed char k[9] = {};
    for (auto _ : state)
        Convol('2', &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8]);
}
BENCHMARK(BM_ConvolLowPass);

void BM_HistogramAndStatistics(benchmark::State& state)
{
    prepare();
    std::uint16_t hist[256], cum[256];
    for (auto _ : state) {
        Calhist(hist, cum, source);
        Stat_image();
        // Reading the global after both calls keeps its value in use in each iteration.
        benchmark::DoNotOptimize(moy_image);
    }
}
BENCHMARK(BM_HistogramAndStatistics);

std::string bench_file(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_BmpWrite(benchmark::State& state)
{
    prepare();
    // One name serves all iterations, so the folder gains a single file, removed after the loop.
    const std::string name = bench_file("imaging_bench_write.bmp");
    for (auto _ : state)
        benchmark::DoNotOptimize(Ecr_bmp(name.c_str(), source));
    std::remove(name.c_str());
}
BENCHMARK(BM_BmpWrite);

void BM_BmpRead(benchmark::State& state)
{
    prepare();
    const std::string name = bench_file("imaging_bench_read.bmp");
    // The file must exist before the timed reads; it is written once, untimed. Reading goes into
    // destin, which leaves source as prepare drew it.
    Ecr_bmp(name.c_str(), source);
    for (auto _ : state)
        benchmark::DoNotOptimize(Lec_bmp(name.c_str(), destin));
    std::remove(name.c_str());
}
BENCHMARK(BM_BmpRead);

void BM_AcquisitionThroughTheBoard(benchmark::State& state)
{
    prepare();
    // Relies on prepare having started the board.
    for (auto _ : state)
        benchmark::DoNotOptimize(Acqui());
}
BENCHMARK(BM_AcquisitionThroughTheBoard);

}  // namespace
