/*
 * Checks contour following and what is built on it. Constab_context walks round the object in a
 * plane, writes its points to the global tables TABX and TABY and returns their number with the
 * perimeter. The rectangle, polygon and distance functions then read those tables, so a contour
 * must be followed, or the tables filled by hand, before they are called. Resampling, skeleton and
 * thinning are tested on their own arrays or planes. Objects are drawn as rows of text and results
 * read back the same way.
 */
#include "imaging/contour.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::draw;
using imaging_test::picture;

class Contour : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }

    // Draws the rows at the plane's origin and follows the object in bit 0x80. The box bounds are
    // inclusive, hence the - 1, and the rows must not be empty. The area is passed as given, not
    // counted: 1 would take the one-pixel path, so the default is 2.
    int follow(const std::vector<std::string>& rows, int eight, float* per, int sur = 2)
    {
        draw(destin, rows);
        car_obj o;
        o.xmin = 0;
        o.ymin = 0;
        o.xmax = static_cast<std::int16_t>(rows[0].size() - 1);
        o.ymax = static_cast<std::int16_t>(rows.size() - 1);
        o.sur = sur;
        return Constab_context(&o, 0x80, destin, TABX, TABY, eight, per);
    }
};

TEST_F(Contour, OnePixelObject)
{
    float per = 0;
    // No object pixel is drawn: with area 1 the single point comes from the box alone and the
    // perimeter is 1.
    draw(destin, {});
    car_obj o;
    o.xmin = o.xmax = 7;
    o.ymin = o.ymax = 9;
    o.sur = 1;
    EXPECT_EQ(Constab_context(&o, 0x80, destin, TABX, TABY, 1, &per), 1);
    EXPECT_EQ(TABX[0], 7);
    EXPECT_EQ(TABY[0], 9);
    EXPECT_FLOAT_EQ(per, 1.0f);
}

TEST_F(Contour, SquareOfThreeInBothConnectivities)
{
    for (int eight = 0; eight <= 1; ++eight) {
        float per = 0;
        EXPECT_EQ(follow({"###", "###", "###"}, eight, &per, 9), 8);
        EXPECT_FLOAT_EQ(per, 8.0f);
        EXPECT_EQ(TABX[1], 0);
        EXPECT_EQ(TABY[1], 1);  // the first step goes down the left side
        // Entry 0 is the start and entry 8 is the start again, so the tables hold one entry more
        // than the number returned.
        EXPECT_EQ(TABX[8], 0);
        EXPECT_EQ(TABY[8], 0);
    }
}

TEST_F(Contour, DecodingMarksTheFollowedPointsWithTheMaskAndKeepsTheOtherBits)
{
    float per = 0;
    const int points = follow({"####", "####", "####"}, 1, &per, 12);
    ASSERT_EQ(points, 10);
    std::vector<unsigned char> plane(65536, 0x01);
    // The mask is added to what a pixel holds: 0x01 becomes 0x41 on the contour. The two inner
    // pixels, such as (1, 1), stay 0x01.
    Decod_context(TABX, TABY, plane.data(), 0x40, static_cast<unsigned>(points));
    EXPECT_EQ(picture(plane.data(), 0, 0, 5, 4, 0x40), (std::vector<std::string>{"####.", "#..#.", "####.", "....."}));
    EXPECT_EQ(imaging_test::at(plane.data(), 0, 0), 0x41);
    EXPECT_EQ(imaging_test::at(plane.data(), 1, 1), 0x01);
}

TEST_F(Contour, DiagonalStepsCountAsDiagonals)
{
    float per = 0;
    // The contour joins the four tips directly and leaves out the centre; each of its four steps
    // is a diagonal of length 1.414.
    EXPECT_EQ(follow({".#.", "###", ".#."}, 1, &per, 5), 4);
    EXPECT_NEAR(per, 4 * 1.414f, 1e-4);
}

// A lone pixel in a layer that claims more area has no neighbour to step to.
TEST_F(Contour, IsolatedStartEndsAfterOneFullTurn)
{
    // Starts at -1 so that the final check proves the perimeter was written as 0.
    float per = -1;
    EXPECT_EQ(follow({"#..", "...", "..#"}, 0, &per, 2), 0);
    EXPECT_EQ(follow({"#..", "...", "..#"}, 1, &per, 2), 0);
    EXPECT_EQ(per, 0);
}

TEST_F(Contour, LongContourIsCutAt2048Points)
{
    imaging_test::fill(destin, 0);
    // Draws one long winding band: the even rows are full, and the odd rows join them by one
    // pixel, at the right for rows 1, 5, 9 and at the left for rows 3, 7, 11. Its outline is far
    // longer than the tables; 2047 steps and the start make 2048 entries.
    for (int y = 0; y < 256; y += 2)
        for (int x = 0; x < 255; ++x)
            imaging::pixel(destin, x, y) = 0x80;
    for (int y = 1; y < 256; y += 4)
        imaging::pixel(destin, 254, y) = 0x80;
    for (int y = 3; y < 256; y += 4)
        imaging::pixel(destin, 0, y) = 0x80;
    car_obj o;
    o.xmin = 0;
    o.xmax = 255;
    o.ymin = 0;
    o.ymax = 255;
    o.sur = 5000;
    float per = 0;
    EXPECT_EQ(Constab_context(&o, 0x80, destin, TABX, TABY, 0, &per), 2047);
}

