#include "platform/windows/bitmap_font.h"

#include <gtest/gtest.h>

namespace {

using platform::BitmapFont;

// A PSF1 font of 256 glyphs, 4 rows each, where glyph g's rows are all g, with a Unicode table
// that gives glyph 1 to 'A' and U+20AC (the euro sign), and glyph 2 to 'B'.
std::vector<std::uint8_t> small_psf1()
{
    std::vector<std::uint8_t> b = {0x36, 0x04, 0x02, 4};
    for (int g = 0; g < 256; ++g)
        for (int row = 0; row < 4; ++row)
            b.push_back(static_cast<std::uint8_t>(g));
    auto code = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    for (int g = 0; g < 256; ++g) {
        if (g == 1) {
            code('A');
            code(0x20AC);
        } else if (g == 2) {
            code('B');
        }
        code(0xFFFF);
    }
    return b;
}

}  // namespace

TEST(BitmapFont, FindsGlyphsThroughTheUnicodeTableFromWindows1252)
{
    BitmapFont font(8, 16);
    ASSERT_TRUE(font.load_bytes(small_psf1()));
    EXPECT_EQ(font.height(), 4);
    EXPECT_EQ(font.glyph('A')[0], 1u);
    EXPECT_EQ(font.glyph(0x80)[0], 1u) << "byte 0x80 is the euro sign in Windows-1252";
    EXPECT_EQ(font.glyph('B')[3], 2u);
}

TEST(BitmapFont, UnknownCharactersShowTheFallbackBox)
{
    BitmapFont font(8, 16);
    ASSERT_TRUE(font.load_bytes(small_psf1()));
    EXPECT_EQ(font.glyph('Z').size(), 4u);
    EXPECT_EQ(font.glyph('Z'), font.glyph(0x81)) << "both are the fallback";
    EXPECT_NE(font.glyph('Z'), font.glyph('A'));
}

TEST(BitmapFont, BrokenFilesLeaveTheFontAsItWas)
{
    std::vector<std::uint8_t> good = small_psf1();
    std::vector<std::vector<std::uint8_t>> broken = {
        {},                                                           // empty
        {0x36, 0x04},                                                 // header cut short
        {0x12, 0x34, 0x00, 16},                                       // not a font
        std::vector<std::uint8_t>(good.begin(), good.begin() + 100),  // glyphs cut short
        {0x72, 0xB5, 0x4A, 0x86, 0,  0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
         0xFF, 0xFF, 0xFF, 0x0F, 16, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0},  // PSF2 claiming far too many glyphs
    };
    for (const auto& bytes : broken) {
        BitmapFont font(8, 16);
        EXPECT_FALSE(font.load_bytes(bytes));
        EXPECT_EQ(font.height(), 16);
        EXPECT_EQ(font.glyph('A').size(), 16u);
    }
}

TEST(BitmapFont, SystemFontIsTheEightBySixteenConsoleFont)
{
    const BitmapFont& font = platform::system_font();
    EXPECT_EQ(font.width(), 8);
    EXPECT_EQ(font.height(), 16);
    // 'A' and 'é' are real glyphs: they differ from the fallback box and from each other.
    const auto& a = font.glyph('A');
    const auto& e_acute = font.glyph(0xE9);
    const auto& unknown = font.glyph(0x81);
    EXPECT_NE(a, unknown);
    EXPECT_NE(e_acute, unknown);
    EXPECT_NE(a, e_acute);
}
