#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/message_box.h"
#include "report_expect.h"
#include "symbol/polygon_scan.h"
#include "symbol/texture.h"
#include "texture_support.h"

namespace {

using texture_test::Banc;
using texture_test::DessineTexels;
using texture_test::LitTexels;

enum : std::uint8_t { E = 0, SE = 1, S = 2, SW = 3, W = 4, NW = 5, N = 6, NE = 7 };

class TextureDetection : public SymbolReports {
protected:
    texture_test::ReglagesTexture reglages;
    Banc banc;

    void SetUp() override
    {
        SymbolReports::SetUp();
        std::fill(std::begin(abVisuTexture), std::end(abVisuTexture), 0);
        rZoneTexels = TBipoint(0, 0, 31, 31);
        windows::clear_message_box_log();
    }

    // Texels drawn into TI1 with density and proximity 0: the likelihood validates exactly them.
    void Valide(int x0, int y0, const std::vector<std::string>& lignes) { DessineTexels(banc->TI1, x0, y0, lignes); }

    void Chaine(int x, int y, const std::vector<std::uint8_t>& codes)
    {
        banc->firstx = static_cast<std::int16_t>(x);
        banc->firsty = static_cast<std::int16_t>(y);
        std::copy(codes.begin(), codes.end(), banc->freeman);
    }
};

std::vector<std::string> Bloc(int w, int h)
{
    return std::vector<std::string>(h, std::string(w, '#'));
}

TEST_F(TextureDetection, LabellingAcceptsBlobsSpreadAlikeAlongBothAxes)
{
    DessineTexels(banc->TI4, 2, 1, Bloc(4, 4));    // 16 texels, accepted
    DessineTexels(banc->TI4, 10, 1, Bloc(2, 10));  // 20 texels along y, rejected
    DessineTexels(banc->TI4, 16, 1, Bloc(2, 5));   // 10 texels, never labelled
    for (int i = 0; i < 10; ++i)                   // a staircase along the diagonal
        DessineTexels(banc->TI4, 20 + i, 12 + i, {"##"});
    EXPECT_EQ(banc->Etiquetage(), 2);
    EXPECT_EQ(banc->code[0].label, 2);
    EXPECT_EQ(banc->code[0].count, 16);
    EXPECT_EQ(banc->code[1].label, 4);
    EXPECT_EQ(banc->code[1].count, 20);
    EXPECT_EQ(LitTexels(banc->TI4, 2, 1, 4, 4, 2), Bloc(4, 4));
    EXPECT_EQ(LitTexels(banc->TI4, 10, 1, 2, 10, 3), Bloc(2, 10));
    EXPECT_EQ(LitTexels(banc->TI4, 16, 1, 2, 5, 1), Bloc(2, 5));
}

TEST_F(TextureDetection, LabellingKeepsTenBlobsAtMost)
{
    for (int k = 0; k < 12; ++k)
        DessineTexels(banc->TI4, 1 + 5 * (k % 6), 1 + 5 * (k / 6), Bloc(4, 4));
    EXPECT_EQ(banc->Etiquetage(), 10);
    EXPECT_EQ(banc->code[9].label, 11);
    // The blobs past the tenth are still labelled.
    EXPECT_EQ(banc->TI4[27 + 32 * 7], 13);
}

TEST_F(TextureDetection, AFullSeedQueueEndsTheFillAtOnce)
{
    // A comb: two spines joined by teeth on every other column, and teeth above and below.
    std::vector<std::string> peigne;
    for (int y = 0; y < 32; ++y) {
        const bool epine = y == 10 || y == 20;
        std::string l;
        for (int x = 0; x < 32; ++x)
            l += epine || x % 2 == 0 ? '#' : '.';
        peigne.push_back(l);
    }
    DessineTexels(banc->TI4, 0, 0, peigne);
    const int region = static_cast<int>(std::count(banc->TI4, banc->TI4 + kTexels, 255));
    const TSommesRegion s = banc->TRemplis_CGravite(0, 0);
    EXPECT_GT(s.count, 0);
    EXPECT_LT(s.count, region);
    EXPECT_EQ(std::count(banc->TI4, banc->TI4 + kTexels, 1), s.count);
    EXPECT_EQ(std::count(banc->TI4, banc->TI4 + kTexels, 255), region - s.count);
}

TEST_F(TextureDetection, MorphologyLeavesTheGridBorderAsItWas)
{
    DessineTexels(banc->TI4, 0, 0, Bloc(8, 8));
    banc->TI4[20] = 255;  // an isolated texel on the border row
    banc->Tsrc = banc->TI4;
    banc->Morphologie();
    EXPECT_EQ(LitTexels(banc->TI4, 0, 0, 10, 1), std::vector<std::string>{"########.."});
    EXPECT_EQ(banc->TI4[20], 255);
    EXPECT_EQ(LitTexels(banc->TI4, 0, 0, 1, 10),
              (std::vector<std::string>{"#", "#", "#", "#", "#", "#", "#", "#", ".", "."}));
    // Inside, the opening removes the corner of the square.
    EXPECT_EQ(banc->TI4[7 + 32 * 7], 0);
    EXPECT_EQ(banc->Tsrc, banc->TIm);
    EXPECT_EQ(banc->Tdst, banc->TI4);
}

TEST_F(TextureDetection, ASquareBlobGivesItsSixteenCodeContour)
{
    Valide(10, 10, Bloc(6, 6));
    banc->Detection();
    const std::vector<int> attendu = {E, E, E, SE, S, S, S, SW, W, W, W, NW, N, N, N, NE};
    EXPECT_EQ(std::vector<int>(banc->freeman, banc->freeman + 16), attendu);
    EXPECT_EQ(banc->firstx, 11);
    EXPECT_EQ(banc->firsty, 10);
    EXPECT_EQ(std::count(banc->TI4, banc->TI4 + kTexels, 200), 16);
    EXPECT_EQ(std::count(banc->TI4, banc->TI4 + kTexels, 0), kTexels - 16);
    EXPECT_EQ(banc->Tsrc, banc->TI4);
    EXPECT_EQ(banc->Tdst, banc->TI1);
}

TEST_F(TextureDetection, TheLargestBlobIsChosenAndTheFirstOnATie)
{
    struct Case {
        std::vector<std::pair<TCoordonnee, std::vector<std::string>>> blobs;
        TBipoint choisi;
    } const cases[] = {
        {{{{1, 1}, Bloc(6, 6)}, {{12, 12}, Bloc(18, 17)}}, {12, 12, 29, 28}},
        {{{{1, 1}, Bloc(18, 17)}, {{22, 22}, Bloc(6, 6)}}, {1, 1, 18, 17}},
        {{{{20, 2}, Bloc(6, 6)}, {{2, 12}, Bloc(6, 6)}}, {20, 2, 25, 7}},
    };
    for (const Case& c : cases) {
        Banc b;
        for (const auto& [coin, lignes] : c.blobs)
            DessineTexels(b->TI1, coin.x, coin.y, lignes);
        b->Detection();
        int dehors = 0, dedans = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool marque = b->TI4[x + 32 * y] != 0;
                const bool dans = x >= c.choisi.x0 && x <= c.choisi.x1 && y >= c.choisi.y0 && y <= c.choisi.y1;
                dehors += marque && !dans;
                dedans += marque && dans;
            }
        EXPECT_EQ(dehors, 0);
        EXPECT_GT(dedans, 0);
    }
}

