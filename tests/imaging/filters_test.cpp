/*
 * Runs the neighbourhood filters on small drawn patterns and grey ramps whose results can be
 * worked out by hand. The filters read the global source plane and write the global destin plane,
 * which SetUp chooses through plan and Calplans. Several filters are run on the same source in a
 * row, so a test relies on them leaving source unchanged. Results are held to 0..255, and some
 * filters shift zero to 128 so that negative responses stay visible.
 */
#include "imaging/filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::draw;
using imaging_test::fill;
using imaging_test::picture;

class Filters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(imaging_test::start(8));
        // Calplans derives source and destin from plan, so plan has to be set first.
        plan = 1;
        Calplans();
    }

    // Hands over the address of each coefficient, because Convol both reads the kernel and writes
    // presets back into it.
    int convol(char c, signed char (&k)[9])
    {
        return Convol(c, &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8]);
    }
};

// The borders must repeat the edge pixels or reduce the divisor. If outside pixels counted as 0, a
// nine-pixel mean would turn the corner into 90 * 4 / 9 = 40.
TEST_F(Filters, LowPassLeavesAUniformPlaneIncludingTheBorders)
{
    fill(source, 90);
    for (char c : {'0', '1', '2'}) {
        signed char k[9] = {};
        EXPECT_EQ(convol(c, k), 1);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(destin[i], 90) << c << " at " << i;
    }
}

TEST_F(Filters, PresetsAreWrittenBackAndManualKernelsRead)
{
    // Starts at zero so that the sharpening coefficients found afterwards can only have come from
    // the call.
    signed char k[9] = {};
    convol('5', k);
    const signed char sharpen[9] = {1, -2, 1, -2, 5, -2, 1, -2, 1};
    EXPECT_EQ(0, std::memcmp(k, sharpen, 9));
    signed char manual[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
    fill(source, 200);
    convol('m', manual);
    EXPECT_EQ(at(destin, 100, 100), 128);  // a zero-sum kernel maps a uniform plane to 128
    EXPECT_EQ(manual[0], -1);
}

TEST_F(Filters, ConvolutionDividesBySumAndClamps)
{
    draw(source, {"...", ".#.", "..."}, 10, 10);
    signed char k[9] = {};
    convol('0', k);
    // The nine-pixel mean spreads the lone white pixel: 255 / 9 = 28 after truncation. Two pixels
    // away the window no longer reaches it.
    EXPECT_EQ(at(destin, 11, 11), 255 / 9);
    EXPECT_EQ(at(destin, 9, 9), 0);
    convol('4', k);
    EXPECT_EQ(at(destin, 11, 11), 255);
    EXPECT_EQ(at(destin, 10, 11), 0);  // -255 clamped
}

TEST_F(Filters, CompassRespondsToItsDirection)
{
    Mirexy('1', source);  // grey rising downwards
    Compass('0');
    // The grey rises by 1 per row, so the rows above and below differ by 2, and three columns of
    // that make 6. The opposite direction gives -6, and a direction across the slope gives no
    // response.
    EXPECT_EQ(at(destin, 50, 50), 128 + 6);
    Compass('1');
    EXPECT_EQ(at(destin, 50, 50), 128 - 6);
    Compass('2');
    EXPECT_EQ(at(destin, 50, 50), 128);
}

TEST_F(Filters, SobelOnAVerticalStep)
{
    // The step lies between columns 99 and 100. Only windows centred on these two see both sides;
    // the windows at 98 and 101 lie wholly in one grey and give 0. The top and bottom rows must
    // respond like the others.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            imaging::pixel(source, x, y) = x < 100 ? 0 : 255;
    EXPECT_EQ(Sobel(), 1);
    EXPECT_EQ(at(destin, 99, 0), 255);
    EXPECT_EQ(at(destin, 100, 255), 255);
    EXPECT_EQ(at(destin, 98, 50), 0);
    EXPECT_EQ(at(destin, 101, 50), 0);
    EXPECT_EQ(at(destin, 0, 50), 0);
    EXPECT_EQ(Contour('x'), 0);
}

TEST_F(Filters, RobertsAndPrewittAndLaplacian)
{
    draw(source, {"...", ".#.", "..."}, 10, 10);
    Roberts();
    // The response at (12, 12) shows that Roberts compares a pixel with its neighbours above and
    // to the left.
    EXPECT_EQ(at(destin, 11, 11), 255);
    EXPECT_EQ(at(destin, 12, 12), 255);
    EXPECT_EQ(at(destin, 13, 13), 0);
    Prewitt();
    EXPECT_EQ(at(destin, 10, 10), 255);
    // Prewitt weighs the two sides of the window against each other and leaves out the centre, so
    // a lone pixel is invisible at its own position but not at its neighbours.
    EXPECT_EQ(at(destin, 11, 11), 0);
    Contour('3');
    EXPECT_EQ(at(destin, 11, 11), 255);
    EXPECT_EQ(at(destin, 10, 11), 0);
    // Diagonal neighbours have no weight in this Laplacian, so the result is the plain offset 128,
    // while the direct neighbour goes negative and is held at 0.
    EXPECT_EQ(at(destin, 10, 10), 128);
    signed char k[9] = {};
    convol('7', k);  // Sobel through the convolution codes, coefficients untouched
    EXPECT_EQ(k[0], 0);
}

TEST_F(Filters, MediansRemoveIsolatedPixelsAlongTheirAxis)
{
    // The pair in column 3 fills two of the three pixels of a vertical window and survives there.
    // A horizontal window holds one of three and the square window two of nine, so both remove it.
    draw(source, {".....", ".#...", "...#.", "...#.", "....."});
    Median('0');
    EXPECT_EQ(picture(destin, 0, 0, 5, 5), (std::vector<std::string>(5, ".....")));
    Median('2');
    EXPECT_EQ(at(destin, 3, 2), 255);
    EXPECT_EQ(at(destin, 1, 1), 0);
    Median('1');
    EXPECT_EQ(at(destin, 3, 2), 0);
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i * 37);
    Median('0');
    int v[9], k = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v[k++] = at(source, 40 + dx, 40 + dy);
    // The fifth smallest of nine values is the median, found here independently of the filter.
    std::nth_element(v, v + 4, v + 9);
    EXPECT_EQ(at(destin, 40, 40), v[4]);
}

