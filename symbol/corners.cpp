/*
 * Scores the pixels of a grey plane as corners and moves the corners of a quadrilateral onto good
 * ones. The estimators rest on two differences over the 3 x 3 neighbourhood, each cut at T, and
 * feed both the corner map and the window searches that refit a point in place. RechercheCoins
 * works differently: on a two-level plane, Balaie pushes a widening scan line inwards at each
 * corner until it meets two set pixels. The estimators don't check their coordinates, so the loops
 * around them hold x and y to 1..254.
 */
#include "symbol/corners.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "symbol/contour_report.h"
#include "symbol/edges.h"

namespace {

bool Examine(int x, int y)
{
    return x >= 1 && x <= 254 && y >= 1 && y <= 254;
}

int Somme(const unsigned char* plan, int x, int y, int T)
{
    return EstimateurPixelCoinDroit(plan, x, y, T) + EstimateurPixelCoinOblique(plan, x, y, T);
}

// Points outside the plane count as unset, which lets the scan line of Balaie overhang the border.
bool Allume(const unsigned char* plan, int x, int y)
{
    return x >= 0 && x < kCote && y >= 0 && y < kCote && plan[y * kCote + x] != 0;
}

// The two estimator differences, each limited to T.
int Estime(const unsigned char* plan, int x, int y, int T, const int k1[9], const int k2[9])
{
    const int g1 = std::abs(ConvolutionLocale(plan, x, y, k1));
    const int g2 = std::abs(ConvolutionLocale(plan, x, y, k2));
    // The cut stops one strong difference from standing in for two: with T = 40, differences of
    // 100 and 10 give 40 + 10 = 50, short of 2T = 80, while 45 and 60 give exactly 80.
    return std::min(g1, T) + std::min(g2, T);
}

}  // namespace

