#include "symbol/run_analysis.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Resultat {
    int ok = 0, f = -7, statut = -7, retraitDebut = -7, retraitFin = -7;
    float moyenne = -7, sigma = -7, tolerance = -7;
    unsigned plusCourt = 777, plusLong = 777;
    std::vector<float> centres = std::vector<float>(16, -7.0f);
};

Resultat Analyse(std::vector<unsigned char> profil, float seuil, unsigned flags)
{
    Resultat r;
    r.ok = AnalyseFrequenceLigne(profil.data(), static_cast<int>(profil.size()), seuil, &r.f, &r.moyenne, &r.sigma,
                                 &r.plusCourt, &r.plusLong, &r.statut, &r.retraitDebut, &r.retraitFin, &r.tolerance,
                                 flags, r.centres.data());
    return r;
}

const std::vector<unsigned char> kCinqRuns = {0, 0, 200, 200, 0, 0, 200, 200, 0, 0};

TEST(RunAnalysis, FiveEvenRunsGiveTheirCentresAndTolerance)
{
    const auto copie = kCinqRuns;
    const Resultat r = Analyse(kCinqRuns, 80, 0);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.f, 5);
    EXPECT_EQ(r.statut, 0);
    EXPECT_FLOAT_EQ(r.moyenne, 2);
    EXPECT_FLOAT_EQ(r.sigma, 0);
    EXPECT_FLOAT_EQ(r.tolerance, 1);
    EXPECT_EQ(r.plusCourt, 2u);
    EXPECT_EQ(r.plusLong, 2u);
    const float attendus[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(r.centres[i], attendus[i]);
    EXPECT_EQ(kCinqRuns, copie);
}

TEST(RunAnalysis, BorderRunsDroppedByColourAndParity)
{
    struct Cas {
        unsigned flags;
        int f, statut, retraitDebut, retraitFin;
        float premierCentre;
    };
    const Cas cas[] = {
        // anchored at the start, light expected: the dark first run stays
        {kRunsBordsConnus | kRunsRetraitBord, 5, 0, 0, 0, 0.1f},
        // dark expected: the first run goes and the centres move up
        {kRunsBordsConnus | kRunsRetraitBord | kRunsBordsSombres, 4, 0, 1, 0, 0.3f},
        // anchored at the end, dark expected: the last run goes
        {kRunsBordsConnus | kRunsRetraitBord | kRunsBordsSombres | kRunsAncreEnFin, 4, 0, 0, 1, 0.1f},
        // odd count known, dark expected at the start: both ends go
        {kRunsBordsConnus | kRunsRetraitBord | kRunsBordsSombres | kRunsPariteConnue, 3, 0, 1, 1, 0.3f},
        // without the border knowledge the colour rules do nothing
        {kRunsRetraitBord | kRunsBordsSombres, 5, 0, 0, 0, 0.1f},
        // even count required, no end dropped: five runs lose the last
        {kRunsPariteConnue | kRunsComptePair, 4, kRunsCorrectionParite, 0, 0, 0.1f},
        // odd count required and met
        {kRunsPariteConnue, 5, 0, 0, 0, 0.1f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.flags);
        const Resultat r = Analyse(kCinqRuns, 80, c.flags);
        ASSERT_EQ(r.ok, 1);
        EXPECT_EQ(r.f, c.f);
        EXPECT_EQ(r.statut, c.statut);
        EXPECT_EQ(r.retraitDebut, c.retraitDebut);
        EXPECT_EQ(r.retraitFin, c.retraitFin);
        EXPECT_FLOAT_EQ(r.centres[0], c.premierCentre);
    }
}

TEST(RunAnalysis, EndRunsOutsideTheToleranceAreDropped)
{
    // inner runs of 4, a light sliver of 1 at the start and a run of 7 at the end
    const Resultat r =
        Analyse({255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255}, 128, 0);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.f, 3);
    EXPECT_EQ(r.retraitDebut, 1);
    EXPECT_EQ(r.retraitFin, 1);
    EXPECT_EQ(r.plusLong, 4u);
}

TEST(RunAnalysis, FewerThanFourRunsWriteNothingButTheStatus)
{
    const Resultat r = Analyse({0, 0, 200, 200, 0, 0}, 80, 0);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.statut, kRunsMoinsDeQuatre);
    EXPECT_EQ(r.f, -7);
    EXPECT_EQ(r.moyenne, -7);
    EXPECT_EQ(r.plusLong, 777u);
    EXPECT_EQ(r.centres[0], -7);
}

TEST(RunAnalysis, BadArgumentsAreRefused)
{
    std::vector<unsigned char> p = kCinqRuns;
    int f, statut, rd, rf;
    float m, s, t;
    unsigned c, l;
    EXPECT_EQ(AnalyseFrequenceLigne(p.data(), 0, 80, &f, &m, &s, &c, &l, &statut, &rd, &rf, &t, 0, nullptr), 0);
    EXPECT_EQ(AnalyseFrequenceLigne(p.data(), 1, 80, &f, &m, &s, &c, &l, &statut, &rd, &rf, &t, 0, nullptr), 0);
    EXPECT_EQ(AnalyseFrequenceLigne(p.data(), 10, -1, &f, &m, &s, &c, &l, &statut, &rd, &rf, &t, 0, nullptr), 0);
    EXPECT_EQ(AnalyseFrequenceLigne(p.data(), 10, 80, nullptr, &m, &s, &c, &l, &statut, &rd, &rf, &t, 0, nullptr), 0);
    EXPECT_EQ(AnalyseFrequenceLigne(nullptr, 10, 80, &f, &m, &s, &c, &l, &statut, &rd, &rf, &t, 0, nullptr), 0);
    EXPECT_EQ(SeuilleLigne(nullptr, 3, 10), 0);
    // The in-place form binarises the caller's profile.
    EXPECT_EQ(AnalyseDestFrequenceLigne(p.data(), 10, 80, &f, &m, &s, &c, &l, &rd, &rf, &t, &statut, 0, nullptr), 1);
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[0], 0);
}

TEST(RunAnalysis, CriterionOfACut)
{
    float critere = -1;
    ASSERT_EQ(CritereValiditeFrequenceDUneLigne(5, 2, 0, 2, 2, &critere), 1);
    EXPECT_FLOAT_EQ(critere, 0);
    ASSERT_EQ(CritereValiditeFrequenceDUneLigne(5, 6, 0.5f, 5, 7, &critere), 1);
    EXPECT_FLOAT_EQ(critere, 0.05f);
    // t = max(0 + 1.2, 1): hi = round(7.2) = 7, a run of 8 is rejected
    ASSERT_EQ(CritereValiditeFrequenceDUneLigne(5, 6, 0, 6, 8, &critere), 1);
    EXPECT_FLOAT_EQ(critere, 1);
    EXPECT_EQ(CritereValiditeFrequenceDUneLigne(0, 6, 0, 6, 6, &critere), 0);
    EXPECT_EQ(CritereValiditeFrequenceDUneLigne(5, 6, 0, 6, 6, nullptr), 0);
}

TEST(RunAnalysis, ShiftTableBothWays)
{
    float t[] = {1, 2, 3, 4};
    EXPECT_EQ(ShiftTable(t, 4, -1), 3);
    EXPECT_EQ(std::vector<float>(t, t + 3), (std::vector<float>{2, 3, 4}));
    float u[] = {1, 2, 3, 4};
    EXPECT_EQ(ShiftTable(u, 4, 2), 0);
    EXPECT_EQ(std::vector<float>(u, u + 4), (std::vector<float>{1, 2, 1, 2}));
}

}  // namespace
