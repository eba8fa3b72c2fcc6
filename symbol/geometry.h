#pragma once

// Plane geometry of the symbol core: the value types, their undefined values and the
// point, line, quadrilateral and polygon algorithms on them.
//
// Coordinate convention, used by every module of the core:
// - Pixels: x is the column (0 at the left), y the row (0 at the top), one unit per pixel;
//   pixel (x, y) of a 256 x 256 plane is byte y*256 + x. A pixel coordinate is an integer
//   at the pixel's centre, so a real position rounds (halves away from zero) to its pixel.
//   With y growing downwards, "left of P->Q as seen on the screen" is the +1 side.
// - Modules of a symbol matrix: (row i, column j), row 0 at the top, column 0 at the left;
//   module (i, j) of an n x n matrix is byte i*n + j. Rendered into a plane, module (i, j)
//   covers the pixels whose row r and column c give floor(r*n/256) = i and floor(c*n/256) = j.
// Undefined values: 0x7FFF for an integer coordinate, 3.37e38 for a float component,
// both tested by exact equality (the Existe predicates).

#include <cstdint>

#include "platform/windows/rect.h"
#include "symbol/scaltool.h"

constexpr std::int16_t kCoordonneeIndefinie = 0x7FFF;
constexpr float kFlottantIndefini = 3.37e38f;

struct TVecteur;
struct TLigne;
struct TDroite;

// A packed byte point: x in the low byte, y in the high byte.
struct uCOORDONNEE {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool operator==(const uCOORDONNEE& o) const { return x == o.x && y == o.y; }
};
static_assert(sizeof(uCOORDONNEE) == 2);

// An integer point of the plane, built from and used as the window system's point.
struct TCoordonnee {
    std::int16_t x = 0;
    std::int16_t y = 0;

    constexpr TCoordonnee() = default;
    constexpr TCoordonnee(std::int16_t x0, std::int16_t y0) : x(x0), y(y0) {}
    constexpr explicit TCoordonnee(uCOORDONNEE u) : x(u.x), y(u.y) {}
    constexpr TCoordonnee(POINT p) : x(static_cast<std::int16_t>(p.x)), y(static_cast<std::int16_t>(p.y)) {}
    constexpr operator POINT() const { return {x, y}; }
    explicit TCoordonnee(const TVecteur& v);  // rounded, reported out of range
    explicit TCoordonnee(const TLigne& l);    // the segment's vector B - A

    void Set(std::int16_t x0, std::int16_t y0)
    {
        x = x0;
        y = y0;
    }
    void Set(POINT p) { *this = TCoordonnee(p); }
    constexpr bool Existe() const { return x != kCoordonneeIndefinie && y != kCoordonneeIndefinie; }
    // Squares in 64 bits: two 16-bit differences squared overflow a 32-bit sum.
    std::int64_t ModuleCarre() const { return std::int64_t{x} * x + std::int64_t{y} * y; }
    std::int64_t DistanceCarree(TCoordonnee p) const;
    double Distance(TCoordonnee p) const;
    TCoordonnee operator+(TCoordonnee o) const;
    TCoordonnee operator-(TCoordonnee o) const;
    constexpr bool operator==(const TCoordonnee& o) const { return x == o.x && y == o.y; }
};

struct LIGNE_AB {
    std::uint8_t lg = 0;
    std::uint8_t zero = 0;
    uCOORDONNEE A;
    uCOORDONNEE B;
};
static_assert(sizeof(LIGNE_AB) == 6);

uCOORDONNEE Cv_uCoordonnee(TCoordonnee c);      // 0..255 tested (343), low byte kept
uCOORDONNEE Cv_uCoordonnee(const TVecteur& v);  // rounded (291), low byte, no 0..255 test

struct TVecteur3 {
    float a = 0, b = 0, c = 0;
    constexpr TVecteur3() = default;
    constexpr TVecteur3(float a0, float b0, float c0) : a(a0), b(b0), c(c0) {}
    void Set(float a0, float b0, float c0)
    {
        a = a0;
        b = b0;
        c = c0;
    }
    bool EstNul() const { return a == 0 && b == 0 && c == 0; }
    void OrdonneCroissant();
};

// A float point or vector.
struct TVecteur {
    float x = 0, y = 0;

    constexpr TVecteur() = default;
    constexpr TVecteur(float x0, float y0) : x(x0), y(y0) {}
    constexpr TVecteur(TCoordonnee p) : x(p.x), y(p.y) {}
    constexpr explicit TVecteur(uCOORDONNEE u) : x(u.x), y(u.y) {}
    explicit TVecteur(const TLigne& l);
    explicit TVecteur(const LIGNE_AB& l);