TEST_F(TextureDetection, NoAcceptedBlobGivesNoQuadrilateralAndDrawsNothing)
{
    abVisuTexture[0] = 2;
    Valide(3, 3, Bloc(2, 12));
    for (int k = 0; k < 65536; ++k)
        banc.source[k] = static_cast<unsigned char>(k);
    EXPECT_FALSE(banc->Detection().Existe());
    EXPECT_EQ(banc.destin, banc.source);
}

TEST_F(TextureDetection, AWalkThatDoesNotComeBackGivesNoChain)
{
    // An open path, then a serpentine longer than the chain can hold.
    DessineTexels(banc->TI4, 0, 0, {"######", ".....#", ".....#"});
    EXPECT_EQ(banc->Freeman(), 0);
    std::memset(banc->TI4, 0, kTexels);
    for (int y = 0; y < 32; y += 2) {
        DessineTexels(banc->TI4, 0, y, Bloc(32, 1));
        if (y + 1 < 32)
            DessineTexels(banc->TI4, (y / 2) % 2 ? 0 : 31, y + 1, {"#"});
    }
    for (TEntreeCode& c : banc->code)
        c = {77, 77};
    EXPECT_EQ(banc->Freeman(), 0);
    for (const TEntreeCode& c : banc->code)
        EXPECT_EQ(c.label, 77);
    std::memset(banc->TI4, 0, kTexels);
    EXPECT_EQ(banc->Freeman(), 0);
    banc->TI4[40] = 255;
    EXPECT_EQ(banc->Freeman(), 1);
    EXPECT_EQ(banc->freeman[0], 0);
}

