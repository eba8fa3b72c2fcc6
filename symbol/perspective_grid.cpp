/*
 * Computes where each module centre of a symbol seen in perspective falls in the image. The
 * carrier lines of the sides feed the division of two sides into module fractions; a grid line is
 * then drawn through each division point, and the crossings of the two families are handed to a
 * callback or written to sampler cells. A converge flag goes with each vanishing datum: non-zero
 * makes it a point to aim at, zero a direction shared by parallel lines. Failures are reported
 * through one helper whose result becomes the function's own.
 */
#include "symbol/perspective_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "symbol/report.h"

namespace {

constexpr const char* kModule = "ANALLEC";
// Tables of lines were one 64 KB segment.
constexpr std::size_t kTailleMaxTable = 65535;

// Callers test results with !, so the value handed back here has to be 0 for a failure to travel
// up.
int Signale(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModule, texte, reference);
}

// The grid line through Q towards the vanishing point, or along the common direction.
TDroite LigneDeFaisceau(TVecteur Q, TVecteur Pf, char converge)
{
    return converge ? TDroite(Q, Pf) : TDroite(Q, Pf, 1);
}

bool Indefini(TVecteur v)
{
    return v.x == kFlottantIndefini || v.y == kFlottantIndefini;
}

// The one construction of the grid from the corners; poser receives every module centre.
template <class Poser>
int ConstruitGrille(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                    unsigned n, char AB_converge, char AD_converge, Poser poser)
{
    // Tested before anything is allocated. A count of 0 passes and, if both axes exist, succeeds
    // without placing a centre.
    if (sizeof(TDroite) * n >= kTailleMaxTable)
        return Signale("Allocation impossible", 1092);
    std::vector<float> t1(n), t2(n);
    std::vector<TDroite> L(n);
    if (!Decoupage_axe_fuyant(A, B, AB, Pf_AB, t1.data(), AB_converge, n) ||
        !Decoupage_axe_fuyant(A, D, DA, Pf_AD, t2.data(), AD_converge, n))
        return Signale("Echec au découpage de l'axe.", 1085);
    // These lines cross AD and run along AB, so they pair the fractions of AD (t2) with the
    // vanishing datum of AB. Swapping the two would transpose the grid.
    for (unsigned j = 0; j < n; ++j) {
        L[j] = LigneDeFaisceau(A + (D - A) * t2[j], Pf_AB, AB_converge);
        if (!L[j].Existe())
            return Signale("Echec au calcul du faisceau de droites.", 1110);
    }
    // Worked case without convergence: A (0, 0), B (40, 0), D (0, 40), n = 4. The fractions are
    // 0.125, 0.375, 0.625, 0.875, so centre (1, 0) is 0.375 * 40 = 15 along AB and 0.125 * 40 = 5
    // along AD: (15, 5).
    for (unsigned i = 0; i < n; ++i) {
        const TDroite M = LigneDeFaisceau(A + (B - A) * t1[i], Pf_AD, AD_converge);
        if (!M.Existe())
            return AD_converge ? Signale("Echec au calcul du second faisceau de droites.", 1123)
                               : Signale("Echec au calcul du faisceau de droites.", 1110);
        for (unsigned j = 0; j < n; ++j) {
            const TVecteur X = M.Intersection(L[j]);
            // Centres are delivered as they are found, so a failure here leaves those already
            // placed in the receiver; on a 0 result the grid is only partly filled.
            if (Indefini(X))
                return Signale("Echec au calcul des intersection de faisceaux.", 1133);
            poser(X, i, j);
        }
    }
    return 1;
}

}  // namespace

int DroitesPorteuses(const TQuadrilatere& q, TDroite* AB, TDroite* BC, TDroite* CD, TDroite* DA)
{
    const TVecteur A(q.A), B(q.B), C(q.C), D(q.D);
    const bool BA = q.B == q.A, CB = q.C == q.B, DC = q.D == q.C, DA_ = q.D == q.A;
    // A side whose ends coincide has no direction of its own and borrows that of the opposite
    // side, passing through its collapsed corner. With both sides of a pair collapsed there is
    // nothing to borrow.
    if (BA && DC)
        return Signale("Repliement multi-perspectif et cadre de symbole non défini.", 333);
    if (BA) {
        *CD = TDroite(C, D);
        *AB = TDroite(A, D - C, 1);
    } else if (DC) {
        *AB = TDroite(A, B);
        *CD = TDroite(C, B - A, 1);
    } else {
        *AB = TDroite(A, B);
        *CD = TDroite(C, D);
    }
    // Outputs are written before they are tested, so they mean nothing after a failure.
    if (!CD->Existe() || !AB->Existe())
        return Signale("Panique sur Mercure", 355);
    if (DA_ && CB)
        return Signale("Repliement anti-perspectif.", 367);
    if (DA_) {
        *BC = TDroite(B, C);
        *DA = TDroite(A, C - B, 1);
    } else if (CB) {
        *DA = TDroite(A, D);
        *BC = TDroite(B, D - A, 1);
    } else {
        *BC = TDroite(B, C);
        *DA = TDroite(A, D);
    }
    if (!BC->Existe() || !DA->Existe())
        return Signale("Panique sur Neptune.", 392);
    return 1;
}

