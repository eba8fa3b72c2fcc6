#include "symbol/perspective_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "source/trace.h"
#include "symbol/frequency_analysis.h"
#include "symbol/perspective_grid.h"
#include "temp_folder.h"
#include "tests/symbol/matrix_art.h"
#include "tests/symbol/report_expect.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::Corners;
using symbol_test::ImagePlane;
using symbol_test::Labelled;
using symbol_test::MarkPlane;
using symbol_test::Point;
using symbol_test::RenderConditions;

class PerspectiveRead : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
    }

    // Reads the quadrilateral as the reader does.
    int Read(const TQuadrilatere& q, unsigned n, unsigned orientation = 0, unsigned char mode = 2)
    {
        return LectureSymboleConnuPerspHF(q, &lu, ImagePlane(), MarkPlane(), orientation, n, mode);
    }

    TDataMatrix symbole;
    TDataMatrix lu;
};

// A symbol seen at an angle: the four corners of a general quadrilateral.
RenderConditions Perspective()
{
    RenderConditions c;
    c.corners = {Point{40, 30}, Point{215, 48}, Point{200, 222}, Point{28, 200}};
    return c;
}

TEST_F(PerspectiveRead, EveryLabellingAndTurnReadsTheOrientedMatrix)
{
    struct Cas {
        const char* quoi;
        unsigned n;  // 0: measured
        unsigned char mode;
        int graine;
    };
    const Cas cas[] = {{"count given", 21, 2, 7}, {"count measured", 0, 3, 13}};
    for (const Cas& k : cas) {
        symbol_test::MakeSymbol(symbole, 21, k.graine);
        for (int turn = 0; turn < 4; ++turn) {
            RenderConditions c = Perspective();
            c.quarter_turns = turn;
            symbol_test::Render(symbole, c);
            for (int start = 0; start < 4; ++start) {
                for (bool backwards : {false, true}) {
                    SCOPED_TRACE(testing::Message() << k.quoi << ", turn " << turn << " start " << start
                                                    << " backwards " << backwards);
                    ASSERT_EQ(Read(Labelled(Corners(c), start, backwards), k.n, 0, k.mode), 1);
                    EXPECT_EQ(Lit(lu), Lit(symbole));
                }
            }
        }
    }
    EXPECT_EQ(Count(), 0u);
    // A given count in mode 3 has no measured grid and reads as mode 2.
    ASSERT_EQ(Read(Corners(Perspective()), 21, 0, 3), 1);
}

TEST_F(PerspectiveRead, MeasuredCountOnOddAndEvenSymbols)
{
    struct Cas {
        unsigned n;
        int pitch;
        unsigned char mode;
    };
    const Cas cas[] = {{21, 6, 2}, {21, 6, 3}, {24, 5, 3}, {12, 8, 2}, {33, 4, 3}, {45, 4, 3}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "n " << k.n << " mode " << int(k.mode));
        symbol_test::MakeSymbol(symbole, k.n, k.n);
        const RenderConditions c = symbol_test::UprightSquare(20, 20, k.n, k.pitch);
        symbol_test::Render(symbole, c);
        for (int start = 0; start < 4; ++start) {
            for (bool backwards : {false, true}) {
                SCOPED_TRACE(testing::Message() << "start " << start << " backwards " << backwards);
                ASSERT_EQ(Read(Labelled(Corners(c), start, backwards), 0, 0, k.mode), 1);
                EXPECT_EQ(Lit(lu), Lit(symbole));
            }
        }
    }
}

TEST_F(PerspectiveRead, MeasuredCountInPerspectiveBlurAndNoise)
{
    symbol_test::MakeSymbol(symbole, 21, 3);
    RenderConditions c = Perspective();
    c.supersampling = 4;
    c.blur_passes = 1;
    c.noise = 12;
    symbol_test::Render(symbole, c);
    ASSERT_EQ(Read(Corners(c), 0, 0, 3), 1);
    EXPECT_EQ(Lit(lu), Lit(symbole));
}

