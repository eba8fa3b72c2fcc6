#pragma once

// Code page 850, the character set of the DOS programs' texts: each byte's
// Unicode code point, for the screen font and the Linux terminal.

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

std::uint32_t code_point_from_cp850(unsigned char c);
// The code page 850 byte of a code point, or '?' when the set has none.
unsigned char cp850_from_code_point(std::uint32_t code_point);
// The text as UTF-8, for a Linux terminal.
std::string utf8_from_cp850(std::string_view text);

}  // namespace dos
