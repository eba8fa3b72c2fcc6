/*
 * Checks the threshold chosen from a grey-level histogram, the search for its maxima and the
 * histogram of a window of a plane. Synthetic histograms with modes at known levels, and a plane
 * with one odd pixel, make the expected numbers traceable.
 */
#include "symbol/auto_threshold.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "tests/symbol/report_expect.h"

namespace {

using AutoThreshold = SymbolReports;

// Triangular modes of half-width 20 over a floor of 1.
std::array<std::uint16_t, 256> Modes(std::initializer_list<int> centres)
{
    std::array<std::uint16_t, 256> h;
    for (int i = 0; i < 256; ++i) {
        // A lone mode peaks at 401, is 21 at a distance of 19 and back to the floor of 1 at 20.
        // Modes that overlap add up.
        int c = 1;
        for (int m : centres)
            c += std::max(0, 400 - 20 * std::abs(i - m));
        h[i] = static_cast<std::uint16_t>(c);
    }
    return h;
}

TEST_F(AutoThreshold, ThresholdBetweenModes)
{
    // Only the histogram with two modes gives a positive threshold, 113, between 60 and 200; one
    // mode or a flat histogram gives a negative value.
    EXPECT_EQ(SeuilEntreModes(Modes({40}).data()), -137);
    EXPECT_EQ(SeuilEntreModes(Modes({200}).data()), -177);
    EXPECT_EQ(SeuilEntreModes(Modes({60, 200}).data()), 113);
    std::array<std::uint16_t, 256> plat;
    plat.fill(9);
    EXPECT_EQ(SeuilEntreModes(plat.data()), -127);
}

TEST_F(AutoThreshold, MaximaOfTwoModes)
{
    auto h = Modes({60, 200});
    LisseHistogramme(h.data());
    std::array<unsigned, 256> maxima{};
    const unsigned n = MaximaHistogramme(h.data(), maxima.data());
    // The list can repeat a level: entries 1 to 21 all hold 198.
    ASSERT_EQ(n, 23u);
    EXPECT_EQ(maxima[0], 29u);
    for (unsigned k = 1; k <= 21; ++k)
        EXPECT_EQ(maxima[k], 198u);
    EXPECT_EQ(maxima[22], 216u);
}

TEST_F(AutoThreshold, WindowedHistogram)
{
    std::vector<unsigned char> plan(65536, 10);
    plan[5 * 256 + 5] = 200;
    std::array<std::uint16_t, 256> h{}, c{};
    // The window's bounds are inclusive, so it covers 10 by 10 pixels: 99 of level 10 and one of
    // 200. The second array is cumulative, reaching 99 at level 10 and 100 at the end.
    HistogrammeFenetre(h.data(), c.data(), plan.data(), TBipoint(0, 0, 9, 9));
    EXPECT_EQ(h[10], 99);
    EXPECT_EQ(h[200], 1);
    EXPECT_EQ(c[255], 100);
    EXPECT_EQ(c[10], 99);
    h.fill(7);
    // A window whose left and right are equal is refused with a report, and the histogram keeps
    // its earlier values.
    HistogrammeFenetre(h.data(), c.data(), plan.data(), TBipoint(3, 0, 3, 9));
    EXPECT_EQ(Last().texte, "Fenetre donnée non conforme.");
    EXPECT_EQ(Last().reference, 3870u);
    EXPECT_EQ(h[0], 7);
}

}  // namespace
