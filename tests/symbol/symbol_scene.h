#pragma once

// Set-up of the reading suites as the programs have it: planes allocated, the
// reading module initialised, tracing and tape off; symbols made with a fixed seed
// and rendered into a plane with the perspective renderer.

#include <cstdint>
#include "symbol/data_matrix.h"
#include "symbol/geometry.h"
#include "tests/symbol/perspective_render.h"

namespace symbol_test {

// Starts the planes and the modules once; clears the reports and the switches.
void PrepareReading();

// The plane the test images live in.
unsigned char* ImagePlane();
// The destination plane of the reading's marks.
unsigned char* MarkPlane();

// An n x n symbol: reproducible inner modules and the border ring (L in the first
// column and the last row, clock track in the first row and the last column).
void MakeSymbol(TDataMatrix& symbol, unsigned n, std::uint32_t seed);

// The symbol rendered under the conditions into the image plane.
void Render(const TDataMatrix& symbol, const RenderConditions& conditions);

// Integer corners: the renderer's corners rounded, in the renderer's order
// (top-left, top-right, bottom-right, bottom-left of the unturned matrix).
TQuadrilatere Corners(const RenderConditions& conditions);

// The quadrilateral labelled from corner `start` of q, walking forwards or backwards.
TQuadrilatere Labelled(const TQuadrilatere& q, int start, bool backwards);

}  // namespace symbol_test
