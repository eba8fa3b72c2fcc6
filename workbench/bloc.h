#pragma once

// The block of a plane under the rubber-band rectangle, as the tools that
// measure it gather it. The rectangle may reach past the plane (a drag that
// leaves the view): only its part inside the plane is gathered.

#include <vector>

#include "workbench/souris.h"

// The pixels of the rectangle, bounds included, row by row; empty when no part lies inside the plane.
std::vector<unsigned char> RassembleBloc(const unsigned char* plane, const RectFig& r);
