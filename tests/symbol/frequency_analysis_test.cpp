#include "symbol/frequency_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/symbol/report_expect.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using FrequencyAnalysis = SymbolReports;

TEST_F(FrequencyAnalysis, NormalisationBringsTheLongestSideFirstAndTracksTheCorner)
{
    // BC longest: one shift, so the index moves with the corners.
    TQuadrilatere q({0, 0}, {10, 0}, {10, 30}, {0, 30});
    unsigned mot = 0x08 | 0x80;  // corner 0, valid, mirror tracking
    EXPECT_EQ(NormaliseCoinsQuadrilatere(&q, &mot), 2);
    EXPECT_EQ(q, TQuadrilatere({10, 0}, {10, 30}, {0, 30}, {0, 0}));
    EXPECT_EQ(mot, 0x08u | 0x80u | 2u);
    // Shifting again: (2 + 3) mod 4.
    EXPECT_EQ(DecaleCoinsQuadrilatere(&q, &mot), 1);
    EXPECT_EQ(mot & 7, 1u);
    // Without the valid bit the index is left alone.
    TQuadrilatere r({0, 0}, {10, 0}, {10, 30}, {0, 30});
    unsigned sans = 5;
    NormaliseCoinsQuadrilatere(&r, &sans);
    EXPECT_EQ(sans, 5u);
}

TEST_F(FrequencyAnalysis, OneDirectionMeasuresTheClockTrack)
{
    symbol_test::PrepareReading();
    TDataMatrix symbole;
    symbol_test::MakeSymbol(symbole, 21, 4);
    const auto c = symbol_test::UprightSquare(20, 20, 21, 6);
    symbol_test::Render(symbole, c);
    const TQuadrilatere coins = symbol_test::Corners(c);
    // A top left, B top right: cuts run down the columns, cut 0 along BC, the clock column.
    unsigned n = 0;
    float table[kTailleTableCentres] = {};
    TBipoint axe;
    ASSERT_EQ(AnalFreqQuadGenerique(coins, &n, symbol_test::ImagePlane(), 0, 0, nullptr, nullptr, nullptr, table, &axe),
              1);
    EXPECT_EQ(n, 21u);
    EXPECT_EQ(axe.y0, 20);
    EXPECT_EQ(axe.y1, 146);
    EXPECT_GE(axe.x0, 140);
    EXPECT_EQ(axe.x0, axe.x1);
    // Module centres along the cut, as fractions of its 127 samples.
    for (int k = 0; k < 21; ++k)
        EXPECT_NEAR(table[k] * 127, 6 * k + 3, 0.6) << k;

    // Mode 1 hands back the curves; the clock cuts have a null criterion.
    std::vector<unsigned char> F(200), C(200);
    unsigned taille = 200;
    n = 0;
    ASSERT_EQ(
        AnalFreqQuadGenerique(coins, &n, symbol_test::ImagePlane(), 0, 1, F.data(), C.data(), &taille, table, &axe), 1);
    EXPECT_EQ(taille, 127u);
    EXPECT_EQ(F[1], 21);
    EXPECT_EQ(C[1], 0);
    EXPECT_EQ(C[126], 255);  // the L's column: fewer than four runs
    taille = 100;
    EXPECT_EQ(
        AnalFreqQuadGenerique(coins, &n, symbol_test::ImagePlane(), 0, 1, F.data(), C.data(), &taille, table, &axe), 0);
    EXPECT_EQ(Last().texte, "Taille des table de sauvegarde insuffisante NbCoupes=127");
    EXPECT_EQ(taille, 0u);
    EXPECT_EQ(n, 0u);
}

TEST_F(FrequencyAnalysis, ModesAndSweepDirection)
{
    const TQuadrilatere q({10, 10}, {10, 50}, {50, 50}, {50, 10});
    unsigned cut = 1;
    TBipoint axe;
    // AB vertical: the sweep follows y; cut 0 is BC, cut 1 one row above it.
    ASSERT_EQ(AnalFreqQuadGenerique(q, &cut, nullptr, 0, 3, nullptr, nullptr, nullptr, nullptr, &axe), 1);
    EXPECT_EQ(axe, TBipoint(10, 49, 50, 49));
    EXPECT_EQ(AnalFreqQuadGenerique(q, &cut, nullptr, 0, 2, nullptr, nullptr, nullptr, nullptr, &axe), 0);
    EXPECT_EQ(Last().texte, "Mode inconnu.");
    EXPECT_EQ(Last().reference, 1334u);
    EXPECT_EQ(AnalFreqQuadGenerique(q, &cut, nullptr, 0, 1, nullptr, nullptr, nullptr, nullptr, &axe), 0);
    EXPECT_EQ(Last().reference, 684u);
}

// Criterion curves, one character per cut: '.' 0, ',' 10, '#' 200, '!' 255 (an irregular cut).
std::vector<unsigned char> Critere(const std::string& art)
{
    std::vector<unsigned char> c;
    for (char ch : art)
        c.push_back(ch == '.' ? 0 : ch == ',' ? 10 : ch == '#' ? 200 : 255);
    return c;
}

TEST_F(FrequencyAnalysis, TheClockStretchIsSoughtNearAnEnd)
{
    struct Cas {
        const char* art;
        int resultat, indice, essaisRestants;
        unsigned char derniereFrequence = 9;  // every other cut shows 9 runs
    };
    const Cas cas[] = {
        {"....####################################", 1, 2, 3},   // at the start
        {"!!!!....!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", 0, 20, 0},   // begins at cut 4: refused, as the next minima
        {"####################################....", 1, 38, 3},  // at the far end, counted from the start
        {"..........!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", 0, 20, 0},   // twice too wide: refused, half of it too
        // A regular data row one module wide, away from the ends: given up as a whole, it does
        // not use up every attempt, and the track is the next minimum.
        {",,,,!!!!!!!!!!!.....!!!!!!!!!!!!!!!!!!!!", 1, 2, 2},
        // A data cut more regular than the clock track: the track is the next minimum.
        {",,,,###############.####################", 1, 2, 2},
        // A side beating against the pixel grid, a run every pixel: no symbol has that many modules.
        {",,,,###################################.", 1, 1, 2, 105},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.art);
        std::vector<unsigned char> F(40, 9), C = Critere(k.art);
        F.back() = k.derniereFrequence;
        int n = 0, indice = -1, essais = 3;
        EXPECT_EQ(AnalyseCourbeFreqQuad(F.data(), C.data(), 40, &n, &indice, &essais), k.resultat);
        EXPECT_EQ(n, 9);
        EXPECT_EQ(indice, k.indice);
        EXPECT_EQ(essais, k.essaisRestants);
    }
}

TEST_F(FrequencyAnalysis, CurveAnalysisRefusesBadTables)
{
    std::vector<unsigned char> F(300, 9), C(300, 0);
    int n = 0, indice = 0, essais = 3;
    EXPECT_EQ(AnalyseCourbeFreqQuad(F.data(), C.data(), 257, &n, &indice, &essais), 0);
    EXPECT_EQ(Last().texte, "Dépassement du nombre d'échantillons, NbCoupes=257");
    EXPECT_EQ(AnalyseCourbeFreqQuad(F.data(), C.data(), 0, &n, &indice, &essais), 0);
    EXPECT_EQ(Last().texte, "Tableau non alloué0");
    EXPECT_EQ(AnalyseCourbeFreqQuadMinCritDeb(nullptr, C.data(), 10, &n, 0, &indice, &essais), 0);
    EXPECT_EQ(Last().texte, "Analyse impossible");
}

}  // namespace
