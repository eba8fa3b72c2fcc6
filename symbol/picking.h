#pragma once

// Picking a segment or a quadrilateral by clicks on a plane. Each kind keeps one figure under
// construction for the whole run; a click closer than a few pixels to the last accepted one is
// ignored, and an undefined click (CoordonneeErreur) abandons a quadrilateral. The sides drawn
// so far are shown as temporary lines and removed when the figure is complete.

#include "symbol/geometry.h"

// One corner per call (A, B, C, D, then A again); changed receives the rectangle to refresh.
int AcquisitionQuad(TQuadrilatere* q, TCoordonnee click, unsigned char* plane, TBipoint* changed);
// One end per call (A, B, then A again).
int AcquisitionLigne(TLigne* l, TCoordonnee click);
// Dispatches on the vertex count: 1 (the click), 2 (a segment) or 4 (a quadrilateral).
int AcquisitionPolygone(TCoordonnee* points, std::uint8_t n, TCoordonnee click, unsigned char* plane,
                        TBipoint* changed);