TEST_F(Contour, RectangleAlongTheOrientation)
{
    float per = 0;
    const int n = follow({"######", "######"}, 0, &per, 12);
    car_obj o;
    o.cgx = 2;
    o.cgy = 0;
    o.orien = 0;
    Cal_l_h_rectmin(&o, static_cast<unsigned>(n), TABX, TABY);
    // Length and width are differences of coordinates, not pixel counts: six columns give 5 and
    // two rows give 1.
    EXPECT_EQ(o.longueur, 5);
    EXPECT_EQ(o.largeur, 1);
    // Turning the axis by 90 degrees exchanges length and width; the tolerance of 1 leaves room
    // for rounding in the rotation.
    o.orien = 90;
    Cal_l_h_rectmin(&o, static_cast<unsigned>(n), TABX, TABY);
    EXPECT_NEAR(o.longueur, 1, 1);
    EXPECT_NEAR(o.largeur, 5, 1);
}

TEST_F(Contour, PolygonOfASquareContour)
{
    float per = 0;
    const std::vector<std::string> square = {"#####", "#####", "#####", "#####", "#####"};
    const int n = follow(square, 0, &per, 25);
    ASSERT_EQ(n, 16);
    // seuil_dis is the global threshold for splitting a side, so Remp_tabsom must run again after
    // each change of it. At 0 a deviating point splits the side, and the drawn polygon gives back
    // the full outline.
    seuil_dis = 0;
    const int vertices = Remp_tabsom(n);
    EXPECT_EQ(vertices, Cal_nbsom(static_cast<unsigned>(n)));
    EXPECT_EQ(TABSOM[0], 1);
    EXPECT_GE(vertices, 4);
    draw(image1, {});
    EXPECT_EQ(Decod_tabsom(image1, 1, static_cast<unsigned>(n)), vertices);
    EXPECT_EQ(picture(image1, 0, 0, 5, 5, 1), (std::vector<std::string>{"#####", "#...#", "#...#", "#...#", "#####"}));
    // Larger than a squared distance within a 5 x 5 square can be, so nothing is split and the
    // start remains as the one vertex.
    seuil_dis = 100000;
    EXPECT_EQ(Remp_tabsom(n), 1);
    draw(image1, {});
    EXPECT_EQ(Decod_tabsom(image1, 1, static_cast<unsigned>(n)), 1);
    EXPECT_EQ(picture(image1, 0, 0, 3, 2, 1), (std::vector<std::string>{"#..", "..."}));
    draw(image1, {});
    EXPECT_EQ(Decod_som(image1, 2, static_cast<unsigned>(n)), 1);
}

TEST_F(Contour, DistanceFromTheChord)
{
    TABX[0] = 0;
    TABY[0] = 0;
    TABX[1] = 2;
    TABY[1] = 3;
    TABX[2] = 4;
    TABY[2] = 0;
    int k = -1;
    // The result is the squared distance: (2, 3) lies 3 from the chord (0, 0) to (4, 0), giving 9,
    // and k receives its index.
    EXPECT_EQ(Dist_max(0, 2, &k), 9);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(Dist_max(0, 1, &k), 0);
    // Both ends now coincide, so the chord has no length; the result is 0, although point 1 lies
    // elsewhere.
    TABX[2] = 0;
    TABY[2] = 0;
    EXPECT_EQ(Dist_max(0, 2, &k), 0);
}

TEST_F(Contour, Resampling)
{
    int tab[5] = {0, 10, 20, 30, 40};
    float out[9];
    Const_Tab_Inter(tab, 5, 5, out);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(out[i], static_cast<float>(tab[i]));
    // Nine values over the same span lie half an interval apart, so the second is midway between 0
    // and 10, and the last is still the final sample.
    Const_Tab_Inter(tab, 5, 9, out);
    EXPECT_FLOAT_EQ(out[1], 5.0f);
    EXPECT_FLOAT_EQ(out[8], 40.0f);
}

TEST_F(Contour, SkeletonOfALineIsTheLineAndOfABarIsItsAxis)
{
    draw(destin, {".......", ".#####.", "......."});
    Const_squel(0, 6, 0, 2, 0x80, 0x40);
    EXPECT_EQ(picture(destin, 0, 0, 7, 3, 0x80), (std::vector<std::string>{".......", ".#####.", "......."}));
    // 0x40 is the working bit of the thinning and must be empty when it ends.
    EXPECT_EQ(picture(destin, 0, 0, 7, 3, 0x40), (std::vector<std::string>{".......", ".......", "......."}));
    draw(destin, {".........", ".#######.", ".#######.", ".#######.", "........."});
    Const_squel(0, 8, 0, 4, 0x80, 0x40);
    const std::vector<std::string> skeleton = picture(destin, 0, 0, 9, 5, 0x80);
    EXPECT_EQ(skeleton[0], ".........");
    EXPECT_EQ(skeleton[4], ".........");
    // The exact shape is left open: something must remain on the middle row, the margins must stay
    // empty, and fewer than the bar's 21 pixels may be left.
    EXPECT_EQ(skeleton[2].find('#') != std::string::npos, true);
    int pixels = 0;
    for (const std::string& row : skeleton)
        pixels += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    EXPECT_LT(pixels, 21);
}

TEST_F(Contour, ThinningPassRemovesOnlyPixelsWithAnEmptySide)
{
    draw(destin, {"......", ".####.", ".####.", ".####.", "......"});
    // The result goes to bit 0x40. Only (1, 2) leaves: the corners (1, 1) and (1, 3) each have a
    // background pixel among their eastern neighbours.
    EXPECT_EQ(Erod(0, 5, 0, 4, 1, 0x80, 0x40), 1);
    // Pass 1 removes pixels with background on the three western and object on the three eastern neighbours.
    EXPECT_EQ(picture(destin, 0, 0, 6, 5, 0x40),
              (std::vector<std::string>{"......", ".####.", "..###.", ".####.", "......"}));
    EXPECT_EQ(Erod(0, 5, 0, 4, 9, 0x80, 0x40), 0);
}

}  // namespace
