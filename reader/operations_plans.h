#pragma once

// The plane operations of the symbol programs' tool commands: the pixel maps of the
// core, and the automatic threshold.

#include "symbol/plane_maps.h"

// Binarises the source into the destination at the threshold between the two main
// modes of its histogram; the signed threshold (negative when the histogram is not
// clearly bimodal, the binarisation then using its absolute value).
int SeuillageAutomatique(unsigned char* source, unsigned char* destination);
