#pragma once

// Lines of a file opened in binary mode, of any length, with their own line
// end kept apart ("\r\n", "\n" or "" for a last line without one), so that a
// rewrite can give back untouched lines byte for byte.

#include <cstdio>
#include <string>

namespace runtime {

struct RawLine {
    std::string text;    // without the line end; a CR inside the line stays
    std::string ending;  // "\r\n", "\n" or ""
};

// False at the end of the file, when nothing more was read.
bool read_raw_line(std::FILE* stream, RawLine& line);

}  // namespace runtime