struct Ligne {
    float a, b, c;
};

// Lines as (a, b, c) scaled so that the larger of |a| and |b| is 1.
std::vector<Ligne> Lignes(const TTexture& t, int n)
{
    std::vector<Ligne> l;
    for (int k = 0; k < n; ++k) {
        const TDroite& d = t.Droite[k].droite;
        const float m = std::max(std::fabs(d.a), std::fabs(d.b));
        l.push_back({d.a / m, d.b / m, d.c / m});
    }
    return l;
}

void ExpectLignes(const std::vector<Ligne>& obtenues, const std::vector<Ligne>& attendues, const char* nom)
{
    ASSERT_EQ(obtenues.size(), attendues.size()) << nom;
    for (std::size_t k = 0; k < obtenues.size(); ++k) {
        EXPECT_NEAR(obtenues[k].a, attendues[k].a, 0.02) << nom << " line " << k;
        EXPECT_NEAR(obtenues[k].b, attendues[k].b, 0.02) << nom << " line " << k;
        EXPECT_NEAR(obtenues[k].c, attendues[k].c, 0.6) << nom << " line " << k;
    }
}

TEST_F(TextureDetection, VectorisationCutsTheChainIntoDigitalStraightLines)
{
    // Chains from texel (2, 2), whose centre is the pixel point (20, 20); a code moves 8 pixels.
    struct Case {
        const char* nom;
        std::vector<std::uint8_t> codes;
        std::vector<Ligne> lignes;
    } const cases[] = {
        {"hollow square", {E, E, E, S, S, S, W, W, W, N, N, N}, {{0, -1, 20}, {1, 0, -44}, {0, -1, 44}, {1, 0, -20}}},
        {"east and south-east alternating", {E, SE, E, SE, E, SE, W}, {{0.5f, -1, 8.29f}, {0, -1, 44}}},
        {"east and south", {E, S, E, S}, {{0, -1, 20}, {1, 0, -28}, {0, -1, 28}, {1, 0, -36}}},
        {"two long runs", {E, E, SE, SE, W, W, W, W, N, N}, {{0, -1, 20}, {1, -1, -16}, {0, -1, 36}, {1, 0, -20}}},
        // Starting within a side: the last line runs on into the first codes and replaces the first.
        {"wrapping",
         {S, S, E, E, E, E, N, N, N, N, W, W, W, W, S, S},
         {{1, 0, -20}, {0, -1, 36}, {1, 0, -52}, {0, -1, 4}}},
    };
    for (const Case& c : cases) {
        Chaine(2, 2, c.codes);
        const int n = banc->Vectorisation(static_cast<int>(c.codes.size()));
        ExpectLignes(Lignes(*banc, n), c.lignes, c.nom);
    }
}

