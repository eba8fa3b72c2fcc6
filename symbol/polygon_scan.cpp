/*
 * Fills a convex polygon row by row. poly_scan starts at the vertex of smallest y and follows two
 * chains of edges, one through falling and one through rising vertex indices, while BalaieLigne
 * walks the pixels between them. Both directions use the same stepping: PrepareArete sets the
 * value at the first pixel centre and Avance adds one step. ParcoursPolygone wraps this for plain
 * integer vertices, keeping its callback and count in file-level variables, so one such scan can
 * run at a time.
 */
#include "symbol/polygon_scan.h"

#include <cmath>
#include <cstdio>

namespace {

// Values of the vertices p to q stepped per unit of y (or x), started at the centre of `depart`.
void PrepareArete(const TSommetBalayage& p, const TSommetBalayage& q, int axe, double depart, std::uint16_t masque,
                  TSommetBalayage* courant, TSommetBalayage* pas)
{
    double d = q.v[axe] - p.v[axe];
    // Avoids a division by zero on a horizontal edge. The values set up for it are never used,
    // since such an edge ends at or before the current row and is replaced at once.
    if (d == 0.0)
        d = 1.0;
    // Distance from p to the first pixel centre. For an edge from (0, 2) to (8, 6) and row 3, it
    // is 3.5 - 2 = 1.5; at 2 per row, x starts at 3.
    const double fraction = depart + 0.5 - p.v[axe];
    for (int k = 0; k < 16; ++k)
        if (masque & (1u << k)) {
            pas->v[k] = (q.v[k] - p.v[k]) / d;
            courant->v[k] = p.v[k] + fraction * pas->v[k];
        }
}

// The first row after an edge ending at y: a centre exactly on the end row belongs to the next edge.
int FinArete(double y)
{
    // An end at 5.5 gives 5, so row 5 goes to the next edge; an end at 5.6 gives 6 and row 5 still
    // belongs to this one.
    return static_cast<int>(std::ceil(y - 0.5));
}

void Avance(TSommetBalayage* courant, const TSommetBalayage& pas, std::uint16_t masque)
{
    for (int k = 0; k < 16; ++k)
        if (masque & (1u << k))
            courant->v[k] += pas.v[k];
}

void BalaieLigne(int y, const TSommetBalayage& gauche, const TSommetBalayage& droite, const TBipoint& fenetre,
                 TPixelBalayage pixel, void* contexte, std::uint16_t masque)
{
    // x is the loop counter, so it is not interpolated. The callback must take its position from x
    // and y: v[0] stays at the left edge's value and v[1] is not computed.
    masque &= static_cast<std::uint16_t>(~kMasqueSx);
    // For a span from 2.5 to 5.5, xg is 2 and xd is 4; the pixel at 5 is left to the neighbour.
    int xg = static_cast<int>(std::ceil(gauche.v[0] - 0.5));
    // A centre exactly on the right end belongs to the neighbour whose left end it is.
    int xd = static_cast<int>(std::ceil(droite.v[0] - 0.5)) - 1;
    if (xg < fenetre.x0)
        xg = fenetre.x0;
    if (xd > fenetre.x1)
        xd = fenetre.x1;
    if (xg > xd)
        return;
    TSommetBalayage courant = gauche;
    TSommetBalayage pas;
    // Set up after clipping, so the values are right at the first visible pixel even when the
    // window cuts off the left part.
    PrepareArete(gauche, droite, 0, xg, masque, &courant, &pas);
    for (int x = xg; x <= xd; ++x) {
        pixel(x, y, courant, contexte);
        Avance(&courant, pas, masque);
    }
}

// The state of ParcoursPolygone while a scan runs.
int (*pixelUtilisateur)(int, int, void*) = nullptr;
void* donneeUtilisateur = nullptr;
std::uint32_t nombrePixels = 0;

void CompteEtTransmet(int x, int y, const TSommetBalayage&, void*)
{
    ++nombrePixels;
    if (pixelUtilisateur != nullptr)
        pixelUtilisateur(x, y, donneeUtilisateur);
}

}  // namespace

