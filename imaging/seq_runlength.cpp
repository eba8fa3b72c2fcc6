/*
 * Packs the white runs of a 256 x 256 plane into bytes and paints such bytes back as 255 on a
 * cleared plane. Codbin judges a pixel against one level or against the same pixel of a reference
 * plane, which Calseudyn can derive from an image. Syntbin walks the row blocks in order and
 * checks each count and pair before drawing from it.
 */
#include "imaging/seq_runlength.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "imaging/planes.h"

namespace {

int clip(int v)
{
    return std::clamp(v, 0, 255);
}

}  // namespace

int Codbin(unsigned char* code, const unsigned char* plane, int x0, int x1, int y0, int y1, int threshold,
           const unsigned char* reference)
{
    x0 = clip(x0);
    x1 = clip(x1);
    y0 = clip(y0);
    y1 = clip(y1);
    // The sign only picks the direction: 100 makes pixels from 100 up white, -100 those below 100.
    const int t = std::abs(threshold) & 0xFF;
    const bool inverse = threshold < 0;
    int length = 0;
    for (int y = y0; y <= y1 && length <= 7936; ++y) {
        const unsigned char* row = plane + y * 256;
        const unsigned char* ref = reference ? reference + y * 256 : nullptr;
        int head = length;
        // Two bytes stay reserved for the count and row; a row without white leaves length
        // unchanged, so the next row reuses them.
        int pairs = head + 2;
        int runs = 0;
        bool inside = false;
        for (int x = x0; x <= x1; ++x) {
            int limit = ref ? ref[x] : t;
            bool white = inverse ? row[x] < limit : row[x] >= limit;
            if (white && !inside) {
                code[pairs++] = static_cast<unsigned char>(x);
                ++runs;
            } else if (!white && inside) {
                code[pairs++] = static_cast<unsigned char>(x - 1);
            }
            inside = white;
        }
        if (inside)
            code[pairs++] = static_cast<unsigned char>(x1);
        if (runs == 0)
            continue;
        // White at columns 3 to 5 and 9 of row 12 gives 2, 12, 3, 5, 9, 9.
        code[head] = static_cast<unsigned char>(runs);
        code[head + 1] = static_cast<unsigned char>(y);
        length = pairs;
    }
    return length;
}

int Syntbin(int length, const unsigned char* code, unsigned char* plane)
{
    Eff(plane);
    if (length < 0)
        return 1;
    int i = 0;
    while (i + 2 <= length) {
        int runs = code[i];
        int y = code[i + 1];
        i += 2;
        if (i + 2 * runs > length)
            return 1;
        for (int r = 0; r < runs; ++r, i += 2) {
            int first = code[i], last = code[i + 1];
            if (first > last)
                return 1;
            std::memset(plane + y * 256 + first, 255, last - first + 1);
        }
    }
    return i == length ? 0 : 1;
}

void Calseudyn(int level, const unsigned char* plane, unsigned char* out)
{
    // Level 128 turns a pixel of 200 into 100 (100.39 cut down).
    const float factor = std::abs(level) / 255.0f;
    for (int i = 0; i < 65536; ++i)
        out[i] = static_cast<unsigned char>(std::min(plane[i] * factor, 255.0f));
}
