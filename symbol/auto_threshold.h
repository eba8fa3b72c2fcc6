#pragma once

// Automatic binarisation threshold (module LSEUBIN): the histogram of a window of a
// plane and a threshold between its two main modes, negated when the valley between
// them is too shallow. Counts are 16-bit, the width of its tables.

#include <cstdint>

#include "symbol/geometry.h"

// Both tables of 256 counts from the window (both corners included).
void HistogrammeFenetre(std::uint16_t* histo, std::uint16_t* cumul, const unsigned char* plan, TBipoint fenetre);
// Positive when the histogram has two clear modes, else negated; threshold at its absolute value.
std::int16_t SeuilEntreModes(const std::uint16_t* histo);
// Smooths 256 counts in place (a forward window: the result lies about 1.5 levels lower).
void LisseHistogramme(std::uint16_t* h);
// The grey levels of the local maxima (room for 256); their number.
unsigned MaximaHistogramme(const std::uint16_t* h, unsigned* maxima);
