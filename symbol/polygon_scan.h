#pragma once

// Scan conversion of a convex polygon: every pixel whose centre (x + 0.5, y + 0.5) lies inside
// the polygon and within an inclusive window is visited once, rows from the smallest y down and
// each row from left to right, so two polygons sharing an edge never both cover a pixel. Values
// given at the vertices can be interpolated linearly along the edges and the spans.

#include <cstdint>

#include "symbol/geometry.h"

// A scan vertex: value 0 is the screen x, value 1 the screen y, the others free.
struct TSommetBalayage {
    double v[16] = {};
};

constexpr std::uint16_t kMasqueSx = 1u << 0;
constexpr std::uint16_t kMasqueSy = 1u << 1;
constexpr unsigned kSommetsBalayageMax = 4;

// A convex polygon in boundary order; bit k of the mask selects value k for interpolation.
struct TPolygoneBalayage {
    unsigned n = 0;
    std::uint16_t masque = 0;
    TSommetBalayage sommet[kSommetsBalayageMax];
};

// Receives each covered pixel with the values interpolated at its centre.
using TPixelBalayage = void (*)(int x, int y, const TSommetBalayage& valeurs, void* contexte);

// Scans the polygon within the window (x0, y0, x1, y1, all inclusive). More than four vertices
// are refused with a line on the error stream.
void poly_scan(const TPolygoneBalayage* polygone, const TBipoint* fenetre, TPixelBalayage pixel, void* contexte);

// Calls pixel(x, y, utilisateur) for every pixel of the convex polygon of n <= 4 vertices that
// lies within the window; the count of pixels visited, 0 when refused (n above 4, or a scan
// already under way: a pixel function that starts another scan gets 0).
std::uint32_t ParcoursPolygone(const TCoordonnee* sommets, unsigned n, TBipoint fenetre,
                               int (*pixel)(int x, int y, void* utilisateur), void* utilisateur);
