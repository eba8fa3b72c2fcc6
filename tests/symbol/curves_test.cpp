/*
 * Checks the curve helpers on short arrays whose results can be worked out by hand, then two
 * routines that read a buffer as a matrix or as a 256 by 256 plane. Count and Last, from the
 * shared fixture, read the reports raised by refused calls, so a test can check both the fallback
 * value and its cause. Reports add up within a test, which is why the checks for a count of 0
 * stand before the refused calls.
 */
#include <cmath>
#include <vector>

#include "symbol/curves.h"
#include "tests/symbol/report_expect.h"

namespace {

using CurvesTest = SymbolReports;

TEST_F(CurvesTest, StatisticsOfACurve)
{
    const unsigned char c[] = {10, 20, 30};
    STATISTIQUES s = Statistiques_courbe(c, 3);
    EXPECT_EQ(s.min, 10);
    EXPECT_EQ(s.max, 30);
    EXPECT_EQ(s.som, 60);
    EXPECT_FLOAT_EQ(s.med, 20);
    EXPECT_FLOAT_EQ(s.moy, 20);
    // The squared deviations 100, 0 and 100 are divided by the 3 samples, not by 2: the root of
    // 66.67 is 8.165.
    EXPECT_NEAR(s.ecart_type, 8.165, 1e-3);
    const std::uint16_t larges[] = {1000, 3000};
    EXPECT_EQ(Statistiques_courbe(larges, 2).som, 4000);
    EXPECT_EQ(Count(), 0u);

    s = Statistiques_courbe(static_cast<const unsigned char*>(nullptr), 3);
    EXPECT_EQ(s.max, 0);
    EXPECT_EQ(s.som, 0);
    EXPECT_EQ(Last().reference, 2811u);
    s = Statistiques_courbe(c, 0);
    EXPECT_EQ(s.min, 0);
    EXPECT_EQ(Count(), 2u);
}

TEST_F(CurvesTest, ExtremesOfACurve)
{
    const unsigned char c[] = {7, 3, 9, 4};
    EXPECT_EQ(Minimum_courbe(c, 4), 3);
    EXPECT_EQ(Maximum_courbe(c, 4), 9);
    EXPECT_EQ(Maximum_courbe(c, 0), 7);
    // The middle values of 3, 4, 7, 9 are 4 and 7; their mean, 5.5, is expected as 6.
    EXPECT_FLOAT_EQ(Mediane_courbe(c, 4), 6);
    EXPECT_EQ(Somme_courbe(c, 4), 23);
    EXPECT_EQ(Maximum_courbe(nullptr, 4), 1);
    EXPECT_EQ(Last().reference, 2858u);
    EXPECT_FLOAT_EQ(Mediane_courbe(nullptr, 4), 1.0f);
    EXPECT_EQ(Last().reference, 2881u);
}

TEST_F(CurvesTest, FlatCurves)
{
    const unsigned char un[] = {4};
    EXPECT_EQ(Courbe_plate(un, 1), 1);
    const unsigned char deux[] = {4, 5};
    EXPECT_EQ(Courbe_plate(deux, 2), 0);
    std::vector<unsigned char> longue(65537, 1);
    EXPECT_EQ(Courbe_plate(longue.data(), 65537), 0);
    EXPECT_EQ(Last().reference, 2438u);
    // 65536 samples is the longest accepted curve. One more gives 0, the same answer as a curve
    // that is not flat, so only the report tells them apart.
    EXPECT_EQ(Courbe_plate(longue.data(), 65536), 1);
}

TEST_F(CurvesTest, WidestPlateau)
{
    struct Cas {
        std::vector<unsigned char> courbe;
        int max, min;
    };
    // The widest run wins, the first one on a tie, and its middle is rounded up: in the last case
    // the 8s at 5 and 6 beat the one at 1, and 5.5 gives 6.
    const Cas cas[] = {
        {{0, 9, 9, 9, 0, 9, 0}, 2, 0}, {{9, 0, 9}, 0, 1}, {{5, 5, 5, 5}, 2, 2}, {{3, 1, 1, 4}, 3, 2},
        {{1, 8, 1, 1, 1, 8, 8}, 6, 3},
    };
    for (const auto& k : cas) {
        const auto n = static_cast<unsigned>(k.courbe.size());
        EXPECT_EQ(Loc_maximum_courbe(k.courbe.data(), n), k.max);
        EXPECT_EQ(Loc_minimum_courbe(k.courbe.data(), n), k.min);
    }
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(Loc_maximum_courbe(nullptr, 3), 0);
    EXPECT_EQ(Last().reference, 2633u);
    EXPECT_EQ(Loc_minimum_courbe(cas[0].courbe.data(), 0), 0);
    EXPECT_EQ(Last().reference, 397u);
}

TEST_F(CurvesTest, Transposition)
{
    const unsigned char src[] = {1, 2, 3, 4, 5, 6};
    unsigned char dst[6] = {};
    ASSERT_EQ(Transposition_MAT(src, dst, 3, 2), 1);
    const unsigned char attendu[] = {1, 4, 2, 5, 3, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], attendu[i]);
    unsigned char intact[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Transposition_MAT(src, intact, 257, 2), 0);
    EXPECT_EQ(intact[0], 9);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(CurvesTest, AbsoluteGradient)
{
    std::vector<unsigned char> plan(65536, 0);
    plan[5 * 256 + 7] = 100;
    plan[5 * 256 + 8] = 40;
    plan[4 * 256 + 7] = 130;
    // Right and upper neighbours count: |100 - 40| + |100 - 130| = 90. The image version stores
    // half, 45, so that the largest sum, 510, fits a byte.
    EXPECT_EQ(AbsGradiant2x2(5, 7, plan.data()), 90u);
    plan[255] = 200;
    EXPECT_EQ(AbsGradiant2x2(0, 255, plan.data()), 0u);
    std::vector<unsigned char> grad(65536, 1);
    ASSERT_EQ(ImageAbsGrad2x2(plan.data(), grad.data()), 1);
    EXPECT_EQ(grad[5 * 256 + 7], 45);
    EXPECT_EQ(grad[255], 0);
    EXPECT_EQ(grad[254], 100);
    EXPECT_EQ(ImageAbsGrad2x2(nullptr, grad.data()), 0);
    EXPECT_EQ(Last().reference, 1284u);
}

}  // namespace
