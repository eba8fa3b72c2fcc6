#pragma once

// Plane helpers of the symbol windows: a polygon drawn into a plane and a
// plane shrunk by nearest neighbour.

#include "symbol/geometry.h"

// The segments P0-P1 .. P(n-2)-P(n-1) drawn from the source's grey values into the
// destination, and P(n-1)-P0 when n > 2 and closed is 1; 0 when n < 2 or a segment
// cannot be drawn, else 1.
int DessinePolygone(const unsigned char* source, const TCoordonnee* points, unsigned n, unsigned char* destination,
                    int closed);

// The plane shrunk to len x len in the top-left corner of result (len 1 to 256), the
// rest of result 0; 0 for any other len.
int Reduction(const unsigned char* plane, int len, unsigned char* result);
