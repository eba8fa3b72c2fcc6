/*
 * Checks how chains of contour pixels become straight lines. A test sets pixels in the contour
 * plane; Compose follows them into the chain plane, then cuts the chains into lines, and the test
 * reads the count wNbl and the table algnTableLignes. Planes, table and count are global, so SetUp
 * clears the contour and direction planes before anything is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/planes.h"
#include "location_pipeline.h"
#include "location_support.h"
#include "symbol/chaining.h"
#include "symbol/line_table.h"
#include "symbol/report.h"
#include "symbol/vectorisation.h"

namespace {

class Vectorisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        location_test::PreparePlanes();
        location_test::SetCoreSettings();
        contour = image1;
        dir = image2;
        chain = image3;
        Eff(contour);
        Eff(dir);
    }
    void Pixel(int x, int y) { contour[y * 256 + x] = 1; }
    int Compose()
    {
        ChaineurContours(contour, dir, chain, 1);
        return CompositionDeLignesZEBRI(chain);
    }
    location_test::LineTable table;
    unsigned char* contour = nullptr;
    unsigned char* dir = nullptr;
    unsigned char* chain = nullptr;
};

TEST_F(Vectorisation, EmptyPlaneGivesNoLine)
{
    // A stale count shows that composing resets it even when there is nothing to add.
    wNbl = 7;
    EXPECT_EQ(Compose(), 1);
    EXPECT_EQ(wNbl, 0);
}

TEST_F(Vectorisation, ShortChainsAreSkippedOrDropped)
{
    struct Case {
        int points;
        int lines;
    };
    for (const Case c : {Case{3, 0}, Case{4, 0}, Case{5, 1}, Case{30, 1}}) {
        // SetUp ran once for the four cases, so the dash of the previous one has to be cleared
        // here.
        Eff(contour);
        for (int x = 0; x < c.points; ++x)
            Pixel(100 + x, 40);
        ASSERT_EQ(Compose(), 1);
        ASSERT_EQ(wNbl, c.lines) << c.points;
        if (c.lines) {
            // The length counts steps between pixels: 5 pixels give 4, the shortest line kept
            // here.
            EXPECT_EQ(algnTableLignes[0].lg, c.points - 1);
        }
    }
}

TEST_F(Vectorisation, StraightChainRunsFromHeadToTail)
{
    for (int x = 0; x < 30; ++x)
        Pixel(100 + x, 40);
    ASSERT_EQ(Compose(), 1);
    ASSERT_EQ(wNbl, 1);
    // Free following meets (100, 40) first and runs backwards east: the head is (129, 40).
    EXPECT_EQ(TCoordonnee(algnTableLignes[0].A), TCoordonnee(129, 40));
    EXPECT_EQ(TCoordonnee(algnTableLignes[0].B), TCoordonnee(100, 40));
    EXPECT_EQ(algnTableLignes[0].lg, 29);
}

TEST_F(Vectorisation, LShapedChainGivesTwoLinesMeetingAtTheCorner)
{
    for (int i = 0; i < 20; ++i)
        Pixel(50, 30 + i);
    for (int i = 1; i <= 20; ++i)
        Pixel(50 + i, 49);
    ASSERT_EQ(Compose(), 1);
    ASSERT_EQ(wNbl, 2);
    // The table is sorted by length, not along the chain, so the first line is recognised by its
    // end being the start of the other.
    const LIGNE_AB& first = algnTableLignes[0].A == algnTableLignes[1].B ? algnTableLignes[1] : algnTableLignes[0];
    const LIGNE_AB& second = &first == &algnTableLignes[0] ? algnTableLignes[1] : algnTableLignes[0];
    EXPECT_EQ(first.B, second.A);
    EXPECT_EQ(TCoordonnee(first.B), TCoordonnee(50, 49));
}

TEST_F(Vectorisation, CompositionForgetsRejectedPairs)
{
    // An exclusion names two indices of the table, which stand for other lines once it has been
    // filled again.
    ExclutPaireLignes(0, 1, 0);
    ASSERT_EQ(Compose(), 1);
    EXPECT_EQ(PaireLignesAdmise(0, 1), 1);
}

TEST_F(Vectorisation, RefusesAPlaneThatIsNoImagePlane)
{
    std::vector<unsigned char> foreign(65536);
    EXPECT_EQ(CompositionDeLignesZEBRI(foreign.data()), 0);
}

TEST_F(Vectorisation, FullTableKeepsItsLinesSortedAndPassesOverflowOn)
{
    // 1501 separate dashes of 6 or 7 pixels, each one line.
    int made = 0;
    for (int y = 2; y < 254 && made < 1501; y += 2)
        for (int x = 2; x + 6 < 254 && made < 1501; x += 8, ++made) {
            // The longest dash covers x to x + 6 and the next begins at x + 8, so one blank pixel
            // keeps them apart, as does a blank row between rows. The two lengths give the sort
            // something to do.
            const int length = made % 3 == 0 ? 7 : 6;
            for (int i = 0; i < length && x + i < 254; ++i)
                Pixel(x + i, y);
        }
    ASSERT_EQ(made, 1501);
    ChaineurContours(contour, dir, chain, 1);
    ExclutPaireLignes(3, 4, 0);
    int caught = 0;
    try {
        CompositionDeLignesZEBRI(chain);
    } catch (int condition) {
        caught = condition;
    }
    // The table holds 1500 lines. The one too many throws 110, and the checks below show that
    // sorting and the clearing of exclusions are still done.
    EXPECT_EQ(caught, 110);
    EXPECT_EQ(wNbl, 1500);
    for (int i = 1; i < wNbl; ++i)
        ASSERT_GE(algnTableLignes[i - 1].lg, algnTableLignes[i].lg);
    EXPECT_EQ(PaireLignesAdmise(3, 4), 1);
}

TEST_F(Vectorisation, EqualLengthsKeepTheOrderOfTheScan)
{
    for (int k = 0; k < 40; ++k) {
        const int y = 10 + 5 * (k / 8), x = 10 + 25 * (k % 8);
        for (int i = 0; i < 8; ++i)
            Pixel(x + i, y);
        if (k % 3 == 0)
            Pixel(x + 8, y);
    }
    ASSERT_EQ(Compose(), 1);
    ASSERT_EQ(wNbl, 40);
    for (int i = 1; i < wNbl; ++i) {
        const LIGNE_AB& a = algnTableLignes[i - 1];
        const LIGNE_AB& b = algnTableLignes[i];
        ASSERT_GE(a.lg, b.lg);
        if (a.lg == b.lg) {
            // B is the end the scan meets first, so its offset in the plane gives the order in
            // which equal lines were found.
            ASSERT_LT(a.B.y * 256 + a.B.x, b.B.y * 256 + b.B.x) << i;
        }
    }
}

TEST_F(Vectorisation, OverLongChainIsAnError)
{
    // A serpent of more than 2047 pixels.
    for (int y = 10; y <= 30; y += 2) {
        for (int x = 10; x <= 240; ++x)
            Pixel(x, y);
        // The links alternate between the right and the left end, which joins 11 rows of 231
        // pixels and 10 links into one chain of 2551.
        if (y < 30)
            Pixel(((y - 10) / 2) % 2 == 0 ? 240 : 10, y + 1);
    }
    symbol_report::OublieSignalements();
    EXPECT_EQ(Compose(), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 638u);
}

}  // namespace
