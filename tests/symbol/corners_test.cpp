/*
 * Checks the corner estimators, the functions that move a point or a quadrilateral onto nearby
 * corners, the sweep that looks for a quadrilateral's corners, and the line they are worked out
 * with. Each test draws a simple shape on a plane of 256 by 256 bytes, so that the true corners
 * are known. Some results are held to exact pixels, others only to a small distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "location_support.h"
#include "symbol/corners.h"

namespace {

using Plane = std::vector<unsigned char>;

// Both ends are inclusive: 50 to 150 makes 101 pixels a side.
Plane Square(int left, int top, int right, int bottom, unsigned char inside, unsigned char outside)
{
    Plane p(65536, outside);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            p[y * 256 + x] = inside;
    return p;
}

TEST(CornerEstimators, UprightMapMarksOnlyTheCornersOfASquare)
{
    const Plane p = Square(50, 50, 150, 150, 200, 0);
    // Filled with 7 so that a pixel the estimator fails to write shows up as neither 0 nor 255.
    Plane map(65536, 7);
    ASSERT_EQ(EstimateurImageCoinDroit(p.data(), 100, map.data()), 1);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The pixels right around a corner may be marked or not; everywhere else the map must
            // be 0, along the sides too.
            const bool nearCorner =
                (std::abs(x - 50) <= 1 || std::abs(x - 150) <= 1) && (std::abs(y - 50) <= 1 || std::abs(y - 150) <= 1);
            if (!nearCorner) {
                ASSERT_EQ(map[y * 256 + x], 0) << x << "," << y;
            }
        }
    for (auto [x, y] : {std::pair{50, 50}, std::pair{150, 50}, std::pair{150, 150}, std::pair{50, 150}})
        EXPECT_EQ(map[y * 256 + x], 255) << x << "," << y;
}

TEST(CornerEstimators, ObliqueEstimatorReachesTwiceTheThresholdOnADiagonalCorner)
{
    // A diamond with its top at (128, 88). The point (108, 108) lies halfway along a side, since
    // 20 + 20 = 40, and must stay below the 200 that the tip reaches.
    Plane p(65536, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (std::abs(x - 128) + std::abs(y - 128) <= 40)
                p[y * 256 + x] = 200;
    EXPECT_EQ(EstimateurPixelCoinOblique(p.data(), 128, 88, 100), 200);
    EXPECT_LT(EstimateurPixelCoinOblique(p.data(), 108, 108, 100), 200);
    // On this tip the general estimator agrees with the oblique one.
    EXPECT_EQ(EstimateurPixelCoin(p.data(), 128, 88, 100, 0), 200);
}

TEST(RecaleSurCoin, MovesToTheStrongestPixelAndStaysWithRadiusZero)
{
    const Plane p = Square(50, 50, 150, 150, 200, 0);
    // Three pixels right of the corner and two below it, so a radius of 4 reaches it while a
    // radius of 0 has nowhere to go.
    TCoordonnee c(53, 52);
    ASSERT_EQ(RecaleSurCoin(&c, 0, p.data(), 100), 1);
    EXPECT_EQ(c, TCoordonnee(53, 52));
    ASSERT_EQ(RecaleSurCoin(&c, 4, p.data(), 100), 1);
    EXPECT_LE(std::abs(c.x - 50) + std::abs(c.y - 50), 2);
    // Only 1..3 is examined around a corner at the plane's origin.
    const Plane near_origin = Square(2, 2, 60, 60, 200, 0);
    // The radius would reach negative coordinates from here, so the search has to be clipped. The
    // corner at (2, 2) is in reach, yet the point settles on (1, 2).
    TCoordonnee origin(0, 0);
    ASSERT_EQ(RecaleSurCoin(&origin, 3, near_origin.data(), 100), 1);
    EXPECT_EQ(origin, TCoordonnee(1, 2));
    // The square begins at 50, far out of reach, so the point stays and the call still succeeds.
    TCoordonnee stays(0, 0);
    ASSERT_EQ(RecaleSurCoin(&stays, 3, p.data(), 100), 1);
    EXPECT_EQ(stays, TCoordonnee(0, 0));
    EXPECT_EQ(RecaleSurCoin(nullptr, 3, p.data(), 100), 0);
}

TEST(RecaleSpecifiqueHeliophobe, CornersMoveOutwardsOntoTheDarkSquare)
{
    const Plane p = Square(60, 70, 180, 190, 30, 220);
    // Each corner starts two or three pixels inside the dark square on both axes, within the reach
    // of 4.
    TQuadrilatere q(TCoordonnee(63, 73), TCoordonnee(177, 72), TCoordonnee(178, 187), TCoordonnee(62, 188));
    ASSERT_EQ(RecaleSpecifiqueHeliophobe4Coins(&q, 60, 4, p.data(), 1), 1);
    const TCoordonnee expected[4] = {{60, 70}, {180, 70}, {180, 190}, {60, 190}};
    const TCoordonnee got[4] = {q.A, q.B, q.C, q.D};
    for (int k = 0; k < 4; ++k) {
        EXPECT_LE(std::abs(got[k].x - expected[k].x), 1) << k;
        EXPECT_LE(std::abs(got[k].y - expected[k].y), 1) << k;
    }
    // Without a corner pixel in reach the corners stay.
    const Plane flat(65536, 100);
    // Starts from the corners already moved, so that any change on the flat plane shows.
    TQuadrilatere same = q;
    ASSERT_EQ(RecaleSpecifiqueHeliophobe4Coins(&same, 60, 4, flat.data(), 1), 1);
    EXPECT_EQ(same, q);
    // A flat quadrilateral has no centre.
    TQuadrilatere line(TCoordonnee(10, 10), TCoordonnee(20, 10), TCoordonnee(30, 10), TCoordonnee(40, 10));
    EXPECT_EQ(RecaleSpecifiqueHeliophobe4Coins(&line, 60, 4, p.data(), 1), 0);
}

TEST(RechercheCoins, SweepsInFromEachCornerOfAnUprightSquare)
{
    const Plane p = Square(50, 50, 150, 150, 255, 0);
    const TQuadrilatere q(TCoordonnee(50, 50), TCoordonnee(150, 50), TCoordonnee(150, 150), TCoordonnee(50, 150));
    TQuadrilatere out;
    ASSERT_EQ(RechercheCoins(q, p.data(), &out, 4), 1);
    // The result is turned by one corner: its A is found from q's B, and its D from q's A. The
    // corners found lie one or two pixels inside the square.
    EXPECT_EQ(out,
              TQuadrilatere(TCoordonnee(148, 52), TCoordonnee(148, 148), TCoordonnee(52, 148), TCoordonnee(52, 51)));
}

TEST(RechercheCoins, EmptyPlaneEndsWithTheCornersWhereTheyWere)
{
    const Plane empty(65536, 0);
    // An uneven shape, so that corners returned in a wrong order could not pass unnoticed.
    const TQuadrilatere q(TCoordonnee(50, 50), TCoordonnee(150, 60), TCoordonnee(140, 150), TCoordonnee(60, 140));
    TQuadrilatere out;
    ASSERT_EQ(RechercheCoins(q, empty.data(), &out, 4), 1);
    EXPECT_EQ(out, TQuadrilatere(q.B, q.C, q.D, q.A));
    // Corners on the border of the plane, sweeping outwards.
    const TQuadrilatere border(TCoordonnee(0, 0), TCoordonnee(0, 255), TCoordonnee(255, 255), TCoordonnee(255, 0));
    // The sweep must end at the edge of the plane and count as having found nothing, which again
    // returns the corners turned by one.
    ASSERT_EQ(RechercheCoins(border, empty.data(), &out, 4), 1);
    EXPECT_EQ(out, TQuadrilatere(border.B, border.C, border.D, border.A));
}

TEST(RechercheCoins, RefusesUndefinedOrRepeatedCorners)
{
    const Plane p = Square(50, 50, 150, 150, 255, 0);
    // Given distinct values beforehand, to show that a refusal leaves the output alone.
    TQuadrilatere out(TCoordonnee(1, 2), TCoordonnee(3, 4), TCoordonnee(5, 6), TCoordonnee(7, 8));
    const TQuadrilatere before = out;
    EXPECT_EQ(RechercheCoins(QuadrilatereErreur, p.data(), &out, 4), 0);
    const TQuadrilatere repeated(TCoordonnee(50, 50), TCoordonnee(50, 50), TCoordonnee(150, 150), TCoordonnee(50, 150));
    EXPECT_EQ(RechercheCoins(repeated, p.data(), &out, 4), 0);
    EXPECT_EQ(out, before);
}

TEST(IntegerLine, PointAndDirectionFormKeepsItsConstant)
{
    // V.x * P.y = 40000 does not fit 16 bits: the line must still pass through P.
    const TDroite d(TCoordonnee(0, 200), TCoordonnee(200, 0), 1);
    EXPECT_FLOAT_EQ(d.c, 40000.0f);
    // The direction (200, 0) is horizontal, so the line is y = 200 and both ends of that row lie
    // on it.
    EXPECT_NEAR(d.Distance(TVecteur(0, 200)), 0.0f, 1e-3);
    EXPECT_NEAR(d.Distance(TVecteur(255, 200)), 0.0f, 1e-3);
}

}  // namespace
