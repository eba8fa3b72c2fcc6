#pragma once

#include <string>

namespace test_support {

// Whole files as byte strings, so tests can state a file's exact bytes.
std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);

}  // namespace test_support
