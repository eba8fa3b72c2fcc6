#pragma once

// Lines of a file opened in binary mode, of any length, with their own line
// end kept apart ("\r\n", "\n" or "" for a last line without one), so that a
// rewrite can give back untouched lines byte for byte.

#include <cstdio>
#include <string>
#include <vector>

namespace runtime {

struct RawLine {
    std::string text;    // without the line end; a CR inside the line stays
    std::string ending;  // "\r\n", "\n" or ""
};

// False at the end of the file, when nothing more was read.
bool read_raw_line(std::FILE* stream, RawLine& line);

// Held lines cost tens of times their bytes: a profile is held whole to be
// looked up or rewritten only up to this size, so that a file of gigabytes
// cannot exhaust the memory.
constexpr long kMostHeldBytes = 64L << 20;

// Every line from where the stream stands to its end, to be held: false,
// nothing kept, after a read error or when more than kMostHeldBytes are left.
bool read_raw_lines(std::FILE* stream, std::vector<RawLine>& lines);

}  // namespace runtime