void poly_scan(const TPolygoneBalayage* polygone, const TBipoint* fenetre, TPixelBalayage pixel, void* contexte)
{
    if (polygone == nullptr || fenetre == nullptr || pixel == nullptr)
        return;
    const unsigned n = polygone->n;
    if (n > kSommetsBalayageMax) {
        std::fprintf(stderr, "poly_scan: too many vertices: %d\n", static_cast<int>(n));
        return;
    }
    if (n == 0)
        return;
    const TSommetBalayage* s = polygone->sommet;
    unsigned bas = 0;
    for (unsigned i = 1; i < n; ++i)
        if (s[i].v[1] < s[bas].v[1])
            bas = i;

    const std::uint16_t masque = polygone->masque & static_cast<std::uint16_t>(~kMasqueSy);
    unsigned ig = bas, id = bas;  // the current vertex of the left and the right chain
    // Both chains draw on this one count of edges, so each edge is loaded once and the scan ends
    // when none is left.
    unsigned reste = n;
    int y = static_cast<int>(std::ceil(s[bas].v[1] - 0.5));
    // One row behind y, which makes both loops below load their first edge.
    int finGauche = y - 1, finDroite = y - 1;
    TSommetBalayage gauche, droite, pasGauche, pasDroite;
    while (reste > 0) {
        // A loop rather than a single test, because several edges in a row may cover no pixel
        // centre.
        while (finGauche <= y && reste > 0) {
            --reste;
            const unsigned suivant = ig == 0 ? n - 1 : ig - 1;
            PrepareArete(s[ig], s[suivant], 1, y, masque, &gauche, &pasGauche);
            finGauche = FinArete(s[suivant].v[1]);
            ig = suivant;
        }
        while (finDroite <= y && reste > 0) {
            --reste;
            const unsigned suivant = id + 1 == n ? 0 : id + 1;
            PrepareArete(s[id], s[suivant], 1, y, masque, &droite, &pasDroite);
            finDroite = FinArete(s[suivant].v[1]);
            id = suivant;
        }
        for (; y < finGauche && y < finDroite; ++y) {
            if (y >= fenetre->y0 && y <= fenetre->y1) {
                // The polygon may be given in either direction, so the chain called left can lie
                // on the right; x decides for each row.
                if (gauche.v[0] <= droite.v[0])
                    BalaieLigne(y, gauche, droite, *fenetre, pixel, contexte, masque);
                else
                    BalaieLigne(y, droite, gauche, *fenetre, pixel, contexte, masque);
            }
            // Edges also advance on rows outside the window, or they would fall out of step with
            // y.
            Avance(&gauche, pasGauche, masque);
            Avance(&droite, pasDroite, masque);
        }
    }
}

std::uint32_t ParcoursPolygone(const TCoordonnee* sommets, unsigned n, TBipoint fenetre,
                               int (*pixel)(int x, int y, void* utilisateur), void* utilisateur)
{
    if (n > kSommetsBalayageMax || sommets == nullptr)
        return 0;
    TPolygoneBalayage polygone;
    polygone.n = n;
    polygone.masque = kMasqueSx | kMasqueSy;
    for (unsigned j = 0; j < n; ++j) {
        polygone.sommet[j].v[0] = sommets[j].x;
        polygone.sommet[j].v[1] = sommets[j].y;
    }
    // Any leftover state means a scan is under way, and starting another would overwrite its
    // callback and count.
    if (pixelUtilisateur != nullptr || donneeUtilisateur != nullptr || nombrePixels != 0)
        return 0;
    pixelUtilisateur = pixel;
    donneeUtilisateur = utilisateur;
    nombrePixels = 0;
    poly_scan(&polygone, &fenetre, CompteEtTransmet, nullptr);
    // The count is copied out before the state is cleared. Without the clearing, later calls would
    // be refused.
    const std::uint32_t compte = nombrePixels;
    pixelUtilisateur = nullptr;
    donneeUtilisateur = nullptr;
    nombrePixels = 0;
    return compte;
}
