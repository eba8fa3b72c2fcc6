/*
 * Sorts gradient vectors into classes of direction, numbered from the positive x axis towards
 * positive y. InitialiseObjetsContours must run first for FastClasseArctan: it fills the shared
 * tangent table and sets partition and base_partition, the class counts for a full turn and for 45
 * degrees. Until then FastClasseArctan answers 0. ClasseDirection stands apart, with eight fixed
 * classes and its own limits.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "symbol/contour_report.h"
#include "symbol/edges.h"

std::int16_t partition = 0;
std::uint8_t base_partition = 0;
float table_tangentes[32] = {};

namespace {

bool fClassesInitialisees = false;

}  // namespace

int RemplissageTableTangentes(int k)
{
    if (k < 1 || k > 32)
        return ErreurContour("Echec à l'initialisation", 682);
    const double quart = 0.7853981633974483;
    // Limits lie halfway between class centres. For k = 2, classes are 22.5 degrees apart and the
    // limits are the tangents of 11.25 and 33.75 degrees, about 0.199 and 0.668.
    for (int p = 0; p < k; ++p)
        table_tangentes[p] = static_cast<float>(std::tan(quart / k * (p + 0.5)));
    return 1;
}

int InitialiseObjetsContours(int n)
{
    // The flag matters for n = 0, which equals the initial partition and would otherwise pass as
    // prepared.
    if (fClassesInitialisees && partition == n)
        return 1;
    // A power of two from 8 to 256 makes n / 8 exact and at most 32, the size of the table.
    const bool conforme = n >= 8 && n <= 256 && (n & (n - 1)) == 0;
    if (!conforme)
        return ErreurContour("Nombre de classes non conforme.", 615);
    if (!RemplissageTableTangentes(n / 8))
        return ErreurContour("Echec à l'initialisation des classes.", 616);
    partition = static_cast<std::int16_t>(n);
    base_partition = static_cast<std::uint8_t>(n / 8);
    fClassesInitialisees = true;
    return 1;
}

int NSPH(int grand, int petit)
{
    const float rapport = static_cast<float>(petit) / static_cast<float>(grand);
    const int k = base_partition;
    // The limits rise, so the first one above the ratio gives the class; past the last, the vector
    // belongs to the 45 degree class k. grand must not be 0.
    for (int p = 0; p < k; ++p)
        if (table_tangentes[p] > rapport)
            return p;
    return k;
}

int FastClasseArctan(int gx, int gy)
{
    const int n = partition;
    const int k = base_partition;
    if (n == 0)
        return 0;  // classes not prepared yet
    if (gx == 0)
        return gy > 0 ? 2 * k : gy < 0 ? 6 * k : 0;
    if (gy == 0)
        return gx > 0 ? 0 : 4 * k;
    const int ax = std::abs(gx);
    const int ay = std::abs(gy);
    const int h = NSPH(std::max(ax, ay), std::min(ax, ay));
    // Folds the octant back: beyond 45 degrees the class is counted down from the y axis, 2k.
    const int o = ax > ay ? h : ax < ay ? 2 * k - h : k;
    const int r = gy > 0 ? o : -o;
    // Adding n keeps the operand of % from being negative. With n = 16, (-3, 1) has ratio 0.333,
    // so h = 1, r = 1 and the class is (8 - 1 + 16) % 16 = 7.
    return gx > 0 ? (r + n) % n : (4 * k - r + n) % n;
}

int ClasseDirection(int gx, int gy)
{
    static const float t1 = static_cast<float>(std::tan(std::numbers::pi / 8));
    static const float t2 = static_cast<float>(std::tan(3 * std::numbers::pi / 8));
    if (gx == 0)
        return gy > 0 ? 2 : gy < 0 ? 6 : 0;
    if (gy == 0)
        return gx > 0 ? 0 : 4;
    const float q = std::fabs(static_cast<float>(gy) / static_cast<float>(gx));
    const int pente = q <= t1 ? 0 : q <= t2 ? 1 : 2;  // 0 along x, 2 along y
    if (gx > 0 && gy > 0)
        return pente;
    if (gx < 0 && gy > 0)
        return 4 - pente;
    if (gx < 0)
        return 4 + pente;
    // Here gx > 0 and gy < 0; the modulo turns 8 into 0 for slopes close to the x axis.
    return (8 - pente) % 8;
}
