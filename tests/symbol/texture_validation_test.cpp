/*
 * Renders a symbol and a texture into the shared 256 x 256 image plane and checks which
 * quadrilaterals the texel criteria accept. Render draws the symbol scene and paints the texture
 * over the rest, and Valide judges one quadrilateral on the result. LineFinderSearch puts four
 * lines in the line table and runs the search, which joins two lines into a quadrilateral, re-fits
 * it and has it validated. The planes, the line table and the list of excluded pairs are global,
 * so each search test renders its plane and sets its lines first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "location_support.h"
#include "perspective_render.h"
#include "report_expect.h"
#include "imaging/planes.h"
#include "symbol/l_search_texture.h"
#include "symbol/line_table.h"
#include "symbol/texture_zones.h"
#include "tests/symbol/symbol_scene.h"
#include "texture_support.h"

namespace {

using symbol_test::Point;

// A camera-like symbol of 21 modules of about 7 pixels (anti-aliased, blurred, noisy) in the
// lower right of the plane, with its light margin; a texture fills the rest of the plane.
class TextureValidation : public SymbolReports {
protected:
    texture_test::ReglagesTexture reglages;
    symbol_test::RenderConditions scene;

    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
        scene.corners = {Point{100, 96}, {240, 92}, {244, 236}, {96, 240}};
        scene.supersampling = 4;
        scene.blur_passes = 1;
        scene.noise = 6;
        scene.quiet_zone = 1;
    }

    // texture: 0 waves, 1 grain.
    void Render(bool symbole, int texture)
    {
        TDataMatrix m;
        symbol_test::MakeSymbol(m, 21, 7);
        symbol_test::Render(m, scene);
        unsigned char* p = symbol_test::ImagePlane();
        // The fixed seed gives the same grain on each run. Skipped pixels draw no number, so from
        // row 84 on the grain differs between a plane with the symbol and one without.
        std::mt19937 rng(3);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The symbol reaches left to x = 96 and up to y = 92, so the texture stops 8
                // pixels short of it and spares the light margin. Without a symbol nothing is
                // skipped and the rendered scene is painted over whole.
                if (symbole && x >= 88 && y >= 84)
                    continue;
                // The waves stay within 128 ± 80, that is 48 to 208, and the grain within 100 to
                // 179.
                const double v = texture == 0
                                     ? 128 + 50 * std::sin(x * 0.21 + y * 0.13) + 30 * std::sin(x * 0.05 - y * 0.31)
                                     : 100 + static_cast<double>(rng() % 80);
                p[x + 256 * y] = static_cast<unsigned char>(std::clamp(v, 0.0, 255.0));
            }
    }

    bool Valide(const TQuadrilatere& q, TValidationTexel* v)
    {
        return ValidationTexelCandidat(v, q, symbol_test::ImagePlane(), symbol_test::MarkPlane()) != 0;
    }
};

TEST_F(TextureValidation, ASymbolOnATexturedBackgroundIsValidatedAndTheBackgroundIsNot)
{
    const TQuadrilatere symbole = symbol_test::Corners(scene);
    const TQuadrilatere fond({2, 4}, {84, 2}, {82, 80}, {5, 78});
    const TQuadrilatere fond_entier({10, 8}, {240, 14}, {236, 242}, {12, 236});
    for (int texture : {0, 1}) {
        Render(true, texture);
        TValidationTexel v;
        EXPECT_TRUE(Valide(symbole, &v)) << texture;
        EXPECT_GT(v.wTexelsTotal, 1) << texture;
        EXPECT_GT(v.wTexelsSymbole, 0.8 * v.wTexelsTotal) << texture;
        EXPECT_GE(v.wPeriodeTexel, 8) << texture;
        EXPECT_FALSE(Valide(fond, &v)) << texture;
        Render(false, texture);
        EXPECT_FALSE(Valide(fond_entier, &v)) << texture;
    }
}

TEST_F(TextureValidation, TheSourceIsFirstReducedToSixteenGreyLevels)
{
    Render(true, 0);
    unsigned char* image = symbol_test::ImagePlane();
    // With the factor 0.06078392, 255 gives 15.4999 and rounds to 15, 128 gives 7.78 and rounds to
    // 8, and 33 gives 2.
    const unsigned char gris[] = {255, 128, 0, 33};
    std::copy(std::begin(gris), std::end(gris), image);
    unsigned char* reduit = PlanSuiv(symbol_test::MarkPlane(), 3);
    // No reduced grey exceeds 15, so a byte the reduction missed would still show as 200 in the
    // maximum below.
    std::fill(reduit, reduit + 65536, 200);
    // A candidate shorter than a texel is not analysed: the reduced source stays in its plane.
    TValidationTexel v;
    EXPECT_FALSE(Valide(TQuadrilatere({10, 10}, {14, 10}, {14, 14}, {10, 14}), &v));
    EXPECT_EQ(std::vector<unsigned char>(reduit, reduit + 4), (std::vector<unsigned char>{15, 8, 0, 2}));
    EXPECT_EQ(*std::max_element(reduit, reduit + 65536), 15);
    EXPECT_EQ(reduit[300 * 200], static_cast<unsigned char>(std::lround(image[300 * 200] * 0.06078392)));
}

// A sharply printed, upright symbol: every module edge a clean step. Its zero crossings must
// be thin lines, or the texel criteria take the symbol's texture for noise.
TEST_F(TextureValidation, ASharpUprightSymbolIsValidatedOnItsCorners)
{
    for (unsigned n : {18u, 26u, 34u}) {
        // Replaces the scene of SetUp whole, its blur and noise included. The side of 176 pixels
        // gives modules of 9.8, 6.8 and 5.2 pixels.
        scene = symbol_test::RenderConditions{};
        scene.corners = {Point{40, 40}, {216, 40}, {216, 216}, {40, 216}};
        scene.supersampling = 8;
        scene.dark = 40;
        scene.light = scene.backdrop = 210;
        TDataMatrix m;
        symbol_test::MakeSymbol(m, n, n);
        symbol_test::Render(m, scene);
        TValidationTexel v;
        EXPECT_TRUE(Valide(symbol_test::Corners(scene), &v)) << n << ": " << v.wTexelsSymbole << " of " << v.wTexelsTotal;
    }
}

class LineFinderSearch : public TextureValidation {
protected:
    location_test::LineTable table;

    // A decoy L on the textured corner of the plane, then the symbol's own L (its left column and
    // bottom row), in table order.
    void Lignes()
    {
        location_test::SetLines(
            {{{10, 10}, {10, 70}}, {{10, 70}, {70, 70}}, {{100, 96}, {96, 240}}, {{96, 240}, {244, 236}}});
    }

    int Cherche(TQuadrilatere* q, TValidationTexel* v, int recalage = 1)
    {
        std::uint16_t i = 0, j = 0;
        // The re-fit is a stub that leaves the corners alone, so the quadrilateral returned is
        // exactly the one built from the two lines.
        return RechercheSymboleValidee(q, &i, &j, v, symbol_test::ImagePlane(), symbol_test::MarkPlane(),
                                       [recalage](TQuadrilatere*) { return recalage; });
    }
};

TEST_F(LineFinderSearch, WithTheValidationOffTheFirstLIsTaken)
{
    Render(true, 0);
    Lignes();
    TValidationTexel v;
    v.fValidationTexel = 0;
    TQuadrilatere q;
    EXPECT_EQ(Cherche(&q, &v), 1);
    // The fourth corner completes the parallelogram: (10, 10) + (70, 70) - (10, 70) = (70, 10).
    EXPECT_EQ(q, TQuadrilatere({10, 70}, {70, 70}, {70, 10}, {10, 10}));
    EXPECT_EQ(v.wTexelsTotal, 0);
}

TEST_F(LineFinderSearch, TheValidationRefusesTheDecoyAndAcceptsTheSymbol)
{
    Render(true, 0);
    Lignes();
    TValidationTexel v;
    TQuadrilatere q;
    EXPECT_EQ(Cherche(&q, &v), 1);
    // The parallelogram puts the far corner at (248, 92), 8 pixels from the rendered (240, 92),
    // and the validation still accepts it.
    EXPECT_EQ(q, TQuadrilatere({96, 240}, {244, 236}, {248, 92}, {100, 96}));
    EXPECT_FALSE(PaireLignesAdmise(0, 1));
    EXPECT_TRUE(PaireLignesAdmise(2, 3));
    EXPECT_GT(v.wTexelsSymbole, 0.8 * v.wTexelsTotal);
}

TEST_F(LineFinderSearch, WhenEveryCandidateIsRefusedNoneIsLeft)
{
    Render(false, 1);
    Lignes();
    TValidationTexel v;
    TQuadrilatere q;
    EXPECT_EQ(Cherche(&q, &v), 0);
    EXPECT_EQ(q, QuadrilatereErreur);
    EXPECT_FALSE(PaireLignesAdmise(0, 1));
    EXPECT_FALSE(PaireLignesAdmise(2, 3));
    EXPECT_EQ(v.wTexelsTotal, 0);
}

TEST_F(LineFinderSearch, AFailedReFitEndsTheSearchBeforeTheValidation)
{
    Render(true, 0);
    Lignes();
    TValidationTexel v;
    TQuadrilatere q;
    EXPECT_EQ(Cherche(&q, &v, 0), 0);
    // The decoy's corners stay in q although the result is 0, and its pair stays admitted because
    // a failed re-fit excludes nothing.
    EXPECT_EQ(q, TQuadrilatere({10, 70}, {70, 70}, {70, 10}, {10, 10}));
    EXPECT_TRUE(PaireLignesAdmise(0, 1));
    EXPECT_EQ(v.wTexelsTotal, 0);
}

TEST_F(LineFinderSearch, APairThatCannotBeExcludedEndsTheSearch)
{
    Render(false, 1);
    Lignes();
    std::vector<TCoordonnee>* const liste = plstPairesExclues;
    plstPairesExclues = nullptr;
    TValidationTexel v;
    TQuadrilatere q;
    const int resultat = Cherche(&q, &v);
    // Put back before the checks, as the list is global and later tests need it.
    plstPairesExclues = liste;
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(q, QuadrilatereErreur);
}

}  // namespace
