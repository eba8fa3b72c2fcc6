/*
 * Tests how module centres are laid over a quadrilateral and stored in a sampler with a one-cell
 * border. The usual path goes from the corners to DroitesPorteuses for the side lines, then to
 * CalculeFuiteFaisceau for a direction or vanishing point per pair of opposite sides, then to
 * Degrillage_symbole, which fills the cells. RaZech sets the dimension first, because ech takes
 * coordinates but no dimension. The later tests run Degrillage_symbole and Degrillage_symbole_old
 * on the same input and compare cells, results and reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "symbol/perspective_grid.h"
#include "symbol/sampler.h"
#include "tests/symbol/report_expect.h"

namespace {

using SamplerGrid = SymbolReports;

// A grid of 3 modules a side takes (3 + 2) * (3 + 2) = 25 cells: coordinates run from -1 to 3, and
// cell (i, j) sits at (i + 1) * 5 + (j + 1).
TEST_F(SamplerGrid, CellsAreAddressedWithTheirBorderRing)
{
    std::vector<ECHANTILLONNEUR> cellules(NombreCellulesEchantillonneur(3));
    // Planted so that the zero read after RaZech proves the clearing, not just the vector's
    // initial state.
    cellules[7].ndg = 5;
    RaZech(cellules.data(), 3);
    EXPECT_EQ(wf, 3);
    EXPECT_EQ(cellules[7].ndg, 0);
    EXPECT_EQ(ech(cellules.data(), -1, -1), &cellules[0]);
    EXPECT_EQ(ech(cellules.data(), 3, 3), &cellules[24]);
    EXPECT_EQ(ech(cellules.data(), 0, 1), &cellules[1 * 5 + 2]);
    EXPECT_EQ(Count(), 0u);
    // One step past the border ring. The index formula would give 5 * 5 + 1 = 26, beyond the 25
    // cells, so the answer is null with a report.
    EXPECT_EQ(ech(cellules.data(), 4, 0), nullptr);
    EXPECT_EQ(Last().reference, 326u);
    EXPECT_EQ(Last().module, "ANALLEC");
    // A null sampler only sets the dimension.
    EXPECT_EQ(ech(nullptr, 7, 0), nullptr);
    EXPECT_EQ(wf, 7);
    // Still only the report for coordinate 4: ech stays silent on a null sampler, while RaZech
    // below reports one.
    EXPECT_EQ(Count(), 1u);
    RaZech(nullptr, 3);
    EXPECT_EQ(Last().texte, "What's the bloody point ! blocage imminent.");
}

// Modules of 100 / 10 = 10 put the centres at 10 * i + 5, from 5 to 95. The first index moves
// along AB (x) and the second along AD (y), so swapped indices would show in cells (9, 0) and (0,
// 9).
TEST_F(SamplerGrid, RegularGridOfASquare)
{
    const TQuadrilatere q({0, 0}, {100, 0}, {100, 100}, {0, 100});
    TDroite AB, BC, CD, DA;
    ASSERT_EQ(DroitesPorteuses(q, &AB, &BC, &CD, &DA), 1);
    TVecteur Pf_AB, Pf_AD;
    // Starting at -1 makes the checks for 0 prove that the flags were written; 0 means parallel
    // sides.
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
    // At rho = 1e6 the perspective fades and the centre is back at the even 0.25.
    EXPECT_NEAR(t[0], 0.25, 1e-4);
    EXPECT_EQ(Decoupage_axe_fuyant({0, 0}, {10, 0}, DroiteErreur, {30, 0}, t, 1, 2), 0);
    EXPECT_EQ(Last().reference, 1106u);
}

// One collapsed side still yields four usable lines. Two opposite ones leave only a segment, and
// the reference tells which pair: 333 for AB and CD, 367 for BC and DA.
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
        // SetUp clears the reports once per test, not per case, so the loop has to do it.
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
    // On axes 20 long, the fractions fall at 5 and 15. The first index picks the line along y, so
    // cell (1, 0) has x = 0.75 * 20 and y = 0.25 * 20.
    EXPECT_NEAR(ech(cellules.data(), 1, 0)->position.x, 15, 1e-4);
    EXPECT_NEAR(ech(cellules.data(), 1, 0)->position.y, 5, 1e-4);
}

// The pencils of a quadrilateral as the reader gives them to the grid.
struct Faisceaux {
    TVecteur A, B, D;
    TDroite AB, DA;
    TVecteur Pf_AB, Pf_AD;
    // 0 makes the matching Pf_ vector a direction, 1 makes it the point where the two sides meet.
    char AB_converge = 0, AD_converge = 0;
};

// The checks are EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
// After a failure the caller therefore goes on with incomplete pencils.
Faisceaux FaisceauxDe(const TQuadrilatere& q)
{
    Faisceaux f{TVecteur(q.A), TVecteur(q.B), TVecteur(q.D), {}, {}, {}, {}};
    TDroite BC, CD;
    EXPECT_EQ(DroitesPorteuses(q, &f.AB, &BC, &CD, &f.DA), 1);
    int ab = -1, ad = -1;
    EXPECT_EQ(TDroite::CalculeFuiteFaisceau(f.AB, CD, &f.Pf_AB, &ab), 1);
    EXPECT_EQ(TDroite::CalculeFuiteFaisceau(BC, f.DA, &f.Pf_AD, &ad), 1);
    f.AB_converge = static_cast<char>(ab);
    f.AD_converge = static_cast<char>(ad);
    return f;
}

using FormeGrille = int (*)(TVecteur, TVecteur, TVecteur, TDroite, TDroite, TVecteur, TVecteur, unsigned, char, char,
                            ECHANTILLONNEUR*);

// The grid of one form into a fresh sampler, with the result and the last report. A grid too
// large for its line table writes no cell, so its sampler stays small.
struct GrilleObtenue {
    int resultat;
    std::vector<ECHANTILLONNEUR> cellules;
    unsigned signalements;
    // A copy, because the next Grille call clears the reports.
    symbol_report::TSignalement dernier;
};

GrilleObtenue Grille(FormeGrille forme, const Faisceaux& f, unsigned n)
{
    symbol_report::OublieSignalements();
    // A case that fills its grid must keep n at 16 or less, or the sampler is smaller than the
    // grid.
    const unsigned dimension = std::min(n, 16u);
    GrilleObtenue g{0, std::vector<ECHANTILLONNEUR>(NombreCellulesEchantillonneur(dimension)), 0, {}};
    RaZech(g.cellules.data(), dimension);
    g.resultat = forme(f.A, f.B, f.D, f.AB, f.DA, f.Pf_AB, f.Pf_AD, n, f.AB_converge, f.AD_converge, g.cellules.data());
    g.signalements = symbol_report::NombreSignalements();
    g.dernier = symbol_report::DernierSignalement();
    return g;
}

// Compares whole samplers, border ring included, so a stray write outside the modules shows too.
// The size check stops the helper first, since one index runs through both vectors.
void ExpectMemesCellules(const GrilleObtenue& actuelle, const GrilleObtenue& ancienne)
{
    ASSERT_EQ(actuelle.cellules.size(), ancienne.cellules.size());
    for (std::size_t k = 0; k < actuelle.cellules.size(); ++k) {
        EXPECT_FLOAT_EQ(ancienne.cellules[k].position.x, actuelle.cellules[k].position.x) << "cell " << k;
        EXPECT_FLOAT_EQ(ancienne.cellules[k].position.y, actuelle.cellules[k].position.y) << "cell " << k;
    }
}

TEST_F(SamplerGrid, TheOlderFormGivesTheSameCentres)
{
    struct Cas {
        const char* nom;
        TQuadrilatere q;
        unsigned n;
    };
    const Cas cas[] = {
        {"square", {{20, 20}, {120, 20}, {120, 120}, {20, 120}}, 10},
        {"BC and DA meet", {{20, 20}, {120, 20}, {100, 120}, {40, 120}}, 9},
        {"both pairs of sides meet", {{15, 25}, {130, 10}, {110, 140}, {30, 115}}, 13},
        {"D = C", {{30, 30}, {120, 40}, {90, 110}, {90, 110}}, 7},
        {"C = B", {{30, 30}, {120, 40}, {120, 40}, {25, 110}}, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Faisceaux f = FaisceauxDe(c.q);
        const GrilleObtenue actuelle = Grille(Degrillage_symbole, f, c.n);
        const GrilleObtenue ancienne = Grille(Degrillage_symbole_old, f, c.n);
        ASSERT_EQ(actuelle.resultat, 1);
        EXPECT_EQ(ancienne.resultat, 1);
        EXPECT_EQ(ancienne.signalements, 0u);
        ExpectMemesCellules(actuelle, ancienne);
        // Every module centre was written (none of these grids passes through the origin).
        for (std::int16_t i = 0; i < static_cast<std::int16_t>(c.n); ++i)
            for (std::int16_t j = 0; j < static_cast<std::int16_t>(c.n); ++j) {
                // The border shifts both indices by one and a row holds n + 2 cells: for n = 10,
                // module (0, 0) is cell 1 * 12 + 1 = 13.
                const TVecteur p = ancienne.cellules[static_cast<std::size_t>((i + 1) * (c.n + 2) + (j + 1))].position;
                EXPECT_FALSE(p.x == 0 && p.y == 0) << "cell " << i << ", " << j;
            }
    }
    // The centres lie where the construction puts them: half a module in from A on a square.
    const GrilleObtenue carre = Grille(Degrillage_symbole_old, FaisceauxDe(cas[0].q), 10);
    EXPECT_NEAR(carre.cellules[1 * 12 + 1].position.x, 25, 1e-4);
    EXPECT_NEAR(carre.cellules[1 * 12 + 1].position.y, 25, 1e-4);
    // Stored row 10 is module index 9 along AB: x = 20 + 9 * 10 + 5 = 115.
    EXPECT_NEAR(carre.cellules[10 * 12 + 1].position.x, 115, 1e-4);
    EXPECT_NEAR(carre.cellules[10 * 12 + 1].position.y, 25, 1e-4);
}

// Both forms must fail at the same stage, which the reference identifies: axis division (1085),
// line table (1092), the pencils (1110, 1123) or their intersections (1133).
TEST_F(SamplerGrid, TheOlderFormRefusesWithTheSameReports)
{
    const Faisceaux carre = FaisceauxDe({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Cas {
        const char* nom;
        Faisceaux f;
        unsigned n;
        unsigned reference;
        const char* texte;
    };
    // The variants start from the valid square and change only what their case is about, so a
    // report can be traced to that change.
    Faisceaux sansAxe = carre;
    sansAxe.AB = DroiteErreur;
    Faisceaux sansDirectionAB = carre;
    sansDirectionAB.Pf_AB = {0, 0};
    Faisceaux sansDirectionAD = carre;
    sansDirectionAD.Pf_AD = {0, 0};
    // With n = 2 the first line through AB starts at (25, 0): a vanishing point there leaves it undefined.
    Faisceaux fuiteSurAB = carre;
    fuiteSurAB.Pf_AD = {25, 0};
    // Without this flag, (25, 0) would be read as a direction along AB instead of a point on it.
    fuiteSurAB.AD_converge = 1;
    Faisceaux paralleles = carre;
    // Lines of the two pencils now run the same way: they can be built but never cross.
    paralleles.Pf_AD = carre.Pf_AB;
    const Cas cas[] = {
        // A collapsed side at A puts the other pencil's vanishing point on A, where the
        // collapsed side's divisions all lie.
        {"B = A", FaisceauxDe({{30, 30}, {30, 30}, {110, 100}, {25, 110}}), 7, 1123,
         "Echec au calcul du second faisceau de droites."},
        {"D = A", FaisceauxDe({{30, 30}, {120, 40}, {90, 110}, {30, 30}}), 7, 1110,
         "Echec au calcul du faisceau de droites."},
        {"undefined axis", sansAxe, 4, 1085, "Echec au découpage de l'axe."},
        {"line table too large", carre, 6000, 1092, "Allocation impossible"},
        {"no direction for the first pencil", sansDirectionAB, 4, 1110, "Echec au calcul du faisceau de droites."},
        {"no direction for the second pencil", sansDirectionAD, 4, 1110, "Echec au calcul du faisceau de droites."},
        {"vanishing point on side AB", fuiteSurAB, 2, 1123, "Echec au calcul du second faisceau de droites."},
        {"parallel pencils", paralleles, 4, 1133, "Echec au calcul des intersection de faisceaux."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const GrilleObtenue actuelle = Grille(Degrillage_symbole, c.f, c.n);
        const GrilleObtenue ancienne = Grille(Degrillage_symbole_old, c.f, c.n);
        EXPECT_EQ(actuelle.resultat, 0);
        EXPECT_EQ(actuelle.dernier.reference, c.reference);
        EXPECT_EQ(actuelle.dernier.texte, c.texte);
        EXPECT_EQ(ancienne.resultat, 0);
        EXPECT_EQ(ancienne.dernier.module, "ANALLEC");
        EXPECT_EQ(ancienne.dernier.reference, c.reference);
        EXPECT_EQ(ancienne.dernier.texte, c.texte);
        EXPECT_EQ(ancienne.signalements, actuelle.signalements);
        // Compared after a refusal as well, so any cells written before the failure must agree.
        ExpectMemesCellules(actuelle, ancienne);
    }
}

}  // namespace
