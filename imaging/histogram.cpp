/*
 * Counts the grey levels of a plane with their running total, and draws both as a graph.
 */
#include <cmath>
#include <cstring>

#include "imaging/planes.h"
#include "imaging/statistics.h"

#if SUITE_DOS
#include "imaging/station_services.h"
#endif

void Calhist(std::uint16_t* hist, std::uint16_t* cum, unsigned char* src)
{
    std::memset(hist, 0, 256 * sizeof(std::uint16_t));
    // The last pixel is left out so that the total is 65535 at most; a full count of 65536 would
    // wrap to 0.
    for (int i = 0; i < imaging::kPlaneBytes - 1; ++i)
        ++hist[src[i]];
    std::uint16_t sum = 0;
    for (int g = 0; g < 256; ++g) {
        sum = static_cast<std::uint16_t>(sum + hist[g]);
        cum[g] = sum;
    }
}

void Vishist(std::uint16_t* hist, std::uint16_t* cum, unsigned char* dst)
{
    dst = imaging::or_destin(dst);
    Eff(dst);
    for (int g = 0; g < 256; ++g) {
        const int h = static_cast<int>(std::sqrt(static_cast<double>(hist[g])));
        for (int y = 255 - h; y <= 255; ++y)
            imaging::pixel(dst, g, y) = 127;
        // Drawn after the bar so that the curve stays visible over it; a total of 65535 lands on
        // row 0.
        imaging::pixel(dst, g, 255 - cum[g] / 256) = 255;
    }
}

#if SUITE_DOS

void Histo(std::uint16_t* hist, std::uint16_t* cum)
{
    Calhist(hist, cum, source);
    Visuhist(hist, cum);
}

#else

void Histo(std::uint16_t* hist, std::uint16_t* cum, unsigned char* src, unsigned char* dst)
{
    Calhist(hist, cum, imaging::or_source(src));
    Vishist(hist, cum, dst);
}

#endif
