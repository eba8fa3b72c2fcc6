/*
 * Reduces the contour in TABX and TABY to polygon vertices by recursive splitting: a stretch is
 * cut at the point farthest from its chord while the squared distance exceeds `seuil_dis`. TABSOM
 * holds 1 at each kept index. Remp_tabsom must fill it before the count and drawing functions can
 * use it.
 */
#include <algorithm>

#include "imaging/contour.h"
#include "imaging/point_ops.h"
#include "imaging/planes.h"

unsigned char TABSOM[kContourPoints];
std::int32_t seuil_dis = 0;

std::int32_t Dist_max(int i, int j, int* k)
{
    const float ax = static_cast<float>(TABX[i]), ay = static_cast<float>(TABY[i]);
    const float bx = static_cast<float>(TABX[j]), by = static_cast<float>(TABY[j]);
    const float L = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    float best = 0;
    for (int u = i + 1; u < j; ++u) {
        const float px = static_cast<float>(TABX[u]), py = static_cast<float>(TABY[u]);
        const float a = (bx - px) * (bx - px) + (by - py) * (by - py);
        const float b = (px - ax) * (px - ax) + (py - ay) * (py - ay);
        // By Heron's formula D is 16 times the squared triangle area, or 4 * L * height squared.
        // For ends (0,0) and (10,0) and point (5,3), D is 3600 and the result 3600 / 400 = 9.
        const float D = 4 * a * b - (L - b - a) * (L - b - a);
        if (D > best) {
            best = D;
            *k = u;
        }
    }
    // Coincident ends would divide by zero; they return 0, and *k may then already have changed.
    if (L == 0 || best <= 0)
        return 0;
    return static_cast<std::int32_t>(best / (4 * L));
}

void Decoup_tabsom(int i, int j)
{
    int k = i;
    if (Dist_max(i, j, &k) <= seuil_dis)
        return;
    TABSOM[k] = 1;
    Decoup_tabsom(i, k);
    Decoup_tabsom(k, j);
}

int Remp_tabsom(int Nb)
{
    Nb = std::clamp(Nb, 0, kContourPoints);
    if (Nb == 0)
        return 0;
    std::fill(TABSOM, TABSOM + Nb, 0);
    TABSOM[0] = 1;
    Decoup_tabsom(0, Nb - 1);
    return Cal_nbsom(static_cast<unsigned>(Nb));
}

int Cal_nbsom(unsigned Nb)
{
    Nb = std::min(Nb, static_cast<unsigned>(kContourPoints));
    return static_cast<int>(std::count(TABSOM, TABSOM + Nb, 1));
}

int Decod_tabsom(unsigned char* image, int msk, unsigned Nb)
{
    Nb = std::min(Nb, static_cast<unsigned>(kContourPoints));
    int c = 0, count = 0;
    for (unsigned i = 0; i < Nb; ++i) {
        if (TABSOM[i] != 1)
            continue;
        Droite(TABX[c], TABY[c], TABX[i], TABY[i], image, msk);
        ++count;
        c = static_cast<int>(i);
    }
    // Closes the polygon from the last vertex back to the first point.
    if (Nb > 0)
        Droite(TABX[c], TABY[c], TABX[0], TABY[0], image, msk);
    return count;
}

int Decod_som(unsigned char* image, int msk, unsigned Nb)
{
    Nb = std::min(Nb, static_cast<unsigned>(kContourPoints));
    int count = 0;
    for (unsigned i = 0; i < Nb; ++i) {
        if (TABSOM[i] != 1)
            continue;
        imaging::pixel(image, TABX[i], TABY[i]) |= static_cast<unsigned char>(msk);
        ++count;
    }
    return count;
}
