/*
 * Reorders and classifies quadrilaterals, and answers simple questions about point lists. The
 * shape tests rest on Cote, which tells on which side of a line a point lies, so they compare
 * signs rather than angles. Pervers combines them into the check the symbol reader makes before
 * using four corners.
 */
#include <algorithm>
#include <cmath>

#include "symbol/geometry.h"
#include "symbol/report.h"

namespace {

signed char Cote(TCoordonnee M, TCoordonnee P, TCoordonnee Q)
{
    return TVecteur(M).DroiteOuGaucheDroite(TVecteur(P), TVecteur(Q));
}

}  // namespace

int TQuadrilatere::DecCirc(int n)
{
    // Brings negative counts into 0 to 3: -1 becomes 3 forward steps.
    int k = ((n % 4) + 4) % 4;
    for (int i = 0; i < k; ++i)
        *this = {B, C, D, A};
    return 1;
}

void TQuadrilatere::Flip()
{
    // Reverses the direction of travel while A stays first.
    std::swap(B, D);
}

int TQuadrilatere::DecCircMaxEnTete(int* shift)
{
    std::int64_t cotes[4] = {A.DistanceCarree(B), B.DistanceCarree(C), C.DistanceCarree(D), D.DistanceCarree(A)};
    std::int64_t m = *std::max_element(cotes, cotes + 4);
    for (int i = 0; i < 4; ++i) {
        // After i turns, original side i is AB. Squared lengths 4, 9, 9, 1 stop at i = 1, so the
        // first of equal sides wins.
        if (cotes[i] == m) {
            if (shift)
                *shift = i;
            return 1;
        }
        DecCirc(1);
    }
    return symbol_report::SignaleErreur("WGEOMETR", "Echec rotation quadrilatère \"max en tête\". (LANLFREQ)", 1434);
}

int TQuadrilatere::FlipMaxEnSecond(int flag)
{
    std::int64_t bc = B.DistanceCarree(C);
    std::int64_t da = D.DistanceCarree(A);
    int t = (static_cast<std::int64_t>(bc == 0) < da) ? 1 : 0;
    int f = flag == 0 ? 1 : 0;
    if (t != f)
        return 0;
    Flip();
    return 1;
}

int TQuadrilatere::FlipParcoursTrigo()
{
    // Any other side, including B in line with A and C, leads to the swap.
    if (Cote(B, A, C) == 1)
        return 0;
    std::swap(B, D);
    return 1;
}

bool TQuadrilatere::Plat() const
{
    return TrianglePlat(TVecteur(A), TVecteur(B), TVecteur(C)) && TrianglePlat(TVecteur(B), TVecteur(C), TVecteur(D));
}

bool TQuadrilatere::Convexe() const
{
    signed char s = Cote(C, A, B);
    return Cote(D, A, C) == s && Cote(D, A, B) == s && Cote(D, B, C) == s;
}

bool TQuadrilatere::Croise() const
{
    signed char s = Cote(C, A, B);
    if (Cote(D, A, C) == s)
        return false;
    if (Cote(D, A, B) != s)
        return true;
    // D across AC but on the inner side of both AB and BC lies within triangle ABC: that is a
    // notch, not a crossing.
    return Cote(D, B, C) != s;
}

bool TQuadrilatere::Pervers() const
{
    return !Existe() || Plat() || !Convexe() || Croise();
}

bool TQuadrilatere::EstDroitEtPasOblique() const
{
    TDroite d1(A, C);
    TDroite d2(B, D);
    if (!d2.Existe() || !d1.Existe())
        return false;
    if (d1.Paralleles(d2))
        return false;
    TDroite s = DroiteErreur;
    TDroite t = DroiteErreur;
    if (!d1.Bissectrice(d2, &s, &t))
        return false;
    // For an upright rectangle the diagonals' bisectors run parallel to its sides; the one with
    // the larger |b| is tested.
    const TDroite& choisie = (std::fabs(s.b) >= std::fabs(s.a)) ? s : t;
    return choisie.EstDroiteEtPasOblique();
}

int PolygoneExiste(const TCoordonnee* points, std::uint8_t n)
{
    if (!points || n == 0)
        return 0;
    for (unsigned i = 0; i < n; ++i)
        if (!points[i].Existe())
            return 0;
    return 1;
}

TBipoint RectangleCirconscrit(const TCoordonnee* points, std::uint8_t n)
{
    // A single undefined point makes the whole rectangle bipNul.
    if (!PolygoneExiste(points, n))
        return bipNul;
    TBipoint r(points[0], points[0]);
    for (unsigned i = 1; i < n; ++i) {
        r.x0 = std::min(r.x0, points[i].x);
        r.y0 = std::min(r.y0, points[i].y);
        r.x1 = std::max(r.x1, points[i].x);
        r.y1 = std::max(r.y1, points[i].y);
    }
    return r;
}

int PointDansPolygone(const TCoordonnee* points, std::uint8_t n, int x, int y)
{
    if (!points || n == 0)
        return 0;
    bool dedans = false;
    // Starting from the last vertex includes the closing edge.
    unsigned j = n - 1u;
    for (unsigned i = 0; i < n; ++i) {
        std::int32_t xi = points[i].x, yi = points[i].y, xj = points[j].x, yj = points[j].y;
        // The half-open range counts a vertex shared by two edges once and skips horizontal edges,
        // so yj - yi is never zero below.
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            std::int32_t xc = static_cast<std::int32_t>((std::int64_t{xj - xi} * (y - yi)) / (yj - yi)) + xi;
            // Each crossing to the right flips the state. In a square from 0 to 10 at y = 5, x = 0
            // is inside and x = 10 is outside.
            if (x < xc)
                dedans = !dedans;
        }
        j = i;
    }
    return dedans ? 1 : 0;
}