TEST_F(Filters, SlidingMeanIsCausal)
{
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i * 7 + i / 256 * 3);
    Moyenneur_glissant(1, 1);
    // A window of one pixel by one must copy the plane exactly.
    EXPECT_EQ(0, std::memcmp(source, destin, 65536));
    Mirexy('0', source);
    Moyenneur_glissant(4, 1);
    EXPECT_EQ(at(destin, 0, 9), 0);
    EXPECT_EQ(at(destin, 2, 9), 1);   // (0 + 1 + 2) / 3
    EXPECT_EQ(at(destin, 10, 9), 8);  // (7 + 8 + 9 + 10) / 4
    Mirexy('1', source);
    Moyenneur_glissant(20, 3);
    // The window covers the current row and the two before it: (8 + 9 + 10) / 3 = 9.
    EXPECT_EQ(at(destin, 200, 10), 9);
    Moyenneur_glissant(0, 99);  // orders outside 1..20 are held at the limits
    // The orders become 1 and 20, so rows 81 to 100 are averaged: 90.5, truncated to 90.
    EXPECT_EQ(at(destin, 5, 100), 90);
}

TEST_F(Filters, ErosionDilationOpeningClosing)
{
    const std::vector<std::string> rows = {
        "..........", ".####..#..", ".####.....", ".####.....", "......####", "..........",
    };
    draw(source, rows);
    // Opening keeps shapes that can hold a 3 by 3 square. The block of 4 by 3 comes back whole,
    // while the lone pixel and the line one pixel high disappear.
    Morpho('3');
    EXPECT_EQ(picture(destin, 0, 0, 10, 6), (std::vector<std::string>{"..........", ".####.....", ".####.....",
                                                                      ".####.....", "..........", ".........."}));
    Erosion();
    EXPECT_EQ(picture(destin, 0, 0, 10, 6), (std::vector<std::string>{"..........", "..........", "..##......",
                                                                      "..........", "..........", ".........."}));
    draw(source, {"#####", "##.##", "#####"}, 50, 50);
    // Closing fills the one-pixel hole. The plain dilation below grows the shape by exactly one
    // pixel on each side.
    Morpho('2');
    EXPECT_EQ(at(destin, 52, 51), 255);
    Dilatation();
    EXPECT_EQ(at(destin, 49, 49), 255);
    EXPECT_EQ(at(destin, 48, 49), 0);
}

TEST_F(Filters, MorphologyClampsAtTheBorder)
{
    fill(source, 255);
    // Pixels missing outside the plane must not count as black, or erosion would eat a frame off a
    // white plane.
    Erosion();
    EXPECT_EQ(at(destin, 0, 0), 255);
    EXPECT_EQ(at(destin, 255, 255), 255);
}

}  // namespace
