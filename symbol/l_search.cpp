#include "symbol/l_search.h"

#include <cstdlib>
#include <ranges>

#include "symbol/contour_report.h"
#include "symbol/line_starts.h"
#include "symbol/line_table.h"

namespace {

// The search of ChercheBrancheSymbole among `candidats`, the lines that may start where line i
// ends, in table order.
template <typename Candidats>
int Branche(std::uint16_t i, std::uint16_t* j, const Candidats& candidats)
{
    const LIGNE_AB& li = algnTableLignes[i];
    if (li.lg < uLongueurMinBrancheSymbole)
        return 0;
    const TCoordonnee ai(li.A);
    const TCoordonnee bi(li.B);
    const std::int32_t ux = bi.x - ai.x;
    const std::int32_t uy = bi.y - ai.y;
    for (const std::uint16_t k : candidats) {
        const LIGNE_AB& lj = algnTableLignes[k];
        if (!(lj.A == li.B))
            continue;
        const double r = static_cast<double>(lj.lg) / li.lg;
        if (!(r<xRapportMaxBranchesSymbole&& static_cast<float>(r)> 1.0 / xRapportMaxBranchesSymbole))
            continue;
        if (k == i)
            continue;
        const TCoordonnee bj(lj.B);
        const std::int32_t vx = bj.x - bi.x;
        const std::int32_t vy = bj.y - bi.y;
        const double cosinus = std::abs(ux * vx + uy * vy) / static_cast<double>(lj.lg) / li.lg;
        if (!(cosinus < xSeuil_cosEcartAngulaireSymbole))
            continue;
        if (TVecteur(bj).DroiteOuGaucheDroite(TVecteur(ai), TVecteur(bi)) != 1)
            continue;
        if (!PaireLignesAdmise(static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)))
            continue;
        const std::int16_t cx = ArrondiEntier(ai.x + vx, "CONTOUR");
        const std::int16_t cy = ArrondiEntier(ai.y + vy, "CONTOUR");
        if (cx < 0 || cx >= 255 || cy < 0 || cy >= 255)
            continue;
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
    for (std::uint16_t k = 0; algnTableLignes != nullptr && k < wNbl; ++k) {
        std::uint16_t partenaire = 0;
        if (!Branche(k, &partenaire, departs.Dans(algnTableLignes[k].B)))
            continue;
        const LIGNE_AB& li = algnTableLignes[k];
        const LIGNE_AB& lj = algnTableLignes[partenaire];
        const TCoordonnee A(lj.A);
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