TEST_F(PerspectiveRead, CountsAboveFiftyFiveAreRefused)
{
    symbol_test::MakeSymbol(symbole, 55, 5);
    const RenderConditions c = symbol_test::UprightSquare(10, 10, 55, 4);
    symbol_test::Render(symbole, c);
    ASSERT_EQ(Read(Corners(c), 55), 1);
    EXPECT_EQ(Lit(lu), Lit(symbole));

    const auto avant = Lit(lu);
    EXPECT_EQ(Read(Corners(c), 56), 0);
    EXPECT_EQ(Last().texte, "Matrice trop grande (limité à 55) f=56");
    EXPECT_EQ(Last().reference, 305u);
    EXPECT_EQ(Lit(lu), avant);
}

TEST_F(PerspectiveRead, PerverseQuadrilateralsAreRefusedAndEmptyTheMatrix)
{
    symbol_test::MakeSymbol(symbole, 12, 1);
    const RenderConditions c = symbol_test::UprightSquare(40, 40, 12, 8);
    symbol_test::Render(symbole, c);
    const TQuadrilatere q = Corners(c);
    const TQuadrilatere perverses[] = {
        {q.A, q.B, q.D, q.C},                        // crossed
        {q.A, q.A, q.C, q.C},                        // flat
        {q.A, q.B, CoordonneeErreur, q.D},           // undefined corner
        {{40, 40}, {100, 40}, {60, 60}, {40, 100}},  // not convex
    };
    for (const TQuadrilatere& p : perverses) {
        ASSERT_EQ(Read(q, 12), 1);
        symbol_report::OublieSignalements();
        EXPECT_EQ(Read(p, 12), 0);
        EXPECT_EQ(lu.uTaille, 0);
        EXPECT_EQ(lu.pCellules, nullptr);
        EXPECT_EQ(Last().texte, "Problème étrange.");
    }
}

TEST_F(PerspectiveRead, BadInputFailsCleanly)
{
    symbol_test::MakeSymbol(symbole, 12, 2);
    const RenderConditions c = symbol_test::UprightSquare(40, 40, 12, 8);
    symbol_test::Render(symbole, c);
    const TQuadrilatere q = Corners(c);

    // Corners outside the plane: the count cannot be measured; every window outside
    // the plane reads nothing, which is a failure, not a symbol of undefined modules.
    const TQuadrilatere dehors({300, 300}, {400, 300}, {400, 400}, {300, 400});
    EXPECT_EQ(Read(dehors, 0), 0);
    symbol_report::OublieSignalements();
    EXPECT_EQ(Read(dehors, 12), 0);
    EXPECT_EQ(lu.uTaille, 0);
    EXPECT_EQ(Last().texte, "Erreur à l'échantillonage");
    EXPECT_EQ(Last().reference, 0u);

    // A plane of one grey level: no count, and a read of one level.
    std::fill_n(ImagePlane(), 65536, 128);
    EXPECT_EQ(Read(q, 0), 0);
    EXPECT_EQ(Read(q, 12), 1);

    // Tiny counts read, but hold no symbol.
    for (unsigned n : {1u, 2u}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Read(q, n), 1);
        EXPECT_EQ(lu.uTaille, n);
    }
    // Null matrix and unknown modes.
    EXPECT_EQ(LectureSymboleConnuPerspHF(q, nullptr, ImagePlane(), MarkPlane(), 0, 12, 2), 0);
    EXPECT_EQ(Last().reference, 111u);
    const std::pair<unsigned char, unsigned> modes[] = {{0, 591}, {1, 591}, {4, 593}};
    for (auto [mode, reference] : modes) {
        EXPECT_EQ(Read(q, 12, 0, mode), 0);
        EXPECT_EQ(Last().reference, reference);
        EXPECT_EQ(lu.uTaille, 0);
    }
}

