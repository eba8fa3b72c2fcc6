/*
 * Builds the bitmap of a view from one plane through a 256-entry palette, or, for slot 0 in colour
 * mode, from the three global colour planes with no palette. Both paths store the rows upside
 * down, because a positive biHeight declares a bottom-up bitmap.
 */
#include "workbench/image_dib.h"

#include <cstddef>
#include <new>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"

int pseudo = 0;
int seuinf = 0, seusup = 255;

// Info() presents the header as a BITMAPINFO, whose colours start right after it; a gap here would
// shift the whole palette.
static_assert(offsetof(ImageDIB, palette) == sizeof(BITMAPINFOHEADER));

bool PrepareImage(ImageDIB& dib, int slot, const unsigned char* plane)
{
    const bool colour = slot == 0 && modcoul;
    dib.header = {};
    dib.header.biSize = sizeof(BITMAPINFOHEADER);
    dib.header.biWidth = 256;
    dib.header.biHeight = 256;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = colour ? 24 : 8;
    dib.header.biClrUsed = colour ? 0 : 256;
    try {
        dib.bits.assign(colour ? 256 * 256 * 3 : 256 * 256, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (colour) {
        for (int r = 0; r < 256; ++r) {
            // Plane row 0 lands in bitmap row 255. A row takes 256 x 3 = 768 bytes, a multiple of
            // 4 as the format requires, so no padding is added. The bytes of a pixel are blue,
            // green, red, hence image1, image3, image2.
            BYTE* out = dib.bits.data() + (255 - r) * 768;
            const int row = r * 256;
            for (int x = 0; x < 256; ++x) {
                *out++ = image1[row + x];
                *out++ = image3[row + x];
                *out++ = image2[row + x];
            }
        }
        return true;
    }
    if (pseudo != 0 && slot == 1) {
        // Callut has to run first: the loop below reads the lutb, lutv and lutr tables for the
        // current pseudo-colour choice and thresholds.
        Callut(static_cast<char>(pseudo + '0'), seuinf, seusup);
        for (int i = 0; i < 256; ++i)
            dib.palette[i] = {static_cast<BYTE>(lutb[i] / 256), static_cast<BYTE>(lutv[i] / 256),
                              static_cast<BYTE>(lutr[i] / 256), 0};
    } else {
        for (int i = 0; i < 256; ++i)
            dib.palette[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
    }
    for (int r = 0; r < 256; ++r) {
        const unsigned char* in = plane + r * 256;
        BYTE* out = dib.bits.data() + (255 - r) * 256;
        for (int x = 0; x < 256; ++x)
            out[x] = in[x];
    }
    return true;
}
