#include "symbol/locate_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <string>

#include "symbol/line_table.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/location_pipeline.h"
#include "tests/symbol/report_expect.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::ImagePlane;

class LocateRead : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
    }
};

bool SameModules(const TDataMatrix& a, const TDataMatrix& b)
{
    if (a.uTaille != b.uTaille || a.uTaille == 0)
        return false;
    for (unsigned k = 0; k < static_cast<unsigned>(a.uTaille) * a.uTaille; ++k)
        if ((a.pCellules[k] & 0xF0) != (b.pCellules[k] & 0xF0))
            return false;
    return true;
}

// Renders a camera-like scene with fewer samples per pixel than the corpus, to stay fast.
symbol_test::RenderConditions Scene(const symbol_test::CameraConditions& camera)
{
    symbol_test::RenderConditions r = symbol_test::CameraScene(camera);
    r.supersampling = 3;
    return r;
}

// Renders the symbol and reads it from the renderer's corners in the reader's order (the L's
// corner, the end of its foot, the far corner, the top), with the count measured.
void ExpectMeasuredAndReadFromTheTrueCorners(const TDataMatrix& symbol, const symbol_test::RenderConditions& scene)
{
    symbol_test::Render(symbol, scene);
    const TQuadrilatere t = symbol_test::Corners(scene);
    TDataMatrix read;
    LocateReadResult r;
    ASSERT_EQ(
        ReadLocatedSymbol(TQuadrilatere(t.D, t.C, t.B, t.A), ImagePlane(), symbol_test::MarkPlane(), {}, &read, &r),
        LocateReadStatus::kRead);
    EXPECT_EQ(r.measured_count, symbol.uTaille);
    EXPECT_TRUE(SameModules(read, symbol));
}

TEST_F(LocateRead, RenderedConditionsAreLocatedAndReadWithTheCountMeasured)
{
    struct Case {
        const char* what;
        symbol_test::CameraConditions camera;
    };
    // As a camera sees a printed label: somewhat blurred, grey ink on grey paper.
    const auto label = [](symbol_test::CameraConditions c) {
        c.dark = 50;
        c.light = 200;
        c.seed = c.n;
        return c;
    };
    const Case cases[] = {
        {"upright", label({.n = 21, .turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5})},
        {"small, even", label({.n = 10, .turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5})},
        {"large", label({.n = 35, .turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5})},
        {"turned", label({.n = 17, .turn_degrees = -60, .blur_sigma = 0.8, .noise_sigma = 0.5})},
        {"turned upside down", label({.n = 19, .turn_degrees = 135, .blur_sigma = 0.8, .noise_sigma = 0.5})},
        {"more blur and noise", label({.n = 23, .turn_degrees = 25, .blur_sigma = 1.0, .noise_sigma = 1.0})},
        {"unevenly lit", label({.n = 19, .turn_degrees = 25, .blur_sigma = 0.8, .noise_sigma = 0.5, .shading = 0.2})},
        {"slight perspective", label({.n = 21,
                                      .turn_degrees = 25,
                                      .tilt_degrees = 5,
                                      .axis_degrees = 200,
                                      .blur_sigma = 0.8,
                                      .noise_sigma = 0.5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, c.camera.n, c.camera.seed);
        symbol_test::Render(symbol, Scene(c.camera));
        const LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
        ASSERT_EQ(r.status, LocateReadStatus::kRead);
        EXPECT_EQ(r.measured_count, c.camera.n);
        EXPECT_EQ(r.forced_count, 0u);
        EXPECT_GT(r.texels_symbol * 10, r.texels_total * 8) << "accepted by its texture";
        EXPECT_TRUE(SameModules(read, symbol));
    }
}

TEST_F(LocateRead, TheDefaultPropertiesMeasureTheWholeClockTrackFromTheTrueCorners)
{
    // Odd counts end the clock track on a dark module at the corner opposite the L, even
    // counts on a light one: both are counted.
    for (unsigned n : {11u, 12u, 21u, 22u, 31u}) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, n, n);
        ExpectMeasuredAndReadFromTheTrueCorners(symbol, Scene({.n = n, .seed = n}));
    }
}

