/*
 * Checks the reduction of a 256 by 256 plane and the drawing of polygons on one, with planes held
 * as flat arrays of 65536 bytes indexed y * 256 + x. Destinations start filled with a known value,
 * so reading single bytes tells whether a call wrote there. The calls return 1 when done and 0
 * when they refuse their arguments.
 */
#include "reader/plans_dessin.h"

#include <gtest/gtest.h>

#include <vector>

#include "temp_folder.h"

namespace {

using Plan = std::vector<unsigned char>;

TEST(PlansDessin, ReductionKeepsNearestPixelsAndClearsTheRest)
{
    Plan p(65536), r(65536, 77);
    // 31 * 256 is a multiple of 256, so without i / 256 all rows would be equal and a wrong row
    // would pass. Pixel (2, 1) holds 2 * 31 + 1 = 63.
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>(i * 31 + i / 256);
    ASSERT_EQ(Reduction(p.data(), 128, r.data()), 1);
    for (int y = 0; y < 256; y += 17)
        for (int x = 0; x < 256; x += 13) {
            const int expected = (x < 128 && y < 128) ? p[(2 * y) * 256 + 2 * x] : 0;
            ASSERT_EQ(r[y * 256 + x], expected) << x << "," << y;
        }
    // 256 / 3 is not a whole step: the index table accumulates it, 0, 85, 170.
    ASSERT_EQ(Reduction(p.data(), 3, r.data()), 1);
    EXPECT_EQ(r[1 * 256 + 2], p[85 * 256 + 170]);
    EXPECT_EQ(r[3], 0);
    ASSERT_EQ(Reduction(p.data(), 256, r.data()), 1);
    EXPECT_EQ(r, p);
}

TEST(PlansDessin, ReductionRefusesLengthsOutsideThePlane)
{
    Plan p(65536, 5), r(65536, 77);
    EXPECT_EQ(Reduction(p.data(), 0, r.data()), 0);
    EXPECT_EQ(Reduction(p.data(), 257, r.data()), 0);
    EXPECT_EQ(Reduction(p.data(), -3, r.data()), 0);
    EXPECT_EQ(r[0], 77);
}

TEST(PlansDessin, PolygonIsOpenOrClosedAndNeedsTwoPoints)
{
    test_support::TempFolder folder;  // a segment leaving the image is traced
    Plan s(65536, 200), open(65536, 200), closed(65536, 200);
    // A right triangle: (30, 10) lies on the first side, (30, 30) is the middle of the slanted
    // one, and (10, 30) is on the side drawn only when closed.
    const TCoordonnee t[3] = {{10, 10}, {50, 10}, {10, 50}};
    EXPECT_EQ(DessinePolygone(s.data(), t, 3, open.data(), 0), 1);
    EXPECT_EQ(DessinePolygone(s.data(), t, 3, closed.data(), 1), 1);
    EXPECT_EQ(open[10 * 256 + 30], 0);  // marks contrast with the light picture
    EXPECT_EQ(open[30 * 256 + 30], 0);
    EXPECT_EQ(open[30 * 256 + 10], 200);  // the closing side is missing
    EXPECT_EQ(closed[30 * 256 + 10], 0);
    Plan line(65536, 200);
    EXPECT_EQ(DessinePolygone(s.data(), t, 2, line.data(), 1), 1);  // two points: one segment only
    EXPECT_EQ(line[10 * 256 + 30], 0);
    EXPECT_EQ(line[30 * 256 + 30], 200);
    EXPECT_EQ(DessinePolygone(s.data(), t, 1, line.data(), 1), 0);
    const TCoordonnee outside[2] = {{10, 10}, {300, 10}};
    EXPECT_EQ(DessinePolygone(s.data(), outside, 2, line.data(), 0), 0);
}

}  // namespace