TEST_F(PerspectiveRead, ThresholdAtTheMeanOfTheCellMeans)
{
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(2));
    RaZech(cellules.data(), 2);
    const auto pose = [&](int i, int j, float somme, float surface) {
        ech(cellules.data(), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j))->ndg = somme;
        ech(cellules.data(), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j))->surf_cumulee = surface;
    };
    pose(0, 0, 500, 5);  // mean 100
    pose(1, 0, 400, 2);  // mean 200
    pose(1, 1, 150, 1);  // mean 150: equal to the threshold, so black
    lu.Set(2);
    ASSERT_EQ(Charge_mat_Echantillonneur(&lu, cellules.data()), 1);
    EXPECT_EQ(Lit(lu), (Art{"#.", "?#"}));
    EXPECT_FLOAT_EQ(ech(cellules.data(), 0, 0)->ndg, 100);
    EXPECT_FLOAT_EQ(ech(cellules.data(), 0, 1)->ndg, -1);

    // No cell sampled: every module undefined, and a failure.
    RaZech(cellules.data(), 2);
    EXPECT_EQ(Charge_mat_Echantillonneur(&lu, cellules.data()), 0);
    EXPECT_EQ(Lit(lu), (Art{"??", "??"}));
    EXPECT_EQ(Last().texte, "Toutes cellules de surface nulle");
}

TEST_F(PerspectiveRead, SamplingWindowGrowsWithThePitch)
{
    std::fill_n(ImagePlane(), 65536, 100);
    struct Cas {
        std::int16_t cote;
        float pixels;
    };
    // Shortest side / n: 5.9, 6.0, 11.9 and 12.0 for ten modules.
    const Cas cas[] = {{59, 1}, {60, 5}, {119, 13}, {120, 25}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.cote);
        const TQuadrilatere q({10, 10}, {static_cast<std::int16_t>(10 + k.cote), 10},
                              {static_cast<std::int16_t>(10 + k.cote), static_cast<std::int16_t>(10 + k.cote)},
                              {10, static_cast<std::int16_t>(10 + k.cote)});
        TDroite AB, BC, CD, DA;
        ASSERT_EQ(DroitesPorteuses(q, &AB, &BC, &CD, &DA), 1);
        std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(10));
        RaZech(cellules.data(), 10);
        ASSERT_EQ(Lecture_symbole_persp_hyp_CV_HF_balay_smb(10, q, AB.VecteurPorteur(), DA.VecteurPorteur(), 0, 0,
                                                            cellules.data(), AB, BC, CD, DA, ImagePlane(), MarkPlane(),
                                                            nullptr, nullptr, bipNul, bipNul),
                  1);
        EXPECT_EQ(ech(cellules.data(), 4, 4)->surf_cumulee, k.pixels);
        EXPECT_EQ(ech(cellules.data(), 4, 4)->ndg, 100 * k.pixels);
    }
}

TEST_F(PerspectiveRead, AWindowCutByThePlaneEdgeAveragesWhatIsInside)
{
    std::fill_n(ImagePlane(), 65536, 90);
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(2));
    RaZech(cellules.data(), 2);
    // Modules of 120 pixels from (194, 0): the first column of centres at x = 254, where the
    // diamond of 25 pixels loses four to the plane's edge; the second at x = 374, outside.
    const TQuadrilatere q({194, 0}, {434, 0}, {434, 240}, {194, 240});
    TDroite AB, BC, CD, DA;
    ASSERT_EQ(DroitesPorteuses(q, &AB, &BC, &CD, &DA), 1);
    ASSERT_EQ(Lecture_symbole_persp_hyp_CV_HF_balay_smb(2, q, AB.VecteurPorteur(), DA.VecteurPorteur(), 0, 0,
                                                        cellules.data(), AB, BC, CD, DA, ImagePlane(), MarkPlane(),
                                                        nullptr, nullptr, bipNul, bipNul),
              1);
    EXPECT_EQ(ech(cellules.data(), 0, 0)->surf_cumulee, 21);
    EXPECT_EQ(ech(cellules.data(), 0, 0)->ndg, 21 * 90);
    EXPECT_EQ(ech(cellules.data(), 1, 0)->surf_cumulee, 0);
    lu.Set(2);
    ASSERT_EQ(Charge_mat_Echantillonneur(&lu, cellules.data()), 1);
    EXPECT_EQ(Lit(lu), (Art{"#?", "#?"}));
}

