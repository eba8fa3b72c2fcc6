/*
 * Plane geometry on vectors and on lines held as a*x + b*y + c = 0: angles, rotations, a fitted
 * line, intersections, distances, slope tests and triangles given by their sides. Line operations
 * mostly test that the line exists, then divide by the larger of |a| and |b|, so that steep and
 * shallow lines are handled alike. Intersection and Bissectrice depend on Paralleles, point
 * membership on the squared distance, and the triangle functions on one classification of the
 * sides. Results that cannot be computed come back as an error value or a 0 return, often with a
 * report. The rotations share one cached sine and cosine.
 */
#include <cmath>

#include "symbol/geometry.h"
#include "symbol/report.h"

namespace {

constexpr char kModule[] = "WGEOMETR";

// Squared tolerance, so squared lengths can be compared with it without taking a root.
float Epsilon2()
{
    return epsilon * epsilon;
}

// True when either vector is shorter than epsilon; its direction then means nothing, and the angle
// functions answer 0 before any division.
bool Court(const TVecteur& u, const TVecteur& v)
{
    return u.ModuleCarre() < Epsilon2() || v.ModuleCarre() < Epsilon2();
}

// The rotation of the last angle, kept so a repeated angle is not recomputed.
struct CacheRotation {
    float angle = 0;
    double cosinus = 1;
    double sinus = 0;
    bool calcule = false;
};
// A single entry is enough for turning a line: its point and its direction are rotated by the same
// angle, so the later rotations find the values ready.
CacheRotation cache;

}  // namespace

float Angle(const TVecteur& u, const TVecteur& v)
{
    if (Court(u, v))
        return 0;
    // Cross product over dot product gives the signed angle from u to v, and the lengths cancel
    // out. From (1,0) to (0,1) the cross is 1 and the dot 0, hence +pi/2.
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

float tanAngle(const TVecteur& u, const TVecteur& v)
{
    if (Court(u, v))
        return 0;
    return (u.x * v.y - u.y * v.x) / (u.x * v.x + u.y * v.y);
}

float cosAngle(const TVecteur& u, const TVecteur& v)
{
    if (Court(u, v))
        return 0;
    return (u.x * v.x + u.y * v.y) / (u.Module() * v.Module());
}

float sinAngle(const TVecteur& u, const TVecteur& v)
{
    if (Court(u, v))
        return 0;
    return (u.x * v.y - u.y * v.x) / (u.Module() * v.Module());
}

TVecteur TVecteur::Barycentre(const TVecteur& P, float p, const TVecteur& Q, float q)
{
    // The test is on the sum, so p = 1 with q = -1 is refused as well as two zeros: the division
    // below needs a non-zero total weight.
    if (p + q == 0) {
        symbol_report::SignaleErreur(kModule, "Barycentre coefficients tous nuls.", 870);
        return VecteurErreur;
    }
    return (P * p + Q * q) / (p + q);
}

TVecteur TVecteur::Unitaire() const
{
    float l = Module();
    if (l == 0) {
        symbol_report::SignaleTrace(kModule, "Unitaire d'un vecteur nul", 540);
        // A null vector has no direction; the x axis is returned so that the result still has
        // length 1.
        return {1, 0};
    }
    return *this / l;
}

TVecteur TVecteur::Pivote(float angle) const
{
    if (!cache.calcule || angle != cache.angle) {
        cache.angle = angle;
        cache.cosinus = std::cos(static_cast<double>(angle));
        cache.sinus = std::sin(static_cast<double>(angle));
        cache.calcule = true;
    }
    return {static_cast<float>(x * cache.cosinus - y * cache.sinus),
            static_cast<float>(x * cache.sinus + y * cache.cosinus)};
}

TVecteur TVecteur::Pivote(const TVecteur& centre, double angle) const
{
    auto a = static_cast<float>(angle);
    // Equals centre + R(M - centre), since rotation is linear. With centre (1,0), M (2,0) and a
    // quarter turn: (1,0) + (0,2) - (0,1) = (1,1).
    return centre + Pivote(a) - centre.Pivote(a);
}

int Moyenne_Courbe(const TVecteur* points, int n, TVecteur* out)
{
    if (!points)
        return 0;
    float sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += points[i].x;
        sy += points[i].y;
    }
    // With n at or below zero the output keeps its old value, though n is still returned; callers
    // must check n before using the mean.
    if (out && n > 0)
        *out = {sx / n, sy / n};
    return n;
}

