/*
 * Tests the analysis of one cut, a line of grey samples, into alternating dark and light runs.
 * AnalFreqCoupe thresholds the profile, bridges runs that are too short, splits those that are too
 * long, and gives the kept runs with a criterion: lower is better and 1 means rejected. The steps
 * are tested alone first, then together. Bridging and splitting both measure runs against an
 * expected length, the number of samples over the expected number of runs.
 */
#include "symbol/single_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/symbol/report_expect.h"

namespace {

using Octets = std::vector<unsigned char>;

// The list starts with the number of level changes, and from the third byte on it holds the last
// index of each run. Here the runs end at 0, 3, 5 and 6; the 128 at index 3 equals the threshold
// and so stays in the light run.
TEST(SingleCut, ChangeListOfAProfile)
{
    const Octets profil = {10, 200, 200, 128, 10, 10, 200};
    EXPECT_EQ(SeuilleCoupe(profil.data(), 128, 7), (Octets{3, 0, 0, 3, 5, 6}));
    // A sample on the threshold never changes the level.
    const Octets plat = {128, 128, 128};
    EXPECT_EQ(SeuilleCoupe(plat.data(), 128, 3), (Octets{0, 0, 2}));
    EXPECT_EQ(SeuilleCoupe(plat.data(), 128, 0), (Octets{0, 255, 0}));
    // Two leading bytes plus one per run: seven samples can form at most seven runs, so 9 bytes
    // hold the longest list.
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

using SingleCutRuns = SymbolReports;

// In the first case the 2 merges with its neighbours into 5 + 2 + 5 = 12; the 3 would then make 8
// + 3 + 12 = 23, over the limit, and stays. Runs that cannot be bridged are kept without a report.
TEST_F(SingleCutRuns, BridgingRules)
{
    // Ten samples expected per run (50 over 5): runs under 3.3 are bridged while the merge stays under 20.
    const struct {
        const char* nom;
        Octets lues, gardees;
    } cas[] = {
        // Bridging the 2 first makes a run of 12, too long for the 3 to bridge it; the 3 first would make one of 16.
        {"shortest first", {8, 3, 5, 2, 5, 10, 17}, {8, 3, 12, 10, 17}},
        {"merged run of 21 kept apart", {10, 1, 10, 12, 17}, {10, 1, 10, 12, 17}},
        {"merged run of 19", {9, 1, 9, 14, 17}, {19, 14, 17}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Octets runs = c.lues;
        ASSERT_EQ(pontage_long(runs, 5), 1);
        EXPECT_EQ(runs, c.gardees);
    }
    EXPECT_EQ(Count(), 0u);
}

// A run is cut into 2 * D + 1 pieces with D rounded. The odd number keeps the colours alternating,
// since the first and last pieces have the colour of the whole run. Leftover samples go to the
// first pieces: 60 over 7 gives four 9s and three 8s.
TEST_F(SingleCutRuns, SplittingRules)
{
    const struct {
        const char* nom;
        Octets lues;
        int n;
        Octets gardees;
    } cas[] = {
        // Ten samples expected per run (90 over 9): D = (60 / 10 - 1) / 2 = 2.5 gives 7 runs, 1.5 gives 5.
        {"D of 2.5 rounded up", {10, 60, 10, 10}, 9, {10, 9, 9, 9, 9, 8, 8, 8, 10, 10}},
        {"D of 1.5 rounded up", {10, 40, 10, 10, 20}, 9, {10, 8, 8, 8, 8, 8, 10, 10, 20}},
        // One sample per run: a run of 4 gives 3 runs, not 5 with an empty one.
        {"as many runs expected as samples", {1, 4, 1, 1, 2}, 9, {1, 2, 1, 1, 1, 1, 2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Octets runs = c.lues;
        ASSERT_EQ(hachage_long(runs, c.n), 1);
        EXPECT_EQ(runs, c.gardees);
    }
    EXPECT_EQ(Count(), 0u);
}

TEST_F(SingleCutRuns, RefusedRunListsAreLeftAsTheyStand)
{
    const struct {
        const char* nom;
        Octets runs;
        int n;
    } cas[] = {
        {"even count expected", {10, 10, 10, 10, 10}, 4},
        {"one run expected", {10, 10, 10, 10, 10}, 1},
        {"two runs", {25, 25}, 5},
        {"more runs expected than samples", {10, 10, 10, 10, 10}, 51},
        {"count past 16 bits", {100, 100, 55}, 5000001},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both routines share the same preconditions, so one table serves for the two.
        for (int (*routine)(std::vector<unsigned char>&, int) : {pontage_long, hachage_long}) {
            symbol_report::OublieSignalements();
            // A fresh copy for each routine, since they edit the list in place.
            Octets runs = c.runs;
            EXPECT_EQ(routine(runs, c.n), 0);
            EXPECT_EQ(runs, c.runs);
            EXPECT_EQ(Count(), 1u);
            EXPECT_EQ(Last().module, "ANLFREQ");
            EXPECT_EQ(Last().texte, "Liste de plages non conforme.");
        }
    }
}

TEST(SingleCut, FrequencyCriterion)
{
    EXPECT_EQ(Critere_frequence(4, 1, 1, 1, 0, 0), 1.0f);
    EXPECT_EQ(Critere_frequence(5, 1, 0.00001f, 1, 0, 0), 1.0f);
    // The exponentials sum to about 2.65, and 2 / pi * atan brings that to about 0.77. The
    // arctangent keeps the criterion of an accepted cut below 1, so 1 stays free for rejection.
    const double attendu =
        2 / M_PI * std::atan(std::exp(-(2.0 / 5 - 0.25)) + std::exp(0.5 / 2.0 - 0.2) + std::exp(1.0 / 5 - 0.5));
    EXPECT_NEAR(Critere_frequence(5, 2, 2, 0.5f, 1, 0), attendu, 1e-6);
}

// A profile of the given run lengths, dark (40) and light (200) alternating from the first
// level, to be cut at 120.
Octets ProfilDePlages(const Octets& plages, int premier)
{
    Octets profil;
    int niveau = premier;
    for (unsigned char longueur : plages) {
        // 40 and 200 lie on either side of the threshold of 120, so the run lengths come back
        // unchanged: {1, 2} from level 0 gives 40, 200, 200.
        profil.insert(profil.end(), longueur, niveau ? 200 : 40);
        niveau = 1 - niveau;
    }
    return profil;
}

using SingleCutAnalysis = SymbolReports;

TEST_F(SingleCutAnalysis, RunsKeptAndCriterionOfACut)
{
    struct Arguments {
        // Runs kept, those near the expected length, then the mean and standard deviation of the
        // lengths. For 10, 9, 10, 11, 10 the variance is (1 + 1) / 5 = 0.4.
        int f, b;
        float c, d;
        // Runs removed by bridging, then runs added by splitting: going from 7 to 5 gives 2 and 0,
        // going from 3 to 5 gives 0 and 2.
        int e, g;
    };
    struct Cas {
        const char* nom;
        Octets lues;
        int premier, n;
        Octets gardees;
        Arguments critere;  // f of 0: rejected (criterion 1)
    };
    const Cas cas[] = {
        {"regular cut", {10, 10, 10, 10, 10}, 0, 5, {10, 10, 10, 10, 10}, {5, 5, 10, 0, 0, 0}},
        {"sliver bridged", {10, 4, 1, 4, 10, 11, 10}, 0, 5, {10, 9, 10, 11, 10}, {5, 5, 10, std::sqrt(0.4f), 2, 0}},
        {"long run split", {10, 30, 10}, 1, 5, {10, 10, 10, 10, 10}, {5, 5, 10, 0, 0, 2}},
        // Two runs a half off the expected 10: neither bridged nor split, not counted as near it.
        {"runs off their length", {10, 10, 15, 10, 5}, 0, 5, {10, 10, 15, 10, 5}, {5, 3, 10, std::sqrt(10.f), 0, 0}},
        {"even number of runs", {12, 12, 12, 14}, 0, 5, {12, 12, 12, 14}, {0, 0, 0, 0, 0, 0}},
        {"bridged down to two runs", {5, 1, 5, 19}, 0, 3, {11, 19}, {0, 0, 0, 0, 0, 0}},
        {"blank cut", {30}, 1, 5, {30}, {0, 0, 0, 0, 0, 0}},
        // As many runs expected as samples: the run of 4 splits into 3, none of them empty.
        {"one sample per run", {1, 4, 1, 1, 2}, 0, 9, {1, 2, 1, 1, 1, 1, 2}, {7, 5, 9.f / 7, std::sqrt(10.f) / 7, 0, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Octets profil = ProfilDePlages(c.lues, c.premier);
        TAnalyseCoupe analyse;
        // The result 1 means the cut was analysed, not accepted: blank cuts and even numbers of
        // runs also return 1, with a criterion of 1.
        ASSERT_EQ(AnalFreqCoupe(profil.data(), static_cast<int>(profil.size()), 120, c.n, &analyse), 1);
        EXPECT_EQ(analyse.plages, c.gardees);
        // Mending keeps the level of the first sample, because merges and splits leave the first
        // run's colour as it was.
        EXPECT_EQ(analyse.niveau, c.premier);
        const Arguments& a = c.critere;
        EXPECT_NEAR(analyse.critere, a.f ? Critere_frequence(a.f, a.b, a.c, a.d, a.e, a.g) : 1.0f, 1e-5);
        EXPECT_EQ(Count(), 0u);
    }
}

// The split cut ends with the same five runs of 10 as the regular one, so only the count of added
// runs can rank it lower.
TEST_F(SingleCutAnalysis, ARegularCutRanksBeforeOneThatNeededMending)
{
    auto critere = [](const Octets& plages) {
        const Octets profil = ProfilDePlages(plages, 0);
        TAnalyseCoupe analyse;
        EXPECT_EQ(AnalFreqCoupe(profil.data(), static_cast<int>(profil.size()), 120, 5, &analyse), 1);
        return analyse.critere;
    };
    const float regulier = critere({10, 10, 10, 10, 10});
    EXPECT_LT(regulier, critere({10, 30, 10}));
    EXPECT_LT(regulier, critere({10, 4, 1, 4, 10, 11, 10}));
    EXPECT_LT(regulier, 1.0f);
}

TEST_F(SingleCutAnalysis, RefusedArguments)
{
    const Octets profil = ProfilDePlages({10, 10, 10, 10, 10}, 0);
    // 256 samples, one more than the accepted length; the cases with L = 255 use the same profile
    // to pass the length check and reach the run count checks.
    const Octets long_ = ProfilDePlages({100, 100, 56}, 0);
    struct Cas {
        const char* nom;
        const unsigned char* profil;
        int L, n;
        // False passes a null result pointer.
        bool resultat;
        const char* texte;
    };
    const Cas cas[] = {
        {"no profile", nullptr, 50, 5, true, "Coupe non allouée."},
        {"no result", profil.data(), 50, 5, false, "Coupe non allouée."},
        {"empty cut", profil.data(), 0, 5, true, "Longueur de coupe hors champ."},
        {"256 samples", long_.data(), 256, 5, true, "Longueur de coupe hors champ."},
        {"even count expected", profil.data(), 50, 4, true, "Liste de plages non conforme."},
        {"one run expected", profil.data(), 50, 1, true, "Liste de plages non conforme."},
        {"more runs expected than samples", profil.data(), 50, 51, true, "Liste de plages non conforme."},
        {"2001 runs on 255 samples", long_.data(), 255, 2001, true, "Liste de plages non conforme."},
        {"count past 16 bits", long_.data(), 255, 5000001, true, "Liste de plages non conforme."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        symbol_report::OublieSignalements();
        // Recognisable values, so that the checks below show whether a refused call wrote to the
        // result.
        TAnalyseCoupe analyse{{7}, 1, 0.5f};
        EXPECT_EQ(AnalFreqCoupe(c.profil, c.L, 120, c.n, c.resultat ? &analyse : nullptr), 0);
        EXPECT_EQ(Count(), 1u);
        EXPECT_EQ(Last().module, "ANLFREQ");
        EXPECT_EQ(Last().texte, c.texte);
        EXPECT_EQ(analyse.plages, Octets{7});
        EXPECT_EQ(analyse.critere, 0.5f);
    }
}

}  // namespace