TEST_F(PerspectiveRead, TracingMarksEachModuleCentre)
{
    test_support::TempFolder dossier;
    symbol_test::MakeSymbol(symbole, 12, 6);
    const RenderConditions c = symbol_test::UprightSquare(40, 40, 12, 8);
    symbol_test::Render(symbole, c);
    std::fill_n(MarkPlane(), 65536, 0);
    fTracage = 1;
    const int lu_ok = Read(Corners(c), 12);
    fTracage = 0;
    ASSERT_EQ(lu_ok, 1);
    // Module (row 0, column 0) is centred on pixel (44, 44), module (11, 11) on (132, 132);
    // a pitch of 8 gives the five-pixel diamond.
    EXPECT_EQ(MarkPlane()[44 * 256 + 44], 255);
    EXPECT_EQ(MarkPlane()[44 * 256 + 45], 255);
    EXPECT_EQ(MarkPlane()[132 * 256 + 132], 255);
    EXPECT_EQ(MarkPlane()[48 * 256 + 48], 0);
}

// The reader's default word, 248: corner index 0 valid, border runs expected dark,
// drop the border run at the anchored end, mirror tracking. Traced by hand on an
// upright symbol (n = 21, pitch 4, corners (20, 20) to (104, 104)) labelled as the
// line finder labels it: A the L's corner (bottom left), B bottom right, C top right,
// D top left.
// - Both normalisations find four equal sides: no shift (counted 4), no flip. The
//   reader's maps the index 0 -> 3 -> 3, the analysis's own 3 -> 0 -> 0.
// - First direction, index 0: anchored at the profile's start, on AB. Cut r is the
//   pixel column 104 - r from row 104 (below the symbol: one light sample) up to row
//   20. Cuts 1 to 4 cross the clock column: a light sliver of 1, then 21 runs of 4
//   from the L's dark corner. The sliver is light, so the colour rule keeps it, and
//   its length (outside round(4 - 1) .. round(4 + 1)) drops it: f = 21, criterion 0.
// - Second direction, index (0 + 3) mod 4 = 3: anchored at the profile's end. Cut r
//   is the pixel row 20 + r from column 104 (light) to column 20. Cuts 0 to 3 cross
//   the top clock row: a light sliver of 1, then 21 runs of 4 ending in the L's dark
//   corner. The dark run at the anchored end goes by colour and the sliver by length:
//   f = 20, criterion 0.
// So the two counts differ and the count is not measured; the reading fails and
// leaves the matrix as it was. With the border knowledge off (word 0) the corner
// run stays and both directions give 21.
TEST_F(PerspectiveRead, DefaultPropertiesWordDropsTheDarkCornerRun)
{
    symbol_test::MakeSymbol(symbole, 21, 11);
    const RenderConditions c = symbol_test::UprightSquare(20, 20, 21, 4);
    symbol_test::Render(symbole, c);
    const TQuadrilatere coins = Corners(c);
    const TQuadrilatere q(coins.D, coins.C, coins.B, coins.A);  // A bottom left, B bottom right

    TQuadrilatere normalise = q;
    unsigned mot = 248;
    NormaliseCoinsQuadrilatere(&normalise, &mot);
    EXPECT_EQ(normalise, q);
    EXPECT_EQ(mot & 7, 3u);

    float table[kTailleTableCentres];
    TBipoint axe;
    unsigned premier = 0, second = 0;
    unsigned analyse = mot;
    NormaliseCoinsQuadrilatere(&normalise, &analyse);
    EXPECT_EQ(analyse & 7, 0u);
    ASSERT_EQ(
        AnalFreqQuadGenerique(normalise, &premier, ImagePlane(), analyse, 0, nullptr, nullptr, nullptr, table, &axe),
        1);
    EXPECT_EQ(premier, 21u);
    DecaleCoinsQuadrilatere(&normalise, &analyse);
    EXPECT_EQ(analyse & 7, 3u);
    ASSERT_EQ(
        AnalFreqQuadGenerique(normalise, &second, ImagePlane(), analyse, 0, nullptr, nullptr, nullptr, table, &axe), 1);
    EXPECT_EQ(second, 20u);

    ASSERT_EQ(Read(q, 21), 1);
    const auto avant = Lit(lu);
    EXPECT_EQ(Read(q, 0, 248), 0);
    EXPECT_EQ(Lit(lu), avant);
    EXPECT_EQ(Read(q, 0, 0), 1);
    EXPECT_EQ(Lit(lu), Lit(symbole));
}

}  // namespace
