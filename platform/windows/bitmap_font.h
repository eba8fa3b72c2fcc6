#pragma once

// A fixed-width bitmap font read from a PC Screen Font file (.psf or .psfu,
// optionally gzipped), as Debian's console font packages ship them. Text is
// single-byte Windows-1252; the font's Unicode table finds each glyph.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class BitmapFont {
public:
    // A font whose every glyph is the fallback box: what text looks like when no font file can be read.
    BitmapFont(int width, int height);

    // Reads a font file; false (and the font unchanged) when the file is missing or malformed.
    bool load(const std::string& path);
    bool load_bytes(const std::vector<std::uint8_t>& bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows of the glyph for a Windows-1252 byte, most significant bit leftmost within width().
    const std::vector<std::uint32_t>& glyph(unsigned char ansi) const;
    // The same for a Unicode code point, for text in another single-byte set.
    const std::vector<std::uint32_t>& glyph_for_code_point(std::uint32_t code_point) const;

private:
    void make_fallback();
    int width_;
    int height_;
    std::vector<std::vector<std::uint32_t>> glyphs_;
    std::unordered_map<std::uint32_t, int> by_code_point_;
    std::vector<std::uint32_t> fallback_;
};

// The Unicode code point of a Windows-1252 byte (undefined bytes map to U+FFFD).
std::uint32_t code_point_from_ansi(unsigned char ansi);
// The Windows-1252 byte of a code point, or '?' when the set has none.
unsigned char ansi_from_code_point(std::uint32_t code_point);

// The 8 x 16 system font: $SUITE_FONT_8X16 or the console font of console-setup-linux.
const BitmapFont& system_font();
// The 6 x 12 font of small text (a font asked 13 pixels high or less, as the 10-point font of status and
// control bars): $SUITE_FONT_6X12 or the console font of console-setup-linux.
const BitmapFont& small_font();
// The font that stands for a logical font of this height (LOGFONT's lfHeight; 0 for the default) and
// face: the small font for a height of 13 pixels or less, and for a proportional face (Arial, Helv,
// MS Sans Serif) up to the system font's 16, whose letters were about as narrow; else the system font.
const BitmapFont& font_for(int logical_height, const char* face);

}  // namespace platform
