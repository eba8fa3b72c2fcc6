/*
 * Applies threshold, inversion or absolute difference to whole planes, one byte at a time. Each
 * result depends only on bytes at the same offset, so the source and destination may be the same
 * plane.
 */
#include "imaging/point_ops.h"

#include <cstdlib>
#include <initializer_list>

#include "imaging/planes.h"

using imaging::kPlaneBytes;

void Seuillage(int s, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    const unsigned char t = static_cast<unsigned char>(std::abs(s));
    // The sign of s picks the polarity: 100 turns 99 into 0 and 100 into 255, while -100 does the
    // reverse.
    const unsigned char below = s >= 0 ? 0 : 255;
    for (int i = 0; i < kPlaneBytes; ++i)
        dst[i] = src[i] < t ? below : static_cast<unsigned char>(~below);
}

void Negatif(unsigned char* src, unsigned char* dst)
{
    // In colour mode the three colour planes are inverted in place, and both arguments are
    // ignored.
    if (modcoul != 0) {
        for (unsigned char* p : {image3, image2, image1})
            for (int i = 0; i < kPlaneBytes; ++i)
                p[i] = static_cast<unsigned char>(~p[i]);
        return;
    }
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int i = 0; i < kPlaneBytes; ++i)
        dst[i] = static_cast<unsigned char>(~src[i]);
}

void Opera(char c, unsigned char* src, unsigned char* dst)
{
    if (c < '0' || c > '7')
        return;
    // With four planes '4'..'7' name the copies of image0..image3.
    const unsigned char* operand = imaging::plane_at(c - '0');
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    for (int i = 0; i < kPlaneBytes; ++i)
        dst[i] = static_cast<unsigned char>(std::abs(src[i] - operand[i]));
}
