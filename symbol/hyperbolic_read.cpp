/*
 * Reads a symbol seen in perspective by assigning image pixels to the cells of an n by n grid.
 * Each pixel is projected on sides AB and AD along the direction of the other side, and its
 * position there is corrected for perspective to give a cell coordinate. Pixels in the central
 * third of a cell, on both axes, add their grey level and a count of one to that cell. The sides
 * must exist before the scan starts.
 */
#include "symbol/hyperbolic_read.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "source/ruban.h"
#include "source/trace.h"
#include "symbol/drawing.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr const char* kModule = "ANALLEC";

int Signale(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModule, texte, reference);
}

// Chooses the coordinate that varies most along the axis, so the divisions by P1 - P0 do not use a
// nearly null difference.
bool SelonX(const TDroite& axe)
{
    return std::fabs(axe.b) >= std::fabs(axe.a);
}

}  // namespace

float CalcAbscisseHyperbolique(TDroite axe, TVecteur Pf, TVecteur P0, TVecteur P1, TVecteur M, int convergence)
{
    if (!axe.Existe())
        return static_cast<float>(Signale("Echec calcul d'abscisse hyperbolique.", 799));
    if ((P1 - P0).ModuleCarre() < epsilon * epsilon)
        return static_cast<float>(Signale("Echec calcul d'abscisse hyperbolique.", 801));
    const bool x = SelonX(axe);
    // Plain position along the axis: 0 at P0 and 1 at P1. Without convergence this is already the
    // answer.
    const float s = x ? (M.x - P0.x) / (P1.x - P0.x) : (M.y - P0.y) / (P1.y - P0.y);
    if (!convergence)
        return s;
    // At the vanishing point rho equals s and the division below has no finite result.
    if ((M - Pf).ModuleCarre() < epsilon * epsilon)
        return static_cast<float>(Signale("Abscisse hyperbolique infinie.", 805));
    const float rho = x ? (Pf.x - P0.x) / (P1.x - P0.x) : (Pf.y - P0.y) / (P1.y - P0.y);
    // Keeps 0 at P0 and 1 at P1 but grows without bound towards the vanishing point. With rho = 3,
    // the image midpoint s = 0.5 becomes 0.5 * 2 / 2.5 = 0.4.
    return s * (rho - 1) / (rho - s);
}

int CalcAbscisseHyperboliqueDansABCD(TVecteur M, const TAxeFuyant& axe, char tiersCentral, unsigned n, float* h)
{
    // When the other pair of sides converges, PfAutre is a point to join to M; otherwise it is
    // used as a direction through M.
    const TDroite ligne = axe.convergenceAutre ? TDroite(M, axe.PfAutre) : TDroite(M, axe.PfAutre, 1);
    const TVecteur coupe = ligne.Existe() ? ligne.Intersection(axe.porteuse) : VecteurErreur;
    if (!coupe.Existe())
        return Signale("Harre Krishna (dans les intersections).", 682);
    float valeur = CalcAbscisseHyperbolique(axe.porteuse, axe.Pf, axe.P0, axe.P1, coupe, axe.convergence) * n;
    if (tiersCentral) {
        // Only the middle of a module is kept, away from its edges: 2.4 passes, while 2.8 becomes
        // -1.
        const float fraction = valeur - PlancherEntier(valeur, kModule);
        if (fraction < 0.33f || fraction > 0.67f)
            valeur = -1.0f;
    }
    if (valeur < 0)
        valeur = -1.0f;
    // Values past the far side all become n + 1, which the caller rejects with its test against n.
    if (valeur > n)
        valeur = static_cast<float>(n + 1);
    *h = valeur;
    return 1;
}

int Lecture_symbole_persp_hyp_CV_HF(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD, int AB_converge,
                                    int AD_converge, ECHANTILLONNEUR* echantillonneur, TDroite AB, TDroite BC,
                                    TDroite CD, TDroite DA, unsigned char* source, unsigned char* puCible, char)
{
    if (!AB.Existe() || !BC.Existe() || !CD.Existe() || !DA.Existe() || !echantillonneur || !source)
        return Signale("Attack of the killing tomatoes.", 600);
    const std::int16_t xs[] = {quad.A.x, quad.B.x, quad.C.x, quad.D.x};
    const std::int16_t ys[] = {quad.A.y, quad.B.y, quad.C.y, quad.D.y};
    const int xmin = *std::min_element(xs, xs + 4), xmax = *std::max_element(xs, xs + 4);
    const int ymin = *std::min_element(ys, ys + 4), ymax = *std::max_element(ys, ys + 4);
    if (static_cast<std::uint16_t>((xmax - xmin + 1) * (ymax - ymin + 1)) == 0)
        return Signale("xyMarathon compressé à 0 mm ! (LANLLECT)", 631);
    const TVecteur A(quad.A), B(quad.B), D(quad.D);
    // Each axis carries the other's vanishing point, because a pixel is brought onto AB along AD
    // and onto AD along AB.
    const TAxeFuyant selonAB{A, B, AB, Pf_AB, AB_converge, Pf_AD, AD_converge};
    const TAxeFuyant selonAD{A, D, DA, Pf_AD, AD_converge, Pf_AB, AB_converge};
    ech(nullptr, static_cast<std::int16_t>(n), 0);
    // Only the plane's pixels exist to be read.
    const int x0 = std::max(xmin, 0), x1 = std::min(xmax, 255);
    const int y0 = std::max(ymin, 0), y1 = std::min(ymax, 255);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const TVecteur M(static_cast<float>(x), static_cast<float>(y));
            float hi = 0, hj = 0;
            // A pixel that cannot be projected is skipped and the scan goes on.
            if (!CalcAbscisseHyperboliqueDansABCD(M, selonAB, 1, n, &hi) ||
                !CalcAbscisseHyperboliqueDansABCD(M, selonAD, 1, n, &hj))
                continue;
            // Pixels outside the symbol, or between two modules' central thirds, have no cell.
            if (hi < 0 || hj < 0 || hi >= static_cast<float>(n) || hj >= static_cast<float>(n))
                continue;
            // The casts drop the fraction: coordinates 2.4 and 5.5 select cell (2, 5).
            ECHANTILLONNEUR* cellule =
                ech(echantillonneur, static_cast<std::int16_t>(hi), static_cast<std::int16_t>(hj));
            if (!cellule)
                continue;
            if (fTracage && puCible)
                DessineRetic(source,
                             TCoordonnee(ArrondiEntier(cellule->position.x, kModule),
                                         ArrondiEntier(cellule->position.y, kModule)),
                             puCible, 2);
            // Sum and count are added to what the cell already holds; nothing is cleared or
            // averaged here, so the caller must set the starting values.
            cellule->ndg += source[y * 256 + x];
            cellule->surf_cumulee += 1.0f;
        }
        AvanceRuban(static_cast<std::uint8_t>((y - y0) * 100 / (y1 - y0 + 1)));
    }
    return 1;
}
