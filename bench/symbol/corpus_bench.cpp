// The whole locate-and-read chain with the programs' default settings on a fixed corpus of
// camera-like images (anti-aliased, blurred, noisy, unevenly lit, low contrast, turned, in
// perspective; n from 10 to 55) and of sharp prints (black on white, anti-aliased and nothing
// else, modules of 3 to 18 pixels, upright, turned a quarter or a half turn, or any way).
// One benchmark per condition; each runs every image of its
// condition once and reports how many matrices came out exact with the count measured and
// with the count given, the median time of the chain, and where the others failed: no
// contour, no L, a wrong L, corners off, the count not measured or measured wrong, or wrong
// modules from a right count.
//
// For measuring what a setting changes: CORPUS_IMAGES=n images per condition instead of 12,
// CORPUS_SAMPLES=s sub-samples per pixel side instead of 8, and CORPUS_SETTINGS a list such
// as "join_distance=2,zc_threshold=3" of the line finder's and the reader's settings, given
// to both readings (the names are those of LineFinderSettings and ReaderSettings).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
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
    // Sharp prints: black on white, no other defect; the turn lies within `turn` of this one,
    // either way; the symbol with its quiet zone fills 70 to 100 % of the plane (75 to 95 %
    // for the other conditions).
    double turn_centre = 0;
    bool sharp = false;
};

// Each condition adds one defect to anti-aliased renders; the camera condition combines them;
// the sharp conditions have none.
constexpr Condition kConditions[] = {
    {"droit", 5, 0, 0, 0, 0, 40, 210},
    {"tourne", 180, 0, 0, 0, 0, 40, 210},
    {"flou_1px", 180, 0, 1.0, 0, 0, 40, 210},
    {"bruit_2", 180, 0, 0, 2, 0, 40, 210},
    {"eclairage", 180, 0, 0, 0, 0.35, 40, 210},
    {"contraste_faible", 180, 0, 0, 0, 0, 100, 160},
    {"perspective_20", 180, 20, 0, 0, 0, 40, 210},
    {"perspective_40", 180, 40, 0, 0, 0, 40, 210},
    {"camera", 180, 30, 1.0, 2, 0.3, 60, 190},
    {"net_droit", 2, 0, 0, 0, 0, 0, 255, 0, true},
    {"net_90", 5, 0, 0, 0, 0, 0, 255, 90, true},
    {"net_180", 5, 0, 0, 0, 0, 0, 255, 180, true},
    {"net_tourne", 180, 0, 0, 0, 0, 0, 255, 0, true},
};

int EnvInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

const int kImagesPerCondition = std::min(EnvInt("CORPUS_IMAGES", 12), 999);
const int kSamples = EnvInt("CORPUS_SAMPLES", 0);  // 0: the scene's own

// The settings CORPUS_SETTINGS names, over the programs' defaults; an unknown name ends the run.
LocateReadSettings Settings()
{
    using Setter = std::function<void(LocateReadSettings&, double)>;
    const std::pair<const char*, Setter> kSetters[] = {
        {"laplacian", [](LocateReadSettings& s, double v) { s.lines.laplacian = static_cast<std::uint8_t>(v); }},
        {"zc_threshold", [](LocateReadSettings& s, double v) { s.lines.zc_threshold = static_cast<std::uint8_t>(v); }},
        {"partitions", [](LocateReadSettings& s, double v) { s.lines.partitions = static_cast<std::int16_t>(v); }},
        {"corner_threshold",
         [](LocateReadSettings& s, double v) { s.lines.corner_threshold = static_cast<std::int16_t>(v); }},
        {"corner_kernel", [](LocateReadSettings& s, double v) { s.lines.corner_kernel = static_cast<std::uint8_t>(v); }},
        {"refit", [](LocateReadSettings& s, double v) { s.lines.refit = static_cast<std::int16_t>(v); }},
        {"texture_validation", [](LocateReadSettings& s, double v) { s.lines.texture_validation = v != 0; }},
        {"parallel_join_degrees",
         [](LocateReadSettings& s, double v) { s.lines.parallel_join_degrees = static_cast<float>(v); }},
        {"l_join_degrees", [](LocateReadSettings& s, double v) { s.lines.l_join_degrees = static_cast<float>(v); }},
        {"join_distance", [](LocateReadSettings& s, double v) { s.lines.join_distance = static_cast<std::uint8_t>(v); }},
        {"min_leg", [](LocateReadSettings& s, double v) { s.lines.min_leg = static_cast<std::uint16_t>(v); }},
        {"max_leg_ratio", [](LocateReadSettings& s, double v) { s.lines.max_leg_ratio = static_cast<float>(v); }},
        {"min_chain", [](LocateReadSettings& s, double v) { s.lines.min_chain = static_cast<std::uint16_t>(v); }},
        {"clock_support", [](LocateReadSettings& s, double v) { s.reader.clock_support = v != 0; }},
        {"properties", [](LocateReadSettings& s, double v) { s.reader.properties = static_cast<std::uint16_t>(v); }},
    };
    LocateReadSettings settings;
    const char* list = std::getenv("CORPUS_SETTINGS");
    std::string rest = list != nullptr ? list : "";
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string item = rest.substr(0, comma);
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const auto found = std::find_if(std::begin(kSetters), std::end(kSetters),
                                        [&](const auto& s) { return item.substr(0, equals) == s.first; });
        if (equals == std::string::npos || found == std::end(kSetters)) {
            std::fprintf(stderr, "CORPUS_SETTINGS: unknown setting \"%s\"\n", item.c_str());
            std::exit(2);
        }
        found->second(settings, std::atof(item.c_str() + equals + 1));
    }
    return settings;
}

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
    // Sharp prints span the widest range the plane allows: modules from 3 pixels (n = 55) to
    // 18 (n = 10, upright), with the quiet zone of two modules inside the plane.
    const double fill = r.Next();
    camera.fill = c.sharp ? 0.7 + 0.3 * fill : 0.75 + 0.2 * fill;
    if (c.sharp)
        camera.turn_degrees += r.Next() < 0.5 ? c.turn_centre : -c.turn_centre;
    camera.blur_sigma = c.blur;
    camera.noise_sigma = c.noise;
    camera.shading = c.shading;
    camera.shading_degrees = r.Next() * 360;
    camera.dark = c.dark;
    camera.light = c.light;
    camera.seed = seed;
    return camera;
}

