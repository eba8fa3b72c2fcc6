#include "workbench/nombres.h"

#include <cstdio>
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
