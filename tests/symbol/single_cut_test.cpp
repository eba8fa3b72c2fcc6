#include "symbol/single_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Octets = std::vector<unsigned char>;

TEST(SingleCut, ChangeListOfAProfile)
{
    const Octets profil = {10, 200, 200, 128, 10, 10, 200};
    EXPECT_EQ(SeuilleCoupe(profil.data(), 128, 7), (Octets{3, 0, 0, 3, 5, 6}));
    // A sample on the threshold never changes the level.
    const Octets plat = {128, 128, 128};
    EXPECT_EQ(SeuilleCoupe(plat.data(), 128, 3), (Octets{0, 0, 2}));
    EXPECT_EQ(SeuilleCoupe(plat.data(), 128, 0), (Octets{0, 255, 0}));
    Octets liste(9, 99);
    ASSERT_EQ(AlSeuilleCoupe(profil.data(), 128, 7, liste.data()), 1);
    EXPECT_EQ(Octets(liste.begin(), liste.begin() + 6), (Octets{3, 0, 0, 3, 5, 6}));
}

TEST(SingleCut, BridgingAndSplittingRuns)
{
    // Five runs expected over 50 samples: a run of 1 between two of 4 is bridged.
    Octets runs = {10, 4, 1, 4, 10, 11, 10};
    ASSERT_EQ(pontage_long(runs, 5), 1);
    EXPECT_EQ(runs, (Octets{10, 9, 10, 11, 10}));
    // A run of 30 where 10 is expected splits into three.
    Octets longs = {10, 30, 10};
    ASSERT_EQ(hachage_long(longs, 5), 1);
    EXPECT_EQ(longs, (Octets{10, 10, 10, 10, 10}));
    Octets pair = {10, 10};
    EXPECT_EQ(pontage_long(pair, 4), 0);
}

TEST(SingleCut, FrequencyCriterion)
{
    EXPECT_EQ(Critere_frequence(4, 1, 1, 1, 0, 0), 1.0f);
    EXPECT_EQ(Critere_frequence(5, 1, 0.00001f, 1, 0, 0), 1.0f);
    const double attendu =
        2 / M_PI * std::atan(std::exp(-(2.0 / 5 - 0.25)) + std::exp(0.5 / 2.0 - 0.2) + std::exp(1.0 / 5 - 0.5));
    EXPECT_NEAR(Critere_frequence(5, 2, 2, 0.5f, 1, 0), attendu, 1e-6);
}

}  // namespace
