/*
 * Stores polygons in a profile file as one point entry per vertex and reads them back. The
 * quadrilateral functions pass four corners through the polygon ones, which check the arguments
 * and then handle the keys one by one in vertex order.
 */
#include "symbol/geometry_profile.h"

#include <string>

#include "source/wsystool.h"

namespace {

// "%s.%c": the name, a point and the letter of vertex i ('A' + i).
std::string Cle(const char* name, int i)
{
    std::string cle(name);
    cle += '.';
    cle += static_cast<char>('A' + i);
    return cle;
}

TPoint Point(TCoordonnee c)
{
    return {c.x, c.y};
}

bool PolygoneAdmis(const void* points, std::uint8_t n, const char* section, const char* name, const char* file)
{
    return points != nullptr && section != nullptr && name != nullptr && file != nullptr && n != 0 &&
           n <= kSommetsProfilMax;
}

}  // namespace

int WritePrivateQuad(const char* section, const char* name, const TQuadrilatere& q, const char* file)
{
    const TCoordonnee coins[4] = {q.A, q.B, q.C, q.D};
    return WritePrivatePolygon(section, name, coins, 4, file);
}

TQuadrilatere GetPrivateQuad(const char* section, const char* name, const TQuadrilatere& fallback, const char* file)
{
    TCoordonnee coins[4];
    // The error point stands in for a missing corner, so that the Existe test below can turn the
    // whole figure down and return the caller's fallback.
    if (!GetPrivatePolygon(coins, 4, section, name, Point(CoordonneeErreur), file))
        return fallback;
    const TQuadrilatere q(coins[0], coins[1], coins[2], coins[3]);
    return q.Existe() ? q : fallback;
}

int WritePrivatePolygon(const char* section, const char* name, const TCoordonnee* points, std::uint8_t n,
                        const char* file)
{
    if (!PolygoneAdmis(points, n, section, name, file))
        return 0;
    // Stops at the first failed write; the vertices before it are already in the file.
    for (int i = 0; i < n; ++i)
        if (!WritePrivatePoint(section, Cle(name, i).c_str(), Point(points[i]), file))
            return 0;
    return 1;
}

int GetPrivatePolygon(TCoordonnee* points, std::uint8_t n, const char* section, const char* name, TPoint fallback,
                      const char* file)
{
    if (!PolygoneAdmis(points, n, section, name, file))
        return 0;
    // A missing vertex does not change the result, which stays 1.
    for (int i = 0; i < n; ++i)
        points[i] = TCoordonnee(GetPrivatePoint(section, Cle(name, i).c_str(), fallback, file));
    return 1;
}