TEST_F(TextureDetection, VectorisationFailsBeyondFortyLinesOrAHundredPoints)
{
    std::vector<std::uint8_t> escalier;
    for (int k = 0; k < 21; ++k) {
        escalier.push_back(E);
        escalier.push_back(S);
    }
    Chaine(0, 0, escalier);
    EXPECT_EQ(banc->Vectorisation(40), 40);
    EXPECT_EQ(banc->Vectorisation(42), 0);
    Chaine(0, 0, std::vector<std::uint8_t>(120, E));
    banc->freeman[119] = W;
    EXPECT_EQ(banc->Vectorisation(120), 0);
}

TEST_F(TextureDetection, TheHollowSquareChainGivesFourSidesOfTwentyFour)
{
    Chaine(2, 2, {E, E, E, S, S, S, W, W, W, N, N, N});
    const TQuadrilatere q = banc->QuadrilatereDeChaine(12);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(banc->Droite[k].orglong, 24) << k;
        EXPECT_EQ(banc->Droite[k].longueur, 24) << k;
    }
    const TCoordonnee coins[4] = {{20, 20}, {44, 20}, {44, 44}, {20, 44}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TCoordonnee(banc->Droite[k].vecteur[1]), coins[k]) << k;
    EXPECT_TRUE(q.Existe());
}

int Valide(int x, int y, void* carte)
{
    static_cast<std::uint8_t*>(carte)[x + 32 * y] = 255;
    return 0;
}

// A blob covering the texels of a triangle or a quadrilateral given in texels.
void Polygone(TTexture& t, const std::vector<TCoordonnee>& sommets)
{
    ParcoursPolygone(sommets.data(), static_cast<unsigned>(sommets.size()), {1, 1, 30, 30}, Valide, t.TI1);
}

TEST_F(TextureDetection, ATiltedSquareBlobGivesItsCorners)
{
    abVisuTexture[4] = 2;
    Polygone(*banc, {{14, 3}, {28, 14}, {17, 28}, {3, 17}});
    const TQuadrilatere q = banc->Detection();
    ASSERT_TRUE(q.Existe());
    // The corners come back in boundary order, each within a texel of the blob's own corners.
    const TVecteur attendus[4] = {{116, 28}, {228, 116}, {140, 228}, {28, 140}};
    const TCoordonnee obtenus[4] = {q.A, q.B, q.C, q.D};
    int decalage = 0;
    while (decalage < 4 && TVecteur(obtenus[decalage]).DistanceCarree(attendus[0]) > 24 * 24)
        ++decalage;
    ASSERT_LT(decalage, 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_LT(std::sqrt(TVecteur(obtenus[(k + decalage) % 4]).DistanceCarree(attendus[k])), 24) << k;
    // The reticles on the destination plane, which held the copy of the (blank) source.
    EXPECT_GT(std::count(banc.destin.begin(), banc.destin.end(), 255), 0);
}

TEST_F(TextureDetection, ParallelNeighbouringSidesGiveNoQuadrilateral)
{
    Polygone(*banc, {{9, 3}, {17, 5}, {20, 13}});
    EXPECT_FALSE(banc->Detection().Existe());
    ASSERT_EQ(windows::message_box_log().size(), 1u);
    EXPECT_EQ(windows::message_box_log()[0].text, "Parallélisme à j=1 (Ref. 347).");
}

TEST_F(TextureDetection, ASideWithoutALineGivesNoQuadrilateral)
{
    // The lines of this triangle's contour reach a quarter of the length unevenly: one side takes none.
    Polygone(*banc, {{8, 6}, {24, 4}, {15, 21}});
    EXPECT_FALSE(banc->Detection().Existe());
    EXPECT_EQ(Last().texte, "Processed droites");
    EXPECT_TRUE(windows::message_box_log().empty());
}

// Sides 0 to 3 of the quadrilateral A B C D as the detection leaves them before the correction.
void Cotes(TTexture& t, const std::vector<TVecteur>& coins)
{
    for (int k = 0; k < 4; ++k) {
        TDrt& d = t.Droite[k];
        d.vecteur[1] = coins[k];
        d.vecteur[2] = coins[(k + 1) % 4];
        d.vecteur[0] = d.vecteur[2] - d.vecteur[1];
        d.droite = TDroite(d.vecteur[1], d.vecteur[2]);
        d.longueur = static_cast<std::int32_t>(std::sqrt(d.vecteur[0].ModuleCarre()));
        d.orglong = d.longueur;
    }
}

std::vector<TVecteur> Debuts(const TTexture& t)
{
    return {t.Droite[0].vecteur[1], t.Droite[1].vecteur[1], t.Droite[2].vecteur[1], t.Droite[3].vecteur[1]};
}

void ExpectProches(const std::vector<TVecteur>& obtenus, const std::vector<TVecteur>& attendus, float tolerance)
{
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(obtenus[k].x, attendus[k].x, tolerance) << k;
        EXPECT_NEAR(obtenus[k].y, attendus[k].y, tolerance) << k;
    }
}

