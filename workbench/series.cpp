/*
 * Splits a numbered file name into base and number, and builds the name of another member of the
 * series.
 */
#include "workbench/series.h"

#include <cstdint>

bool Calnum(const std::string& name, std::string& base, long& number)
{
    std::size_t start = name.size();
    // The first character always stays in the base: "img12" gives "img" and 12, while "123" gives
    // "1" and 23.
    while (start > 1 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start == name.size())
        return false;
    // Numbers are 32-bit: a run of digits too long stands for the largest.
    long value = 0;
    for (std::size_t i = start; i < name.size(); ++i)
        value = value > (INT32_MAX - 9) / 10 ? INT32_MAX : value * 10 + (name[i] - '0');
    base = name.substr(0, start);
    number = value;
    return true;
}

std::string NomDansSerie(const runtime::PathParts& parts, const std::string& base, long number)
{
    runtime::PathParts file = parts;
    file.name = base + std::to_string(number);
    return runtime::merge_path(file);
}
