#pragma once

// Shared set-up for the imaging suites: planes started on a simulated board
// with a virtual clock, and planes drawn from ASCII art.

#include <string>
#include <vector>

#include "platform/board/board.h"

namespace imaging_test {

// Resets the library's modes, powers the board up with these settings on a
// virtual clock and starts n planes; false when DemarrageCarte fails.
bool start(int n, const board::Settings& settings = {});

// Rows of '#' (255) and '.' (0), or digits 0..9 (value × 25), placed at (x0, y0)
// of a cleared plane.
void draw(unsigned char* plane, const std::vector<std::string>& rows, int x0 = 0, int y0 = 0);
// The w × h area at (x0, y0) back as rows: '#' for 255 or, with a mask, for
// pixels having a bit of it; '.' otherwise.
std::vector<std::string> picture(const unsigned char* plane, int x0, int y0, int w, int h, int mask = 0);

void fill(unsigned char* plane, unsigned char value);
unsigned char at(const unsigned char* plane, int x, int y);

}  // namespace imaging_test
