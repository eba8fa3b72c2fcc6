// The whole locate-and-read chain with the programs' default settings on a fixed corpus of
// camera-like images (anti-aliased, blurred, noisy, unevenly lit, low contrast, turned, in
// perspective; n from 10 to 55). One benchmark per condition; each runs every image of its
// condition once and reports how many matrices came out exact with the count measured and
// with the count given, the median time of the chain, and how many failed at each stage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "symbol/locate_read.h"
#include "tests/symbol/symbol_scene.h"

namespace {

struct Condition {
    const char* name;
    double turn;  // largest turn either way, degrees
    double tilt;  // largest tilt of the symbol's plane, degrees
    double blur;
    double noise;
    double shading;
    std::uint8_t dark;
    std::uint8_t light;
};

constexpr Condition kConditions[] = {
    {"droit_net", 5, 0, 0, 2, 0, 40, 210},
    {"tourne", 180, 0, 0, 2, 0, 40, 210},
    {"flou", 180, 0, 1.0, 3, 0, 40, 210},
    {"bruit", 180, 0, 0.6, 8, 0, 40, 210},
    {"eclairage", 180, 0, 0.6, 3, 0.35, 40, 210},
    {"contraste_faible", 180, 0, 0.6, 3, 0, 100, 160},
    {"perspective_20", 180, 20, 0.6, 3, 0, 40, 210},
    {"perspective_40", 180, 40, 0.6, 3, 0, 40, 210},
    {"camera", 180, 30, 1.0, 5, 0.3, 60, 190},
};
constexpr int kImagesPerCondition = 12;

// Numerical Recipes' generator, so the corpus is the same on every machine.
struct Random {
    std::uint32_t state;
    double Next()  // 0 <= value < 1
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

symbol_test::CameraConditions Image(const Condition& c, int k, std::uint32_t seed)
{
    Random r{seed};
    symbol_test::CameraConditions camera;
    // n spread over 10..55 across the images of a condition.
    camera.n = 10 + static_cast<unsigned>((k * 45 + static_cast<int>(r.Next() * 4)) / (kImagesPerCondition - 1));
    camera.n = std::min(camera.n, 55u);
    camera.turn_degrees = (2 * r.Next() - 1) * c.turn;
    camera.tilt_degrees = r.Next() * c.tilt;
    camera.axis_degrees = r.Next() * 360;
    camera.fill = 0.75 + 0.2 * r.Next();
    camera.blur_sigma = c.blur;
    camera.noise_sigma = c.noise;
    camera.shading = c.shading;
    camera.shading_degrees = r.Next() * 360;
    camera.dark = c.dark;
    camera.light = c.light;
    camera.seed = seed;
    return camera;
}

// Largest distance from a found corner to the nearest true one.
double CornerError(const TQuadrilatere& q, const std::array<symbol_test::Point, 4>& truth)
{
    if (!q.Existe())
        return -1;
    double worst = 0;
    for (const TCoordonnee& f : {q.A, q.B, q.C, q.D}) {
        double best = 1e9;
        for (const symbol_test::Point& t : truth)
            best = std::min(best, std::hypot(f.x - t.x, f.y - t.y));
        worst = std::max(worst, best);
    }
    return worst;
}

bool SameMatrix(const TDataMatrix& a, const TDataMatrix& b)
{
    if (a.uTaille != b.uTaille || a.uTaille == 0)
        return false;
    for (unsigned k = 0; k < static_cast<unsigned>(a.uTaille) * a.uTaille; ++k)
        if ((a.pCellules[k] & 0xF0) != (b.pCellules[k] & 0xF0))
            return false;
    return true;
}

void BM_Corpus(benchmark::State& state, int index)
{
    const Condition& c = kConditions[index];
    symbol_test::PrepareReading();
    std::vector<double> times;
    int measured = 0, given = 0;
    std::array<int, 6> stages{};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint32_t seed = static_cast<std::uint32_t>(1000 * index + k + 1);
        const symbol_test::CameraConditions camera = Image(c, k++, seed);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, camera.n, seed);
        const symbol_test::RenderConditions scene = symbol_test::CameraScene(camera);
        symbol_test::Render(symbol, scene);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const LocateReadResult result = LocateAndReadSymbol(symbol_test::ImagePlane(), {}, &read);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        const bool exact = SameMatrix(read, symbol);
        measured += exact;
        ++stages[static_cast<int>(result.status)];
        // CORPUS_DETAILS=1: one line per image, for finding where a condition fails.
        if (std::getenv("CORPUS_DETAILS"))
            std::printf("%s #%d n=%u turn=%.0f tilt=%.0f: %s%s L-corner error %.1f, re-fit error %.1f, measured %u\n",
                        c.name, k - 1, camera.n, camera.turn_degrees, camera.tilt_degrees, exact ? "exact" : "stage ",
                        LocateReadStageName(result.status), CornerError(result.found, scene.corners),
                        CornerError(result.corners, scene.corners), result.measured_count);
        LocateReadSettings with_count;
        with_count.reader.count = camera.n;
        symbol_test::Render(symbol, scene);
        LocateAndReadSymbol(symbol_test::ImagePlane(), with_count, &read);
        given += SameMatrix(read, symbol);
        state.ResumeTiming();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["images"] = k;
    state.counters["exact_measured"] = measured;
    state.counters["exact_given"] = given;
    state.counters["median_ms"] = times[times.size() / 2];
    const char* names[] = {"", "no_contour", "no_L", "corners", "count", "reading"};
    for (int s = 1; s < 6; ++s)
        state.counters[names[s]] = stages[s];
}

const bool registered = [] {
    for (int i = 0; i < static_cast<int>(std::size(kConditions)); ++i)
        benchmark::RegisterBenchmark((std::string("BM_Corpus/") + kConditions[i].name).c_str(), BM_Corpus, i)
            ->Iterations(kImagesPerCondition)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
