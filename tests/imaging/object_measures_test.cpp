/*
 * Checks the measurements taken on one object after labelling: its bit layer, perimeter, contour,
 * area, centre, moments, orientation and convex envelope. Apart from the label conversion,
 * pictures go into destin, and the routines get an inclusive rectangle plus a mask that says which
 * bits of a pixel mean the object. The envelope is built in stages: the edges of each row, their
 * hull, the hull filled into a spare bit, then the difference from the object.
 */
#include "imaging/object_measures.h"

#include <gtest/gtest.h>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::draw;
using imaging_test::picture;

class ObjectMeasures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }
    void TearDown() override { connex = 0; }
};

// Runs the measuring chain on one rectangle. Surf comes first because it fills the area and centre
// of o, which is uninitialised until then, before the later calls are handed it. The bounds must
// fit std::int16_t, as plane coordinates 0..255 do.
car_obj measured(int xmin, int xmax, int ymin, int ymax, int msk)
{
    car_obj o;
    o.xmin = static_cast<std::int16_t>(xmin);
    o.xmax = static_cast<std::int16_t>(xmax);
    o.ymin = static_cast<std::int16_t>(ymin);
    o.ymax = static_cast<std::int16_t>(ymax);
    Surf(xmin, xmax, ymin, ymax, &o.sur, &o.cgx, &o.cgy, msk);
    Moments(&o, msk);
    Moments_gen(&o);
    Cal_orien(&o);
    return o;
}

TEST_F(ObjectMeasures, ObjectOfALabelBecomesABit)
{
    draw(source, {});
    imaging::pixel(source, 3, 3) = 254;  // object 2
    imaging::pixel(source, 4, 3) = 255;  // object 1
    Eff(destin);
    Const_Obj(0, 10, 0, 10, 2, 128);
    EXPECT_EQ(at(destin, 3, 3), 128);
    EXPECT_EQ(at(destin, 4, 3), 0);
}

TEST_F(ObjectMeasures, PerimeterCases)
{
    struct Case {
        std::vector<std::string> rows;
        int count;
        float per;
    };
    // A lone pixel has no step but a length of 1, the 2 × 2 square has four unit steps, and a
    // diagonal pair has one step of 1.414.
    const Case cases[] = {
        {{".....", "..#..", "....."}, 0, 1.0f},
        {{"....", ".##.", ".##.", "...."}, 4, 4.0f},
        {{"...", ".#.", "..#"}, 1, 1.414f},
    };
    for (const Case& c : cases) {
        draw(destin, c.rows);
        float per = -1;
        EXPECT_EQ(Perim(0, 4, 0, 3, &per, 255), c.count);
        EXPECT_NEAR(per, c.per, 1e-4);
    }
}

