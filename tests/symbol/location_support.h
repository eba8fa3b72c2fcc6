#pragma once

// Shared pieces of the symbol-location suites: the line-analysis settings set
// explicitly, ASCII-art planes and a line table filled by hand.

#include <cstdint>
#include <string>
#include <vector>

#include "symbol/geometry.h"

namespace location_test {

// The core's start-up values of every line-analysis setting, set one by one.
void SetCoreSettings();

// Rows of '#' (the value `on`) and anything else (`off`) drawn with their top-left at (x0, y0).
void DrawAscii(unsigned char* plane, int x0, int y0, const std::vector<std::string>& rows, std::uint8_t on = 255,
               std::uint8_t off = 0);

// Allocates the line table for the life of the object.
class LineTable {
public:
    LineTable();
    ~LineTable();
    LineTable(const LineTable&) = delete;
    LineTable& operator=(const LineTable&) = delete;
};

// Fills the table with the given entries (a then b, lengths computed).
void SetLines(const std::vector<std::pair<TCoordonnee, TCoordonnee>>& lines);

}  // namespace location_test
