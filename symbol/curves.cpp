/*
 * Measures byte and 16-bit profiles, finds the middle of their highest or lowest plateau, and
 * offers a transposition and a gradient map for byte matrices. Both overloads of
 * Statistiques_courbe share one template, and the plateau search takes its extreme value from it
 * before scanning for runs. The functions keep no state; bad arguments are mostly reported through
 * symbol_report, and the value returned then depends on the function.
 */
#include "symbol/curves.h"

#include <cmath>
#include <cstdlib>

#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr char kModule[] = "WGEOMETR";
constexpr char kCourbeVide[] = "Calcul pour une courbe vide";

template <typename Echantillon>
STATISTIQUES Statistiques(const Echantillon* curve, long n)
{
    STATISTIQUES s;
    // An empty curve gives back the zeros set by the member initialisers, after the report.
    if (!curve || n < 1) {
        symbol_report::SignaleErreur(kModule, "Statistiques d'une courbe vide", 2811);
        return s;
    }
    s.min = s.max = curve[0];
    float carres = 0;
    for (long i = 0; i < n; ++i) {
        std::uint16_t v = curve[i];
        if (v < s.min)
            s.min = v;
        if (v > s.max)
            s.max = v;
        s.som += v;
        carres += static_cast<float>(v) * v;
    }
    s.moy = static_cast<float>(s.som) / n;
    // Mean of the squares less the square of the mean: for {2, 4} this is 10 - 9 = 1, hence a
    // deviation of 1.
    float variance = carres / n - s.moy * s.moy;
    // Float rounding can leave a flat curve slightly below zero.
    s.ecart_type = std::sqrt(variance > 0 ? variance : 0);
    // Midpoint of the extremes, not the middle sample of a sorted curve: {0, 0, 0, 200} gives 100.
    s.med = (s.min + s.max) / 2.0f;
    return s;
}

int LocPlateau(const unsigned char* curve, unsigned n, bool maximum)
{
    STATISTIQUES s = Statistiques_courbe(curve, n);
    unsigned char m = static_cast<unsigned char>(maximum ? s.max : s.min);
    // Default for a flat curve: the plateau is the whole range. It needs n >= 1, which both
    // callers check, or n - 1 would wrap.
    unsigned p = 0, q = n - 1;
    if (s.max != s.min) {
        unsigned meilleure = 0;
        for (unsigned i = 0; i < n;) {
            if (curve[i] != m) {
                ++i;
                continue;
            }
            unsigned debut = i;
            while (i < n && curve[i] == m)
                ++i;
            // Strictly longer, so the first of several equal runs is kept.
            if (i - debut > meilleure) {
                meilleure = i - debut;
                p = debut;
                q = i - 1;
            }
        }
    }
    // For {1, 9, 9, 9, 2} and the maximum, the run is 1..3 and the result 2.
    return ArrondiEntier((p + q) / 2.0, kModule);
}

}  // namespace

STATISTIQUES Statistiques_courbe(const unsigned char* curve, long n)
{
    return Statistiques(curve, n);
}
STATISTIQUES Statistiques_courbe(const std::uint16_t* curve, long n)
{
    return Statistiques(curve, n);
}

unsigned char Minimum_courbe(const unsigned char* curve, long n)
{
    if (!curve)
        return static_cast<unsigned char>(symbol_report::SignaleErreur(kModule, kCourbeVide, 2844) + 1);
    // The first sample is read before n is considered, so the curve must hold at least one.
    unsigned char m = curve[0];
    for (long i = 1; i < n; ++i)
        if (curve[i] < m)
            m = curve[i];
    return m;
}

unsigned char Maximum_courbe(const unsigned char* curve, long n)
{
    if (!curve)
        return static_cast<unsigned char>(symbol_report::SignaleErreur(kModule, kCourbeVide, 2858) + 1);
    unsigned char m = curve[0];
    for (long i = 1; i < n; ++i)
        if (curve[i] > m)
            m = curve[i];
    return m;
}

float Mediane_courbe(const unsigned char* curve, long n)
{
    if (!curve) {
        symbol_report::SignaleErreur(kModule, kCourbeVide, 2881);
        return 1.0f;
    }
    // Halfway between the extremes, as in the med field of STATISTIQUES.
    return (Minimum_courbe(curve, n) + Maximum_courbe(curve, n)) / 2.0f;
}

// The full sum, never cut to its low byte: no caller wants a sum cut short.
long Somme_courbe(const unsigned char* curve, long n)
{
    if (!curve)
        return symbol_report::SignaleErreur(kModule, kCourbeVide, 2871) + 1;
    long somme = 0;
    for (long i = 0; i < n; ++i)
        somme += curve[i];
    return somme;
}

int Courbe_plate(const unsigned char* curve, long n)
{
    if (!curve || n < 1 || n > 65536)
        return symbol_report::SignaleErreur(kModule, "Courbe absente ou de longueur hors limites", 2438);
    // A single sample counts as flat, since there is nothing to compare it with.
    for (long i = 1; i < n; ++i)
        if (curve[i] != curve[0])
            return 0;
    return 1;
}

int Loc_maximum_courbe(const unsigned char* curve, unsigned n)
{
    if (!curve || n == 0)
        return symbol_report::SignaleErreur(
            kModule, "Pluie de souvoupes collantes en Ariège. Veuillez regagner les abris.", 2633);
    return LocPlateau(curve, n, true);
}

int Loc_minimum_courbe(const unsigned char* curve, unsigned n)
{
    if (!curve || n == 0)
        return symbol_report::SignaleErreur(kModule, "Pardon me, but your teeth are in my neck.", 397);
    return LocPlateau(curve, n, false);
}

int Transposition_MAT(const unsigned char* src, unsigned char* dst, unsigned long a, unsigned long b)
{
    if (!src || !dst || a > 256 || b > 256)
        return 0;
    // With a = 3 and b = 2, src[2], the end of the first row, goes to dst[4], the start of the
    // third.
    for (unsigned long i = 0; i < a; ++i)
        for (unsigned long j = 0; j < b; ++j)
            dst[i * b + j] = src[i + j * a];
    return 1;
}

unsigned AbsGradiant2x2(unsigned char i, unsigned char j, const unsigned char* plane)
{
    const unsigned char* p = plane + i * 256 + j;
    // The bytes are promoted to int, so the difference can be negative before abs. Column 255 has
    // no right neighbour in its row; p[1] would be the start of the next one.
    unsigned droite = (j == 255) ? 0 : static_cast<unsigned>(std::abs(p[1] - p[0]));
    unsigned haut = (i == 0) ? 0 : static_cast<unsigned>(std::abs(p[-256] - p[0]));
    return droite + haut;
}

int ImageAbsGrad2x2(const unsigned char* src, unsigned char* dst)
{
    if (!src || !dst)
        return symbol_report::SignaleErreur(kModule, "Images non allouées.", 1284);
    for (unsigned i = 0; i < 256; ++i)
        for (unsigned j = 0; j < 256; ++j)
            dst[i * 256 + j] = static_cast<unsigned char>(
                AbsGradiant2x2(static_cast<unsigned char>(i), static_cast<unsigned char>(j), src) >> 1);
    return 1;
}
