/*
 * The 8 x 8 font is loaded at its first use and then shared by reference, the 8 x 16 one is
 * borrowed, and a character's byte becomes a code point before its rows are looked up.
 */
#include "platform/dos/font.h"

#include "platform/dos/code_page.h"

#include <cstdlib>

namespace dos {

const platform::BitmapFont& font_8x8()
{
    static const platform::BitmapFont font = [] {
        platform::BitmapFont f(8, 8);
        const char* own = std::getenv("SUITE_FONT_8X8");
        f.load(own != nullptr ? own : "/usr/share/consolefonts/Lat15-VGA8.psf.gz");
        return f;
    }();
    return font;
}

const platform::BitmapFont& font_8x16()
{
    return platform::system_font();
}

const std::vector<std::uint32_t>& glyph(const platform::BitmapFont& font, unsigned char c)
{
    return font.glyph_for_code_point(code_point_from_cp850(c));
}

}  // namespace dos
