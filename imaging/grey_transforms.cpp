/*
 * Remaps the grey levels of a plane, through a bit mask or through a table, and also coarsens its
 * resolution or draws a grey scale on it. Modhist chains the pieces: Caltab supplies the target
 * curve and Calhist the cumulative counts that index it.
 */
#include <cmath>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"

namespace {

std::uint16_t root(int v)
{
    return static_cast<std::uint16_t>(std::sqrt(static_cast<double>(v)));
}

}  // namespace

void Mask(unsigned char m, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int i = 0; i < imaging::kPlaneBytes; ++i)
        dst[i] = src[i] & m;
}

void Planbit(unsigned char m, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int i = 0; i < imaging::kPlaneBytes; ++i)
        dst[i] = (src[i] & m) != 0 ? 255 : 0;
}

void Caltab(char c, std::uint16_t* tab0)
{
    for (int i = 0; i < 256; ++i) {
        switch (c) {
        case '0': tab0[i] = static_cast<std::uint16_t>(i * 256); break;
        // Brightens dark levels: 64 gives 80 x 410 = 32800, high byte 128. The truncated root is
        // at most 159, and 159 x 410 = 65190 still fits 16 bits.
        case '1': tab0[i] = static_cast<std::uint16_t>(root(100 * i) * 410); break;
        case '2': tab0[i] = static_cast<std::uint16_t>(65535 - root(100 * (255 - i)) * 410); break;
        case '3':
            tab0[i] = static_cast<std::uint16_t>(i < 128 ? 32767 - root(100 * (127 - i)) * 290
                                                         : 32768 + root(100 * (i - 128)) * 290);
            break;
        case '4':
            tab0[i] = static_cast<std::uint16_t>(i < 128 ? root(100 * i) * 290 : 65535 - root(100 * (255 - i)) * 290);
            break;
        default: return;
        }
    }
}

void Modhist(char c, std::uint16_t* tab0, std::uint16_t* bufhist, std::uint16_t* bufrepa, unsigned char* src,
             unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    Caltab(c, tab0);
    Calhist(bufhist, bufrepa, src);
    // The high byte of the cumulative count is the pixel's rank from 0 to 255: a count of 32768
    // gives entry 128, whose high byte becomes the new level.
    for (int i = 0; i < imaging::kPlaneBytes; ++i)
        dst[i] = static_cast<unsigned char>(tab0[bufrepa[src[i]] >> 8] >> 8);
}

void Testres(char c, unsigned char* src, unsigned char* dst)
{
    static const unsigned char masks[5] = {0xFF, 0xFE, 0xFC, 0xF8, 0xF0};
    if (c < '0' || c > '4')
        return;
    // Clearing low coordinate bits repeats the top-left pixel of each square: with '2', x = 37
    // reads column 36, in squares of 4 x 4.
    const unsigned char b = masks[c - '0'];
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int y = 0; y < imaging::kSide; ++y)
        for (int x = 0; x < imaging::kSide; ++x)
            imaging::pixel(dst, x, y) = imaging::pixel(src, x & b, y & b);
}

void Echelle(unsigned char* p)
{
    for (int y = 0; y < imaging::kSide; ++y)
        for (int x = 248; x < imaging::kSide; ++x)
            imaging::pixel(p, x, y) = static_cast<unsigned char>(y);
}
