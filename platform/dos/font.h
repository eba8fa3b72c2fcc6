#pragma once

// The two fonts of the DOS screen, read from the console fonts at run time:
// the graphics library's 8 x 8 font ($SUITE_FONT_8X8, else the VGA 8 x 8 font
// of console-setup-linux) and the BIOS 8 x 16 font of the text screen (the
// system font of the window system). Texts are code page 850.

#include "platform/windows/bitmap_font.h"

#include <cstdint>
#include <vector>

namespace dos {

const platform::BitmapFont& font_8x8();
const platform::BitmapFont& font_8x16();

// Rows of a code page 850 character, leftmost pixel in bit 7 of the 8-pixel row.
const std::vector<std::uint32_t>& glyph(const platform::BitmapFont& font, unsigned char c);

}  // namespace dos
