/*
 * Converts reals to text and back, and clamps them to int.
 */
#include "workbench/nombres.h"

#include <cstdio>
#include <climits>
#include <cstdlib>

std::string TexteReel(double value, int digits)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

float LitReel(const char* text)
{
    return text ? static_cast<float>(std::strtod(text, nullptr)) : 0.0f;
}

int PartieEntiere(double value)
{
    // A NaN alone differs from itself; it goes first because both range tests would let it through
    // to the cast.
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}
