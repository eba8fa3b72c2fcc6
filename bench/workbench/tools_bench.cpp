// Opening each tool window of the workbench from its menu command and running its main
// operation once on a plane, paints included, on the headless screen.

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

#include "headless_screen.h"
#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/resources.h"
#include "temp_folder.h"
#include "workbench/caracterisation.h"
#include "workbench/choix.h"
#include "workbench/compression.h"
#include "workbench/convfilt.h"
#include "workbench/convseg.h"
#include "workbench/deux_valeurs.h"
#include "workbench/geom.h"
#include "workbench/hough_dialogue.h"
#include "workbench/outils.h"
#include "workbench/previsu.h"
#include "workbench/pseudo.h"
#include "workbench/ressources.h"
#include "workbench/souris.h"
#include "workbench/util.h"
#include "workbench/wqubren/perso.h"

namespace {

// The program, started once for all the benchmarks.
struct Programme {
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    // Declared last so that it is destroyed first, while the screen and the folder still exist.
    std::unique_ptr<TAppPerso> app;

    // The texts and both sets of resources are defined before the application is created and
    // started, and the first paints are run here so that they do not fall into a benchmark's first
    // round.
    Programme()
    {
        board::reset(board::Settings{true, 0x1, true});
        board::use_virtual_clock(12 * 360000L, 1);
        DemarrageCarte(8);
        InitialiseTextesProgramme();
        DefinitRessourcesAtelier(platform::application_instance());
        DefinitRessourcesProgramme(platform::application_instance());
        app = std::make_unique<TAppPerso>();
        app->Start();
        screen.run_until_idle();
    }
};

Programme& programme()
{
    static Programme p;
    return p;
}

// A camera-like scene: a soft bright spot and a dark square on a lit gradient, with noise.
void scene()
{
    // A fixed seed gives every benchmark the same scene, so their timings bear on the same pixels.
    unsigned seed = 1;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            seed = seed * 1103515245u + 12345u;
            // The spot is centred on (150, 90), where the value is 50 + 37.5 + 140 = 227.5 before
            // noise. The benchmarks below that need a point or a rectangle on the spot rely on
            // this place.
            double v = 50 + x / 4.0 + 140 * std::exp(-((x - 150) * (x - 150) + (y - 90) * (y - 90)) / 1500.0);
            // The bounds are strict, so the dark area covers x from 41 to 89 and y from 151 to
            // 209. It replaces the gradient, and the noise then brings it to between 20 and 26.
            if (x > 40 && x < 90 && y > 150 && y < 210)
                v = 20;
            source[y * 256 + x] = static_cast<unsigned char>(std::min(255.0, v + (seed >> 16) % 7));
        }
}

void command(UINT id)
{
    CadrePerso->SendMessage(WM_COMMAND, id);
}

// Opens a window by its command, runs the operation, lets everything paint, closes the window.
template <typename T>
void Outil(benchmark::State& state, UINT id, T*& instance, const std::function<void(T&)>& operation)
{
    // The instance is a reference to the global window pointer, so it is read after the command
    // has opened the window; a copy taken at the call would keep the earlier value. Opening,
    // painting and closing are all inside the timed loop, and the messages are run after WM_CLOSE
    // so that each round opens its window anew.
    Programme& p = programme();
    for (auto _ : state) {
        command(id);
        operation(*instance);
        p.screen.run_until_idle();
        instance->SendMessage(WM_CLOSE);
        p.screen.run_until_idle();
    }
}

void choix(TWindow& strip, int button)
{
    strip.SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + button);
}

void BM_Mesure(benchmark::State& state)
{
    // The program is started before the scene is drawn, here and in the benchmarks below, so
    // nothing that start-up does to the planes can alter the scene.
    programme();
    scene();
    // Entry 0 only fills the place, as the range runs from 1 to 7. The identifiers are not in
    // sequence: argument 5 gives 217, 6 gives 219 and 7 gives 212.
    const UINT ids[8] = {0, 213, 214, 215, 216, 217, 219, 212};
    posx = 100;
    posy = 100;
    Outil<TUtilitaire>(state, ids[state.range(0)], TUtilPtr, [](TUtilitaire& u) { u.NouveauPoint(); });
}
BENCHMARK(BM_Mesure)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_Previsu(benchmark::State& state)
{
    programme();
    scene();
    Outil<TPrevisu>(state, 230, TPrevisuPtr, [](TPrevisu& p) { p.MiseAJour(); });
}
BENCHMARK(BM_Previsu)->Unit(benchmark::kMillisecond);