TEST_F(TextureDetection, CorrectionLeavesRectanglesAndHopelessQuadrilateralsAlone)
{
    const std::vector<std::vector<TVecteur>> cas = {
        {{40, 30}, {200, 30}, {200, 120}, {40, 120}},
        // A rhombus of 60 and 120 degrees: no good measure to start from.
        {{100, 100}, {200, 100}, {250, 186.6f}, {150, 186.6f}},
        // A skewed corner, but one side shorter than a pixel.
        {{40, 30}, {40.5f, 30}, {220, 140}, {40, 120}},
    };
    for (const auto& coins : cas) {
        Cotes(*banc, coins);
        banc->Correction();
        ExpectProches(Debuts(*banc), coins, 1e-4f);
    }
}

TEST_F(TextureDetection, CorrectionCompletesASkewedCornerIntoAParallelogram)
{
    // The square 40..140 with its corner C pushed out to (160, 170).
    Cotes(*banc, {{40, 40}, {140, 40}, {160, 170}, {40, 140}});
    banc->Correction();
    const std::vector<TVecteur> c = Debuts(*banc);
    // Opposite sides parallel, every side ending where the next starts.
    for (int k = 0; k < 4; ++k) {
        const TDrt& d = banc->Droite[k];
        EXPECT_NEAR(d.vecteur[2].x, c[(k + 1) % 4].x, 1e-3) << k;
        EXPECT_NEAR(d.vecteur[2].y, c[(k + 1) % 4].y, 1e-3) << k;
    }
    const TVecteur ab = c[1] - c[0], dc = c[2] - c[3], ad = c[3] - c[0], bc = c[2] - c[1];
    EXPECT_NEAR(ab ^ dc, 0, 1e-2 * std::sqrt(ab.ModuleCarre() * dc.ModuleCarre()));
    EXPECT_NEAR(ad ^ bc, 0, 1e-2 * std::sqrt(ad.ModuleCarre() * bc.ModuleCarre()));
    // Built on the sides around the one square corner, A; here a rectangle.
    ExpectProches(c, {{40, 40}, {147.63f, 40}, {147.63f, 155}, {40, 155}}, 0.01f);
}

TEST_F(TextureDetection, CorrectionReplacesTheSideBetweenTwoBadCorners)
{
    // A right trapezoid: B and C square, D and A not; the side DA moves to the middle of where
    // the two good sides' projections put it.
    Cotes(*banc, {{40, 40}, {140, 40}, {140, 140}, {60, 140}});
    banc->Correction();
    ExpectProches(Debuts(*banc), {{51.05f, 40}, {140, 40}, {140, 140}, {51.05f, 140}}, 0.05f);
    EXPECT_NEAR(banc->Droite[3].vecteur[2].x, 51.05f, 0.05f);
    EXPECT_NEAR(banc->Droite[3].vecteur[2].y, 40, 0.05f);
}

}  // namespace
