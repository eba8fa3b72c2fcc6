#pragma once

// The run-time's find-first / find-next walk over the normal files that match a
// DOS pattern ("*.img", "a?n01*.*", "images\\*.bmp"): '*' stands for any run of
// characters, '?' for one, "*.*" for every name, letter case ignored. The names
// come in name order, letter case ignored, so that a walk is the same on every machine.

#include <string>
#include <vector>

namespace runtime {

// The names (without folder), as the program sees them, of the regular files of the pattern's folder that match it.
std::vector<std::string> find_files(const char* pattern);

// Whether a file name matches a pattern's name part.
bool matches_pattern(const std::string& name, const std::string& pattern);

}  // namespace runtime
