/*
 * Builds and converts the basic geometry values: 16-bit points, byte points, float vectors,
 * segments, lines and quadrilaterals. Going from float to integer passes through ArrondiEntier,
 * while lines are derived from two points or from a point and a direction. Existe separates usable
 * values from the undefined markers and degenerate forms, and code that computes with a line
 * relies on it.
 */
#include <algorithm>
#include <cmath>

#include "symbol/geometry.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {
constexpr char kModule[] = "WGEOMETR";
}

TCoordonnee::TCoordonnee(const TVecteur& v) : x(ArrondiEntier(v.x, kModule)), y(ArrondiEntier(v.y, kModule)) {}

TCoordonnee::TCoordonnee(const TLigne& l) : TCoordonnee(l.B - l.A) {}

std::int64_t TCoordonnee::DistanceCarree(TCoordonnee p) const
{
    // Widened before subtracting: coordinates can differ by 65535, whose square no longer fits in
    // 32 bits.
    std::int64_t dx = std::int64_t{p.x} - x;
    std::int64_t dy = std::int64_t{p.y} - y;
    return dx * dx + dy * dy;
}

double TCoordonnee::Distance(TCoordonnee p) const
{
    return std::sqrt(static_cast<double>(DistanceCarree(p)));
}

TCoordonnee TCoordonnee::operator+(TCoordonnee o) const
{
    return {static_cast<std::int16_t>(x + o.x), static_cast<std::int16_t>(y + o.y)};
}

TCoordonnee TCoordonnee::operator-(TCoordonnee o) const
{
    return {static_cast<std::int16_t>(x - o.x), static_cast<std::int16_t>(y - o.y)};
}

uCOORDONNEE Cv_uCoordonnee(TCoordonnee c)
{
    // An out-of-range coordinate is reported but still converted, keeping its low byte: 256
    // becomes 0.
    if (c.x < 0 || c.x > 255 || c.y < 0 || c.y > 255)
        symbol_report::SignaleErreur(kModule, TexteHorsChamp("Conversion hors champ from SCALTOOL."), 343);
    return {static_cast<std::uint8_t>(c.x & 0xFF), static_cast<std::uint8_t>(c.y & 0xFF)};
}

uCOORDONNEE Cv_uCoordonnee(const TVecteur& v)
{
    return {static_cast<std::uint8_t>(ArrondiEntier(v.x, kModule) & 0xFF),
            static_cast<std::uint8_t>(ArrondiEntier(v.y, kModule) & 0xFF)};
}

TVecteur::TVecteur(const TLigne& l) : x(static_cast<float>(l.B.x - l.A.x)), y(static_cast<float>(l.B.y - l.A.y)) {}

TVecteur::TVecteur(const LIGNE_AB& l) : x(static_cast<float>(l.B.x) - l.A.x), y(static_cast<float>(l.B.y) - l.A.y) {}

float TVecteur::Module() const
{
    return std::sqrt(ModuleCarre());
}

float TVecteur::DistanceCarree(const TVecteur& p) const
{
    float dx = p.x - x;
    float dy = p.y - y;
    return dx * dx + dy * dy;
}

float TVecteur::Orientation() const
{
    // A null vector has no direction, so the undefined marker is returned instead of the 0 that
    // atan2 would give.
    if (EstNul())
        return kFlottantIndefini;
    return std::atan2(y, x);
}

// Looks for the largest value in c, then in a, and otherwise takes b; the other two are then put
// in order. For (2, 5, 3) both tests fail and the result is (2, 3, 5).
void TVecteur3::OrdonneCroissant()
{
    float m = (a > b) ? a : b;
    if (m <= c) {
        Set(std::min(a, b), m, c);
        return;
    }
    float m2 = (b > c) ? b : c;
    if (m2 <= a) {
        Set(std::min(b, c), m2, a);
        return;
    }
    Set(std::min(a, c), std::max(a, c), b);
}

TDroite::TDroite(TCoordonnee P, TCoordonnee Q)
{
    auto da = static_cast<std::int16_t>(Q.y - P.y);
    auto db = static_cast<std::int16_t>(P.x - Q.x);
    a = da;
    b = db;
    c = -(a * P.x + b * P.y);
}

// (a, b) is PQ turned by a quarter, hence normal to the line, and c makes P satisfy the equation.
// Equal points give a = b = 0, which Existe rejects.
TDroite::TDroite(const TVecteur& P, const TVecteur& Q)
{
    a = Q.y - P.y;
    b = P.x - Q.x;
    c = -(a * P.x + b * P.y);
}

TDroite::TDroite(const TVecteur& P, const TVecteur& V, char k)
{
    // The third argument marks the second as a direction rather than a point; a value other than 1
    // yields the error line.
    if (k != 1) {
        *this = DroiteErreur;
        return;
    }
    a = V.y;
    b = -V.x;
    c = V.x * P.y - V.y * P.x;
}

TDroite::TDroite(TCoordonnee P, TCoordonnee V, char k)
{
    if (k != 1) {
        *this = DroiteErreur;
        return;
    }
    a = V.y;
    b = -V.x;
    // In 16 bits c would wrap and move the line; the product is exact in a float up to 2^24.
    c = static_cast<float>(std::int64_t{V.x} * P.y - std::int64_t{V.y} * P.x);
}

bool TDroite::Existe() const
{
    if (a == kFlottantIndefini || b == kFlottantIndefini || c == kFlottantIndefini)
        return false;
    return !(a == 0 && b == 0);
}

TBipoint::TBipoint(const TVecteur& A, const TVecteur& B) : TBipoint(TCoordonnee(A), TCoordonnee(B)) {}

TBipoint::TBipoint(const TLigne& l) : TBipoint(l.A, l.B) {}

bool TBipoint::Existe() const
{
    // Four zeros mean an empty bipoint. Two equal points elsewhere, such as (5,5) twice, still
    // exist.
    if (x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0)
        return false;
    return x0 != kCoordonneeIndefinie && y0 != kCoordonneeIndefinie && x1 != kCoordonneeIndefinie &&
           y1 != kCoordonneeIndefinie;
}

// The length starts at 0 and is not computed until Longueur is called.
TLigne::TLigne(const TVecteur& a, const TVecteur& b) : A(a), B(b), lg(0) {}

std::uint8_t TLigne::Longueur()
{
    auto s = A.DistanceCarree(B);
    auto l = static_cast<float>(std::sqrt(static_cast<double>(s)));
    // Clamped before rounding because lg is one byte: a segment of 300 is stored as 255, one from
    // (0,0) to (3,4) as 5.
    l = std::clamp(l, 0.0f, 255.0f);
    lg = static_cast<std::uint8_t>(ArrondiEntier(l, kModule));
    return lg;
}

LIGNE_AB Cv_ligne(const TLigne& l)
{
    LIGNE_AB e;
    // Takes the stored length as it is, so Longueur has to run first if the ends have changed.
    e.lg = l.lg;
    e.zero = 0;
    e.A = Cv_uCoordonnee(l.A);
    e.B = Cv_uCoordonnee(l.B);
    return e;
}

TQuadrilatere::TQuadrilatere(const RECT& r)
{
    // The corners go round the outline, which makes AC and BD the diagonals that Centre
    // intersects.
    const TBipoint b(r);
    *this = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
}

TVecteur TQuadrilatere::Centre() const
{
    // The crossing of the diagonals, not the mean of the corners; it is VecteurErreur when they
    // are parallel or undefined.
    return TDroite(TVecteur(A), TVecteur(C)).Intersection(TDroite(TVecteur(B), TVecteur(D)));
}