TEST_F(ObjectMeasures, ContourOfASquareInBothConnectivities)
{
    const std::vector<std::string> square = {".....", ".###.", ".###.", ".###.", "....."};
    draw(destin, square);
    // Keeps bit 0x80 of the 255 pixels as the object layer and empties bit 0x01, which receives
    // the contour.
    for (int i = 0; i < 65536; ++i)
        destin[i] &= 0x80;
    Conto(1, 3, 1, 3, 0x80, 0x01);
    const std::vector<std::string> ring = {".....", ".###.", ".#.#.", ".###.", "....."};
    EXPECT_EQ(picture(destin, 0, 0, 5, 5, 0x01), ring);
    connex = 1;
    draw(destin, {"......", ".####.", ".####.", ".####.", ".####.", "......"});
    for (int i = 0; i < 65536; ++i)
        destin[i] &= 0x80;
    Conto(1, 4, 1, 4, 0x80, 0x01);
    EXPECT_EQ(picture(destin, 0, 0, 6, 6, 0x01),
              (std::vector<std::string>{"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}));
}

TEST_F(ObjectMeasures, EmptyLayerHasNoAreaAndNoDivision)
{
    draw(destin, {});
    std::int32_t sur = 9, cgx = 9, cgy = 9;
    Surf(0, 255, 0, 255, &sur, &cgx, &cgy, 1);
    EXPECT_EQ(sur, 0);
    EXPECT_EQ(cgx, 0);
    EXPECT_EQ(cgy, 0);
}

TEST_F(ObjectMeasures, OrientationOfBars)
{
    draw(destin, {"#######", "#######"}, 10, 10);
    EXPECT_NEAR(measured(10, 16, 10, 11, 255).orien, 0, 1e-3);
    draw(destin, {"##", "##", "##", "##", "##", "##", "##"}, 10, 10);
    EXPECT_NEAR(measured(10, 11, 10, 16, 255).orien, 90, 1e-3);
    // Rows grow downwards, so a line falling to the right has a negative angle.
    draw(destin, {"#....", ".#...", "..#..", "...#.", "....#"}, 10, 10);
    EXPECT_NEAR(measured(10, 14, 10, 14, 255).orien, -45, 1e-3);
    draw(destin, {"....#", "...#.", "..#..", ".#...", "#...."}, 10, 10);
    EXPECT_NEAR(measured(10, 14, 10, 14, 255).orien, 45, 1e-3);
    draw(destin, {"###", "###", "###"}, 10, 10);
    EXPECT_EQ(measured(10, 12, 10, 12, 255).orien, 0);
    // Steeper than the diagonal, leaning right as it goes down: beyond 90 degrees.
    draw(destin, {"#..", "#..", ".#.", ".#.", "..#", "..#"}, 10, 10);
    // A line has no direction, so -45 and 135 are the same slope. This one tilts about 65 degrees
    // from the horizontal, and is expected near 180 - 65 = 115.
    const float steep = measured(10, 12, 10, 15, 255).orien;
    EXPECT_GT(steep, 90);
    EXPECT_LT(steep, 135);
}

TEST_F(ObjectMeasures, MomentsOfASymmetricSquare)
{
    draw(destin, {"###", "###", "###"}, 20, 20);
    const car_obj o = measured(20, 22, 20, 22, 255);
    EXPECT_EQ(o.sur, 9);
    EXPECT_EQ(o.cgx, 21);
    // Six pixels lie one column from the centre, three on either side, so the sum of squared
    // distances is 6; q1 is then (6 + 6) / 81, the divisor being the area squared.
    EXPECT_EQ(o.mu20, 6);
    EXPECT_EQ(o.mu02, 6);
    EXPECT_EQ(o.mu11, 0);
    EXPECT_EQ(o.mu30, 0);
    EXPECT_NEAR(o.q1, 12.0 / 81, 1e-12);
    EXPECT_NEAR(o.q2, 0, 1e-12);
}

// Third-order moments of a large object pass 32 bits.
TEST_F(ObjectMeasures, LargeObjectsKeepExactMoments)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            imaging::pixel(destin, x, y) = x < y ? 255 : 0;
    const car_obj o = measured(0, 255, 0, 255, 255);
    // Row y holds y pixels, which makes 255 * 256 / 2 = 32640. The expected mu30 exceeds
    // 2147483647, the largest signed 32-bit value.
    EXPECT_EQ(o.sur, 32640);
    EXPECT_EQ(o.cgx, 84);
    EXPECT_EQ(o.cgy, 170);
    EXPECT_EQ(o.mu30, 4269248896LL);
    EXPECT_EQ(o.mu21, 2134624448LL);
    EXPECT_GT(o.q4, 0);
}

TEST_F(ObjectMeasures, EdgesAndConvexEnvelope)
{
    const std::vector<std::string> notched = {
        "#####",
        "..###",
        "#####",
    };
    draw(destin, notched, 0, 0);
    int left[256], right[256], hull_left[256], hull_right[256];
    Const_Obj_Equ(0, 4, 0, 2, 255, left, right);
    EXPECT_EQ(left[1], 2);
    EXPECT_EQ(right[1], 4);
    Const_Pce(0, 2, left, right, hull_left, hull_right);
    EXPECT_EQ(hull_left[1], 0);
    EXPECT_EQ(hull_right[1], 4);
    // Leaves the object in bit 0x10 and frees 0x01 for the filled hull and 0x80 for the result,
    // which is the hull without the object: (0, 1) and (1, 1).
    for (int i = 0; i < 65536; ++i)
        destin[i] &= 0x10;
    Decod_Seg(0, 2, 0x01, hull_left, hull_right);
    Const_Concav(0, 4, 0, 2, 0x10, 0x01, 0x80);
    EXPECT_EQ(picture(destin, 0, 0, 5, 3, 0x80), (std::vector<std::string>{".....", "##...", "....."}));
}

TEST_F(ObjectMeasures, EnvelopeOfOneSide)
{
    struct Case {
        std::vector<int> profile;
        int cote;
        std::vector<int> hull;
    };
    // Side 1 keeps the smallest values and side -1 the largest: {5, 0, 5} already bulges outwards
    // for 1 but is a dent for -1, filled to 5. The straight profile and the two-row one come back
    // unchanged.
    const Case cases[] = {
        {{0, 5, 0}, 1, {0, 0, 0}},
        {{5, 0, 5}, 1, {5, 0, 5}},
        {{5, 0, 5}, -1, {5, 5, 5}},
        {{0, 1, 2, 3}, 1, {0, 1, 2, 3}},
        {{0, 4, 4, 0, 0}, 1, {0, 0, 0, 0, 0}},
        {{3, 7}, 1, {3, 7}},
    };
    for (const Case& c : cases) {
        int in[256] = {}, out[256] = {};
        std::copy(c.profile.begin(), c.profile.end(), in);
        Const_Cote_Pce(0, static_cast<int>(c.profile.size()) - 1, in, out, c.cote);
        EXPECT_EQ(std::vector<int>(out, out + c.profile.size()), c.hull) << ::testing::PrintToString(c.profile);
    }
}

}  // namespace
