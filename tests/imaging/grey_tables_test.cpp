/*
 * Tests the operations that change grey levels: bit masks, transfer tables, histogram
 * equalisation, reduced resolution and colour scales. The tables have 256 entries of 16 bits with
 * the grey in the high byte, so results are compared after a shift by 8 or as multiples of 256.
 * Caltab and Modhist fill tables passed by the caller, while Callut writes the global tables lutr,
 * lutv and lutb that Pseudo then applies.
 */
#include "imaging/grey_tables.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::fill;

class GreyTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }
    // These tables start uninitialised; a test may read them only after a call has filled them.
    std::uint16_t tab[256];
    std::uint16_t hist[256];
    std::uint16_t cum[256];
};

TEST_F(GreyTables, MaskAndBitPlane)
{
    Mirexy('0', source);
    Mask(0xF0);
    EXPECT_EQ(at(destin, 0x37, 0), 0x30);
    // The argument is a mask and not a bit number. Bit 2 is set in 4 (100) and clear in 3 (011).
    Planbit(1 << 2);
    EXPECT_EQ(at(destin, 4, 0), 255);
    EXPECT_EQ(at(destin, 3, 0), 0);
}

TEST_F(GreyTables, TransferTableShapes)
{
    struct Case {
        char c;
        int i;
        int expected;
    };
    // Code 0 is the identity, so level 10 becomes 10 * 256 = 2560. Code 2 mirrors code 1: its
    // value at 0 is 65535 less the value of code 1 at 255.
    const Case cases[] = {
        {'0', 10, 2560},   {'1', 255, 65190},       {'1', 0, 0},
        {'2', 255, 65535}, {'2', 0, 65535 - 65190}, {'3', 0, 32767 - 112 * 290},
        {'3', 128, 32768}, {'4', 127, 112 * 290},   {'4', 255, 65535},
    };
    for (const Case& c : cases) {
        Caltab(c.c, tab);
        EXPECT_EQ(tab[c.i], c.expected) << c.c << " " << c.i;
    }
    // An unknown code must leave the table as it was, which the marker shows.
    tab[5] = 1234;
    Caltab('9', tab);
    EXPECT_EQ(tab[5], 1234);
}

TEST_F(GreyTables, EqualisationFlattensARampAndSaturatesAUniformPlane)
{
    fill(source, 40);
    Modhist('0', tab, hist, cum);
    EXPECT_EQ(at(destin, 100, 100), 255);
    // Squaring the ramp puts columns 0 to 15 all on level 0. Equalisation can move such a group
    // but not split it, hence the wide tolerance of 24 levels below.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>((i % 256) * (i % 256) / 256);  // crowded dark levels
    Modhist('0', tab, hist, cum);
    std::uint16_t out[256];
    std::uint16_t out_cum[256];
    Calhist(out, out_cum, destin);
    // The cumulative curve of the result runs close to the diagonal.
    for (int g = 0; g < 256; g += 32)
        EXPECT_NEAR(out_cum[g], 256.0 * (g + 1), 256.0 * 24) << g;
}

TEST_F(GreyTables, SimulatedResolutionRepeatsTheTopLeftPixel)
{
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i * 31 + i / 256);
    // Code 4 gives blocks of 16 by 16 pixels and code 0 gives an exact copy.
    Testres('4');
    for (int y = 16; y < 32; ++y)
        for (int x = 32; x < 48; ++x)
            ASSERT_EQ(at(destin, x, y), at(source, 32, 16));
    Testres('0');
    EXPECT_EQ(0, memcmp(source, destin, 65536));
}

TEST_F(GreyTables, ColourScalesSpreadOverTheChosenRange)
{
    Callut('2', 0, 255);
    EXPECT_EQ(lutb[0] >> 8, 254);
    EXPECT_EQ(lutr[0] >> 8, 0);
    EXPECT_EQ(lutr[255] >> 8, 254);
    EXPECT_EQ(lutv[255] >> 8, 0);
    // A range of a single level takes the colour of the lower end, and levels outside the range
    // keep their own grey in the tables.
    Callut('2', 100, 100);
    EXPECT_EQ(lutb[100] >> 8, 254);
    EXPECT_EQ(lutv[100] >> 8, 0);
    EXPECT_EQ(lutb[99], 99 * 256);
    EXPECT_EQ(lutr[101], 101 * 256);
    Callut('1', 0, 255);
    EXPECT_EQ(lutb[50] >> 8, 45);
    EXPECT_EQ(lutb[51] >> 8, 44);
    // With the lower limit above the upper one no level is in range, so the grey stays.
    Callut('3', 200, 100);
    EXPECT_EQ(lutr[150], 150 * 256);
}

// Thresholds outside 0..255 must not reach past the tables.
TEST_F(GreyTables, ThresholdsAreClampedToTheGreyRange)
{
    // The limits act like 0 and 255. A pair wholly above the range, such as 300 and 300, collapses
    // onto level 255.
    Callut('2', -50, 400);
    EXPECT_EQ(lutb[0] >> 8, 254);
    EXPECT_EQ(lutr[255] >> 8, 254);
    Callut('2', 300, 300);
    EXPECT_EQ(lutb[255] >> 8, 254);
}

TEST_F(GreyTables, PseudoColourWritesTheWedgeAndMapsThroughTheTables)
{
    plan = 0;
    Calplans();
    Callut('4', 0, 255);
    fill(source, 0);
    Pseudo();
    EXPECT_EQ(at(image2, 10, 10), 254);
    EXPECT_EQ(at(image1, 10, 10), 0);
    // The wedge column holds its row number as grey. It must be in the source before the mapping,
    // since image1 shows the mapped wedge at the same place.
    EXPECT_EQ(at(source, 250, 77), 77);
    EXPECT_EQ(at(image1, 250, 77), lutb[77] >> 8);
}

}  // namespace