// Fractions run from 0 at P0 to 1 at P1, and t must have room for n of them. The axis must exist
// even when the division is uniform.
int Decoupage_axe_fuyant(TVecteur P0, TVecteur P1, TDroite axe, TVecteur Pf, float* t, char converge, unsigned n)
{
    if (!axe.Existe())
        return Signale("Erreur sur le code", 1106);
    if (!converge) {
        for (unsigned k = 0; k < n; ++k)
            t[k] = (k + 0.5f) / n;
        return 1;
    }
    // Position of the vanishing point on the axis, on the same scale as t. The coordinate that
    // varies more along the line is used, which keeps the divisor away from 0 on vertical or
    // horizontal sides. P0 and P1 must differ, and rho must not equal 1 - (k + 0.5) / n, where the
    // divisor below is 0. Example: rho = 3, n = 2 gives 1.5 / 4.5 = 0.333 and 4.5 / 5.5 = 0.818
    // instead of 0.25 and 0.75, the modules shrinking towards the vanishing point.
    const float rho =
        std::fabs(axe.b) >= std::fabs(axe.a) ? (Pf.x - P0.x) / (P1.x - P0.x) : (Pf.y - P0.y) / (P1.y - P0.y);
    // The module centre s = (k + 0.5) / n carried by the projective map that fixes 0
    // and 1 and sends infinity to rho.
    for (unsigned k = 0; k < n; ++k)
        t[k] = rho * (k + 0.5f) / (n * (rho - 1) + k + 0.5f);
    return 1;
}

int DegrillageSymbole(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                      unsigned n, char AB_converge, char AD_converge, void* contexte, RappelGrille rappel)
{
    // The callback's return value is dropped: it cannot stop the construction.
    return ConstruitGrille(A, B, D, AB, DA, Pf_AB, Pf_AD, n, AB_converge, AD_converge,
                           [&](TVecteur X, unsigned i, unsigned j) { rappel(X, i, j, contexte); });
}

int DegrilleurEchantillonneur(TVecteur position, unsigned i, unsigned j, void* echantillonneur)
{
    ECHANTILLONNEUR* cellule =
        ech(static_cast<ECHANTILLONNEUR*>(echantillonneur), static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
    // A centre without a cell is skipped, and the grid functions still report success.
    if (!cellule)
        return 0;
    cellule->position = position;
    return 1;
}

int Degrillage_symbole(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                       unsigned n, char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur)
{
    return DegrillageSymbole(A, B, D, AB, DA, Pf_AB, Pf_AD, n, AB_converge, AD_converge, echantillonneur,
                             DegrilleurEchantillonneur);
}

int Degrillage_symbole_old(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                           unsigned n, char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur)
{
    return ConstruitGrille(
        A, B, D, AB, DA, Pf_AB, Pf_AD, n, AB_converge, AD_converge,
        [&](TVecteur X, unsigned i, unsigned j) { DegrilleurEchantillonneur(X, i, j, echantillonneur); });
}

// axe1 plays the part of side AD and axe2 that of AB: table1 places the lines towards Pf_AB,
// table2 those towards Pf_AD. Each table must hold n fractions of its axis, measured from its
// first point.
int Degrillage_symbole(TVecteur, TVecteur, TBipoint axe1, TBipoint axe2, TVecteur Pf_AB, TVecteur Pf_AD, unsigned n,
                       char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur, const float* table1,
                       const float* table2)
{
    // Both tables missing would leave nothing to build on, as one alone would.
    if (!table1 || !table2)
        return Signale("Tables de cellules non cohérentes", 1081);
    if (sizeof(TDroite) * n >= kTailleMaxTable)
        return Signale("Allocation impossible", 907);
    std::vector<TDroite> L(n);
    const TVecteur p0(axe1.Premier()), p1(axe1.Second());
    for (unsigned s = 0; s < n; ++s) {
        L[s] = LigneDeFaisceau(p0 + (p1 - p0) * table1[s], Pf_AB, AB_converge);
        if (!L[s].Existe())
            return Signale("Echec au calcul du faisceau de droites // [AB].", 1110);
    }
    const TVecteur q0(axe2.Premier()), q1(axe2.Second());
    for (unsigned j = 0; j < n; ++j) {
        const TDroite M = LigneDeFaisceau(q0 + (q1 - q0) * table2[j], Pf_AD, AD_converge);
        if (!M.Existe())
            return Signale("Echec au calcul du faisceau de droites [BC].", 1132);
        for (unsigned s = 0; s < n; ++s) {
            const TVecteur X = M.Intersection(L[s]);
            if (Indefini(X))
                return Signale("Echec au calcul des intersection de faisceaux.", 1133);
            // The outer index j comes from axe2 and is the cell's first index, which keeps the (i,
            // j) order of the grid built from the corners.
            DegrilleurEchantillonneur(X, j, s, echantillonneur);
        }
    }
    return 1;
}

float DeterminePeriodeSpatialeMin(TVecteur A, TVecteur B, TVecteur C, TVecteur D, unsigned n)
{
    if (n == 0)
        return 0.0f;
    // Squared lengths are compared so that one square root is enough. Sides of 40, 50, 40 and 60
    // with n = 10 give sqrt(1600) / 10 = 4; a collapsed side gives 0.
    const float cotes[] = {(B - A).ModuleCarre(), (C - B).ModuleCarre(), (D - C).ModuleCarre(), (A - D).ModuleCarre()};
    return std::sqrt(*std::min_element(std::begin(cotes), std::end(cotes))) / n;
}
