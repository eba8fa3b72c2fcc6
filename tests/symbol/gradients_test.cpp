#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "temp_folder.h"

#include "location_pipeline.h"
#include "location_support.h"
#include "symbol/edges.h"

namespace {

using Plane = std::vector<unsigned char>;

Plane Uniform(unsigned char v)
{
    return Plane(65536, v);
}
unsigned char At(const Plane& p, int x, int y)
{
    return p[y * 256 + x];
}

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

TEST(HardCopy, ZeroCrossingStepWritesItsLaplacianWhenAsked)
{
    location_test::PreparePlanes();
    test_support::TempFolder folder;
    Plane source(65536), lap(65536), zc(65536);
    for (int i = 0; i < 65536; ++i)
        source[i] = (i % 256) < 100 ? 100 : 160;
    ASSERT_EQ(CalculeLaplacien(8, source.data(), lap.data()), 1);
    ASSERT_EQ(RemplaceBord(lap.data()), 1);
    std::strcpy(szHardCopyFile, "copie.img");
    fHardCopy = 1;
    const int done = CalculeZCLaplacien(source.data(), zc.data(), 8, 10);
    fHardCopy = 0;
    std::strcpy(szHardCopyFile, "hardcopy.img");
    ASSERT_EQ(done, 1);
    EXPECT_EQ(test_support::read_bytes(folder.file("copie.img")), std::string(lap.begin(), lap.end()));
    ASSERT_EQ(CalculeZCLaplacien(source.data(), zc.data(), 8, 10), 1);
    EXPECT_FALSE(test_support::file_exists(folder.file("hardcopy.img")));
}

TEST(Laplacian, FourNeighbourKernelComesFromTheImagingLibrary)
{
    Plane source = Uniform(70), lap(65536, 3);
    EXPECT_EQ(CalculeLaplacien(4, source.data(), lap.data()), 1);
    EXPECT_NE(lap[128 * 256 + 128], 3);
}

}  // namespace
