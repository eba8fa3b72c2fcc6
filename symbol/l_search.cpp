#include "symbol/l_search.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <vector>

#include "symbol/contour_report.h"
#include "symbol/line_starts.h"
#include "symbol/line_table.h"

namespace {

// The legs of a sharply printed L need not meet. The zero crossings lie on one side of each
// edge, so at some turns (upside down, a quarter turn, about 45 degrees) the two contours run
// past each other at the corner or cut it, and the cutting into segments drops a cut corner
// shorter than the shortest segment kept; the joining closes only gaps of its own distance.
// Legs whose ends lie no farther apart than the shortest segment and than this fraction of
// the shorter leg still make an L, its corner where the two lines meet.
constexpr int kFractionEcartBranches = 10;

bool EcartBranchesAdmis(const LIGNE_AB& li, const LIGNE_AB& lj)
{
    const std::int32_t dx = lj.A.x - li.B.x;
    const std::int32_t dy = lj.A.y - li.B.y;
    const std::int32_t carre = dx * dx + dy * dy;
    const std::int32_t courte = li.lg < lj.lg ? li.lg : lj.lg;
    const std::int32_t segment = uLongueurMinChaine;
    return carre <= segment * segment && kFractionEcartBranches * kFractionEcartBranches * carre <= courte * courte;
}

// The corner of the L of legs i and j: their shared point, else the meeting point of the two
// lines, rounded; false when the lines do not meet.
bool CoinDesBranches(const LIGNE_AB& li, const LIGNE_AB& lj, TCoordonnee* coin)
{
    if (lj.A == li.B) {
        *coin = TCoordonnee(li.B);
        return true;
    }
    const TVecteur P = TDroite(TVecteur(li.A), TVecteur(li.B)).Intersection(TDroite(TVecteur(lj.A), TVecteur(lj.B)));
    if (!P.Existe())
        return false;
    *coin = TCoordonnee(ArrondiEntier(P.x, "CONTOUR"), ArrondiEntier(P.y, "CONTOUR"));
    return true;
}

// Whether line k is the second leg of an L whose first leg is line i, given that their ends
// touch or lie close enough (tested by the caller).
bool SecondeBranche(std::uint16_t i, std::uint16_t k)
{
    const LIGNE_AB& li = algnTableLignes[i];
    const LIGNE_AB& lj = algnTableLignes[k];
    const double r = static_cast<double>(lj.lg) / li.lg;
    if (!(r<xRapportMaxBranchesSymbole&& static_cast<float>(r)> 1.0 / xRapportMaxBranchesSymbole))
        return false;
    if (k == i)
        return false;
    const TCoordonnee ai(li.A);
    const TCoordonnee bi(li.B);
    const TCoordonnee aj(lj.A);
    const TCoordonnee bj(lj.B);
    const std::int32_t ux = bi.x - ai.x;
    const std::int32_t uy = bi.y - ai.y;
    const std::int32_t vx = bj.x - aj.x;
    const std::int32_t vy = bj.y - aj.y;
    const double cosinus = std::abs(ux * vx + uy * vy) / static_cast<double>(lj.lg) / li.lg;
    if (!(cosinus < xSeuil_cosEcartAngulaireSymbole))
        return false;
    if (TVecteur(bj).DroiteOuGaucheDroite(TVecteur(ai), TVecteur(bi)) != 1)
        return false;
    if (!PaireLignesAdmise(static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)))
        return false;
    TCoordonnee coin;
    if (!CoinDesBranches(li, lj, &coin))
        return false;
    const std::int32_t cx = ai.x + bj.x - coin.x;
    const std::int32_t cy = ai.y + bj.y - coin.y;
    return cx >= 0 && cx < 255 && cy >= 0 && cy < 255;
}

// The search of ChercheBrancheSymbole among `candidats`, in table order: the lines that may
// start where line i ends or close to it. A leg that starts exactly where line i ends comes
// first, as the joining leaves it.
template <typename Candidats>
int Branche(std::uint16_t i, std::uint16_t* j, const Candidats& candidats)
{
    const LIGNE_AB& li = algnTableLignes[i];
    if (li.lg < uLongueurMinBrancheSymbole)
        return 0;
    for (const std::uint16_t k : candidats)
        if (algnTableLignes[k].A == li.B && SecondeBranche(i, k)) {
            *j = k;
            return 1;
        }
    for (const std::uint16_t k : candidats)
        if (!(algnTableLignes[k].A == li.B) && EcartBranchesAdmis(li, algnTableLignes[k]) && SecondeBranche(i, k)) {
            *j = k;
            return 1;
        }
    return 0;
}

}  // namespace

int ChercheBrancheSymbole(std::uint16_t i, std::uint16_t* j)
{
    if (algnTableLignes == nullptr || i >= wNbl)
        return 0;
    return Branche(i, j, std::views::iota(std::uint16_t{0}, wNbl));
}

int AnalyseLignesRechercheSymbole(TQuadrilatere* q, std::uint16_t* i, std::uint16_t* j)
{
    if (q == nullptr)
        return ErreurContour("Pointeur nul.", 1106);
    const TDepartsLignes departs(algnTableLignes, algnTableLignes != nullptr ? wNbl : 0);
    // The lines starting no farther from a leg's end than a close end may lie, in table order.
    std::vector<std::uint16_t> proches;
    for (std::uint16_t k = 0; algnTableLignes != nullptr && k < wNbl; ++k) {
        proches.clear();
        departs.Autour(algnTableLignes[k].B, uLongueurMinChaine, [&](std::uint16_t n) { proches.push_back(n); });
        std::sort(proches.begin(), proches.end());
        std::uint16_t partenaire = 0;
        if (!Branche(k, &partenaire, proches))
            continue;
        const LIGNE_AB& li = algnTableLignes[k];
        const LIGNE_AB& lj = algnTableLignes[partenaire];
        TCoordonnee A;
        CoinDesBranches(li, lj, &A);
        const TCoordonnee B(lj.B);
        const TCoordonnee D(li.A);
        const TCoordonnee C(static_cast<std::int16_t>(D.x + B.x - A.x), static_cast<std::int16_t>(D.y + B.y - A.y));
        q->Set(A, B, C, D);
        if (i)
            *i = k;
        if (j)
            *j = partenaire;
        return 1;
    }
    *q = QuadrilatereErreur;
    return 1;
}
