#include <gtest/gtest.h>

#include <vector>

#include "location_pipeline.h"
#include "location_support.h"
#include "symbol/edges.h"

namespace {

using Plane = std::vector<unsigned char>;

Plane Uniform(unsigned char v) { return Plane(65536, v); }
unsigned char At(const Plane& p, int x, int y) { return p[y * 256 + x]; }

TEST(DirectionClasses, StoredValuesSpanAFullTurn)
{
    location_test::PreparePlanes();
    Plane source = Uniform(100), module(65536), direction(65536);
    source[10 * 256 + 11] = 101;  // at (10, 10): gx = 1, gy = 0
    source[9 * 256 + 20] = 101;   // at (20, 10): gx = 0, gy = 1
    ASSERT_EQ(CalculeGradPolaire_2comp(source.data(), module.data(), direction.data(), 8), 1);
    EXPECT_EQ(At(direction, 20, 10), 2 << 5);
    EXPECT_EQ(At(module, 20, 10), 1);
    ASSERT_EQ(CalculeGradPolaire_2comp(source.data(), module.data(), direction.data(), 256), 1);
    EXPECT_EQ(At(direction, 20, 10), 64);
    EXPECT_EQ(partition, 256);
    ASSERT_EQ(CalculeDirectionGrad_2comp(source.data(), direction.data(), 256), 1);
    EXPECT_EQ(At(direction, 20, 10), 64);
    EXPECT_EQ(At(direction, 10, 10), 0);    // gx = 1, gy = 0
    EXPECT_EQ(At(direction, 11, 10), 160);  // gx = -1, gy = -1: 225 degrees
}

TEST(DirectionClasses, PolarGradientWithEightClassesLeavesTheTangentTableAlone)
{
    ASSERT_EQ(InitialiseObjetsContours(64), 1);
    Plane source = Uniform(0), module(65536), direction(65536);
    ASSERT_EQ(CalculeGradPolaire_2comp(source.data(), module.data(), direction.data(), 8), 1);
    EXPECT_EQ(partition, 64);
}

}  // namespace