    void Set(float x0, float y0)
    {
        x = x0;
        y = y0;
    }
    constexpr bool Existe() const { return x != kFlottantIndefini && y != kFlottantIndefini; }
    float ModuleCarre() const { return x * x + y * y; }
    float Module() const;
    bool EstNul() const { return ModuleCarre() < epsilon * epsilon; }
    float DistanceCarree(const TVecteur& p) const;
    float Orientation() const;

    TVecteur operator+(const TVecteur& o) const { return {x + o.x, y + o.y}; }
    TVecteur operator-(const TVecteur& o) const { return {x - o.x, y - o.y}; }
    TVecteur operator*(float k) const { return {x * k, y * k}; }
    TVecteur operator/(float k) const { return {x / k, y / k}; }
    float operator*(const TVecteur& o) const { return x * o.x + y * o.y; }  // dot product
    float operator^(const TVecteur& o) const { return x * o.y - o.x * y; }  // cross product
    bool operator==(const TVecteur& o) const { return DistanceCarree(o) < epsilon * epsilon; }

    static TVecteur Barycentre(const TVecteur& P, float p, const TVecteur& Q, float q);
    TVecteur Unitaire() const;
    TVecteur Pivote(float angle) const;
    TVecteur Pivote(const TVecteur& centre, double angle) const;
    float Distance(const TDroite& d) const;
    float DistanceCarree(const TDroite& d) const;
    bool AppartientDroite(const TDroite& d) const;
    signed char DroiteOuGaucheDroite(const TVecteur& P, const TVecteur& Q) const;
    float DistanceAlgebriqueDroite(const TVecteur& P, const TVecteur& Q) const;
    float DistanceCarreeAlgebriqueDroite(const TVecteur& P, const TVecteur& Q) const;
};

// The line a*x + b*y + c = 0; (a, b) is a normal, not normalised.
struct TDroite : TVecteur3 {
    constexpr TDroite() = default;
    constexpr TDroite(float a0, float b0, float c0) : TVecteur3(a0, b0, c0) {}
    constexpr explicit TDroite(const TVecteur3& v) : TVecteur3(v) {}
    TDroite(TCoordonnee P, TCoordonnee Q);                  // through two points
    TDroite(const TVecteur& P, const TVecteur& Q);          // through two points
    TDroite(const TVecteur& P, const TVecteur& V, char k);  // through P along V (k must be 1)
    TDroite(TCoordonnee P, TCoordonnee V, char k);          // the same from integer points

    static TDroite Horizontale(float y0) { return {0, 1, -y0}; }
    static TDroite Verticale(float x0) { return {1, 0, -x0}; }
    bool Existe() const;

    TVecteur PointMembre() const;
    TVecteur VecteurPorteur() const { return {-b, a}; }
    TVecteur Intersection(const TDroite& autre) const;
    TDroite Pivote(double angle) const;
    TDroite Pivote(const TVecteur& centre, double angle) const;
    int Bissectrice(const TDroite& autre, TDroite* s, TDroite* t) const;
    static int CalculeFuiteFaisceau(const TDroite& d1, const TDroite& d2, TVecteur* point, int* fini);
    float Distance(const TVecteur& p) const { return p.Distance(*this); }
    float DistanceCarree(const TVecteur& p) const { return p.DistanceCarree(*this); }

    bool PlusRaide(const TDroite& autre) const;
    bool MoinsRaide(const TDroite& autre) const;
    bool EstDroiteEtPasOblique() const;
    bool EstVerticale() const;
    bool EstHorizontale() const;
    int Paralleles(const TDroite& autre) const;
};

// Two integer points; also a window (left, top, right, bottom).
struct TBipoint {
    std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr TBipoint() = default;
    constexpr TBipoint(std::int16_t ax, std::int16_t ay, std::int16_t bx, std::int16_t by)
        : x0(ax), y0(ay), x1(bx), y1(by)
    {
    }
    constexpr TBipoint(TCoordonnee A, TCoordonnee B) : x0(A.x), y0(A.y), x1(B.x), y1(B.y) {}
    // A rectangle converts by a plain copy of (left, top, right, bottom).
    constexpr explicit TBipoint(const RECT& r)
        : x0(static_cast<std::int16_t>(r.left)), y0(static_cast<std::int16_t>(r.top)),
          x1(static_cast<std::int16_t>(r.right)), y1(static_cast<std::int16_t>(r.bottom))
    {
    }
    TBipoint(const TVecteur& A, const TVecteur& B);
    explicit TBipoint(const TLigne& l);

    TCoordonnee Premier() const { return {x0, y0}; }
    TCoordonnee Second() const { return {x1, y1}; }
    bool Existe() const;
    bool operator==(const TBipoint& o) const = default;
};

// A segment of the line detector with its rounded length.
struct TLigne {
    TCoordonnee A;
    TCoordonnee B;
    std::uint8_t lg = 0;

