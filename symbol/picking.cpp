/*
 * Builds a segment or a quadrilateral from successive clicks, one vertex per call. The step
 * reached and the last accepted click live in two file-level states, while the vertices themselves
 * stay with the caller, who must pass the same figure back each time. For a quadrilateral, AB and
 * BC are drawn on the plane as they become known, with the pixels beneath them saved, and are
 * taken off at the fourth click or on abandon.
 */
#include "symbol/picking.h"

#include <algorithm>

#include "symbol/drawing.h"
#include "symbol/report.h"

namespace {

// Far outside the plane, so the first click is not taken for a repeat: even (0, 0) lies at a
// squared distance of 131,072.
constexpr TCoordonnee kAvantPremierClic{-256, -256};

// Pixels under a temporary side; 384 bytes cover the 256 points of the longest one.
struct CoteTemporaire {
    TBipoint segment;
    unsigned char sauvegarde[384] = {};
};

// coinAttendu, 0 to 3, is the corner the next accepted click sets; it also tells which sides are
// currently drawn.
struct EtatQuadrilatere {
    std::uint8_t coinAttendu = 0;
    TCoordonnee dernierClic = kAvantPremierClic;
    CoteTemporaire ab, bc;
} quad;

struct EtatLigne {
    std::uint8_t boutAttendu = 0;
    TCoordonnee dernierClic = kAvantPremierClic;
} ligne;

TBipoint Englobant(const TBipoint& s)
{
    return {std::min(s.x0, s.x1), std::min(s.y0, s.y1), std::max(s.x0, s.x1), std::max(s.y0, s.y1)};
}

TBipoint Union(const TBipoint& a, const TBipoint& b)
{
    // Both rectangles must already be ordered as Englobant leaves them, since only x0, y0 are
    // compared for the minimum and x1, y1 for the maximum.
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void Indique(TBipoint* changed, const TBipoint& r)
{
    if (changed)
        *changed = r;
}

// Saves the pixels under the side and draws it; false when either step failed.
bool MontreCote(CoteTemporaire& cote, TCoordonnee de, TCoordonnee a, unsigned char* plane)
{
    cote.segment = TBipoint(de, a);
    // Saving comes first, or the line itself would be saved. If it fails, nothing is drawn.
    return MemoLigne(plane, cote.segment, cote.sauvegarde, nullptr) && DessineLigne(plane, cote.segment, plane);
}

bool EffaceCote(const CoteTemporaire& cote, unsigned char* plane)
{
    return EcritLigne(cote.segment, cote.sauvegarde, plane, nullptr) != 0;
}

}  // namespace

int AcquisitionQuad(TQuadrilatere* q, TCoordonnee click, unsigned char* plane, TBipoint* changed)
{
    if (!q)
        return 0;
    const bool abandon = !click.Existe();
    if (!abandon) {
        // Squared distance, so clicks less than 7 pixels away are dropped: an offset of (3, 6)
        // gives 45 and is ignored, (7, 0) gives 49 and counts. A dropped click returns 1 without
        // moving to the next corner.
        if (click.DistanceCarree(quad.dernierClic) < 49) {
            Indique(changed, bipNul);
            return 1;
        }
        quad.dernierClic = click;
    }
    bool reussi = true;
    switch (quad.coinAttendu) {
    case 0:
        Indique(changed, bipNul);
        if (abandon)
            *q = QuadrilatereErreur;
        else
            *q = {click, CoordonneeErreur, CoordonneeErreur, CoordonneeErreur};
        break;
    case 1:
        if (abandon) {
            *q = QuadrilatereErreur;
            Indique(changed, bipNul);
            break;
        }
        q->B = click;
        reussi = MontreCote(quad.ab, q->A, q->B, plane);
        Indique(changed, Englobant(quad.ab.segment));
        break;
    case 2:
        if (abandon) {
            reussi = EffaceCote(quad.ab, plane);
            Indique(changed, Englobant(quad.ab.segment));
            *q = QuadrilatereErreur;
            break;
        }
        q->C = click;
        reussi = MontreCote(quad.bc, q->B, q->C, plane);
        Indique(changed, Englobant(quad.bc.segment));
        break;
    default:
        // Sides come off in reverse order of drawing. BC was saved with AB already on the plane,
        // so restoring AB first would let BC's saved pixels put back a piece of AB near B.
        reussi = EffaceCote(quad.bc, plane) && EffaceCote(quad.ab, plane);
        Indique(changed, Union(Englobant(quad.ab.segment), Englobant(quad.bc.segment)));
        if (abandon)
            *q = QuadrilatereErreur;
        else
            q->D = click;
        break;
    }
    if (abandon) {
        quad.dernierClic = CoordonneeErreur;
        quad.coinAttendu = 0;
    } else {
        // The step advances even when drawing failed; the result then reports 0 although the
        // corner was stored.
        quad.coinAttendu = static_cast<std::uint8_t>((quad.coinAttendu + 1) % 4);
    }
    return reussi ? 1 : 0;
}

int AcquisitionLigne(TLigne* l, TCoordonnee click)
{
    if (!l)
        return 0;
    // The limit here is 5 pixels: an offset of (4, 2) gives 20 and is ignored, (3, 4) gives 25 and
    // counts.
    if (click.DistanceCarree(ligne.dernierClic) < 25)
        return 1;
    ligne.dernierClic = click;
    if (ligne.boutAttendu == 0) {
        l->A = click;
        l->B = CoordonneeErreur;
    } else {
        l->B = click;
        l->Longueur();
    }
    ligne.boutAttendu ^= 1;
    return 1;
}

int AcquisitionPolygone(TCoordonnee* points, std::uint8_t n, TCoordonnee click, unsigned char* plane, TBipoint* changed)
{
    if (!points && n != 0)
        return 0;
    switch (n) {
    case 0: Indique(changed, bipNul); return 0;
    case 1:
        points[0] = click;
        Indique(changed, bipNul);
        return 1;
    case 2: {
        TLigne l(points[0], points[1]);
        if (!AcquisitionLigne(&l, click))
            return 0;
        points[0] = l.A;
        points[1] = l.B;
        Indique(changed, Englobant(TBipoint(l.A, l.B)));
        return 1;
    }
    case 4: {
        // The figure is rebuilt from the caller's points, advanced by one click and copied back,
        // so points must keep its contents between calls. On failure it is not copied back.
        TQuadrilatere q(points[0], points[1], points[2], points[3]);
        if (!AcquisitionQuad(&q, click, plane, changed))
            return 0;
        points[0] = q.A;
        points[1] = q.B;
        points[2] = q.C;
        points[3] = q.D;
        return 1;
    }
    default: return symbol_report::SignaleErreur("PIADIV", "Procédure non définie", 232);
    }
}
