#pragma once

// Numbers as the tool windows write and read them: reals with a given number
// of significant digits (the run-time's `gcvt` form), reals typed in a field.

#include <string>

// The value with `digits` significant digits, trailing zeros dropped ("2", "0.5", "1.23457e+06").
std::string TexteReel(double value, int digits = 6);

// The real at the head of a typed text; a text that is no number reads as 0.
float LitReel(const char* text);

// The integer part of a real, held inside the int range (0 for a NaN): typed reals can be anything.
int PartieEntiere(double value);
