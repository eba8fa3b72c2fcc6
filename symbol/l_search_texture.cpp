/*
 * Draws candidate quadrilaterals from the L search one at a time, lets the caller re-fit each, and
 * accepts or refuses it by the share of code-like texels inside. A refused candidate's line pair
 * goes into the line table's exclusion list, and that is what makes the next search move on to
 * another pair.
 */
#include "symbol/l_search_texture.h"

#include "imaging/planes.h"
#include "symbol/l_search.h"
#include "symbol/line_table.h"
#include "symbol/plane_maps.h"
#include "symbol/texture_zones.h"

namespace {

constexpr float kRapportTexelsSymbole = 0.8f;
// About 15.5 / 255: the grey levels of the source become 0 to 15.
constexpr float kSeizeNiveaux = 0.06078392f;
constexpr std::uint16_t kTexelsMinimum = 1;
constexpr std::uint8_t kSurimpressionDestination = 2;

}  // namespace

// Both tests are strict: a single texel is never enough, and 4 of 5 (0.8) is refused while 5 of 6
// passes.
int ValidationTexelCandidat(TValidationTexel* v, const TQuadrilatere& q, unsigned char* source, unsigned char* destin)
{
    if (v == nullptr)
        return 0;
    MultipliePlanScalaire(source, kSeizeNiveaux, PlanSuiv(destin, 3));
    ValidationTextureQuadrilatere(&v->wTexelsTotal, &v->wTexelsSymbole, kRapportTexelsSymbole, kTexelsMinimum, source,
                                  PlanSuiv(destin, 3), destin, PlanSuiv(destin, 4), q, &v->wPeriodeTexel,
                                  kSurimpressionDestination);
    return v->wTexelsTotal > 1 &&
           static_cast<float>(v->wTexelsSymbole) / static_cast<float>(v->wTexelsTotal) > kRapportTexelsSymbole;
}

int RechercheSymboleValidee(TQuadrilatere* q, std::uint16_t* i, std::uint16_t* j, TValidationTexel* v,
                            unsigned char* source, unsigned char* destin,
                            const std::function<int(TQuadrilatere*)>& recalage)
{
    if (q == nullptr || i == nullptr || j == nullptr || v == nullptr)
        return 0;
    int fEtat = 0;
    bool accepte = false;
    do {
        if (!AnalyseLignesRechercheSymbole(q, i, j)) {
            *q = QuadrilatereErreur;
            return 0;
        }
        // The L search returns 1 even when no pair qualifies, so it is Existe that detects the
        // end; the re-fit then isn't called.
        fEtat = q->Existe() && (!recalage || recalage(q));
        // Cleared on each pass, so a candidate that skips the texture check doesn't show the
        // counts of the previous one.
        v->wTexelsTotal = v->wTexelsSymbole = v->wPeriodeTexel = 0;
        accepte = false;
        if (fEtat && v->fValidationTexel) {
            accepte = ValidationTexelCandidat(v, *q, source, destin);
            if (!accepte) {
                *q = QuadrilatereErreur;
                // A pair that cannot be excluded would be found again for ever.
                if (!ExclutPaireLignes(static_cast<std::int16_t>(*i), static_cast<std::int16_t>(*j), 0))
                    return 0;
            }
        }
    } while (v->fValidationTexel && !accepte && fEtat);
    return fEtat;
}
