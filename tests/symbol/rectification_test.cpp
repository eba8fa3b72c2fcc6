/*
 * Checks the resampling of a quadrilateral into a square matrix, the recovery of a true abscissa
 * from its perspective image, and a complete pixel-driven read of a symbol. The fixture prepares
 * the reader and fills the image plane with a known pattern, which the resampling tests compare
 * pixel by pixel. The last test draws a symbol over it and follows the reading chain: corners,
 * side lines, vanishing points, accumulated cells, and finally a matrix compared with the one
 * drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "symbol/hyperbolic_read.h"
#include "symbol/perspective_grid.h"
#include "symbol/perspective_read.h"
#include "symbol/rectification.h"
#include "tests/symbol/matrix_art.h"
#include "tests/symbol/report_expect.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::ImagePlane;

class Rectification : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        symbol_test::PrepareReading();
        // Neighbours differ by 7 along a row and by 13 down a column, modulo 256, so a source
        // pixel off by one is noticed. Without the second term all rows would be alike, since 256
        // * 7 is a multiple of 256.
        for (int k = 0; k < 65536; ++k)
            ImagePlane()[k] = static_cast<unsigned char>(k * 7 + (k >> 8) * 13);
    }
};

TEST_F(Rectification, ParallelogramTakesTheNearestSourcePixels)
{
    const TQuadrilatere q({20, 30}, {220, 50}, {210, 250}, {10, 230});
    std::vector<unsigned char> carre(32 * 32);
    ASSERT_EQ(TransformationRaideVersMatriceCarree(q, ImagePlane(), carre.data(), 32), 1);
    for (int i = 0; i < 32; i += 5) {
        for (int j = 0; j < 32; j += 7) {
            // The figure is a parallelogram, so cell centres map linearly: i runs along AB = (200,
            // 20) and j along AD = (-10, 200). Cell (0, 0) falls at (22.97, 33.44), hence on pixel
            // (23, 33). The first index i is the row of the output, so AB runs down the matrix.
            const double x = 20 + (i + 0.5) / 32 * 200 + (j + 0.5) / 32 * -10;
            const double y = 30 + (i + 0.5) / 32 * 20 + (j + 0.5) / 32 * 200;
            const int X = static_cast<int>(std::lround(x)), Y = static_cast<int>(std::lround(y));
            EXPECT_EQ(carre[i * 32 + j], ImagePlane()[Y * 256 + X]) << i << ", " << j;
        }
    }
}

TEST_F(Rectification, APlaneDestinationIsMirrored)
{
    const TQuadrilatere q({20, 30}, {220, 50}, {210, 250}, {10, 230});
    std::vector<unsigned char> carre(65536);
    ASSERT_EQ(TransformationRaideVersMatriceCarree(q, ImagePlane(), carre.data(), 256), 1);
    unsigned char* plan = symbol_test::MarkPlane();
    ASSERT_EQ(TransformationRaideVersMatriceCarree(q, ImagePlane(), plan, 256), 1);
    // Row 100 of the plane matches row 156 of the plain matrix: the two add up to 256, not 255.
    for (int x = 0; x < 256; x += 17)
        EXPECT_EQ(plan[100 * 256 + x], carre[156 * 256 + x]) << x;
}

TEST_F(Rectification, RefusalsAndAFailedGrid)
{
    const TQuadrilatere q({20, 30}, {220, 50}, {210, 250}, {10, 230});
    // The filler 77 shows whether anything was written. The buffer holds only 16 bytes, so the
    // request for 6000 x 6000 below must fail before its first write.
    std::vector<unsigned char> carre(16, 77);
    EXPECT_EQ(TransformationRaideVersMatriceCarree(q, ImagePlane(), carre.data(), 0), 0);
    EXPECT_EQ(Last().texte, "Starting spec unresolved");
    EXPECT_EQ(TransformationRaideVersMatriceCarree(q, nullptr, carre.data(), 4), 0);
    EXPECT_EQ(Last().reference, 209u);
    // A grid too large for its line table is a failure, not a partly written success.
    EXPECT_EQ(TransformationRaideVersMatriceCarree(q, ImagePlane(), carre.data(), 6000), 0);
    EXPECT_EQ(Last().texte, "Unknown error in Degrillage_symbole");
    EXPECT_EQ(carre[0], 77);
}

TEST(HyperbolicAbscissa, InvertsThePerspectiveDivision)
{
    const TDroite axe(0, 1, 0);  // the x axis
    // With a last argument of 0 the point (1, 0) acts as a direction and the division is linear: 5
    // / 10 = 0.5. With 1 it is a vanishing point at x = 30, and the abscissa is x (30 - 10) / (10
    // (30 - x)), which gives 0.25 for x = 10 / 3.
    EXPECT_FLOAT_EQ(CalcAbscisseHyperbolique(axe, {1, 0}, {0, 0}, {10, 0}, {5, 0}, 0), 0.5f);
    EXPECT_NEAR(CalcAbscisseHyperbolique(axe, {30, 0}, {0, 0}, {10, 0}, {10.0f / 3, 0}, 1), 0.25, 1e-6);
    // Forth and back through the division of the same axis.
    float t[4];
    // The division yields fractions of the segment at the centres of 4 equal parts, so converting
    // them back must return 0.125, 0.375, 0.625 and 0.875.
    ASSERT_EQ(Decoupage_axe_fuyant({0, 0}, {10, 0}, axe, {30, 0}, t, 1, 4), 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(CalcAbscisseHyperbolique(axe, {30, 0}, {0, 0}, {10, 0}, {10 * t[k], 0}, 1), (k + 0.5) / 4, 1e-5);
    // This test does not use the fixture, so it clears earlier reports itself. The report matters
    // because a returned 0 is also the valid abscissa of the first end.
    symbol_report::OublieSignalements();
    EXPECT_EQ(CalcAbscisseHyperbolique(axe, {30, 0}, {0, 0}, {10, 0}, {30, 0}, 1), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().texte, "Abscisse hyperbolique infinie.");
    EXPECT_EQ(CalcAbscisseHyperbolique(DroiteErreur, {30, 0}, {0, 0}, {10, 0}, {3, 0}, 1), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 799u);
}

TEST_F(Rectification, PixelDrivenReadSkipsPixelsOutsideTheSymbol)
{
    TDataMatrix symbole, lu;
    symbol_test::MakeSymbol(symbole, 12, 9);
    symbol_test::RenderConditions c;
    c.corners = {symbol_test::Point{40, 30}, symbol_test::Point{215, 48}, symbol_test::Point{200, 222},
                 symbol_test::Point{28, 200}};
    symbol_test::Render(symbole, c);
    const TQuadrilatere q = symbol_test::Corners(c);
    TDroite AB, BC, CD, DA;
    // The side lines come first, as each vanishing point is computed from a pair of opposite
    // sides: AB with CD, then BC with DA.
    ASSERT_EQ(DroitesPorteuses(q, &AB, &BC, &CD, &DA), 1);
    TVecteur Pf_AB, Pf_AD;
    int ab = 0, ad = 0;
    ASSERT_EQ(TDroite::CalculeFuiteFaisceau(AB, CD, &Pf_AB, &ab), 1);
    ASSERT_EQ(TDroite::CalculeFuiteFaisceau(BC, DA, &Pf_AD, &ad), 1);
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(12));
    RaZech(cellules.data(), 12);
    // The box of the corners holds many pixels outside the quadrilateral.
    ASSERT_EQ(Lecture_symbole_persp_hyp_CV_HF(12, q, Pf_AB, Pf_AD, ab, ad, cellules.data(), AB, BC, CD, DA,
                                              ImagePlane(), symbol_test::MarkPlane(), 0),
              1);
    // Pixels outside the symbol are passed over without a report, since in a box around a slanted
    // figure they are normal.
    EXPECT_EQ(Count(), 0u);
    // The cells include a border at indices -1 and 12 around the modules 0 to 11. A pixel wrongly
    // accepted just beyond these two sides would leave a surface there.
    for (int k = -1; k <= 12; ++k) {
        EXPECT_EQ(ech(cellules.data(), -1, static_cast<std::int16_t>(k))->surf_cumulee, 0);
        EXPECT_EQ(ech(cellules.data(), 12, static_cast<std::int16_t>(k))->surf_cumulee, 0);
    }
    // Module (row j, column i) of the read is the symbol's as it was drawn.
    lu.Set(12);
    // The matrix needs its size set before the accumulated cells are turned into modules.
    ASSERT_EQ(Charge_mat_Echantillonneur(&lu, cellules.data()), 1);
    EXPECT_EQ(Lit(lu), Lit(symbole));
}

}  // namespace