    constexpr TLigne() = default;
    explicit TLigne(const LIGNE_AB& l) : A(l.A), B(l.B), lg(l.lg) {}
    constexpr TLigne(TCoordonnee a, TCoordonnee b) : A(a), B(b), lg(0) {}
    TLigne(const TVecteur& a, const TVecteur& b);

    bool EstNulle() const { return A == B; }
    bool Existe() const { return A.Existe() && B.Existe(); }
    std::int64_t LongueurCarree() const { return A.DistanceCarree(B); }
    std::uint8_t Longueur();
};

LIGNE_AB Cv_ligne(const TLigne& l);

// Four corners in boundary order: sides AB, BC, CD, DA; diagonals AC and BD.
struct TQuadrilatere {
    TCoordonnee A, B, C, D;

    constexpr TQuadrilatere() = default;
    constexpr TQuadrilatere(TCoordonnee a, TCoordonnee b, TCoordonnee c, TCoordonnee d) : A(a), B(b), C(c), D(d) {}
    // A rectangle: A top-left, then clockwise on the screen.
    explicit TQuadrilatere(const RECT& r);
    void Set(TCoordonnee a, TCoordonnee b, TCoordonnee c, TCoordonnee d) { *this = {a, b, c, d}; }
    void Set(const TQuadrilatere& q) { *this = q; }
    void Set(const RECT& r) { *this = TQuadrilatere(r); }
    bool operator==(const TQuadrilatere& o) const = default;

    TVecteur Centre() const;

    int DecCirc(int n);
    void Flip();
    int DecCircMaxEnTete(int* shift);
    int FlipMaxEnSecond(int flag);
    int FlipParcoursTrigo();

    bool Existe() const { return A.Existe() && B.Existe() && C.Existe() && D.Existe(); }
    bool Plat() const;
    bool Convexe() const;
    bool Croise() const;
    bool Pervers() const;
    bool EstDroitEtPasOblique() const;
};

// Constant values of the module.
inline constexpr TVecteur VecteurNul{0, 0};
inline constexpr TVecteur3 Vecteur3Nul{0, 0, 0};
inline constexpr TBipoint bipNul{0, 0, 0, 0};
inline constexpr TBipoint bipFenetreImage{0, 0, 255, 255};
inline constexpr TBipoint bipRectImage{0, 0, 256, 256};
inline constexpr TCoordonnee CoordonneeErreur{kCoordonneeIndefinie, kCoordonneeIndefinie};
inline constexpr TLigne LigneErreur{CoordonneeErreur, CoordonneeErreur};
inline constexpr TBipoint BipointErreur{kCoordonneeIndefinie, kCoordonneeIndefinie, kCoordonneeIndefinie,
                                        kCoordonneeIndefinie};
inline constexpr TVecteur VecteurErreur{kFlottantIndefini, kFlottantIndefini};
inline constexpr TDroite DroiteErreur{kFlottantIndefini, kFlottantIndefini, 0};
inline constexpr TDroite drPremiereBissectrice{1, -1, 0};
inline constexpr TDroite drDeuxiemeBissectrice{1, 1, 0};
// Lines through the origin at 22.5 and 67.5 degrees: (-sin, cos, 0) of pi/8 and 3pi/8.
inline constexpr TDroite drPremiereLimiteDroiteOblique{-0.38268343236508977f, 0.92387953251128674f, 0};
inline constexpr TDroite drDeuxiemeLimiteDroiteOblique{-0.92387953251128674f, 0.38268343236508984f, 0};
inline constexpr TQuadrilatere QuadrilatereErreur{CoordonneeErreur, CoordonneeErreur, CoordonneeErreur,
                                                  CoordonneeErreur};

// Angles between two vectors (radians); 0 when either is shorter than epsilon.
float Angle(const TVecteur& u, const TVecteur& v);
float tanAngle(const TVecteur& u, const TVecteur& v);
float cosAngle(const TVecteur& u, const TVecteur& v);
float sinAngle(const TVecteur& u, const TVecteur& v);

// Mean of n points into out; n, or 0 for a null array.
int Moyenne_Courbe(const TVecteur* points, int n, TVecteur* out);
// Least-squares line y = m*x + k through n points; 1 on success.
int InterpolationLineaireX(const TVecteur* points, int n, TDroite* line);
bool TrianglePlat(const TVecteur& P, const TVecteur& Q, const TVecteur& R);

// Triangles given by their three side lengths.
int TypeTriangle3longu(float a, float b, float c);
int AireTriangle3longu(float a, float b, float c, float* area);
int AnglesTriangle3longu(float a, float b, float c, TVecteur3* angles);

// Polygons: n vertices, vertex i joined to i + 1 and the last to the first.
int PolygoneExiste(const TCoordonnee* points, std::uint8_t n);
TBipoint RectangleCirconscrit(const TCoordonnee* points, std::uint8_t n);
int PointDansPolygone(const TCoordonnee* points, std::uint8_t n, int x, int y);