TEST_F(LocateRead, TheCountIsMeasuredFromTheTrueCornersOfTurnedSymbols)
{
    struct Case {
        const char* what;
        symbol_test::CameraConditions camera;
    };
    const Case cases[] = {
        // The sweep's last cut runs along a turned side, through pixels alternately inside
        // and outside the symbol: a regular run every pixel, the lowest criterion of all.
        {"turned a little", {.n = 26, .turn_degrees = -23.1, .fill = 0.787, .seed = 1005}},
        {"turned, blurred", {.n = 18, .turn_degrees = 165, .fill = 0.813, .blur_sigma = 1.0, .seed = 2003}},
        // A row of the data as regular as the clock track, away from the ends of the sweep.
        {"low contrast", {.n = 10, .turn_degrees = 139.7, .fill = 0.826, .dark = 100, .light = 160, .seed = 5001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, c.camera.n, c.camera.seed);
        ExpectMeasuredAndReadFromTheTrueCorners(symbol, Scene(c.camera));
    }
}

// A sharp print, black on white, of n modules of `pitch` pixels turned by `turn` degrees.
symbol_test::CameraConditions Sharp(unsigned n, double turn, double pitch, std::uint32_t seed)
{
    const double radians = turn * std::numbers::pi / 180;
    const double outline = (n + 4) * (std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
    return {.n = n, .turn_degrees = turn, .fill = pitch * outline / 256, .dark = 0, .light = 255, .seed = seed};
}

// A sharp print and what it shows.
struct SharpPrint {
    const char* what;
    symbol_test::CameraConditions camera;
};

// Renders each print and locates and reads it with the count measured, and with it given when
// asked: the symbol comes out whole each time.
void ExpectSharpPrintsRead(std::initializer_list<SharpPrint> prints, bool also_given = false)
{
    for (const SharpPrint& print : prints) {
        SCOPED_TRACE(print.what);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, print.camera.n, print.camera.seed);
        symbol_test::Render(symbol, symbol_test::CameraScene(print.camera));
        LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
        EXPECT_EQ(r.status, LocateReadStatus::kRead);
        EXPECT_EQ(r.measured_count, print.camera.n);
        EXPECT_TRUE(SameModules(read, symbol));
        if (!also_given)
            continue;
        LocateReadSettings given;
        given.reader.count = print.camera.n;
        r = LocateAndReadSymbol(ImagePlane(), given, &read);
        EXPECT_EQ(r.status, LocateReadStatus::kRead);
        EXPECT_TRUE(SameModules(read, symbol)) << "with the count given";
    }
}

TEST_F(LocateRead, TheCountOfASharpSymbolWithLargeModulesIsMeasured)
{
    // A row of the data as regular as the clock track and one module wide: a dozen cuts of
    // the sweep share its lowest criterion, and used to take every attempt of the search.
    ExpectSharpPrintsRead({
        {"upright", Sharp(10, 1, 12, 15)},
        {"upside down", Sharp(10, 181, 16, 27)},
        {"a quarter turn", Sharp(10, 91, 16, 38)},
    });
}

TEST_F(LocateRead, TheLOfASharpSymbolWhoseLegsEndApartIsFound)
{
    // The zero crossings lie on one side of each edge: at these turns the contours of the two
    // legs run past each other or cut the corner, and the legs end one to three pixels apart.
    // The L was not found, or an L of the data was read in its place.
    ExpectSharpPrintsRead({
        {"upside down", Sharp(21, 178, 7, 21)},
        {"upside down, large modules", Sharp(16, 174.7, 8.5, 16)},
        {"a quarter turn", Sharp(17, -87, 9.3, 17)},
        {"about 45 degrees", Sharp(17, 43, 6, 17)},
    });
}

TEST_F(LocateRead, TheCornerOppositeTheLPulledOneModuleInIsCompletedOnceTheCountIsKnown)
{
    // Even counts end both clock tracks on a light module: the image has no corner at C, and
    // with modules of 5 pixels or less the re-fit pulled C onto the next clock module's corner.
    // The count was not measured, and with the count given the modules came out wrong.
    ExpectSharpPrintsRead(
        {
            {"48 modules of 4 pixels, upright", Sharp(48, 0.5, 4, 48)},
            // Read on the grid its own measure laid, two modules came out wrong.
            {"42 modules of 3 pixels, upright", Sharp(42, -2, 3.1, 77912)},
            {"a quarter turn", Sharp(30, 94, 5.1, 30)},
            {"a quarter turn the other way", Sharp(38, -95, 4.6, 38)},
            {"about 45 degrees", Sharp(34, -51, 4.3, 34)},
        },
        true);
}

TEST_F(LocateRead, OnlyACornerPulledAlongASideOfAnEvenCountIsCompleted)
{
    // The true corners of sharp prints, C moved by one module: along the top side, as the re-fit
    // pulls it, or across it too, as a corner in perspective may lie.
    struct Case {
        const char* what;
        unsigned n;
        double along, across;  // modules, towards D and away from the symbol's centre
        bool read;
    };
    const Case cases[] = {
        {"even count, pulled along a side", 22, 1, 0, true},
        {"even count, moved across the side too", 22, 1, 1, false},
        {"odd count, pulled along a side", 21, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, c.n, c.n);
        const symbol_test::RenderConditions scene = symbol_test::UprightSquare(40, 40, c.n, 6);
        symbol_test::RenderConditions sharp = scene;
        sharp.dark = 0;
        sharp.light = sharp.backdrop = 255;
        sharp.supersampling = 4;
        symbol_test::Render(symbol, sharp);
        // A at the L's corner (bottom left), B the bottom right, C the top right, D the top left.
        const TQuadrilatere t = symbol_test::Corners(scene);
        TQuadrilatere q(t.D, t.C, t.B, t.A);
        q.C.x = static_cast<std::int16_t>(q.C.x - std::lround(6 * c.along));
        q.C.y = static_cast<std::int16_t>(q.C.y - std::lround(6 * c.across));
        LocateReadResult r;
        for (unsigned count : {0u, c.n}) {
            ReaderSettings settings;
            settings.count = count;
            ReadLocatedSymbol(q, ImagePlane(), symbol_test::MarkPlane(), settings, &read, &r);
            EXPECT_EQ(r.status == LocateReadStatus::kRead && SameModules(read, symbol), c.read) << "count " << count;
        }
    }
}

TEST_F(LocateRead, ACountTheClockTrackDoesNotBearOutIsNotReportedAsRead)
{
    // Small modules turned by about 45 degrees: pixels at the ends of the cuts pass for
    // modules, and the measure finds a module or two too many.
    struct Case {
        const char* what;
        symbol_test::CameraConditions camera;
    };
    const Case cases[] = {
        {"13 modules of 4 pixels", Sharp(13, 45, 4, 13)},
        {"25 modules of 3 pixels", Sharp(25, 49, 3, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDataMatrix symbol, read;
        symbol_test::MakeSymbol(symbol, c.camera.n, c.camera.seed);
        symbol_test::Render(symbol, symbol_test::CameraScene(c.camera));
        LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
        EXPECT_EQ(r.status, LocateReadStatus::kCount);
        EXPECT_EQ(r.measured_count, 0u);
        EXPECT_EQ(read.uTaille, 0);

        // As on any failed measure, the proposed count is read.
        LocateReadSettings settings;
        settings.reader.fallback_count = c.camera.n;
        r = LocateAndReadSymbol(ImagePlane(), settings, &read);
        ASSERT_EQ(r.status, LocateReadStatus::kRead);
        EXPECT_EQ(r.forced_count, c.camera.n);
        EXPECT_TRUE(SameModules(read, symbol));
    }
}

TEST_F(LocateRead, AFailedMeasureFallsBackOnTheProposedCount)
{
    TDataMatrix symbol, read;
    symbol_test::MakeSymbol(symbol, 10, 10);
    symbol_test::Render(symbol, Scene({.n = 10,
                                       .turn_degrees = 2,
                                       .tilt_degrees = 5,
                                       .axis_degrees = 200,
                                       .blur_sigma = 1.0,
                                       .dark = 50,
                                       .light = 200,
                                       .seed = 10}));
    LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
    ASSERT_EQ(r.status, LocateReadStatus::kCount) << "this scene's clock track is not measured";
    EXPECT_EQ(read.uTaille, 0);

    LocateReadSettings settings;
    settings.reader.fallback_count = 10;
    r = LocateAndReadSymbol(ImagePlane(), settings, &read);
    ASSERT_EQ(r.status, LocateReadStatus::kRead);
    EXPECT_EQ(r.measured_count, 0u);
    EXPECT_EQ(r.forced_count, 10u);
    EXPECT_TRUE(SameModules(read, symbol));

    // A proposal at or above the largest symbol is dropped, as the reader drops it.
    settings.reader.fallback_count = 56;
    EXPECT_EQ(LocateAndReadSymbol(ImagePlane(), settings, &read).status, LocateReadStatus::kCount);
    // A count given from the start reads at once.
    settings.reader.fallback_count = 0;
    settings.reader.count = 10;
    r = LocateAndReadSymbol(ImagePlane(), settings, &read);
    EXPECT_EQ(r.status, LocateReadStatus::kRead);
    EXPECT_EQ(r.forced_count, 10u);
}

// Largest distance from a corner of q to the same corner of the truth.
double LargestCornerError(const TQuadrilatere& q, const TQuadrilatere& truth)
{
    double worst = 0;
    const TCoordonnee found[4] = {q.A, q.B, q.C, q.D}, true_ones[4] = {truth.A, truth.B, truth.C, truth.D};
    for (int k = 0; k < 4; ++k)
        worst = std::max(worst, std::hypot(found[k].x - true_ones[k].x, found[k].y - true_ones[k].y));
    return worst;
}

TEST_F(LocateRead, TheReFitCompletesTheCornerOppositeTheLAgainWhenItFindsNoCornerThere)
{
    struct Case {
        const char* what;
        symbol_test::CameraConditions camera;
        bool from_the_l;  // as the L search gives it: legs short, C completed from them
    };
    const Case cases[] = {
        // Both clock tracks end on a light module: no image corner at C.
        {"even count, from the L search", {.n = 14, .turn_degrees = 1, .blur_sigma = 0.6}, true},
        {"odd count, from the L search", {.n = 15, .turn_degrees = 1, .blur_sigma = 0.6}, true},
        // Not a parallelogram: C is re-fitted on the image, never completed.
        {"in perspective, given by hand", {.n = 25, .turn_degrees = 1, .tilt_degrees = 25, .blur_sigma = 0.6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, c.camera.n, c.camera.n);
        const symbol_test::RenderConditions scene = Scene(c.camera);
        symbol_test::Render(symbol, scene);
        // A at the L's corner, B and D at the ends of its legs, C opposite.
        const TQuadrilatere truth = symbol_test::Labelled(symbol_test::Corners(scene), 3, true);
        TQuadrilatere q = truth;
        if (c.from_the_l) {
            const auto shorter = [&](TCoordonnee end) {
                const double dx = end.x - truth.A.x, dy = end.y - truth.A.y, k = 2 / std::hypot(dx, dy);
                return TCoordonnee(static_cast<std::int16_t>(std::lround(end.x - k * dx)),
                                   static_cast<std::int16_t>(std::lround(end.y - k * dy)));
            };
            q.B = shorter(truth.B);
            q.D = shorter(truth.D);
            q.C = q.D + q.B - q.A;
        }
        ASSERT_EQ(CorrectQuadrilateral(&q, ImagePlane(), LineFinderSettings{}), 1);
        EXPECT_LE(LargestCornerError(q, truth), 1.5);
    }
}

TEST_F(LocateRead, ASharpPrintIsValidatedByItsTextureOnlyWhenTheSwitchAsks)
{
    // A hard-edged, noiseless print: every module edge is a clean step.
    TDataMatrix symbol, read;
    symbol_test::MakeSymbol(symbol, 11, 1);
    symbol_test::Render(symbol, Scene({.n = 11, .seed = 1}));
    LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
    EXPECT_EQ(r.status, LocateReadStatus::kRead);
    EXPECT_GT(r.texels_symbol, 0.8 * r.texels_total);
    EXPECT_TRUE(SameModules(read, symbol));

    LocateReadSettings without;
    without.lines.texture_validation = false;
    r = LocateAndReadSymbol(ImagePlane(), without, &read);
    EXPECT_EQ(r.status, LocateReadStatus::kRead);
    EXPECT_EQ(r.texels_total, 0);
    EXPECT_TRUE(SameModules(read, symbol));
}

TEST_F(LocateRead, TheLineFindersTableKeepsItsLines)
{
    TDataMatrix symbol, read;
    symbol_test::MakeSymbol(symbol, 21, 21);
    symbol_test::Render(
        symbol,
        Scene(
            {.n = 21, .turn_degrees = 2, .blur_sigma = 0.8, .noise_sigma = 0.5, .dark = 50, .light = 200, .seed = 21}));
    GereTableLignes(1);
    const LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
    EXPECT_EQ(r.status, LocateReadStatus::kRead);
    EXPECT_NE(algnTableLignes, nullptr);
    EXPECT_GT(wNbl, 2);
    GereTableLignes(0);
    wNbl = 0;
}

TEST_F(LocateRead, TheLineFinderDrawsEachSideOfASharplyPrintedTurnedSquareAsOneLine)
{
    // A clean dark square, anti-aliased, turned so that its edges pass through pixel centres
    // here and there: where the Laplacian is exactly zero beside a lobe, a second line of
    // crossings ran along the edge and the sides came out in pieces.
    for (double degrees : {1.0, 39.0, 65.0}) {
        SCOPED_TRACE(::testing::Message() << degrees << " degrees");
        symbol_test::RenderConditions square = location_test::TurnedSquare(degrees, 0, 0);
        square.supersampling = 4;
        const std::uint8_t dark = 0xF0;
        symbol_test::RenderSymbol(&dark, 1, square, ImagePlane());
        GereTableLignes(1);
        const LineFinderSettings settings;
        ApplyLineFinderSettings(settings);
        bool overflow = false;
        ASSERT_EQ(FindLines(ImagePlane(), settings, &overflow), 1);
        // The sides are 160 pixels long; the corners may be cut by a pixel or two.
        int whole = 0;
        for (unsigned k = 0; k < wNbl; ++k)
            whole += algnTableLignes[k].lg >= 150;
        EXPECT_EQ(whole, 4);
        GereTableLignes(0);
        wNbl = 0;
    }
}

TEST_F(LocateRead, BadPlanesStopAtTheirStage)
{
    struct Case {
        const char* name;
        int kind;  // 0 uniform grey, 1 saturated, 2 noise
        LocateReadStatus status;
    };
    for (const Case& c :
         {Case{"blank", 0, LocateReadStatus::kNoContour}, Case{"saturated", 1, LocateReadStatus::kNoContour},
          Case{"noise", 2, LocateReadStatus::kNoL}}) {
        SCOPED_TRACE(c.name);
        std::uint32_t state = 7;
        for (int i = 0; i < 65536; ++i) {
            state = state * 1664525u + 1013904223u;
            ImagePlane()[i] = c.kind == 0 ? 200 : c.kind == 1 ? 255 : static_cast<unsigned char>(state >> 24);
        }
        TDataMatrix read(5);
        const LocateReadResult r = LocateAndReadSymbol(ImagePlane(), {}, &read);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(read.uTaille, 0);
        EXPECT_EQ(r.corners, QuadrilatereErreur);
        EXPECT_EQ(algnTableLignes, nullptr) << "the table made for the call is released";
    }
}

TEST_F(LocateRead, CountProposedByTheCodedNameOrTheAssociatedSymbolFile)
{
    EXPECT_EQ(ProposedModuleCount("deep/folder with spaces/a1n01x16.img", nullptr), 16u);
    EXPECT_EQ(ProposedModuleCount("B2N07Q33.BMP", nullptr), 33u);
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, 13, 5);
    ASSERT_EQ(SauvegardeSymbole(&symbol, "vignette.smb"), 1);
    EXPECT_EQ(ProposedModuleCount("vignette.img", nullptr), 13u);
    EXPECT_EQ(ProposedModuleCount("inconnu.img", nullptr), 0u);
    EXPECT_EQ(ProposedModuleCount("", nullptr), 0u);
}

}  // namespace
