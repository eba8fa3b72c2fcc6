/*
 * Checks the geometry of quadrilaterals and polygons: renumbering of corners, shape and
 * orientation tests, bounding box and point inclusion. The renumbering methods work in place and
 * keep the same four corners, changing only which one is A and which way round they run; the value
 * returned or the shift written tells what was done. Most cases are small integer figures whose
 * answer can be worked out by hand, with y growing downwards.
 */
#include <cmath>

#include "symbol/geometry.h"
#include "tests/symbol/report_expect.h"

namespace {

using QuadrilateralTest = SymbolReports;

// All eight coordinates differ, so any misplaced corner or swapped x and y shows up in a
// comparison.
const TCoordonnee a(1, 2), b(3, 4), c(5, 6), d(7, 8);

TEST_F(QuadrilateralTest, CircularShiftsAndFlip)
{
    struct Cas {
        int n;
        TQuadrilatere attendu;
    };
    // A shift of n puts corner n modulo 4 in front, for negative n too: 5 acts as 1, and -6 as -6
    // + 8 = 2, which brings c to the head.
    const Cas cas[] = {{0, {a, b, c, d}}, {1, {b, c, d, a}}, {-1, {d, a, b, c}},
                       {5, {b, c, d, a}}, {3, {d, a, b, c}}, {-6, {c, d, a, b}}};
    for (const auto& k : cas) {
        TQuadrilatere q(a, b, c, d);
        EXPECT_EQ(q.DecCirc(k.n), 1);
        EXPECT_EQ(q, k.attendu) << k.n;
    }
    TQuadrilatere q(a, b, c, d);
    // A and C stay and B and D change places, which reverses the direction without moving the
    // first corner.
    q.Flip();
    EXPECT_EQ(q, TQuadrilatere(a, d, c, b));
}

TEST_F(QuadrilateralTest, LongestSideFirst)
{
    // The sides are 10, 30, 10, 30. BC and DA tie, and the first of them wins, so the shift is 1
    // and the old B becomes A.
    TQuadrilatere q({0, 0}, {10, 0}, {10, 30}, {0, 30});
    int shift = -1;
    EXPECT_EQ(q.DecCircMaxEnTete(&shift), 1);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(q.A, TCoordonnee(10, 0));
    TQuadrilatere carre({0, 0}, {10, 0}, {10, 10}, {0, 10});
    EXPECT_EQ(carre.DecCircMaxEnTete(&shift), 1);
    EXPECT_EQ(shift, 0);
    // The sides AB, BC, CD, DA measure 1, 1, about 49.01 and 50. DA is the longest, so D comes to
    // the head; the shift may be declined with a null pointer.
    TQuadrilatere dernier({0, 0}, {1, 0}, {1, 1}, {0, 50});
    EXPECT_EQ(dernier.DecCircMaxEnTete(nullptr), 1);
    EXPECT_EQ(dernier.A, TCoordonnee(0, 50));
}

TEST_F(QuadrilateralTest, FlipMaxEnSecondDependsOnTheFlag)
{
    TQuadrilatere q({0, 0}, {10, 0}, {10, 10}, {0, 10});
    const TQuadrilatere avant = q;
    // All sides of a square are equal, so the flag alone decides: 1 leaves the figure as it is and
    // 0 swaps B and D. The result tells whether the swap took place.
    EXPECT_EQ(q.FlipMaxEnSecond(1), 0);
    EXPECT_EQ(q, avant);
    EXPECT_EQ(q.FlipMaxEnSecond(0), 1);
    EXPECT_EQ(q, TQuadrilatere(avant.A, avant.D, avant.C, avant.B));
    TQuadrilatere plat_da({0, 0}, {10, 0}, {10, 10}, {0, 0});  // DA of length 0
    EXPECT_EQ(plat_da.FlipMaxEnSecond(1), 1);
}

TEST_F(QuadrilateralTest, FlipParcoursTrigoPutsBOnThePlusSide)
{
    // From A the corners first go down the screen, and AB x AD = 0 * 0 - 10 * 10 = -100. After the
    // flip the product is +100, so a second call finds nothing to do and returns 0.
    TQuadrilatere ecran({0, 0}, {0, 10}, {10, 10}, {10, 0});
    EXPECT_EQ(ecran.FlipParcoursTrigo(), 1);
    EXPECT_EQ(ecran.B, TCoordonnee(10, 0));
    EXPECT_EQ(ecran.D, TCoordonnee(0, 10));
    EXPECT_EQ(ecran.FlipParcoursTrigo(), 0);
}

TEST_F(QuadrilateralTest, ShapeTests)
{
    struct Cas {
        const char* nom;
        TQuadrilatere q;
        bool convexe, croise, pervers;
    };
    const Cas cas[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, false, false},
        {"crossed", {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, false, true, true},
        {"concave", {{0, 0}, {10, 0}, {3, 3}, {0, 10}}, false, false, true},
        {"undefined corner", {{0, 0}, {10, 0}, CoordonneeErreur, {0, 10}}, false, false, true},
    };
    for (const auto& k : cas) {
        // Convexe and Croise are asked only when all corners are defined, whereas Pervers must
        // also answer for an undefined corner, and answers true.
        if (k.q.Existe()) {
            EXPECT_EQ(k.q.Convexe(), k.convexe) << k.nom;
            EXPECT_EQ(k.q.Croise(), k.croise) << k.nom;
        }
        EXPECT_EQ(k.q.Pervers(), k.pervers) << k.nom;
    }
    // Four distinct corners on one row enclose no area, which makes the figure both flat and
    // rejected by Pervers.
    TQuadrilatere plat({0, 0}, {5, 0}, {10, 0}, {20, 0});
    EXPECT_TRUE(plat.Plat());
    EXPECT_TRUE(plat.Pervers());
}

// A square of side 100 centred on (128, 128), turned by the given angle, clockwise on the screen
// as y grows downwards. Its corners are 70.7 from the centre, so at any angle they stay between 57
// and 199, inside the plane.
TQuadrilatere CarreTourne(double degres)
{
    const double t = degres * 3.14159265358979 / 180;
    TCoordonnee coins[4];
    const double x[4] = {-50, 50, 50, -50}, y[4] = {-50, -50, 50, 50};
    for (int i = 0; i < 4; ++i)
        coins[i] = TCoordonnee(TVecteur(static_cast<float>(128 + x[i] * std::cos(t) - y[i] * std::sin(t)),
                                        static_cast<float>(128 + x[i] * std::sin(t) + y[i] * std::cos(t))));
    return {coins[0], coins[1], coins[2], coins[3]};
}

TEST_F(QuadrilateralTest, UprightOrOblique)
{
    // Turns of 10 and -15 degrees count as upright, 35 and 45 as oblique. The limit lies between
    // these values and is not fixed by the test.
    EXPECT_TRUE(CarreTourne(10).EstDroitEtPasOblique());
    EXPECT_TRUE(CarreTourne(-15).EstDroitEtPasOblique());
    EXPECT_FALSE(CarreTourne(45).EstDroitEtPasOblique());
    EXPECT_FALSE(CarreTourne(35).EstDroitEtPasOblique());
    EXPECT_FALSE(QuadrilatereErreur.EstDroitEtPasOblique());
}

TEST_F(QuadrilateralTest, Polygons)
{
    const TCoordonnee triangle[] = {{5, 5}, {9, 1}, {2, 8}};
    EXPECT_EQ(RectangleCirconscrit(triangle, 3), TBipoint(2, 1, 9, 8));
    // The count governs, not the array: with 1 only the first point is used and the box shrinks to
    // it.
    EXPECT_EQ(RectangleCirconscrit(triangle, 1), TBipoint(5, 5, 5, 5));
    EXPECT_EQ(PolygoneExiste(triangle, 0), 0);
    EXPECT_EQ(PolygoneExiste(nullptr, 3), 0);
    const TCoordonnee troue[] = {{5, 5}, CoordonneeErreur};
    EXPECT_EQ(PolygoneExiste(troue, 2), 0);
    // One undefined vertex voids the whole box instead of being skipped.
    EXPECT_EQ(RectangleCirconscrit(troue, 2), bipNul);

    const TCoordonnee carre[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(PointDansPolygone(carre, 4, 5, 5), 1);
    // Points on the right and bottom edges are outside while one on the top edge is inside, so
    // squares set one above the other do not both claim a point of their common edge.
    EXPECT_EQ(PointDansPolygone(carre, 4, 10, 5), 0);
    EXPECT_EQ(PointDansPolygone(carre, 4, 5, 0), 1);
    EXPECT_EQ(PointDansPolygone(carre, 4, 5, 10), 0);
    EXPECT_EQ(PointDansPolygone(carre, 4, -1, 5), 0);
}

}  // namespace
