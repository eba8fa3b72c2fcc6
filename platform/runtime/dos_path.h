#pragma once

// Paths as the programs wrote them, made Linux paths: a backslash is a
// separator, a drive letter is ignored, and an existing file is found
// whatever the case of its name (the DOS file system ignored case).

#include <string>

namespace runtime {

// Backslashes become slashes and a leading drive ("C:") is dropped.
std::string translate_path(const char* path);

// translate_path, then each component that does not exist exactly is
// replaced by an entry of its folder that matches it ignoring case. A name
// that matches nothing is kept as translated (a file about to be created).
std::string resolve_path(const char* path);

}  // namespace runtime
