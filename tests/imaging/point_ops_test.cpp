/*
 * Checks operations on single pixels and drawn shapes, then rotation and zoom, on four planes
 * started afresh for each test. Inputs are flat fills, small pictures, or wedges and patterns
 * whose grey value tells where a pixel came from, so expected results can be worked out by hand.
 * Seuillage reads source and writes destin; the other operations are given their planes by pointer
 * or name, except Negatif in colour mode.
 */
#include "imaging/point_ops.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::draw;
using imaging_test::picture;

class PointOps : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }
};

TEST_F(PointOps, ThresholdsByTheMagnitudeAndSignOfTheLevel)
{
    Mirexy('0', source);
    struct Case {
        int s;
        int x;
        int expected;
    };
    // A level of 0 or above lights greys from the level up; a negative one lights greys below its
    // magnitude, so -128 accepts 127 and rejects 128.
    const Case cases[] = {{0, 0, 255}, {0, 255, 255}, {-128, 127, 255}, {-128, 128, 0}, {100, 99, 0}, {100, 100, 255}};
    for (const Case& c : cases) {
        Seuillage(c.s);
        EXPECT_EQ(at(destin, c.x, 0), c.expected) << "s=" << c.s << " x=" << c.x;
    }
}

TEST_F(PointOps, NegativeInGreyAndInColour)
{
    Mirexy('0', image1);
    Negatif(image1, image2);
    EXPECT_EQ(at(image2, 10, 0), 245);
    imaging_test::fill(image1, 1);
    imaging_test::fill(image2, 2);
    imaging_test::fill(image3, 3);
    imaging_test::fill(image0, 7);
    modcoul = 1;
    Negatif(image0, image0);  // the plane arguments are not used in colour mode
    modcoul = 0;
    EXPECT_EQ(at(image1, 5, 5), 254);
    EXPECT_EQ(at(image2, 5, 5), 253);
    EXPECT_EQ(at(image3, 5, 5), 252);
    EXPECT_EQ(at(image0, 5, 5), 7);
}

TEST_F(PointOps, DifferenceTakesFourToSevenAsAliasesWithFourPlanes)
{
    imaging_test::fill(image1, 200);
    imaging_test::fill(image2, 50);
    // '5' stands for image1 here, so the result is 200 - 50 = 150, as with '1'.
    Opera('5', image2, image3);
    EXPECT_EQ(at(image3, 0, 0), 150);
    Opera('1', image2, image3);
    EXPECT_EQ(at(image3, 255, 255), 150);
}

TEST_F(PointOps, RectanglesFillSetAndClearBits)
{
    imaging_test::fill(image1, 0x0F);
    // Bounds are inclusive and come as x0, x1, y0, y1: columns 2 and 3 of row 1 are filled and
    // column 4 keeps 0x0F.
    Remp_rect(2, 3, 1, 1, 255, image1);
    Un_rect(0, 0, 0, 255, 0x80, image1);
    Zero_rect(1, 1, 0, 0, 0x01, image1);
    EXPECT_EQ(at(image1, 2, 1), 255);
    EXPECT_EQ(at(image1, 3, 1), 255);
    EXPECT_EQ(at(image1, 4, 1), 0x0F);
    EXPECT_EQ(at(image1, 0, 200), 0x8F);
    EXPECT_EQ(at(image1, 1, 0), 0x0E);
}

TEST_F(PointOps, OutlineOfARectangleAndOfASingleColumn)
{
    draw(image1, {});
    Trfen(1, 4, 1, 3, 255, image1);
    Trfen(6, 6, 0, 2, 255, image1);
    const std::vector<std::string> expected = {
        "......#.", ".####.#.", ".#..#.#.", ".####...", "........",
    };
    EXPECT_EQ(picture(image1, 0, 0, 8, 5), expected);
}

