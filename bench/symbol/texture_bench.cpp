// The texture engine on one plane: each command, and the line finder's validation of a
// quadrilateral of about 100 pixels a side around a camera-like symbol (anti-aliased, blurred,
// noisy). Tracing and the progress tape are off.

#include <benchmark/benchmark.h>

#include <vector>

#include "symbol/texture.h"
#include "symbol/texture_zones.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::Point;

symbol_test::RenderConditions Scene()
{
    symbol_test::RenderConditions c;
    // Sides of 100 to 105 pixels over 15 modules leave about 7 pixels to a module.
    c.corners = {Point{78, 80}, {178, 76}, {181, 177}, {76, 180}};
    c.supersampling = 4;
    c.blur_passes = 1;
    c.noise = 6;
    c.quiet_zone = 1;
    return c;
}

// Each buffer is one plane of 256 x 256 bytes. A benchmark builds its Planes before the loop, so
// neither the allocations nor the rendering is timed.
struct Planes {
    std::vector<unsigned char> dst = std::vector<unsigned char>(65536);
    std::vector<unsigned char> travail = std::vector<unsigned char>(65536);
    std::vector<unsigned char> reduction = std::vector<unsigned char>(65536);

    // The symbol is drawn in the shared plane behind ImagePlane(), not in a member, so a Planes
    // must be built before that plane is read.
    Planes()
    {
        symbol_test::PrepareReading();
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, 15, 9);
        symbol_test::Render(symbol, Scene());
    }
};

void BM_CmTexture(benchmark::State& state)
{
    Planes p;
    const auto commande = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state) {
        TTexture::CmTextureSurPlans(pTx, commande, symbol_test::ImagePlane(), p.dst.data(), p.travail.data());
        benchmark::DoNotOptimize(p.dst.data());
    }
}

BENCHMARK(BM_CmTexture)
    ->Arg(400)
    ->Arg(401)
    ->Arg(402)
    ->Arg(403)
    ->Arg(404)
    ->Arg(405)
    ->Arg(407)
    ->Arg(412)
    ->Arg(413)
    ->Unit(benchmark::kMillisecond);

void BM_ValidationTextureQuadrilatere(benchmark::State& state)
{
    Planes p;
    // The same Scene() feeds the rendering and these corners, so the quadrilateral lies on the
    // symbol that was drawn; changing one without the other would break that match.
    const TQuadrilatere q = symbol_test::Corners(Scene());
    std::uint16_t area = 0, validated = 0, taille = 0;
    for (auto _ : state) {
        ValidationTextureQuadrilatere(&area, &validated, 0.8f, 1, symbol_test::ImagePlane(), p.dst.data(),
                                      p.travail.data(), p.reduction.data(), q, &taille, 2);
        benchmark::DoNotOptimize(validated);
    }
    // The counters are filled after the loop and so show the results of the last call.
    state.counters["texels"] = area;
    state.counters["validated"] = validated;
    state.counters["texel_side"] = taille;
}

BENCHMARK(BM_ValidationTextureQuadrilatere)->Unit(benchmark::kMillisecond);

}  // namespace
