#include <gtest/gtest.h>

#include <vector>

#include "symbol/perspective_grid.h"
#include "symbol/sampler.h"
#include "tests/symbol/report_expect.h"

namespace {

using SamplerGrid = SymbolReports;

TEST_F(SamplerGrid, CellsAreAddressedWithTheirBorderRing)
{
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(3));
    cellules[7].ndg = 5;
    RaZech(cellules.data(), 3);
    EXPECT_EQ(wf, 3);
    EXPECT_EQ(cellules[7].ndg, 0);
    EXPECT_EQ(ech(cellules.data(), -1, -1), &cellules[0]);
    EXPECT_EQ(ech(cellules.data(), 3, 3), &cellules[24]);
    EXPECT_EQ(ech(cellules.data(), 0, 1), &cellules[1 * 5 + 2]);
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(ech(cellules.data(), 4, 0), nullptr);
    EXPECT_EQ(Last().reference, 326u);
    EXPECT_EQ(Last().module, "ANALLEC");
    // A null sampler only sets the dimension.
    EXPECT_EQ(ech(nullptr, 7, 0), nullptr);
    EXPECT_EQ(wf, 7);
    EXPECT_EQ(Count(), 1u);
    RaZech(nullptr, 3);
    EXPECT_EQ(Last().texte, "What's the bloody point ! blocage imminent.");
}

TEST_F(SamplerGrid, RegularGridOfASquare)
{
    const TQuadrilatere q({0, 0}, {100, 0}, {100, 100}, {0, 100});
    TDroite AB, BC, CD, DA;
    ASSERT_EQ(DroitesPorteuses(q, &AB, &BC, &CD, &DA), 1);
    TVecteur Pf_AB, Pf_AD;
    int ab = -1, ad = -1;
    ASSERT_EQ(TDroite::CalculeFuiteFaisceau(AB, CD, &Pf_AB, &ab), 1);
    ASSERT_EQ(TDroite::CalculeFuiteFaisceau(BC, DA, &Pf_AD, &ad), 1);
    EXPECT_EQ(ab, 0);
    EXPECT_EQ(ad, 0);
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(10));
    RaZech(cellules.data(), 10);
    ASSERT_EQ(Degrillage_symbole(TVecteur(q.A), TVecteur(q.B), TVecteur(q.D), AB, DA, Pf_AB, Pf_AD, 10,
                                 static_cast<char>(ab), static_cast<char>(ad), cellules.data()),
              1);
    const TVecteur c00 = ech(cellules.data(), 0, 0)->position;
    const TVecteur c90 = ech(cellules.data(), 9, 0)->position;
    const TVecteur c09 = ech(cellules.data(), 0, 9)->position;
    EXPECT_NEAR(c00.x, 5, 1e-4);
    EXPECT_NEAR(c00.y, 5, 1e-4);
    EXPECT_NEAR(c90.x, 95, 1e-4);
    EXPECT_NEAR(c90.y, 5, 1e-4);
    EXPECT_NEAR(c09.x, 5, 1e-4);
    EXPECT_NEAR(c09.y, 95, 1e-4);
    EXPECT_FLOAT_EQ(DeterminePeriodeSpatialeMin(TVecteur(q.A), TVecteur(q.B), TVecteur(q.C), TVecteur(q.D), 10), 10);
    EXPECT_EQ(DeterminePeriodeSpatialeMin(TVecteur(q.A), TVecteur(q.B), TVecteur(q.C), TVecteur(q.D), 0), 0);
}

TEST_F(SamplerGrid, DivisionTowardsAVanishingPoint)
{
    float t[2];
    // The axis from (0, 0) to (10, 0) and a vanishing point at rho = 3.
    ASSERT_EQ(Decoupage_axe_fuyant({0, 0}, {10, 0}, TDroite(0, 1, 0), {30, 0}, t, 1, 2), 1);
    EXPECT_NEAR(t[0], 1.5 / 4.5, 1e-6);
    EXPECT_NEAR(t[1], 4.5 / 5.5, 1e-6);
    ASSERT_EQ(Decoupage_axe_fuyant({0, 0}, {10, 0}, TDroite(0, 1, 0), {1e7f, 0}, t, 1, 2), 1);
    EXPECT_NEAR(t[0], 0.25, 1e-4);
    EXPECT_EQ(Decoupage_axe_fuyant({0, 0}, {10, 0}, DroiteErreur, {30, 0}, t, 1, 2), 0);
    EXPECT_EQ(Last().reference, 1106u);
}

TEST_F(SamplerGrid, CarrierLinesOfCollapsedSides)
{
    struct Cas {
        TQuadrilatere q;
        int resultat;
        unsigned reference;
    };
    const Cas cas[] = {
        {{{0, 0}, {0, 0}, {10, 10}, {0, 10}}, 1, 0},     // B = A
        {{{0, 0}, {10, 0}, {10, 10}, {10, 10}}, 1, 0},   // D = C
        {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 1, 0},     // D = A
        {{{0, 0}, {10, 0}, {10, 0}, {0, 10}}, 1, 0},     // C = B
        {{{0, 0}, {0, 0}, {10, 10}, {10, 10}}, 0, 333},  // B = A and D = C
        {{{0, 0}, {10, 0}, {10, 0}, {0, 0}}, 0, 367},    // D = A and C = B
    };
    for (const Cas& c : cas) {
        symbol_report::OublieSignalements();
        TDroite d[4];
        EXPECT_EQ(DroitesPorteuses(c.q, &d[0], &d[1], &d[2], &d[3]), c.resultat);
        if (c.resultat) {
            for (const TDroite& l : d)
                EXPECT_TRUE(l.Existe());
            EXPECT_EQ(Count(), 0u);
        } else {
            EXPECT_EQ(Last().reference, c.reference);
        }
    }
}

TEST_F(SamplerGrid, MeasuredGridNeedsBothTables)
{
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(2));
    RaZech(cellules.data(), 2);
    const float table[] = {0.25f, 0.75f};
    EXPECT_EQ(Degrillage_symbole({}, {}, TBipoint(0, 0, 0, 20), TBipoint(0, 0, 20, 0), {1, 0}, {0, 1}, 2, 0, 0,
                                 cellules.data(), table, nullptr),
              0);
    EXPECT_EQ(Last().texte, "Tables de cellules non cohérentes");
    // Lines along x through the first axis, along y through the second.
    ASSERT_EQ(Degrillage_symbole({}, {}, TBipoint(0, 0, 0, 20), TBipoint(0, 0, 20, 0), {1, 0}, {0, 1}, 2, 0, 0,
                                 cellules.data(), table, table),
              1);
    EXPECT_NEAR(ech(cellules.data(), 1, 0)->position.x, 15, 1e-4);
    EXPECT_NEAR(ech(cellules.data(), 1, 0)->position.y, 5, 1e-4);
}

}  // namespace
