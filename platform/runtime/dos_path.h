#pragma once

// Paths as the programs write them, made Linux paths: a backslash is a
// separator, a drive letter is ignored, and an existing file is found
// whatever the case of its name (the DOS file system ignores case). Names
// are the programs' single-byte text (file_names.h); the file system's are
// UTF-8.

#include <string>

namespace runtime {

// Backslashes become slashes and a leading drive ("C:") is dropped.
std::string translate_path(const char* path);

// translate_path, then each component that does not exist by its bytes is
// replaced by its UTF-8 form when that exists, else by an entry of its folder
// that matches it ignoring case (the entry's name taken as the program sees
// it). A name that matches nothing is kept in its UTF-8 form (a file about to
// be created), or as given when it already is UTF-8 beyond ASCII.
std::string resolve_path(const char* path);

}  // namespace runtime