// Least-squares fit of y as a function of x, through the mean point. For (0,0) and (2,2) the mean
// is (1,1), sxy = 2 and sxx = 2, so the slope is 1 and the line is (1, -1, 0).
int InterpolationLineaireX(const TVecteur* points, int n, TDroite* line)
{
    if (!points || !line || n < 1)
        return 0;
    TVecteur m;
    Moyenne_Courbe(points, n, &m);
    float sxy = 0, sxx = 0;
    for (int i = 0; i < n; ++i) {
        float dx = points[i].x - m.x;
        float dy = points[i].y - m.y;
        sxy += dx * dy;
        sxx += dx * dx;
    }
    // No spread in x means the slope cannot be computed: the line becomes the vertical x = m.x. A
    // single point also ends here.
    if (sxx == 0) {
        *line = TDroite(1, 0, -m.x);
    } else {
        float pente = sxy / sxx;
        *line = TDroite(pente, -1, m.y - pente * m.x);
    }
    if (line->a == kFlottantIndefini || line->b == kFlottantIndefini || line->c == kFlottantIndefini)
        return 0;
    return 1;
}

// Returns the crossing with the y axis for a shallow line and with the x axis for a steep one,
// which keeps the divisor the larger coefficient. The line must exist, as a = b = 0 is not tested
// here.
TVecteur TDroite::PointMembre() const
{
    if (std::fabs(b) >= std::fabs(a))
        return {0, -c / b};
    return {-c / a, 0};
}

TVecteur TDroite::Intersection(const TDroite& autre) const
{
    if (!Existe() || !autre.Existe() || Paralleles(autre))
        return VecteurErreur;
    // Determinant of the two equations, non-zero once parallels are excluded. For x = 2, (1,0,-2),
    // and y = 3, (0,1,-3), e = 1 and the result is (2,3).
    float e = a * autre.b - autre.a * b;
    return {(b * autre.c - autre.b * c) / e, (autre.a * c - a * autre.c) / e};
}

namespace {

// Line through P along V: (V.y, -V.x) is perpendicular to V, and c is chosen so that P satisfies
// the equation.
TDroite DroitePorteePar(const TVecteur& P, const TVecteur& V)
{
    return {V.y, -V.x, V.x * P.y - V.y * P.x};
}

}  // namespace

TDroite TDroite::Pivote(double angle) const
{
    auto a0 = static_cast<float>(angle);
    return DroitePorteePar(PointMembre().Pivote(a0), VecteurPorteur().Pivote(a0));
}

TDroite TDroite::Pivote(const TVecteur& centre, double angle) const
{
    // Only the point turns about the centre; a direction has no position, so it takes the plain
    // rotation.
    return DroitePorteePar(PointMembre().Pivote(centre, angle), VecteurPorteur().Pivote(static_cast<float>(angle)));
}

int TDroite::Bissectrice(const TDroite& autre, TDroite* s, TDroite* t) const
{
    if (!s || !t || !autre.Existe() || Paralleles(autre))
        return 0;
    // Both equations are scaled to unit normals first; only then are their sum and difference the
    // two bisectors. The lines (0,1,0) and (1,0,0) give (1,1,0) and (-1,1,0).
    float l1 = std::sqrt(a * a + b * b);
    float l2 = std::sqrt(autre.a * autre.a + autre.b * autre.b);
    *s = TDroite(a / l1 + autre.a / l2, b / l1 + autre.b / l2, c / l1 + autre.c / l2);
    *t = TDroite(a / l1 - autre.a / l2, b / l1 - autre.b / l2, c / l1 - autre.c / l2);
    return 1;
}

int TDroite::CalculeFuiteFaisceau(const TDroite& d1, const TDroite& d2, TVecteur* point, int* fini)
{
    if (!point || !d1.Existe() || !d2.Existe())
        return symbol_report::SignaleErreur(kModule, "Entités non définies.", 635);
    bool paralleles = d1.Paralleles(d2) != 0;
    if (fini)
        *fini = paralleles ? 0 : 1;
    // For parallel lines the point receives their common direction, not a position; fini = 0 tells
    // the caller which of the two it holds.
    if (paralleles) {
        *point = d1.VecteurPorteur();
        return 1;
    }
    *point = d1.Intersection(d2);
    if (point->x == kFlottantIndefini || point->y == kFlottantIndefini)
        return symbol_report::SignaleErreur(kModule, "Ratage intersectif malheureux.", 644);
    return 1;
}

