#pragma once

// The console the DOS programs print on: stdout, unless a test hands another stream.

#include <cstdio>

namespace runtime {

std::FILE* console();
// Null goes back to stdout.
void set_console(std::FILE* stream);

}  // namespace runtime
