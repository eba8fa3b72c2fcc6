/*
 * Turns a Freeman chain of texels into a quadrilateral. Vectorisation cuts the chain into straight
 * runs and fits a line to each; QuadrilatereDeChaine intersects neighbouring lines to get their
 * ends and lengths; Cotes groups them into four sides of about a quarter of the total length;
 * Correction then straightens poor corners, and a corner search on the contour plane gives the
 * result. The steps share the array Droite, whose first four entries change from chain lines into
 * sides. In an entry, vecteur[1] and vecteur[2] are the ends and vecteur[0] is the vector between
 * them.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "source/trace.h"
#include "symbol/corners.h"
#include "symbol/drawing.h"
#include "symbol/texture.h"
#include "symbol/texture_report.h"
#include "symbol/value_report.h"

namespace {

constexpr int kPointsLigne = 100;
constexpr int kDroites = sizeof(TTexture::Droite) / sizeof(TTexture::Droite[0]);

// The integer part of a length; the length of a segment between undefined points is out of
// any range and saturates instead of reaching an undefined conversion.
std::int32_t PartieEntiere(float longueur)
{
    // Written as a negation so that a NaN, which fails any ordered comparison, gives 0 too.
    if (!(longueur >= 0))
        return 0;
    // The limit has no exact float and rounds up to 2147483648, the first value the conversion
    // could not hold.
    if (longueur >= 2147483647.0f)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(longueur);
}

std::int32_t Longueur(const TVecteur& v)
{
    return PartieEntiere(std::sqrt(v.x * v.x + v.y * v.y));
}

// The line through P along V.
TDroite ParPoint(const TVecteur& P, const TVecteur& V)
{
    // Coefficients a, b, c of a x + b y + c = 0: through (2, 3) along (1, 0) they are 0, -1, 3,
    // that is y = 3.
    return {V.y, -V.x, V.x * P.y - V.y * P.x};
}

TCoordonnee Arrondi(const TVecteur& P)
{
    return {ArrondiEntier(P.x, kModuleTexture), ArrondiEntier(P.y, kModuleTexture)};
}

TVecteur Pas(std::uint8_t code)
{
    // One code is a move of one texel, so it is scaled to pixels.
    return {static_cast<float>(kCoteTexel * FreemanToDX[code]), static_cast<float>(kCoteTexel * FreemanToDY[code])};
}

// Least-squares line of the points: vertical through their mean when all share one x.
TDroite Ajuste(const TVecteur* points, int m)
{
    float sx = 0, sy = 0;
    for (int k = 0; k < m; ++k) {
        sx += points[k].x;
        sy += points[k].y;
    }
    // The mean divides by m, so at least one point is needed; Vectorisation passes the line's
    // starting point in any case.
    const float MoyX = sx / static_cast<float>(m), MoyY = sy / static_cast<float>(m);
    float Sxx = 0, Sxy = 0;
    for (int k = 0; k < m; ++k) {
        Sxx += (points[k].x - MoyX) * (points[k].x - MoyX);
        Sxy += (points[k].x - MoyX) * (points[k].y - MoyY);
    }
    if (Sxx == 0)
        return {1, 0, -MoyX};
    // For (0, 0), (8, 8) and (16, 16), Sxy and Sxx are both 128, so the slope is 1 and the line is
    // 1, -1, 0.
    const float s = Sxy / Sxx;
    return {s, -1, MoyY - s * MoyX};
}

}  // namespace

// Returns the number of lines, or 0 when the chain is empty or too long, or when a line or the
// list of lines overflows. The caller treats 0 as it treats any count too small for four sides.
int TTexture::Vectorisation(int L)
{
    if (L <= 0 || L > static_cast<int>(sizeof freeman))
        return 0;
    // The chain is read as a closed loop, so the last line may run on past L into the first codes.
    auto chaine = [this, L](int i) { return freeman[i % L]; };
    // Points are texel centres, 4 pixels in from the corner of an 8-pixel texel.
    TVecteur P(static_cast<float>(kCoteTexel * firstx + 4), static_cast<float>(kCoteTexel * firsty + 4));
    TVecteur points[kPointsLigne];
    int k = 0, i = 0;
    while (i < L) {
        int m = 0;
        // A line starts at the last point of the one before, so neighbours share a point.
        points[m++] = P;
        // The line's points stay within the buffer, or the chain has no usable lines.
        auto ajoute = [&](std::uint8_t c, int fois) {
            for (int t = 0; t < fois; ++t) {
                if (m == kPointsLigne)
                    return false;
                P = P + Pas(c);
                points[m++] = P;
            }
            return true;
        };
        const std::uint8_t c0 = chaine(i);
        int r = 0;
        // The bound on r ends the count for a chain made of one repeated code.
        while (chaine(i) == c0 && r < L) {
            ++i;
            ++r;
        }
        if (!ajoute(c0, r))
            return 0;
        const std::uint8_t c1 = chaine(i);
        int DeltaCode = std::abs(c0 - c1);
        // Codes lie on a circle: 7 and 0 differ by 7 as numbers but by one direction, 8 - 7 = 1.
        if (DeltaCode > 4)
            DeltaCode = 8 - DeltaCode;
        // A straight digital line may mix two adjacent directions as long as one of them comes in
        // single steps. If the first run is a single step and c1 then repeats, the line ends after
        // that step.
        if (DeltaCode == 1 && (r > 1 || chaine(i + 1) != c1)) {
            for (;;) {
                const std::uint8_t c = chaine(i);
                if (c != c0 && c != c1)
                    break;
                const int p = r;
                for (r = 0; chaine(i) == c && r < L; ++r)
                    ++i;
                // Two successive runs longer than one step mean a bend, and the second is given
                // back to the next line. With 0 0 0 1 0 0 1 1, the line keeps 0 0 0 1 0 0 and the
                // next starts at 1 1.
                if (p != 1 && r != 1) {
                    i -= r;
                    break;
                }
                const std::uint8_t apres = chaine(i);
                // A single step between a long run and a third direction belongs to the turn: in 0
                // 0 0 1 3, the 1 is left for the next line.
                if (apres != c0 && apres != c1 && r == 1 && p > 1) {
                    i -= r;
                    break;
                }
                if (!ajoute(c, r))
                    return 0;
            }
        }
        const TDroite droite = Ajuste(points, m);
        if (i > L) {
            // The last line ran into the first codes: it replaces the first line.
            Droite[0].droite = droite;
            return k;
        }
        // There is no room for another line, and a truncated list would no longer close the
        // contour.
        if (k == kDroites)
            return 0;
        Droite[k++].droite = droite;
    }
    return k;
}

void TTexture::DessineSegment(std::uint8_t aiguillage, const TVecteur& P1, const TVecteur& P2)
{
    if (aiguillage == 0)
        return;
    unsigned char* plan = aiguillage == 1 ? pSource : pDestin;
    const TCoordonnee a = Arrondi(P1), b = Arrondi(P2);
    DessineLigne(plan, TBipoint(a, b), plan);
}

// The four sides from the lines in chain order, each written in place into Droite[s] as soon as
// it is settled; false when a side receives no line.
bool TTexture::Cotes(int n, std::int64_t LongueurTotale)
{
    // The running length aims at one, two, three and four quarters of the total, so an error on
    // one side is not carried into the target of the next.
    const std::int64_t q = LongueurTotale / 4;
    int u = 0, f = 0;
    std::int64_t AccLong = 0;
    for (int s = 0; s < 4; ++s) {
        const std::int64_t T = (s + 1) * q;
        while (AccLong < T && u < n)
            AccLong += Droite[u++].orglong;
        // Gives the last line back when stopping short is nearer the target: with a target of 40,
        // lines of 38 and 20 reach 58, off by 18, while 38 alone is off by 2.
        if (u > 1 && std::llabs(AccLong - Droite[u - 1].orglong - T) < std::llabs(AccLong - T))
            AccLong -= Droite[--u].orglong;
        if (u == f)
            return false;
        std::int32_t Longmax = Droite[f].orglong;
        int iLongmax = f;
        TVecteur S;
        for (int l = f; l < u; ++l) {
            if (Droite[l].orglong > Longmax) {
                Longmax = Droite[l].orglong;
                iLongmax = l;
            }
            S = S + Droite[l].vecteur[1];
        }
        // No line is long enough to stand for the side, so one is drawn through the mean of its
        // corner points, from the first start to the last end. With q = 40, pieces of 15, 12 and
        // 13 take this path, since 15 < 20, and average four points.
        if (Longmax < q / 2) {
            S = S + Droite[u - 1].vecteur[2];
            const TVecteur moyenne = S / static_cast<float>(u - f + 1);
            const TVecteur V = Droite[u - 1].vecteur[2] - Droite[f].vecteur[1];
            Droite[s].droite = ParPoint(moyenne, V);
        } else {
            Droite[s] = Droite[iLongmax];
        }
        f = u;
    }
    return true;
}

TQuadrilatere TTexture::QuadrilatereDeChaine(int L)
{
    const int n = Vectorisation(L);
    Trace("Nombre de droites: ", n, 268);
    // Four sides need at least four lines.
    if (n <= 3)
        return QuadrilatereErreur;

    // Lengths can saturate at the 32-bit maximum, so their sum is kept in 64 bits.
    std::int64_t LongueurTotale = 0;
    for (int l = 0; l < n; ++l) {
        const int m = (l + 1) % n, p = (l + 2) % n;
        Trace("    Action sur droite: ", l, 273);
        const TVecteur P1 = Droite[l].droite.Intersection(Droite[m].droite);
        const TVecteur P2 = Droite[m].droite.Intersection(Droite[p].droite);
        DessineSegment(abVisuTexture[1], P1, P2);
        Droite[m].vecteur[1] = P1;
        Droite[m].vecteur[2] = P2;
        Droite[m].vecteur[0] = P2 - P1;
        Droite[m].orglong = Longueur(Droite[m].vecteur[0]);
        LongueurTotale += Droite[m].orglong;
        Droite[l].indice = static_cast<std::uint16_t>(l);
    }
    TraceTexture("Processed droites", 295);
    if (!Cotes(n, LongueurTotale))
        return QuadrilatereErreur;
    TraceTexture("Processed quad", 329);

    for (int j = 0; j < 4; ++j) {
        Trace("\n    --Intersection j=", j, 332);
        Trace("    Droite 1 ", Droite[j].droite, 333);
        Trace("    Droite 2 ", Droite[(j + 1) % 4].droite, 334);
    }
    TraceTexture("Action for intersections: ", 339);
    for (int j = 0; j < 4; ++j) {
        const int m = (j + 1) % 4, p = (j + 2) % 4;
        Trace("    Intersection j=", j, 338);
        Trace("    Droite 1 ", Droite[j].droite, 343);
        Trace("    Droite 2 ", Droite[m].droite, 340);
        // Parallel neighbours have no corner: no quadrilateral rather than one from undefined points.
        if (Droite[j].droite.Paralleles(Droite[m].droite)) {
            Erreur("Parallélisme à j=", j, 347);
            return QuadrilatereErreur;
        }
        // Same convention as for the chain lines, now for the four sides: the end of one side is
        // the start of the next.
        const TVecteur P1 = Droite[j].droite.Intersection(Droite[m].droite);
        const TVecteur P2 = Droite[m].droite.Intersection(Droite[p].droite);
        DessineSegment(abVisuTexture[2], P1, P2);
        Droite[m].vecteur[1] = P1;
        Droite[m].vecteur[2] = P2;
        Droite[m].vecteur[0] = P2 - P1;
        Droite[m].longueur = Longueur(Droite[m].vecteur[0]);
    }

    TraceTexture("Call correction", 350);
    Correction();
    Trace("Follow-up correction", 350);
    // Correction moves ends but leaves vecteur[0] and longueur as they were, so both are derived
    // again.
    for (int k = 0; k < 4; ++k) {
        Droite[k].vecteur[0] = Droite[k].vecteur[2] - Droite[k].vecteur[1];
        Droite[k].longueur = Longueur(Droite[k].vecteur[0]);
    }
    // The start of each side is its corner with the previous one, so the four starts give the
    // corners in chain order.
    const TQuadrilatere coins(Arrondi(Droite[0].vecteur[1]), Arrondi(Droite[1].vecteur[1]),
                              Arrondi(Droite[2].vecteur[1]), Arrondi(Droite[3].vecteur[1]));
    Trace("Res correction", 366);
    // The lines are intersected afresh because Correction may have replaced some of them.
    if (abVisuTexture[3] != 0)
        for (int j = 0; j < 4; ++j)
            DessineSegment(abVisuTexture[3], Droite[j].droite.Intersection(Droite[(j + 1) % 4].droite),
                           Droite[(j + 1) % 4].droite.Intersection(Droite[(j + 2) % 4].droite));

    // Preset so that a defined value is returned even if the search writes nothing.
    TQuadrilatere resultat = QuadrilatereErreur;
    RechercheCoins(coins, pContour, &resultat, 4);
    Trace("Follow-up RechercheCoins", 350);
    if ((abVisuTexture[4] == 1 || abVisuTexture[4] == 2) && resultat.Existe()) {
        unsigned char* plan = abVisuTexture[4] == 1 ? pSource : pDestin;
        for (const TCoordonnee& coin : {resultat.A, resultat.B, resultat.C, resultat.D})
            DessineRetic(plan, coin, plan, 2);
    }
    Trace("Follow-up Visu-Détect", 350);
    return resultat;
}

// Improves corners that are far from a right angle by rebuilding sides from the good corners.
// Corner k joins side k to side k + 1. It works from copies of the side vectors and lengths, so
// moving an end does not disturb the later calculations.
void TTexture::Correction()
{
    TVecteur v[4];
    double len[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = Droite[k].vecteur[0];
        len[k] = Droite[k].longueur;
        // The measure divides by the lengths: a side of length 0 leaves the quadrilateral as it is.
        if (Droite[k].longueur == 0)
            return;
    }
    double w[4];
    bool bon[4];
    for (int k = 0; k < 4; ++k) {
        const TVecteur& suivant = v[(k + 1) % 4];
        const double produit = static_cast<double>(suivant.x) * v[k].x + static_cast<double>(suivant.y) * v[k].y;
        // Half the projection of side k on side k + 1, in pixels: 0 at a right angle, growing with
        // the length of side k and with the tilt.
        w[k] = produit / (len[(k + 1) % 4] * 2.0);
        // Truncation accepts values just under 3: a side of 100 pixels with a cosine of 0.05 gives
        // 2.5 and passes, while 0.08 gives 4 and fails.
        bon[k] = std::trunc(std::fabs(w[k])) <= 2.0;
    }
    int K = 0;
    while (K < 4 && !bon[K])
        ++K;
    // Without one good corner there is nothing to rebuild from.
    if (K == 4)
        return;
    int F = K + 1;
    while (F < K + 4 && bon[F % 4])
        ++F;
    // Number of good corners in a row from K up to the first bad one. Four in a row give 4 % 4 =
    // 0; neither 0 nor 3 has a branch below, so the sides stay as they are.
    const int g = (F - K) % 4;
    auto cote = [this](int i) -> TDrt& { return Droite[i % 4]; };
    // Stretches a side by w[i] pixels: for a length of 100 and w = 5 the factor is 1.05, giving
    // 105. A negative w shortens it.
    auto facteur = [&](int i, int j) { return static_cast<float>(w[i % 4] / len[j % 4] + 1); };
    if (g == 1) {
        const int e = F % 4;
        // The kept corner joins side d + 3 to side d. When the opposite corner is good too, the
        // one whose outgoing side came from the longer line is kept.
        const int d = bon[(e + 1) % 4] && Droite[e].orglong < Droite[(e + 2) % 4].orglong ? (e + 2) % 4 : e;
        // Both new points are computed before any end is written. P1 moves the end of side d along
        // that side, and P2 moves the start of side d + 3 along its own.
        const TVecteur P1 = cote(d).vecteur[1] + v[d] * facteur(d, d);
        const TVecteur P2 = cote(d + 3).vecteur[2] - v[(d + 3) % 4] * facteur(d + 2, d + 3);
        cote(d).vecteur[2] = P1;
        cote(d + 1).vecteur[1] = P1;
        cote(d + 3).vecteur[1] = P2;
        cote(d + 2).vecteur[2] = P2;
        // The two other sides become parallels to the kept ones through P1 and P2. The figure is
        // then a parallelogram, and their crossing gives the fourth corner.
        cote(d + 1).droite = ParPoint(P1, v[(d + 3) % 4]);
        cote(d + 2).droite = ParPoint(P2, v[d]);
        cote(d + 2).vecteur[1] = cote(d + 1).droite.Intersection(cote(d + 2).droite);
        cote(d + 1).vecteur[2] = cote(d + 2).vecteur[1];
    } else if (g == 2) {
        const int d = F % 4;
        const TVecteur P1 = cote(d).vecteur[1] + v[d] * facteur(d, d);
        const TVecteur P2 = cote(d + 2).vecteur[2] - v[(d + 2) % 4] * facteur(d + 1, d + 2);
        // Side d + 3 lies between the two good corners. The side facing it is replaced by a
        // parallel through the midpoint of the two adjusted ends, then cut by sides d and d + 2,
        // whose lines do not change.
        cote(d + 1).droite = ParPoint((P1 + P2) / 2.0f, v[(d + 3) % 4]);
        cote(d + 1).vecteur[1] = cote(d + 1).droite.Intersection(cote(d).droite);
        cote(d + 1).vecteur[2] = cote(d + 1).droite.Intersection(cote(d + 2).droite);
        cote(d).vecteur[2] = cote(d + 1).vecteur[1];
        cote(d + 2).vecteur[1] = cote(d + 1).vecteur[2];
    }
}