float TVecteur::Distance(const TDroite& d) const
{
    if (!d.Existe())
        return kFlottantIndefini;
    return std::fabs(d.a * x + d.b * y + d.c) / std::sqrt(d.a * d.a + d.b * d.b);
}

float TVecteur::DistanceCarree(const TDroite& d) const
{
    if (!d.Existe())
        return kFlottantIndefini;
    // Squaring the numerator avoids both the root and the absolute value.
    float n = d.a * x + d.b * y + d.c;
    return n * n / (d.a * d.a + d.b * d.b);
}

bool TVecteur::AppartientDroite(const TDroite& d) const
{
    if (!d.Existe()) {
        symbol_report::SignaleErreur(kModule, "Perdu. (MATHDIV)", 1058);
        return false;
    }
    return DistanceCarree(d) <= Epsilon2();
}

namespace {

// Cross product of PM and PQ: its sign gives the side of M, its size is the length of PQ times the
// distance to the line. With P (0,0), Q (1,0) and M (0,1) it is -1.
float Cote(const TVecteur& M, const TVecteur& P, const TVecteur& Q)
{
    return (M.x - P.x) * (Q.y - P.y) - (Q.x - P.x) * (M.y - P.y);
}

}  // namespace

signed char TVecteur::DroiteOuGaucheDroite(const TVecteur& P, const TVecteur& Q) const
{
    float s = Cote(*this, P, Q);
    if (s < 0)
        return -1;
    if (s > 0)
        return 1;
    return 0;
}

float TVecteur::DistanceAlgebriqueDroite(const TVecteur& P, const TVecteur& Q) const
{
    // Dividing by the length of PQ leaves the signed distance, so P and Q must differ.
    return Cote(*this, P, Q) / (Q - P).Module();
}

float TVecteur::DistanceCarreeAlgebriqueDroite(const TVecteur& P, const TVecteur& Q) const
{
    float s = Cote(*this, P, Q);
    // s * |s| squares the value but keeps its sign: s = -6 with PQ of length 2 gives -36 / 4 = -9,
    // for a signed distance of -3.
    return s * std::fabs(s) / (Q - P).ModuleCarre();
}

bool TrianglePlat(const TVecteur& P, const TVecteur& Q, const TVecteur& R)
{
    // Must come before the line is built, because two equal points define none.
    if (P == Q)
        return true;
    TDroite d(P, Q);
    if (!d.Existe()) {
        symbol_report::SignaleErreur(kModule, "Big trouble (in little China). (MATHDIV)", 1014);
        return false;
    }
    return R.AppartientDroite(d);
}

// Compares |a/b| without dividing by the smaller coefficient: lines up to 45 degrees are compared
// by |a/b|, steeper ones by |b/a| with the inequality reversed, and a mixed pair is decided
// without division. Equal slopes give false here and in MoinsRaide.
bool TDroite::PlusRaide(const TDroite& o) const
{
    float a1 = std::fabs(a), b1 = std::fabs(b), a2 = std::fabs(o.a), b2 = std::fabs(o.b);
    if (b1 >= a1)
        return b2 >= a2 && a2 / b2 < a1 / b1;
    return b2 >= a2 || b2 / a2 > b1 / a1;
}

bool TDroite::MoinsRaide(const TDroite& o) const
{
    float a1 = std::fabs(a), b1 = std::fabs(b), a2 = std::fabs(o.a), b2 = std::fabs(o.b);
    if (b1 >= a1)
        return b2 < a2 || a2 / b2 > a1 / b1;
    return b2 < a2 && b2 / a2 < b1 / a1;
}

bool TDroite::EstDroiteEtPasOblique() const
{
    return MoinsRaide(drPremiereLimiteDroiteOblique) || PlusRaide(drDeuxiemeLimiteDroiteOblique);
}

bool TDroite::EstVerticale() const
{
    if (!Existe()) {
        symbol_report::SignaleErreur(kModule, "Catastrophas.", 387);
        return false;
    }
    if (std::fabs(b) >= std::fabs(a))
        return false;
    // Over 256 units of y, such a line moves by less than epsilon in x.
    return std::fabs(b / a) < epsilon / 256;
}