TEST_F(PointOps, LineCases)
{
    struct Case {
        int x0, y0, x1, y1;
        std::vector<std::string> picture;
    };
    // Half-way points go to the higher coordinate from either end: on (0, 0) to (4, 2), x = 1
    // gives y = 0.5, drawn at 1. The steep line has one pixel per row.
    const Case cases[] = {
        {1, 1, 1, 1, {".....", ".#...", ".....", "....."}}, {0, 0, 4, 2, {"#....", ".##..", "...##", "....."}},
        {4, 2, 0, 0, {"#....", ".##..", "...##", "....."}}, {1, 0, 2, 3, {".#...", ".#...", "..#..", "..#.."}},
        {3, 3, 0, 0, {"#....", ".#...", "..#..", "...#."}},
    };
    for (const Case& c : cases) {
        draw(image1, {});
        Droite(c.x0, c.y0, c.x1, c.y1, image1, 255);
        EXPECT_EQ(picture(image1, 0, 0, 5, 4), c.picture) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

TEST_F(PointOps, LineEndsAreSymmetricAndAFullRowIsMarked)
{
    draw(image1, {});
    draw(image2, {});
    Droite(5, 9, 1, 1, image1, 4);
    Droite(1, 1, 5, 9, image2, 4);
    EXPECT_EQ(picture(image1, 0, 0, 8, 12, 4), picture(image2, 0, 0, 8, 12, 4));
    draw(image1, {});
    // All 256 columns belong to the line; one step more would land at offset 256, which is (0, 1).
    Droite(0, 0, 255, 0, image1, 1);
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(at(image1, x, 0), 1);
    EXPECT_EQ(at(image1, 0, 1), 0);
}

TEST_F(PointOps, ReticleIsACrossAndWrapsAtTheBorder)
{
    draw(image1, {".....", ".....", "..#..", ".....", "....."});
    // The arms go from 0 to 255 and the lit centre goes dark, so the cross inverts what it covers.
    Trfret(image1, 2, 2);
    const std::vector<std::string> cross = {"..#..", "..#..", "##.##", "..#..", "..#.."};
    EXPECT_EQ(picture(image1, 0, 0, 5, 5), cross);
    draw(image1, {});
    Trfret(image1, 0, 0);
    EXPECT_EQ(at(image1, 254, 0), 255);
    EXPECT_EQ(at(image1, 255, 0), 255);
    EXPECT_EQ(at(image1, 0, 254), 255);
    EXPECT_EQ(at(image1, 0, 255), 255);
    EXPECT_EQ(at(image1, 255, 255), 0);
    int t1[9], t2[9];
    Initabret(t1, t2);
    EXPECT_EQ(t1[2], -2);
    EXPECT_EQ(t2[0], -2);
}

TEST_F(PointOps, RotationWithoutTurnOrZoomCopies)
{
    // Pixel (x, y) gets 7x + y modulo 256, so a shift by one row or column would show.
    for (int i = 0; i < 65536; ++i)
        image1[i] = static_cast<unsigned char>(i * 7 + i / 256);
    Rotat(0, 128, 128, 1, 1, '0', image1, image2);
    EXPECT_EQ(0, memcmp(image1, image2, 65536));
    Rotat(0, 128, 128, 1, 1, '1', image1, image2);
    EXPECT_EQ(0, memcmp(image1, image2, 65536));
}

TEST_F(PointOps, ZoomTwiceShowsTheCentreEnlarged)
{
    Mirexy('0', image1);
    Rotat(0, 128, 128, 2, 2, '0', image1, image2);
    // Column 0 shows source column 128 + (0 - 128) / 2 = 64, and column 254 shows 128 + 126 / 2 =
    // 191.
    EXPECT_EQ(at(image2, 0, 0), 64);
    EXPECT_EQ(at(image2, 128, 128), 128);
    EXPECT_EQ(at(image2, 254, 10), 191);
}

TEST_F(PointOps, QuarterTurnMovesColumnsToRows)
{
    Mirexy('0', image1);
    Rotat(90, 128, 128, 1, 1, '0', image1, image2);
    // One row of the destination shows one column of the source.
    EXPECT_EQ(at(image2, 10, 100), at(image2, 200, 100));
    EXPECT_NE(at(image2, 100, 10), at(image2, 100, 200));
}

TEST_F(PointOps, BilinearAtTheLastColumnReusesThePixel)
{
    Mirexy('1', image1);
    // Twice taller: odd rows fall half-way between two source rows, columns exactly on one.
    Rotat(0, 128, 128, 1, 2, '1', image1, image2);
    // Row 1 maps to 128 + (1 - 128) / 2 = 64.5, cut to 64. Column 255 has no right neighbour, so
    // it must match column 254.
    EXPECT_EQ(at(image2, 254, 1), 64);
    EXPECT_EQ(at(image2, 255, 1), 64);
    EXPECT_EQ(at(image2, 255, 2), 65);
}

}  // namespace
