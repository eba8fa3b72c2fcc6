/*
 * Derives a binarisation threshold from the grey levels of a window. SeuilEntreModes smooths a
 * private copy of the histogram, lists its maxima, takes the highest as first mode and picks the
 * second by the valley between them. The result is the middle of the two modes, and its sign tells
 * whether the valley was deep enough, so callers must test the sign before using the level.
 */
#include "symbol/auto_threshold.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "symbol/report.h"

namespace {
constexpr const char* kModule = "LSEUBIN";
}

void HistogrammeFenetre(std::uint16_t* histo, std::uint16_t* cumul, const unsigned char* plan, TBipoint fenetre)
{
    // Equal corners are refused too: a window needs at least two columns and two rows. Both tables
    // then stay as they were.
    if (fenetre.x0 >= fenetre.x1 || fenetre.y0 >= fenetre.y1) {
        symbol_report::SignaleErreur(kModule, "Fenetre donnée non conforme.", 3870);
        return;
    }
    // Only the plane's pixels can be counted.
    const int x0 = std::max<int>(fenetre.x0, 0), x1 = std::min<int>(fenetre.x1, 255);
    const int y0 = std::max<int>(fenetre.y0, 0), y1 = std::min<int>(fenetre.y1, 255);
    std::fill_n(histo, 256, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ++histo[plan[y * 256 + x]];
    std::uint16_t somme = 0;
    // Sums keep 16 bits, so the 65536 pixels of a full plane end at 0.
    for (int i = 0; i < 256; ++i)
        cumul[i] = somme = static_cast<std::uint16_t>(somme + histo[i]);
}

void LisseHistogramme(std::uint16_t* h)
{
    // Peaks of saturated pixels at the two end levels are cut down to their neighbours, so they do
    // not pass for modes. An image holding just 0 and 255 has both neighbours empty and keeps its
    // peaks.
    if (h[254] != 0 || h[1] != 0) {
        h[255] = h[254];
        h[0] = h[1];
    }
    // Works in place because the loop goes up: each write lands behind the counts still to be
    // read. The sum is cut to 16 bits before the division.
    for (int i = 0; i <= 252; ++i)
        h[i] = static_cast<std::uint16_t>(static_cast<std::uint16_t>(h[i] + h[i + 1] + h[i + 2] + h[i + 3]) / 4);
    h[253] = static_cast<std::uint16_t>(static_cast<std::uint16_t>(h[253] + h[254] + h[255]) / 3);
    h[254] = h[255] = static_cast<std::uint16_t>(static_cast<std::uint16_t>(h[254] + h[255]) / 2);
}

unsigned MaximaHistogramme(const std::uint16_t* h, unsigned* maxima)
{
    unsigned nombre = 0;
    int p = -1;  // start of a plateau
    for (int i = 0; i <= 254; ++i) {
        const unsigned c = h[i], s = h[i + 1];
        // Level 0 has no left neighbour and counts as a rise, so a histogram that falls from the
        // start has a maximum at 0.
        const bool montee = i == 0 || h[i - 1] < c;
        if (s < c && montee) {
            maxima[nombre++] = static_cast<unsigned>(i);
            --p;
        } else if (montee && s == c && p < 0) {
            p = i;
        } else if (s < c && p >= 0) {
            maxima[nombre++] = static_cast<unsigned>((p + i) / 2);
            --p;
        } else if (s > c && p > 0) {
            --p;
        }
    }
    if (h[255] > h[254])
        maxima[nombre++] = 255;
    else if (h[255] == h[254] && p > 0)
        maxima[nombre++] = static_cast<unsigned>((p + 255) / 2);
    return nombre;
}

std::int16_t SeuilEntreModes(const std::uint16_t* histo)
{
    std::array<std::uint16_t, 256> h;
    std::copy_n(histo, 256, h.begin());
    LisseHistogramme(h.data());
    std::array<unsigned, 256> maxima{};
    const unsigned nombre = MaximaHistogramme(h.data(), maxima.data());
    if (nombre < 2) {
        // With fewer than two modes the threshold lies halfway between the mode and the farther
        // end of the scale: 60 gives -157, 200 gives -100.
        const unsigned d = nombre == 0 ? 0 : maxima[0];
        return static_cast<std::int16_t>(-static_cast<int>(d < 128 ? (d + 255) / 2 : d / 2));
    }
    unsigned m1 = 0;
    for (unsigned k = 0; k < nombre; ++k)
        if (h[maxima[k]] > h[m1])
            m1 = maxima[k];
    unsigned m2 = m1;
    std::int32_t meilleureAire = -1;
    for (unsigned k = 0; k < nombre; ++k) {
        const unsigned d = maxima[k];
        if (d == m1)
            continue;
        // A candidate scores by the area lying below its own height on the way to m1. A bump on
        // the flank of m1 thus scores little, even when it is high.
        std::int32_t aire = 0;
        for (unsigned i = std::min(d, m1); i < std::max(d, m1); ++i)
            if (h[d] > h[i])
                aire += h[d] - h[i];
        if (aire > meilleureAire) {
            meilleureAire = aire;
            m2 = d;
        }
    }
    const int T = static_cast<int>(m1 + m2) / 2;
    // The same level listed twice leaves no valley to measure.
    if (m1 == m2)
        return static_cast<std::int16_t>(-T);
    const unsigned lo = std::min(m1, m2), hi = std::max(m1, m2);
    const double a = (static_cast<double>(h[hi]) - h[lo]) / (hi - lo);
    const double b = h[lo] - a * lo;
    // Area under the straight line joining the two modes. Two modes 100 high at levels 60 and 160
    // give 10000, so the valley below the line must exceed 4000 for a positive result.
    const double corde = (static_cast<double>(h[lo]) + h[hi]) * (hi - lo) / 2.0;
    double vallee = 0;
    for (unsigned i = lo; i < hi; ++i)
        vallee += a * i + b - h[i];
    return static_cast<std::int16_t>(vallee / corde > 0.4 ? T : -T);
}
