#pragma once

#include <string>

// The file names the tools read from their settings hold at most 79
// characters. A longer value is refused with a message, not cut: cut, it
// would name another file, one the run could read or write in its place.
// True with the value (empty when the setting is missing).
bool FileSetting(const char* section, const char* key, const char* ini, std::string& value);
// The whole value, unchecked: for comparing with other names only.
std::string WholeSetting(const char* section, const char* key, const char* ini);
