#pragma once

// DOS file names: eight characters, a dot and three more at most, from the
// characters the file system allows, any case; and the wildcards * and ? of
// the directory searches, matched the way DOS matched them (on the name and
// the extension apart, ignoring case).

#include <string>
#include <string_view>

namespace dos {

bool is_short_name(std::string_view name);
bool matches_pattern(std::string_view pattern, std::string_view name);
// The name as the DOS directory shows it: upper case.
std::string upper_name(std::string_view name);

}  // namespace dos