void BM_Convolution(benchmark::State& state)
{
    programme();
    scene();
    Outil<TConvfilt>(state, 262, TConvfiltPtr, [](TConvfilt& f) { f.EvCommun('4'); });
}
BENCHMARK(BM_Convolution)->Unit(benchmark::kMillisecond);

void BM_MoyenneurGlissant(benchmark::State& state)
{
    programme();
    scene();
    Outil<TConvglis>(state, 266, TConvglisPtr, [](TConvglis& g) { g.SendMessage(WM_COMMAND, CM_EXECUTE); });
}
BENCHMARK(BM_MoyenneurGlissant)->Unit(benchmark::kMillisecond);

void BM_Cooccurrence(benchmark::State& state)
{
    programme();
    scene();
    Outil<TConvocur>(state, 218, TConvocurPtr, [](TConvocur& c) {
        TPoint nowhere(0, 0);
        c.EvMButtonDown(0, nowhere);
    });
}
BENCHMARK(BM_Cooccurrence)->Unit(benchmark::kMillisecond);

void BM_PseudoCouleur(benchmark::State& state)
{
    programme();
    scene();
    // The rectangle is centred on the bright spot: (100 + 200) / 2 = 150 and (60 + 120) / 2 = 90.
    rFig = RectFig{100, 60, 200, 120};
    Outil<TPseudo>(state, 227, TPseudoPtr, [](TPseudo& p) { p.NouveauPoint(); });
}
BENCHMARK(BM_PseudoCouleur)->Unit(benchmark::kMillisecond);

void BM_TransformationGeometrique(benchmark::State& state)
{
    programme();
    scene();
    // From 64 to 191, both ends counted, is 128 pixels, the middle half of the plane in each
    // direction.
    rFig = RectFig{64, 64, 191, 191};
    Outil<TGeom>(state, 225, TGeomPtr, [](TGeom& g) { g.NouveauPoint(); });
}
BENCHMARK(BM_TransformationGeometrique)->Unit(benchmark::kMillisecond);

void BM_Hough(benchmark::State& state)
{
    programme();
    scene();
    Outil<TConvhough>(state, 402, TConvhoughPtr, [](TConvhough& h) { choix(h, 0); });
}
BENCHMARK(BM_Hough)->Unit(benchmark::kMillisecond);

void BM_SegmentationCouleur(benchmark::State& state)
{
    programme();
    // Command 283 goes out before the three planes are filled and 282 after the last round, so
    // neither is timed. The planes receive the same scene, hence equal values at every pixel.
    command(283);
    scene();
    Copie_plan(source, image2);
    Copie_plan(source, image3);
    rFig = RectFig{120, 60, 180, 120};
    Outil<TConvseg>(state, 432, TConvsegPtr, [](TConvseg& s) { s.NouveauPoint(); });
    command(282);
}
BENCHMARK(BM_SegmentationCouleur)->Unit(benchmark::kMillisecond);

void BM_Caracterisation(benchmark::State& state)
{
    programme();
    scene();
    // The gradient with its noise stays below 120 (50 + 63.75 + 6), so the threshold of 128 turns
    // it black along with the dark square and leaves only the bright spot white.
    for (int i = 0; i < 65536; ++i)
        source[i] = source[i] >= 128 ? 255 : 0;
    // The point is set in every round, between the two choices, at the centre of the spot, which
    // the threshold has made white.
    Outil<TConvcarac>(state, 272, TConvcaracPtr, [](TConvcarac& c) {
        choix(c, 0);
        posx = 150;
        posy = 90;
        choix(c, 2);
        Calsuiv(255);  // the binary plane is the source again for the next round
    });
}
BENCHMARK(BM_Caracterisation)->Unit(benchmark::kMillisecond);

void BM_CompressionDct(benchmark::State& state)
{
    programme();
    scene();
    modcal = state.range(0) == 0 ? '0' : '1';
    Outil<TChoixcomp>(state, 412, TChoixcompPtr, [](TChoixcomp& c) { choix(c, 1); });
    // The mode is global, so it is put back to '0' for whatever runs next.
    modcal = '0';
}
BENCHMARK(BM_CompressionDct)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
