/*
 * Checks the operations that classify or convert a colour image held in three global planes: blue
 * in image1, red in image2, green in image3. A test fills the planes with a background, sets a few
 * pixels of row 0, runs one operation and reads the results from the planes. Box classification
 * writes its answer to image0, the histogram selection reads its classes there, and the other
 * conversions overwrite the three colour planes themselves.
 */
#include "imaging/colour_segmentation.h"

#include <gtest/gtest.h>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::fill;

// Every test starts the imaging code with eight planes and then fills those it uses, because the
// planes are shared globals.
class ColourSegmentation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(8)); }

    // Pixel (x, 0) gets the colour (r, g, b).
    void colour(int x, int r, int g, int b)
    {
        image2[x] = static_cast<unsigned char>(r);
        image3[x] = static_cast<unsigned char>(g);
        image1[x] = static_cast<unsigned char>(b);
    }
};

TEST_F(ColourSegmentation, BoxClassification)
{
    fill(image1, 10);
    fill(image2, 20);
    fill(image3, 30);
    colour(1, 100, 30, 10);
    colour(2, 20, 31, 10);
    Segcou(0, 255, 0, 255, 0, 255);
    EXPECT_EQ(at(image0, 200, 200), 255);
    EXPECT_EQ(at(image0, 1, 0), 255);
    // The bounds are inclusive and come in the order green, red, blue. Equal bounds accept the
    // background alone: pixel 1 fails on red (100), pixel 2 on green, by one (31).
    Segcou(30, 30, 20, 20, 10, 10);
    EXPECT_EQ(at(image0, 0, 0), 255);
    EXPECT_EQ(at(image0, 1, 0), 0);
    EXPECT_EQ(at(image0, 2, 0), 0);
}

TEST_F(ColourSegmentation, ReducedCoordinates)
{
    fill(image1, 0);
    fill(image2, 0);
    fill(image3, 0);
    struct Case {
        int r, g, b;
        int seuil;
        int rr, gg, bb;
    };
    // Each component becomes c x 256 / (r + g + b), cut to an integer: 100 of 200 gives 128, and
    // 60 of 180 gives 85. A sum not above the threshold gives black, which also keeps the last
    // case, with sum 0, from a division by zero. Taken unsigned, -1 is a huge threshold that no
    // sum passes.
    const Case cases[] = {
        {100, 50, 50, 0, 128, 64, 64}, {60, 60, 60, 179, 85, 85, 85},
        {60, 60, 60, 180, 0, 0, 0},     // the sum must exceed the threshold
        {200, 0, 0, 0, 255, 0, 0},      // 256 held at 255
        {255, 255, 255, 765, 0, 0, 0},  // no sum exceeds 765
        {10, 10, 10, -1, 0, 0, 0},      // compared unsigned
        {0, 0, 0, 0, 0, 0, 0},
    };
    int x = 0;
    for (const Case& c : cases) {
        // A new pixel for each case, since Redui replaces the colours it reads.
        colour(x, c.r, c.g, c.b);
        Redui(c.seuil);
        EXPECT_EQ(image2[x], c.rr) << x;
        EXPECT_EQ(image3[x], c.gg) << x;
        EXPECT_EQ(image1[x], c.bb) << x;
        ++x;
    }
}

TEST_F(ColourSegmentation, IntensityHueSaturation)
{
    fill(image1, 0);
    fill(image2, 0);
    fill(image3, 0);
    struct Case {
        const char* what;
        int r, g, b;
        int seuil;
        int i, s, h;
    };
    // Intensity is the plain sum over 3, from the colours before reduction: 250 / 3 gives 83.
    // Saturation and hue use the reduced coordinates r', g', b', with m the smallest. The hue
    // circle has three parts starting at 0, 85 and 170, chosen by which component is m. Grey has
    // no hue and gets 0.
    const Case cases[] = {
        {"grey", 90, 90, 90, 0, 90, 0, 0},
        // r' 153, g' 102, b' 0: m = b', S 255, H = 102 x 256 / 765.
        {"blue lowest", 150, 100, 0, 0, 83, 255, 34},
        // r' 0, g' 64, b' 192: m = r', S 255, H = 192 x 256 / 765 + 85.
        {"red lowest", 0, 50, 150, 0, 66, 255, 149},
        // r' 192, g' 0, b' 64: m = g', H = 192 x 256 / 765 + 170.
        {"green lowest", 150, 0, 50, 0, 66, 255, 234},
        {"pure red", 120, 0, 0, 0, 40, 255, 0},
        // g' would be 256: held at 255, so that 255 x 256 still fits 16 bits.
        {"pure green", 0, 120, 0, 0, 40, 255, 85},
        {"below the threshold", 120, 0, 0, 765, 0, 0, 0},
    };
    int x = 0;
    for (const Case& c : cases) {
        colour(x, c.r, c.g, c.b);
        Its(c.seuil);
        // The results take the places of the colours: intensity in image1, saturation in image2,
        // hue in image3.
        EXPECT_EQ(image1[x], c.i) << c.what;
        EXPECT_EQ(image2[x], c.s) << c.what;
        EXPECT_EQ(image3[x], c.h) << c.what;
        ++x;
    }
}

TEST_F(ColourSegmentation, OneClassOfTheColourHistogramIsKept)
{
    fill(image0, 0);
    fill(image1, 7);
    fill(image2, 0);
    fill(image3, 0);
    colour(0, 40, 30, 7);  // cell (row 30, column 40) holds class 2
    colour(1, 41, 30, 7);  // class 1
    // image0 is the histogram, with green as row and red as column. Class n is stored as 256 - n,
    // so 254 is class 2 and 255 is class 1.
    image0[30 * 256 + 40] = 254;
    image0[30 * 256 + 41] = 255;
    Seg_hiscou(2);
    EXPECT_EQ(image2[0], 40);
    EXPECT_EQ(image3[0], 30);
    EXPECT_EQ(image1[0], 7);
    EXPECT_EQ(image2[1], 0);
    EXPECT_EQ(image1[1], 0);
    // The background had blue 7, and its cell (0, 0) holds no class, so the 0 here shows that
    // unclassified pixels are cleared as well.
    EXPECT_EQ(at(image1, 100, 100), 0);
}

}  // namespace