// Largest distance from a found corner to the nearest true one; the L's own three points
// only (not the completed corner C) when `l_only`.
double CornerError(const TQuadrilatere& q, const std::array<symbol_test::Point, 4>& truth, bool l_only = false)
{
    if (!q.Existe())
        return -1;
    double worst = 0;
    for (const TCoordonnee& f : {q.A, q.B, q.D, q.C}) {
        if (l_only && f == q.C)
            break;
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

// Where an image that was not read exactly failed, judged against the truth.
enum Failure { kExact, kNoContour, kNoL, kWrongL, kCornersOff, kCount, kWrongCount, kModules, kFailures };
constexpr const char* kFailureNames[kFailures] = {"",      "no_contour",  "no_L",   "wrong_L", "corners_off",
                                                  "count", "wrong_count", "modules"};

Failure Diagnose(const LocateReadResult& r, bool exact, unsigned n, const std::array<symbol_test::Point, 4>& truth)
{
    if (exact)
        return kExact;
    if (r.status == LocateReadStatus::kNoContour)
        return kNoContour;
    if (r.status == LocateReadStatus::kNoL)
        return kNoL;
    if (CornerError(r.found, truth, true) > 8)
        return kWrongL;
    if (r.status == LocateReadStatus::kCorners || CornerError(r.corners, truth) > 2)
        return kCornersOff;
    if (r.status == LocateReadStatus::kCount)
        return kCount;
    return r.measured_count != n ? kWrongCount : kModules;
}

void BM_Corpus(benchmark::State& state, int index)
{
    const Condition& c = kConditions[index];
    symbol_test::PrepareReading();
    const LocateReadSettings settings = Settings();
    std::vector<double> times;
    int measured = 0, given = 0;
    std::array<int, kFailures> failures{};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint32_t seed = static_cast<std::uint32_t>(1000 * index + k + 1);
        const symbol_test::CameraConditions camera = Image(c, k++, seed);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, camera.n, seed);
        symbol_test::RenderConditions scene = symbol_test::CameraScene(camera);
        if (kSamples > 0)
            scene.supersampling = kSamples;
        symbol_test::Render(symbol, scene);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const LocateReadResult result = LocateAndReadSymbol(symbol_test::ImagePlane(), settings, &read);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        const bool exact = SameMatrix(read, symbol);
        measured += exact;
        const Failure failure = Diagnose(result, exact, camera.n, scene.corners);
        ++failures[failure];
        LocateReadSettings with_count = settings;
        with_count.reader.count = camera.n;
        symbol_test::Render(symbol, scene);
        LocateAndReadSymbol(symbol_test::ImagePlane(), with_count, &read);
        const bool exact_given = SameMatrix(read, symbol);
        given += exact_given;
        // CORPUS_DETAILS=1: one line per image, for finding where a condition fails.
        if (std::getenv("CORPUS_DETAILS")) {
            const double pitch =
                std::hypot(scene.corners[1].x - scene.corners[0].x, scene.corners[1].y - scene.corners[0].y) / camera.n;
            std::printf("%s #%d n=%u module=%.1f turn=%.0f tilt=%.0f: %s, L error %.1f, re-fit error %.1f, measured %u%s\n",
                        c.name, k - 1, camera.n, pitch, camera.turn_degrees, camera.tilt_degrees,
                        exact ? "exact" : kFailureNames[failure], CornerError(result.found, scene.corners, true),
                        CornerError(result.corners, scene.corners), result.measured_count,
                        exact_given ? ", exact given" : "");
        }
        state.ResumeTiming();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["images"] = k;
    state.counters["exact_measured"] = measured;
    state.counters["exact_given"] = given;
    state.counters["median_ms"] = times[times.size() / 2];
    for (int f = kNoContour; f < kFailures; ++f)
        state.counters[kFailureNames[f]] = failures[f];
}

const bool registered = [] {
    for (int i = 0; i < static_cast<int>(std::size(kConditions)); ++i)
        benchmark::RegisterBenchmark((std::string("BM_Corpus/") + kConditions[i].name).c_str(), BM_Corpus, i)
            ->Iterations(kImagesPerCondition)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
