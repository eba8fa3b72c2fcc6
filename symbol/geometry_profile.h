#pragma once

// The profile (INI) form of quadrilaterals and polygons: one key per corner, "%s.A", "%s.B", ...
// formed from the figure's name, each valued "%d,%d" as the base utilities' point form.

#include <cstdint>

#include "platform/owl/geometry.h"
#include "symbol/geometry.h"

// Profile keys are compared without regard to case: vertex 32 ("N.a") would overwrite
// vertex 0 ("N.A"), so polygons stop at 'A' through '`'.
inline constexpr std::uint8_t kSommetsProfilMax = 32;

// Writes A, B, C, D in that order; 1, or 0 for a null argument or a failed write.
int WritePrivateQuad(const char* section, const char* name, const TQuadrilatere& q, const char* file);
// The four corners, or the fallback as a whole when any corner is missing or malformed.
TQuadrilatere GetPrivateQuad(const char* section, const char* name, const TQuadrilatere& fallback, const char* file);
// Writes the n vertices in order; 1, or 0 without writing for a null argument, n = 0 or
// n > kSommetsProfilMax, and 0 for a failed write.
int WritePrivatePolygon(const char* section, const char* name, const TCoordonnee* points, std::uint8_t n,
                        const char* file);
// Reads each vertex on its own, the fallback standing in for a missing one; 1, or 0 without
// reading for a null argument, n = 0 or n > kSommetsProfilMax.
int GetPrivatePolygon(TCoordonnee* points, std::uint8_t n, const char* section, const char* name, TPoint fallback,
                      const char* file);
