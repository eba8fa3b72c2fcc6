#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "location_support.h"
#include "symbol/l_search.h"
#include "symbol/line_table.h"

namespace {

using location_test::SetLines;

class LSearch : public ::testing::Test {
protected:
    void SetUp() override { location_test::SetCoreSettings(); }
    TQuadrilatere Search()
    {
        TQuadrilatere q;
        EXPECT_EQ(AnalyseLignesRechercheSymbole(&q, &i, &j), 1);
        return q;
    }
    // Line i of length li ending at (100, 100), then line j of length lj turning left.
    void Legs(int li, int lj)
    {
        SetLines({{{100, static_cast<std::int16_t>(100 - li)}, {100, 100}},
                  {{100, 100}, {static_cast<std::int16_t>(100 + lj), 100}}});
    }
    location_test::LineTable table;
    std::uint16_t i = 99, j = 99;
};

TEST_F(LSearch, FindsTheLAndCompletesTheParallelogram)
{
    SetLines({{{100, 50}, {50, 50}}, {{50, 50}, {50, 100}}});
    const TQuadrilatere q = Search();
    EXPECT_EQ(q, TQuadrilatere(TCoordonnee(50, 50), TCoordonnee(50, 100), TCoordonnee(100, 100), TCoordonnee(100, 50)));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);
}

TEST_F(LSearch, MirroredLIsRefused)
{
    SetLines({{{50, 100}, {50, 50}}, {{50, 50}, {100, 50}}});
    EXPECT_EQ(Search(), QuadrilatereErreur);
    EXPECT_EQ(i, 99);
}

TEST_F(LSearch, LegRatioLimitsInBothOrders)
{
    struct Case {
        int li, lj;
        bool found;
    };
    for (const Case c : {Case{30, 50, false}, Case{30, 49, true}, Case{50, 30, true}, Case{50, 29, false},
                         Case{9, 9, false}, Case{10, 10, true}}) {
        Legs(c.li, c.lj);
        EXPECT_EQ(Search().Existe(), c.found) << c.li << " " << c.lj;
    }
}

TEST_F(LSearch, LegsMustMeetAtAboutARightAngle)
{
    for (const auto& [degrees, found] :
         {std::pair{60, false}, std::pair{70, true}, std::pair{110, true}, std::pair{120, false}}) {
        const double a = degrees * std::numbers::pi / 180;
        const auto ex = static_cast<std::int16_t>(std::lround(100 + 60 * std::cos(a)));
        const auto ey = static_cast<std::int16_t>(std::lround(100 + 60 * std::sin(a)));
        // First leg going left along y = 100, second leg turning down at the angle.
        SetLines({{{160, 100}, {100, 100}}, {{100, 100}, {ex, ey}}});
        TLigne second(TCoordonnee(100, 100), TCoordonnee(ex, ey));
        ASSERT_EQ(second.Longueur(), 60);
        EXPECT_EQ(Search().Existe(), found) << degrees;
    }
}

TEST_F(LSearch, CompletedCornerMustLieBefore255)
{
    SetLines({{{200, 100}, {200, 150}}, {{200, 150}, {255, 150}}});
    EXPECT_FALSE(Search().Existe());
    SetLines({{{200, 100}, {200, 150}}, {{200, 150}, {254, 150}}});
    EXPECT_TRUE(Search().Existe());
}

TEST_F(LSearch, RejectedPairGivesTheNextCandidate)
{
    SetLines({{{100, 40}, {100, 100}}, {{100, 100}, {160, 100}}, {{100, 50}, {100, 100}}});
    TQuadrilatere q = Search();
    ASSERT_TRUE(q.Existe());
    EXPECT_EQ(i, 0);
    ExclutPaireLignes(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), 0);
    q = Search();
    ASSERT_TRUE(q.Existe());
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 1);
    ExclutPaireLignes(2, 1, 0);
    EXPECT_EQ(Search(), QuadrilatereErreur);
}

TEST_F(LSearch, LegsWhoseEndsLieCloseMeetWhereTheirLinesCross)
{
    // The L of the first test, its legs ending apart as the contours of a sharp print leave
    // them: the corner is where the two lines cross, the far corners are the legs' own ends.
    struct Case {
        const char* what;
        TCoordonnee end_i, start_j;  // end of the first leg, start of the second
        bool found;
    };
    const Case cases[] = {
        {"a pixel apart", {50, 50}, {50, 51}, true},
        {"a diagonal pixel apart", {51, 50}, {50, 51}, true},
        {"the corner cut by 3 pixels", {53, 50}, {50, 53}, false},
        {"the corner cut by 2 pixels", {52, 50}, {50, 52}, true},
        {"running past each other", {49, 50}, {50, 49}, true},
        {"4 pixels apart", {54, 50}, {50, 50}, true},
        {"5 pixels apart", {55, 50}, {50, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({{{100, 50}, c.end_i}, {c.start_j, {50, 100}}});
        const TQuadrilatere q = Search();
        if (!c.found) {
            EXPECT_EQ(q, QuadrilatereErreur);
            continue;
        }
        EXPECT_EQ(
            q, TQuadrilatere(TCoordonnee(50, 50), TCoordonnee(50, 100), TCoordonnee(100, 100), TCoordonnee(100, 50)));
    }
}

TEST_F(LSearch, CloseEndsMakeAnLOnlyOnLegsTenTimesLonger)
{
    // Ends 2 pixels apart: legs of 20 pixels, not of 19.
    SetLines({{{72, 50}, {52, 50}}, {{50, 50}, {50, 70}}});
    EXPECT_TRUE(Search().Existe());
    SetLines({{{72, 50}, {52, 50}}, {{50, 50}, {50, 69}}});
    EXPECT_EQ(Search(), QuadrilatereErreur);
}

TEST_F(LSearch, AnExactContactComesBeforeCloseEnds)
{
    // Line 0 has a partner whose start lies a pixel off (line 1) and one that starts exactly
    // at its end (line 2), later in the table.
    SetLines({{{100, 50}, {50, 50}}, {{50, 51}, {50, 101}}, {{50, 50}, {51, 99}}});
    const TQuadrilatere q = Search();
    EXPECT_EQ(j, 2);
    EXPECT_EQ(q.A, TCoordonnee(50, 50));
    EXPECT_EQ(q.B, TCoordonnee(51, 99));
}

TEST_F(LSearch, LineOutsideTheTableHasNoPartner)
{
    SetLines({{{100, 50}, {50, 50}}, {{50, 50}, {50, 100}}});
    std::uint16_t partner = 77;
    EXPECT_EQ(ChercheBrancheSymbole(2, &partner), 0);
    EXPECT_EQ(partner, 77);
}

TEST_F(LSearch, NullQuadrilateralIsReported)
{
    EXPECT_EQ(AnalyseLignesRechercheSymbole(nullptr, &i, &j), 0);
}

}  // namespace