bool TDroite::EstHorizontale() const
{
    if (!Existe()) {
        symbol_report::SignaleErreur(kModule, "Catastrophas.", 684);
        return false;
    }
    if (std::fabs(b) < std::fabs(a))
        return false;
    return std::fabs(a / b) < epsilon / 256;
}

// Measures the gap between the lines at coordinates -1 and 256 and calls them parallel when it
// changes by less than epsilon. The lines y = 0 and y = x have gaps 1 and -256, so they are not.
// Coincident lines count as parallel.
int TDroite::Paralleles(const TDroite& o) const
{
    if (!Existe() || !o.Existe())
        return symbol_report::SignaleErreur(kModule, "Droites soumises au parallélismes non définies.", 417);
    if (std::fabs(b) >= std::fabs(a)) {
        // A vertical line has no y for a given x; leaving here keeps d.b from being a near-zero
        // divisor below.
        if (o.EstVerticale())
            return 0;
        auto y = [](const TDroite& d, float x) { return (-d.a * x - d.c) / d.b; };
        float g1 = y(*this, -1) - y(o, -1);
        float g2 = y(*this, 256) - y(o, 256);
        return std::fabs(g1 - g2) < epsilon ? 1 : 0;
    }
    if (o.EstHorizontale())
        return 0;
    auto x = [](const TDroite& d, float y) { return (-d.b * y - d.c) / d.a; };
    float g1 = x(*this, -1) - x(o, -1);
    float g2 = x(*this, 256) - x(o, 256);
    return std::fabs(g1 - g2) < epsilon ? 1 : 0;
}

int TypeTriangle3longu(float a, float b, float c)
{
    TVecteur3 s(a, b, c);
    // Once sorted, only the longest side needs comparing with the sum of the other two. Sides 3,
    // 4, 8 give -1 as 8 > 7; 3, 4, 7 give 0, a flat triangle; 3, 4, 5 give 1.
    s.OrdonneCroissant();
    if (s.c > s.a + s.b + epsilon)
        return -1;
    if (s.c < s.a + s.b - epsilon)
        return 1;
    return 0;
}

int AireTriangle3longu(float a, float b, float c, float* area)
{
    int type = TypeTriangle3longu(a, b, c);
    // A flat triangle is a success with area 0; impossible sides also store 0 but return 0.
    if (type <= 0) {
        if (area)
            *area = 0;
        return type == 0 ? 1 : 0;
    }
    float p = (a + b + c) / 2.0f;
    // Heron's formula: sides 3, 4, 5 give p = 6 and h = 6 * 3 * 2 * 1 = 36, so the area is 6.
    float h = p * (p - a) * (p - b) * (p - c);
    if (h < 0)
        return symbol_report::SignaleErreur(kModule, "Pluis de grenouilles en Syldavie.", 624);
    if (area)
        *area = std::sqrt(h);
    return 1;
}

int AnglesTriangle3longu(float a, float b, float c, TVecteur3* angles)
{
    if (!angles)
        return 0;
    int type = TypeTriangle3longu(a, b, c);
    if (type < 0) {
        *angles = Vecteur3Nul;
        return 0;
    }
    constexpr float kPi = 3.1415927f;
    // In a flat triangle the angle facing the longest side is pi and the others are 0. Sides 2, 5,
    // 3 put pi in b; on a tie the later side wins.
    if (type == 0) {
        *angles = Vecteur3Nul;
        float plus = a;
        float* cible = &angles->a;
        if (b >= plus) {
            plus = b;
            cible = &angles->b;
        }
        if (c >= plus) {
            cible = &angles->c;
        }
        *cible = kPi;
        return 1;
    }
    // Law of cosines, each angle facing the side of the same letter: sides 3, 4, 5 give cc = 0, a
    // right angle.
    float ca = (b * b + c * c - a * a) / 2.0f / b / c;
    float cb = (a * a + c * c - b * b) / 2.0f / a / c;
    float cc = (a * a + b * b - c * c) / 2.0f / a / b;
    auto dans = [](float v) { return v >= -1 && v <= 1; };
    // Rounding can push a cosine just past 1 or -1, where acos would return NaN.
    if (!dans(ca) || !dans(cb) || !dans(cc)) {
        *angles = Vecteur3Nul;
        return symbol_report::SignaleErreur(kModule, "Triangulation échouée.", 392);
    }
    *angles = TVecteur3(std::acos(ca), std::acos(cb), std::acos(cc));
    return 1;
}
