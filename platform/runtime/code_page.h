#pragma once

// The single-byte character sets of the programs' texts (Windows-1252 for the
// Windows programs, code page 850 for the DOS ones) and their crossing to
// Unicode. The process has one code page, set where the program starts.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

enum class CodePage { windows_1252, dos_850 };

// Windows-1252 until the program's start sets another.
void set_code_page(CodePage page);
CodePage code_page();

// The code point of a byte; the five bytes Windows-1252 leaves undefined stand for the control
// characters of their value, so that every byte crosses to Unicode and back.
std::uint32_t code_point_of(unsigned char byte, CodePage page);
// The byte of a code point; false when the code page has none.
bool byte_of(std::uint32_t code_point, CodePage page, unsigned char& byte);

// Appends the UTF-8 form of a Unicode scalar value: the one encoder of the platform.
void append_utf8(std::string& out, std::uint32_t code_point);
// Decodes the UTF-8 sequence at `pos` and moves past what it read; false on anything but the shortest
// form of a scalar value. `pos` must be within the text.
bool next_code_point(std::string_view text, std::size_t& pos, std::uint32_t& code_point);

std::string utf8_from_code_page(std::string_view text, CodePage page);
// False (and `out` unspecified) when the text is no valid UTF-8 or holds a character the code page lacks.
bool code_page_from_utf8(std::string_view text, CodePage page, std::string& out);
// Valid UTF-8 with at least one character beyond ASCII: a name already as the file system holds it.
bool is_utf8_beyond_ascii(std::string_view text);

}  // namespace runtime
