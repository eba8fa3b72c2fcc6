/*
 * Closes small gaps between lines, then merges lines that run on from each other, all in place in
 * the shared line table. Joining has to come first, because merging accepts only an end and a
 * start that are exactly equal. Both steps set a changed line's length to 0, which marks it for
 * recomputation before the table is sorted by length.
 */
#include "symbol/line_repair.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "symbol/contour_report.h"
#include "symbol/line_starts.h"
#include "symbol/line_table.h"

namespace {

struct Produits {
    std::int32_t scalaire;
    std::int32_t vectoriel;
};

// Dot and cross products of the direction vectors of two entries.
Produits Compare(const LIGNE_AB& i, const LIGNE_AB& j)
{
    const std::int32_t ux = i.B.x - i.A.x;
    const std::int32_t uy = i.B.y - i.A.y;
    const std::int32_t vx = j.B.x - j.A.x;
    const std::int32_t vy = j.B.y - j.A.y;
    // The cross product is 0 for parallel directions and the dot product is 0 for perpendicular
    // ones, so their ratio is the tangent of the angle between the lines.
    return {ux * vx + uy * vy, ux * vy - vx * uy};
}

std::int32_t DistanceCarree(uCOORDONNEE p, uCOORDONNEE q)
{
    const std::int32_t dx = p.x - q.x;
    const std::int32_t dy = p.y - q.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Each end looks only at its nearest free start: if that one fails the angle test, the next
// nearest is not tried.
int RestaurationJointiveLignesZEBRI()
{
    if (algnTableLignes == nullptr || wNbl == 0)
        return 1;
    // The square is kept in 32 bits: in 8 bits a distance of 16 would wrap to 0.
    const std::int32_t s2 = std::int32_t{uSeuilRaccordementCarre} * uSeuilRaccordementCarre;
    // Marks the starts already joined, so that no start is pulled towards two ends.
    std::unique_ptr<std::uint8_t[]> pris(new (std::nothrow) std::uint8_t[wNbl]());
    if (!pris)
        return ErreurContour("Erreur d'allocation.", 486);

    LIGNE_AB* t = algnTableLignes;
    // Only the nearest start, the first in table order among equals, does anything, and only
    // within the joining distance: the starts in the cells around the end are enough. A start
    // that has been taken never moves again.
    const TDepartsLignes departs(t, wNbl);
    for (int i = 0; i < wNbl; ++i) {
        std::int32_t meilleure = 0;
        int plusProche = -1;
        departs.Autour(t[i].B, uSeuilRaccordementCarre, [&](int j) {
            if (j == i || pris[j])
                return;
            const std::int32_t d = DistanceCarree(t[i].B, t[j].A);
            // The cells are not visited in table order, so equal distances are settled by the
            // lower index.
            if (d <= s2 && (plusProche < 0 || d < meilleure || (d == meilleure && j < plusProche))) {
                meilleure = d;
                plusProche = j;
            }
        });
        if (plusProche < 0)
            continue;
        LIGNE_AB& j = t[plusProche];
        // The points already coincide: the start is reserved without an angle test and both
        // lengths stay valid.
        if (meilleure == 0) {
            pris[plusProche] = 1;
            continue;
        }
        const Produits p = Compare(t[i], j);
        const float scalaire = static_cast<float>(p.scalaire);
        const float vectoriel = std::fabs(static_cast<float>(p.vectoriel));
        // Multiplying instead of dividing copes with a dot product of 0. With the tangent of 85
        // degrees, about 11.43, directions (10,0) and (1,20) give 200 >= 10 * 11.43 and count as a
        // right angle.
        const bool orthogonal = vectoriel >= std::fabs(scalaire) * xSeuil_tanEcartAngulaireRaccordementOrthogonal;
        // The dot product must be positive, otherwise a line doubling back on the first would pass
        // as its continuation.
        const bool parallele = scalaire > 0 && vectoriel <= scalaire * xSeuil_tanEcartAngulaireRaccordementParallele;
        if (!orthogonal && !parallele)
            continue;
        const TVecteur milieu = (TVecteur(j.A) + TVecteur(t[i].B)) / 2.0f;
        const uCOORDONNEE M = Cv_uCoordonnee(milieu);
        t[i].B = M;
        j.A = M;
        t[i].lg = 0;
        j.lg = 0;
        pris[plusProche] = 1;
    }
    return 1;
}

int RestaurationUnificatriceLignesZEBRI(int* nombre)
{
    *nombre = 0;
    LIGNE_AB* t = algnTableLignes;
    if (t == nullptr)
        return 1;
    TDepartsLignes departs(t, wNbl);
    for (int i = 0; i < wNbl; ++i) {
        // The first line in table order that starts where line i ends and continues it.
        int suivante = -1;
        for (const std::uint16_t j : departs.Dans(t[i].B)) {
            if (j == i || !(t[j].A == t[i].B))
                continue;
            const Produits p = Compare(t[i], t[j]);
            // A line already collapsed to a point has a dot product of 0 and is never picked,
            // which also keeps the division valid.
            if (p.scalaire > 0 && std::fabs(static_cast<float>(p.vectoriel)) / static_cast<float>(p.scalaire) <
                                      xSeuil_tanEcartangulaireUnification) {
                suivante = j;
                break;
            }
        }
        if (suivante < 0)
            continue;
        LIGNE_AB& j = t[suivante];
        // The index must be told before the start is overwritten, since it finds the line through
        // its old cell.
        departs.Deplace(static_cast<std::uint16_t>(suivante), j.A, t[i].A);
        j.A = t[i].A;
        departs.Deplace(static_cast<std::uint16_t>(i), t[i].A, t[i].B);
        // The merged line stays in the table as a point, so wNbl and the indices hold during the
        // loop.
        t[i].A = t[i].B;
        t[i].lg = 0;
        j.lg = 0;
        ++*nombre;
    }
    return 1;
}

int RetablissementLongueursLignesZEBRI()
{
    for (int i = 0; algnTableLignes != nullptr && i < wNbl; ++i) {
        LIGNE_AB& e = algnTableLignes[i];
        if (e.lg == 0)
            e.lg = TLigne(TCoordonnee(e.A), TCoordonnee(e.B)).Longueur();
    }
    return 1;
}

int AppelRestaurationUnificatriceLignesZEBRI()
{
    int nombre = 0;
    if (!RestaurationUnificatriceLignesZEBRI(&nombre))
        return ErreurContour("Erreur unification de ligne", 485);
    if (!RetablissementLongueursLignesZEBRI())
        return ErreurContour("Erreur rétablissement longueurs", 485);
    // Sorting needs the lengths restored above; the collapsed lines, of length 0, go to the end.
    TrieTableLignes();
    return 1;
}
