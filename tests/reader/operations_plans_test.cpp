/*
 * Checks pixel-wise operations on 65536-byte planes: scaling from zero or about 128, the absolute
 * value about 128, and automatic thresholding. Uniform planes and hand-computed values serve for
 * the maps. The thresholds are run on synthetic pictures, and the binary result is compared with
 * Seuillage given the same level.
 */
#include "reader/operations_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "imaging/point_ops.h"

namespace {

using Plan = std::vector<unsigned char>;

struct Carte {
    const char* name;
    int (*map)(const unsigned char*, float, unsigned char*);
    float factor;
    int in, out;
};

TEST(OperationsPlans, PixelMapsClampThenRoundHalfAwayFromZero)
{
    // The 128 variant computes 128 + factor * (v - 128). With factor 2, 100 gives 128 - 56 = 72
    // and 200 gives 272, held at 255. With factor 0.5, 125 gives 126.5 and rounds to 127, and 131
    // gives 129.5 and rounds to 130.
    const Carte cases[] = {
        {"x2", MultipliePlanScalaire, 2.0f, 100, 200},         {"x2 held", MultipliePlanScalaire, 2.0f, 200, 255},
        {"x-1", MultipliePlanScalaire, -1.0f, 77, 0},          {"x0.5 half up", MultipliePlanScalaire, 0.5f, 3, 2},
        {"x0.5 exact", MultipliePlanScalaire, 0.5f, 4, 2},     {"128 x2", MultiplieScalaire128, 2.0f, 100, 72},
        {"128 x2 held", MultiplieScalaire128, 2.0f, 200, 255}, {"128 x-1", MultiplieScalaire128, -1.0f, 28, 228},
        {"128 x0.5", MultiplieScalaire128, 0.5f, 125, 127},    {"128 x0.5 up", MultiplieScalaire128, 0.5f, 131, 130},
        {"128 x3 low", MultiplieScalaire128, 3.0f, 20, 0},
    };
    for (const Carte& c : cases) {
        SCOPED_TRACE(c.name);
        // The destination starts at 9, which is no expected result, and both its ends are checked,
        // so a loop that stops short is caught.
        Plan s(65536, static_cast<unsigned char>(c.in)), d(65536, 9);
        EXPECT_EQ(c.map(s.data(), c.factor, d.data()), 1);
        EXPECT_EQ(d.front(), c.out);
        EXPECT_EQ(d.back(), c.out);
    }
}

TEST(OperationsPlans, AbsoluteValueAbout128KeepsTheDynamicRange)
{
    Plan s(65536), d(65536);
    // The result is |v - 128|, unscaled: 0 gives 128, 255 gives 127 and 100 gives 28. The largest
    // value, 128, fits in a byte.
    s[0] = 0;
    s[1] = 128;
    s[2] = 255;
    s[3] = 100;
    EXPECT_EQ(ValeurAbsolue128(s.data(), d.data()), 1);
    EXPECT_EQ(d[0], 128);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 127);
    EXPECT_EQ(d[3], 28);
}

TEST(OperationsPlans, InPlaceMapReadsEachPixelBeforeWritingIt)
{
    Plan p(65536, 60);
    MultipliePlanScalaire(p.data(), 1.5f, p.data());
    // 60 * 1.5 = 90; a pixel mapped twice would show 135.
    EXPECT_EQ(p[12345], 90);
}

// A dark blurred disc on a bright, unevenly lit, noisy background.
Plan DisqueSombre()
{
    Plan p(65536);
    std::srand(3);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double r = std::hypot(x - 130.0, y - 120.0);
            // A smooth step at radius 70 goes from about 60 inside to 190 outside. The slope adds
            // up to 25.5 from left to right, and the noise below up to 5 either way.
            const double level = 60.0 + 130.0 / (1.0 + std::exp((70.0 - r) / 2.5)) + 0.1 * x;
            p[y * 256 + x] = static_cast<unsigned char>(std::clamp(level + std::rand() % 11 - 5, 0.0, 255.0));
        }
    return p;
}

TEST(OperationsPlans, AutomaticThresholdSeparatesTheTwoModes)
{
    Plan s = DisqueSombre(), d(65536, 7);
    const int t = SeuillageAutomatique(s.data(), d.data());
    // The two probes fall clear of these bounds. The disc centre is 60 + 13 = 73 and the corner
    // point about 191, both within 5, so any level from 81 to 179 separates them.
    EXPECT_GT(t, 80);
    EXPECT_LT(t, 180);
    EXPECT_EQ(d[120 * 256 + 130], 0);  // the disc
    EXPECT_EQ(d[10 * 256 + 10], 255);  // the background
    Plan expected(65536);
    Seuillage(t, s.data(), expected.data());
    EXPECT_EQ(d, expected);
}

TEST(OperationsPlans, AutomaticThresholdOfAFlatPictureIsNegativeAndStillBinarises)
{
    Plan s(65536), d(65536, 7);
    std::srand(5);
    for (auto& v : s)
        v = static_cast<unsigned char>(120 + std::rand() % 21);
    const int t = SeuillageAutomatique(s.data(), d.data());
    // A negative return marks a picture without two modes, while its magnitude is still the level
    // applied. The sign is asserted first because the comparison below negates it.
    ASSERT_LT(t, 0);
    Plan expected(65536);
    Seuillage(-t, s.data(), expected.data());
    EXPECT_EQ(d, expected);
}

}  // namespace
