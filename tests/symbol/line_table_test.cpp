/*
 * Checks the line table and its helpers: the test of a point against an entry, the search by
 * point, allocation and release, the list of excluded pairs and the contour thresholds. These work
 * on globals such as NLA, plstPairesExclues and the table itself, so a test must leave them usable
 * for the next one. Tests that need a table declare a LineTable for their scope, while the
 * allocation test calls GereTableLignes directly and ends with the table released.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "location_support.h"
#include "symbol/line_table.h"
#include "symbol/report.h"

namespace {

using location_test::LineTable;
using location_test::SetLines;

// Coordinates are narrowed to bytes, so they must lie in 0 to 255. A length of 0 stands for one
// not yet measured.
LIGNE_AB Entry(int ax, int ay, int bx, int by, std::uint8_t lg)
{
    LIGNE_AB e;
    e.A = {static_cast<std::uint8_t>(ax), static_cast<std::uint8_t>(ay)};
    e.B = {static_cast<std::uint8_t>(bx), static_cast<std::uint8_t>(by)};
    e.lg = lg;
    return e;
}

struct PointCase {
    int x, y;
    int on;
};

TEST(CoincidePointLigne, HoldsPointsWithinOnePixelOfTheSegment)
{
    const PointCase cases[] = {{15, 11, 1}, {15, 12, 0}, {9, 10, 1}, {8, 10, 0}, {21, 10, 1}, {22, 10, 0}};
    for (const auto& c : cases) {
        // Rebuilt for each case because the call may write to the entry's length.
        LIGNE_AB e = Entry(10, 10, 20, 10, 10);
        std::int16_t error = 5;
        EXPECT_EQ(CoincidePointLigne(TCoordonnee(c.x, c.y), e, &error), c.on) << c.x << "," << c.y;
        EXPECT_EQ(error, 0);
    }
}

TEST(CoincidePointLigne, DegenerateEntryHoldsOnlyItsPointAndLengthIsWrittenBack)
{
    LIGNE_AB point = Entry(7, 7, 7, 7, 0);
    std::int16_t error = 5;
    EXPECT_EQ(CoincidePointLigne(TCoordonnee(7, 7), point, &error), 1);
    EXPECT_EQ(CoincidePointLigne(TCoordonnee(7, 8), point, &error), 0);
    EXPECT_EQ(error, 5);

    // A length of 0 between distinct ends is computed and stored in the entry even for a point far
    // away: sqrt(30*30 + 40*40) = 50.
    LIGNE_AB unmeasured = Entry(0, 0, 30, 40, 0);
    CoincidePointLigne(TCoordonnee(100, 100), unmeasured, &error);
    EXPECT_EQ(unmeasured.lg, 50);
}

TEST(DesigneLigne, EmptyTableAndSmallestIndexFirst)
{
    LineTable table;
    TLigne line(TCoordonnee(3, 3), TCoordonnee(4, 4));
    std::uint16_t index = 7;
    // Finding nothing still returns 1; index 0xFFFF and a zeroed line are what tell the caller.
    EXPECT_EQ(DesigneLigne(TCoordonnee(15, 10), &line, &index), 1);
    EXPECT_EQ(index, 0xFFFF);
    EXPECT_EQ(line.A, TCoordonnee(0, 0));
    EXPECT_EQ(line.B, TCoordonnee(0, 0));
    EXPECT_EQ(line.lg, 0);

    SetLines({{{0, 50}, {100, 50}}, {{10, 10}, {20, 10}}, {{15, 0}, {15, 20}}});
    EXPECT_EQ(DesigneLigne(TCoordonnee(15, 10), &line, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(line.A, TCoordonnee(10, 10));
    EXPECT_EQ(line.lg, 10);
    EXPECT_EQ(DesigneLigne(TCoordonnee(200, 200), &line, &index), 1);
    EXPECT_EQ(index, 0xFFFF);
}

TEST(GereTableLignes, AllocatesOnceAndFrees)
{
    GereTableLignes(0);
    EXPECT_EQ(GereTableLignes(1), 1500);
    EXPECT_EQ(NLA, 1500);
    LIGNE_AB* table = GetTableLignes();
    ASSERT_NE(table, nullptr);
    symbol_report::OublieSignalements();
    // A second allocation is refused with 0 and a report, and the existing table stays in place.
    EXPECT_EQ(GereTableLignes(1), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 551u);
    EXPECT_EQ(symbol_report::DernierSignalement().texte, "Tableau non vide.");
    EXPECT_EQ(GetTableLignes(), table);
    EXPECT_EQ(GereTableLignes(0), 0);
    EXPECT_EQ(GetTableLignes(), nullptr);
    EXPECT_EQ(plstPairesExclues, nullptr);
    EXPECT_EQ(NLA, 0);
}

TEST(ExclutPaireLignes, OrderedPairsAddedOnceRemovedAndFlushed)
{
    LineTable table;
    EXPECT_EQ(PaireLignesAdmise(1, 2), 1);
    ExclutPaireLignes(1, 2, 0);
    ExclutPaireLignes(1, 2, 0);
    EXPECT_EQ(plstPairesExclues->size(), 1u);
    EXPECT_EQ(PaireLignesAdmise(1, 2), 0);
    EXPECT_EQ(PaireLignesAdmise(2, 1), 1);
    ExclutPaireLignes(2, 1, 0);
    ExclutPaireLignes(1, 2, 1);
    // Removing a pair that was never added changes nothing.
    ExclutPaireLignes(5, 5, 1);
    EXPECT_EQ(PaireLignesAdmise(1, 2), 1);
    EXPECT_EQ(PaireLignesAdmise(2, 1), 0);
    VideExclusionsLignes();
    EXPECT_EQ(PaireLignesAdmise(2, 1), 1);
}

TEST(InitialiseSeuilsContour, StartUpValues)
{
    xSeuilAngulaireReconnaissanceSymbole = 65.0f;
    InitialiseSeuilsContour();
    EXPECT_EQ(xSeuil_tanEcartangulaireUnification, xSeuil_tanEcartAngulaireRaccordementParallele);
    // The expected values are tan 5°, tan 85° and, from the 65 set above, cos 65°.
    EXPECT_NEAR(xSeuil_tanEcartAngulaireRaccordementParallele, 0.08748867f, 1e-7);
    EXPECT_NEAR(xSeuil_tanEcartAngulaireRaccordementOrthogonal, 11.430053f, 1e-4);
    EXPECT_NEAR(xSeuil_cosEcartAngulaireSymbole, 0.42261827f, 1e-7);
}

}  // namespace
