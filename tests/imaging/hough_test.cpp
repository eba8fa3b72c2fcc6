/*
 * Checks the Hough transform of straight lines in both directions. Houghdir counts, for each lit
 * pixel, the lines that could pass through it: the column of the result is the angle and the row
 * the distance, with row 106 standing for distance zero. Houghinv goes back, drawing a white line
 * for each cell that reaches a threshold. The tests place single pixels or cells by hand, so that
 * the expected row, column or line end is known.
 */
#include "imaging/hough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::fill;

class Hough : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(8)); }
};

// The distance is x cos(theta) + y sin(theta), which is 0 at the origin for each angle, so the
// pixel adds one count per column, all in row 106.
TEST_F(Hough, PixelAtTheOriginCountsAtDistanceZeroInEveryColumn)
{
    fill(image0, 0);
    image0[0] = 200;
    Houghdir(image0, image1);
    for (int j = 0; j < 256; ++j) {
        EXPECT_EQ(at(image1, j, 106), 1) << j;
        EXPECT_EQ(at(image1, j, 105), 0) << j;
    }
}

TEST_F(Hough, NullPlanesMeanSourceAndDestination)
{
    fill(source, 0);
    // The old content 9 shows that the counters are cleared before counting starts.
    fill(destin, 9);
    source[0] = 255;
    Houghdir();
    EXPECT_EQ(at(destin, 0, 106), 1);
    EXPECT_EQ(at(destin, 0, 0), 0);
}

TEST_F(Hough, CountsStopAt255)
{
    fill(image0, 0);
    // A row of counters covers a little over two pixels of distance, so several of these full
    // lines of 256 pixels meet in one cell. A byte that wrapped round would end up with a small
    // count.
    std::fill(image0, image0 + 3 * 256, 255);
    Houghdir(image0, image1);
    int largest = 0;
    for (int i = 0; i < 65536; ++i)
        largest = std::max<int>(largest, image1[i]);
    EXPECT_EQ(largest, 255);
}

TEST_F(Hough, StrongCellDrawsItsLineBack)
{
    // A horizontal line y = 100: theta near pi/2 (columns 127, 128), rho near 100;
    // the cell draws its lower distance, a little above the line and slightly tilted.
    fill(image0, 0);
    for (int x = 0; x < 256; ++x)
        image0[100 * 256 + x] = 255;
    Houghdir(image0, image1);
    // On equal counts the strict comparison keeps the first cell found, in row order.
    int best = 0, bi = 0, bj = 0;
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            if (at(image1, j, i) > best) {
                best = at(image1, j, i);
                bi = i;
                bj = j;
            }
    EXPECT_GT(best, 100);
    EXPECT_TRUE(bj == 127 || bj == 128) << bj;
    // Only the strongest cell is copied to a black plane; its neighbours also have high counts and
    // would draw lines of their own.
    fill(image2, 0);
    image2[bi * 256 + bj] = 255;
    Houghinv(255, image2, image3);
    int onLine = 0, total = 0;
    for (int i = 0; i < 65536; ++i)
        if (image3[i] == 255) {
            ++total;
            onLine += std::abs(i / 256 - 100) <= 4;
        }
    // The line crosses the full width with one pixel per column, hence 256 pixels.
    EXPECT_EQ(total, 256);
    EXPECT_EQ(onLine, 256);
}

TEST_F(Hough, SegmentsJoinTheEdgeCrossings)
{
    struct Case {
        const char* what;
        int row, column;
        int x0, y0, x1, y1;  // ends that must be drawn
    };
    const Case cases[] = {
        // rho 4.7, theta ~0: from the top edge (B = 4) to the bottom edge (D = 3).
        {"top to bottom", 108, 0, 4, 0, 3, 255},
        // rho ~0, theta ~3 pi/4: from the top-left corner to the right edge (C = 251.8).
        {"top to right", 106, 191, 0, 0, 255, 251},
    };
    for (const Case& c : cases) {
        fill(image2, 0);
        // The cell equals the threshold given to Houghinv, so this also fixes that a count equal
        // to the threshold is drawn.
        image2[c.row * 256 + c.column] = 10;
        Houghinv(10, image2, image3);
        EXPECT_EQ(at(image3, c.x0, c.y0), 255) << c.what;
        EXPECT_EQ(at(image3, c.x1, c.y1), 255) << c.what;
        int drawn = 0;
        for (int i = 0; i < 65536; ++i)
            drawn += image3[i] == 255;
        // Both segments span 0 to 255 along their longer axis, with one pixel per step.
        EXPECT_EQ(drawn, 256) << c.what;
    }
}

TEST_F(Hough, ThresholdAboveEveryCountLeavesBlack)
{
    fill(image0, 0);
    for (int x = 0; x < 256; x += 3)
        image0[50 * 256 + x] = 255;
    Houghdir(image0, image1);
    // A byte cannot reach 256, so nothing is drawn, but the old grey 77 must still be cleared.
    fill(image2, 77);
    Houghinv(256, image1, image2);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(image2[i], 0);
}

}  // namespace
