#pragma once

// The histogram screen: a histogram and its cumulative histogram (256 counts of 16 bits each).

#include <cstdint>

void Visuhist(std::uint16_t* hist, std::uint16_t* cum);
