#pragma once

// Vectorisation: cuts every chain of a chain plane into straight segments, appends them
// to the line table and sorts the table by decreasing length. A segment that no longer
// fits the full table raises the line-overflow exception, the int
// kExceptionTableLignesPleine, after the lines gathered so far have been sorted.

#include <cstdint>

#include "symbol/geometry.h"

constexpr int kExceptionTableLignesPleine = 110;

int CompositionDeLignesZEBRI(unsigned char* plan);
int VectorisateurZEBRI(int x, int y);
int ConstructionObjetsContoursZEBRI(int x, int y, int* nombre);
int InterpretationObjetsContoursZEBRI(int nombre);
int MarqueChaineTropLongue(int x, int y);