int EstimateurPixelCoinDroit(const unsigned char* plan, int x, int y, int T)
{
    static const int lignes[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
    static const int colonnes[9] = {1, 0, -1, 1, 0, -1, 1, 0, -1};
    return Estime(plan, x, y, T, lignes, colonnes);
}

int EstimateurPixelCoinOblique(const unsigned char* plan, int x, int y, int T)
{
    static const int premiere[9] = {-1, -1, 0, -1, 0, 1, 0, 1, 1};
    static const int seconde[9] = {0, 1, 1, -1, 0, 1, -1, -1, 0};
    return Estime(plan, x, y, T, premiere, seconde);
}

int EstimateurPixelCoin(const unsigned char* plan, int x, int y, int T, int droit)
{
    return droit ? EstimateurPixelCoinDroit(plan, x, y, T) : EstimateurPixelCoinOblique(plan, x, y, T);
}

int EstimateurImageCoin(const unsigned char* plan, int T, unsigned char* carte, int droit)
{
    if (plan == nullptr || carte == nullptr)
        return ErreurContour("Pointeur creux.", 1247);
    // carte has to be a separate plane, because later pixels still read their neighbours from
    // plan.
    for (int y = 1; y <= 254; ++y)
        for (int x = 1; x <= 254; ++x)
            carte[y * kCote + x] = EstimateurPixelCoin(plan, x, y, T, droit) >= 2 * T ? 255 : 0;
    return RemplaceBord(carte, 0);
}

int EstimateurImageCoinDroit(const unsigned char* plan, int T, unsigned char* carte)
{
    return EstimateurImageCoin(plan, T, carte, 1);
}

int EstimateurImageCoinOblique(const unsigned char* plan, int T, unsigned char* carte)
{
    return EstimateurImageCoin(plan, T, carte, 0);
}

int RecaleSurCoin(TCoordonnee* P, std::uint8_t r, const unsigned char* plan, int T)
{
    if (P == nullptr || plan == nullptr)
        return ErreurContour("Pointeur creux.", 1247);
    // The window stays centred on the starting point, so its coordinates are saved before P->Set
    // changes them.
    const int x0 = P->x;
    const int y0 = P->y;
    // A corner outside the examined pixels keeps its place unless a pixel scores above 0.
    int meilleur = Examine(x0, y0) ? Somme(plan, x0, y0, T) : 0;
    for (int x = std::max(x0 - r, 1); x <= std::min(x0 + r, 254); ++x)
        for (int y = std::max(y0 - r, 1); y <= std::min(y0 + r, 254); ++y) {
            const int s = Somme(plan, x, y, T);
            // Strictly greater: on a tie the starting pixel wins, then the first one met, column
            // by column.
            if (s > meilleur) {
                meilleur = s;
                P->Set(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
            }
        }
    return 1;
}

int RecaleSpecifiqueHeliophobeUnCoin(TVecteur V, TCoordonnee* P, std::uint8_t r, const unsigned char* plan, int T,
                                     int droit)
{
    if (plan == nullptr || P == nullptr)
        return ErreurContour("Pointeur creux ou erreur code", 1305);
    const int x0 = P->x;
    const int y0 = P->y;
    // Lower than any squared distance, so that a corner pixel lying exactly on V, at distance 0,
    // can still be chosen.
    float meilleur = -3.37e38f;
    for (int x = std::max(x0 - r, 1); x <= std::min(x0 + r, 254); ++x)
        for (int y = std::max(y0 - r, 1); y <= std::min(y0 + r, 254); ++y) {
            if (EstimateurPixelCoin(plan, x, y, T, droit) < 2 * T)
                continue;
            const float d = (V.x - x) * (V.x - x) + (V.y - y) * (V.y - y);
            if (d > meilleur) {
                meilleur = d;
                P->Set(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
            }
        }
    return 1;
}

int RecaleSpecifiqueHeliophobe4Coins(TQuadrilatere* q, int T, std::uint8_t r, const unsigned char* plan, int droit)
{
    if (q == nullptr || plan == nullptr)
        return ErreurContour("Pointeur creux ou erreur code", 1305);
    // Diagonals built from float corners: no 16-bit product can wrap.
    const TDroite ac(TVecteur(q->A), TVecteur(q->C));
    const TDroite bd(TVecteur(q->B), TVecteur(q->D));
    // V is computed before any corner moves; each refit then depends on its own corner alone and
    // their order doesn't matter.
    const TVecteur V = ac.Intersection(bd);
    if (!V.Existe())
        return 0;  // a flat quadrilateral has no centre to move away from
    for (TCoordonnee* coin : {&q->B, &q->A, &q->C, &q->D})
        if (!RecaleSpecifiqueHeliophobeUnCoin(V, coin, r, plan, T, droit))
            return 0;
    return 1;
}

namespace {

// Sweeps inwards at corner P (the end of the side from precedent) and gives the corner
// found, or P when the front leaves the plane first.
TCoordonnee Balaie(TCoordonnee precedent, TCoordonnee P, const unsigned char* plan, int marge)
{
    const double dx = P.x - precedent.x;
    const double dy = P.y - precedent.y;
    // The two points must differ, or this is 0/0; RechercheCoins checks it. The limits are the
    // cosines of 22.5 and 67.5 degrees, so the side falls into one of eight directions.
    const double cosinus = dx / std::sqrt(dx * dx + dy * dy);
    int alpha;
    int beta;
    if (cosinus < -0.92388)
        alpha = 1, beta = -1;
    else if (cosinus < -0.38268)
        alpha = 1, beta = 0;
    else if (cosinus < 0.38268)
        alpha = 1, beta = 1;
    else if (cosinus < 0.92388)
        alpha = 0, beta = 1;
    else
        alpha = -1, beta = 1;
    // The cosine can't tell a side going up from one going down. For growing y the step is
    // mirrored: a side straight down gives (1, 1), then (-1, -1), so the sweep runs up and left
    // from the lower right corner.
    if (precedent.y < P.y) {
        const int a = alpha;
        alpha = -beta;
        beta = -a;
    }
    // The sweep starts marge steps outside P, against its own direction (alpha, beta), but inside
    // the plane.
    int E = std::clamp<int>(P.x - marge * alpha, 1, 254);
    int Q = std::clamp<int>(P.y - marge * beta, 1, 254);

    // A point of the scan line is set on its pixel (kind 0) or on its right neighbour (kind 1).
    auto pose = [&](int i, int genre) { return Allume(plan, E + beta * i + genre, Q - alpha * i); };
    for (int U = 1; E >= 0 && E < kCote && Q >= 0 && Q < kCote; ++U, E += alpha, Q += beta) {
        int debut = U + 1;
        int genre = 0;
        for (int i = -U; i <= U && debut > U; ++i)
            for (int g = 0; g < 2; ++g)
                if (pose(i, g)) {
                    debut = i;
                    genre = g;
                    break;
                }
        if (debut > U)
            continue;
        // Searches back from the far end for a second set point of the same kind; a line with a
        // single one is passed over.
        for (int V = U; V > debut; --V)
            if (pose(V, genre)) {
                // The corner is the middle of the two hits, one step further in. From E = 100, Q =
                // 50 with step (-1, 1), hits at -1 and 3 give m = 1 and, for kind 0, the point
                // (100, 52).
                const int m = (debut + V) / 2;
                return TCoordonnee(static_cast<std::int16_t>(E + alpha + beta * m + genre),
                                   static_cast<std::int16_t>(Q + beta - alpha * m));
            }
    }
    return P;
}

}  // namespace

int RechercheCoins(TQuadrilatere q, const unsigned char* plan, TQuadrilatere* out, int marge)
{
    if (plan == nullptr || out == nullptr)
        return ErreurContour("Pointeur creux.", 1247);
    const TCoordonnee coins[5] = {q.A, q.B, q.C, q.D, q.A};
    for (int k = 0; k < 4; ++k)
        if (!coins[k].Existe() || coins[k] == coins[k + 1])
            return 0;
    TCoordonnee trouves[4];
    // Each sweep uses the original corners, so a corner already moved doesn't bend the next side.
    for (int k = 0; k < 4; ++k)
        trouves[k] = Balaie(coins[k], coins[k + 1], plan, marge);
    out->Set(trouves[0], trouves[1], trouves[2], trouves[3]);
    return 1;
}
