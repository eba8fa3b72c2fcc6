#include <gtest/gtest.h>

#include "location_support.h"
#include "symbol/line_repair.h"
#include "symbol/line_table.h"

namespace {

using location_test::SetLines;

class LineRepair : public ::testing::Test {
protected:
    void SetUp() override { location_test::SetCoreSettings(); }
    TCoordonnee A(int i) const { return TCoordonnee(algnTableLignes[i].A); }
    TCoordonnee B(int i) const { return TCoordonnee(algnTableLignes[i].B); }
    location_test::LineTable table;
};

TEST_F(LineRepair, ParallelLinesOnePixelApartAreJoinedThenUnified)
{
    SetLines({{{10, 10}, {30, 10}}, {{31, 10}, {50, 10}}});
    ASSERT_EQ(RestaurationJointiveLignesZEBRI(), 1);
    EXPECT_EQ(B(0), TCoordonnee(31, 10));
    EXPECT_EQ(A(1), TCoordonnee(31, 10));
    EXPECT_EQ(algnTableLignes[0].lg, 0);
    EXPECT_EQ(algnTableLignes[1].lg, 0);
    ASSERT_EQ(AppelRestaurationUnificatriceLignesZEBRI(), 1);
    EXPECT_EQ(A(0), TCoordonnee(10, 10));
    EXPECT_EQ(B(0), TCoordonnee(50, 10));
    EXPECT_EQ(algnTableLignes[0].lg, 40);
    EXPECT_EQ(A(1), B(1));
    EXPECT_EQ(algnTableLignes[1].lg, 0);
}

TEST_F(LineRepair, RightAngleJoinNeedsTheDistance)
{
    SetLines({{{10, 10}, {30, 10}}, {{31, 11}, {31, 40}}});
    RestaurationJointiveLignesZEBRI();
    EXPECT_EQ(B(0), TCoordonnee(30, 10));
    uSeuilRaccordementCarre = 2;
    RestaurationJointiveLignesZEBRI();
    EXPECT_EQ(B(0), TCoordonnee(31, 11));
    EXPECT_EQ(A(1), TCoordonnee(31, 11));
}

TEST_F(LineRepair, FortyFiveDegreesIsNeitherParallelNorRightAngle)
{
    uSeuilRaccordementCarre = 3;
    SetLines({{{10, 10}, {30, 10}}, {{31, 11}, {50, 30}}});
    RestaurationJointiveLignesZEBRI();
    EXPECT_EQ(B(0), TCoordonnee(30, 10));
    EXPECT_EQ(A(1), TCoordonnee(31, 11));
}

TEST_F(LineRepair, JoiningDistanceOfSixteenIsNotWrappedToZero)
{
    uSeuilRaccordementCarre = 16;
    SetLines({{{10, 100}, {100, 100}}, {{110, 100}, {200, 100}}});
    RestaurationJointiveLignesZEBRI();
    EXPECT_EQ(B(0), TCoordonnee(105, 100));
    EXPECT_EQ(A(1), TCoordonnee(105, 100));
    // Beyond the distance nothing moves.
    SetLines({{{10, 100}, {100, 100}}, {{117, 100}, {200, 100}}});
    RestaurationJointiveLignesZEBRI();
    EXPECT_EQ(B(0), TCoordonnee(100, 100));
}

TEST_F(LineRepair, UnificationMergesSharedEndsAndNeverTurnsBack)
{
    SetLines({{{10, 10}, {30, 10}}, {{30, 10}, {60, 10}}, {{60, 10}, {40, 10}}});
    int merges = 0;
    ASSERT_EQ(RestaurationUnificatriceLignesZEBRI(&merges), 1);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(A(1), TCoordonnee(10, 10));
    EXPECT_EQ(B(1), TCoordonnee(60, 10));
    EXPECT_EQ(A(0), TCoordonnee(30, 10));
    EXPECT_EQ(A(2), TCoordonnee(60, 10));
    EXPECT_EQ(B(2), TCoordonnee(40, 10));
}

TEST_F(LineRepair, LengthsAreRestoredAndShrunkLinesSortLast)
{
    SetLines({{{10, 10}, {30, 10}}, {{30, 10}, {60, 10}}, {{0, 0}, {0, 25}}});
    ASSERT_EQ(AppelRestaurationUnificatriceLignesZEBRI(), 1);
    EXPECT_EQ(algnTableLignes[0].lg, 50);
    EXPECT_EQ(algnTableLignes[1].lg, 25);
    EXPECT_EQ(algnTableLignes[2].lg, 0);
}

}  // namespace
