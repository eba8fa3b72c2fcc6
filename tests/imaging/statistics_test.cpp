/*
 * Checks the image statistics on planes whose answers can be worked out by hand. The fixture
 * starts the imaging library, and then, except in the profile test, a test paints the shared
 * planes, calls the routine and reads its result from globals such as moy_image, from the caller's
 * arrays or from an output plane. The planes and result globals outlive a call, so a test has to
 * paint its input before the routine it checks.
 */
#include "imaging/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::fill;

class Statistics : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }
    std::uint16_t hist[256];
    std::uint16_t cum[256];
};

TEST_F(Statistics, UniformPlane)
{
    fill(source, 77);
    Calhist(hist, cum, source);
    // A plane has 65536 pixels but the count stops at 65535, which is also the largest value a
    // 16-bit bin can hold; one more would wrap to 0.
    EXPECT_EQ(hist[77], 65535);
    EXPECT_EQ(cum[76], 0);
    EXPECT_EQ(cum[255], 65535);
    Stat_image();
    EXPECT_FLOAT_EQ(moy_image, 77);
    EXPECT_NEAR(ec_type_image, 0, 1e-3);
    EXPECT_NEAR(entropie_image, 0, 1e-6);
    EXPECT_EQ(min_image, 77);
    EXPECT_EQ(max_image, 77);
}

TEST_F(Statistics, LastPixelIsSeenOnlyByTheExtremes)
{
    fill(source, 10);
    source[65535] = 200;
    Calhist(hist, cum, source);
    EXPECT_EQ(hist[200], 0);
    Stat_image(source);
    EXPECT_EQ(max_image, 200);
    EXPECT_EQ(min_image, 10);
}

TEST_F(Statistics, TwoEqualHalvesHaveOneBitOfEntropy)
{
    for (int i = 0; i < 65536; ++i)
        source[i] = i < 32768 ? 0 : 100;
    Stat_image();
    // Without the last pixel there are 32767 hundreds among 65535 values, a mean of about 49.9992,
    // so the tolerance holds whether or not that pixel counts.
    EXPECT_NEAR(moy_image, 50, 0.01);
    EXPECT_NEAR(ec_type_image, 50, 0.01);
    EXPECT_NEAR(entropie_image, 1.0, 1e-3);
}

TEST_F(Statistics, HistogramPicture)
{
    fill(source, 3);
    Histo(hist, cum, source, destin);
    // A full bin is a bar of the whole column; the cumulative curve is on row 0 from level 3 on.
    EXPECT_EQ(at(destin, 3, 1), 127);
    EXPECT_EQ(at(destin, 3, 0), 255);
    EXPECT_EQ(at(destin, 2, 255), 255);  // empty bins: the curve sits on the bottom row
    EXPECT_EQ(at(destin, 2, 254), 0);
    EXPECT_EQ(at(destin, 200, 0), 255);
}

TEST_F(Statistics, ProfileMeasures)
{
    const unsigned char data[] = {4, 9, 2, 9, 2, 6};
    int lo = -1, hi = -1;
    Min_max(data, &lo, &hi, 6);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 9);
    EXPECT_FLOAT_EQ(Moyenne_courbe(data, 6), 32.0f / 6);
    const float m = 32.0f / 6;
    float v = 0;
    for (unsigned char d : data)
        v += (d - m) * (d - m);
    EXPECT_NEAR(Variance_courbe(data, 6), v / 6, 1e-4);
    EXPECT_EQ(Moyenne_courbe(data, 0), 0);
}

TEST_F(Statistics, CooccurrenceCountsPairsUpTo255)
{
    fill(source, 5);
    Cooccurence(0, 0);
    // All the pairs are (5, 5), far more than a byte holds, so the cell stops at 255 instead of
    // wrapping.
    EXPECT_EQ(at(destin, 5, 5), 255);
    EXPECT_EQ(at(destin, 5, 6), 0);
    Mirexy('0', source);
    Cooccurence(1, 0);
    // Column a, row b: pixel value a followed by b one step right.
    EXPECT_EQ(at(destin, 10, 11), 255);
    EXPECT_EQ(at(destin, 11, 10), 0);
    // A 255 at the end of one row followed by the 0 that starts the next must not count as
    // neighbours.
    EXPECT_EQ(at(destin, 255, 0), 0);
}

TEST_F(Statistics, CovarianceOfShiftZeroIsTheVariance)
{
    // Even columns are 100 and odd ones 200: the mean is 150 and the mean square 25000, so the
    // variance is 2500, and one step sideways gives 20000 - 22500 = -2500.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>((i % 256) & 1 ? 200 : 100);
    float cov[8][8] = {};
    Covariance(cov, 2);
    Stat_image();
    const float mean_square = (100.0f * 100 + 200.0f * 200) / 2;
    EXPECT_NEAR(cov[0][0], mean_square - moy_image * moy_image, 5.0f);
    EXPECT_NEAR(cov[0][1], 100.0f * 200 - moy_image * moy_image, 5.0f);  // neighbours always differ
    EXPECT_NEAR(cov[1][0], cov[0][0], 1.0f);
    // Order 2 fills indices 0 and 1 and leaves the rest of the array as the caller set it.
    EXPECT_EQ(cov[2][2], 0);
}

TEST_F(Statistics, ColourHistogramQuadrants)
{
    fill(image1, 255);
    fill(image2, 255);
    fill(image3, 255);
    Hiscou('3');
    int marked = 0;
    for (int i = 0; i < 65536; ++i)
        marked += image0[i] != 0;
    EXPECT_EQ(marked, 3);
    // Each pairing of the three planes marks one point in its own quadrant: 255 halves to 127, and
    // a quadrant that starts at 128 shifts it to 255.
    EXPECT_EQ(at(image0, 127, 127), 255);
    EXPECT_EQ(at(image0, 255, 127), 255);
    EXPECT_EQ(at(image0, 127, 255), 255);
    fill(image1, 10);
    fill(image3, 20);
    Hiscou('0');
    EXPECT_EQ(at(image0, 10, 20), 255);
    Hiscou('x');
    EXPECT_EQ(at(image0, 10, 20), 0);
}

}  // namespace
