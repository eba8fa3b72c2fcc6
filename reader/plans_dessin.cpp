/*
 * Draws an open or closed polygon segment by segment, and shrinks a 256 x 256 plane by picking
 * rows and columns from an index table.
 */
#include "reader/plans_dessin.h"

#include <cstring>

#include "symbol/drawing.h"

int DessinePolygone(const unsigned char* source, const TCoordonnee* points, unsigned n, unsigned char* destination,
                    int closed)
{
    if (n < 2 || !points)
        return 0;
    // The first segment that fails ends the drawing, and those already drawn stay in the
    // destination.
    for (unsigned i = 0; i + 1 < n; ++i)
        if (!DessineLigne(source, TBipoint(points[i], points[i + 1]), destination))
            return 0;
    // With two points, the closing segment would only retrace the first one.
    if (n > 2 && closed == 1 && !DessineLigne(source, TBipoint(points[n - 1], points[0]), destination))
        return 0;
    return 1;
}

int Reduction(const unsigned char* plane, int len, unsigned char* result)
{
    // Beyond 256 the index table would outrun the plane.
    if (len <= 0 || len > 256)
        return 0;
    // A len of 100 gives a step of 2.56, so the indices run 0, 2, 5, 7 and so on.
    const float step = 256.0f / static_cast<float>(len);
    int index[256];
    float k = 0.0f;
    for (int i = 0; i < len; ++i, k += step)
        index[i] = static_cast<int>(k);
    for (int i = 0; i < 256; ++i) {
        unsigned char* row = result + i * 256;
        if (i >= len) {
            std::memset(row, 0, 256);
            continue;
        }
        const unsigned char* from = plane + index[i] * 256;
        for (int j = 0; j < len; ++j)
            row[j] = from[index[j]];
        std::memset(row + len, 0, static_cast<std::size_t>(256 - len));
    }
    return 1;
}
