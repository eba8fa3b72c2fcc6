#pragma once

// A symbol matrix painted into a rectangle of a window, one filled rectangle per
// module: black for a dark module and light grey for a light one; a module the
// comparator marks as differing is dark red or pink instead; a module with
// bit 0 set is hatched in its colour.

#include <vector>

#include "platform/owl/dc.h"
#include "symbol/data_matrix.h"

// Marks of the modules that differ from a reference, row by row (empty: none).
using MarquesSymbole = std::vector<bool>;

// 1 when a matrix object was given (an empty one fills the rectangle light grey), else 0.
int AfficheMatriceSymbole(const TDataMatrix* matrix, const TRect& rect, TDC& dc,
                          const MarquesSymbole* marques = nullptr);
