/*
 * Draws through the DOS graphics, BIOS and console calls, then checks the result at two levels:
 * colour numbers in planar memory, and RGB values in the picture composed from that memory. The
 * fixture resets the machine and starts graphics mode before each of its tests, so drawing can
 * begin at once. Tests that need text mode, the linear mode or absent hardware switch away
 * themselves. Differences between the two levels come from the palette and DAC, which change the
 * picture without touching the pixels.
 */
#include "platform/dos/bgi.h"
#include "platform/dos/code_page.h"
#include "platform/dos/console.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/picture.h"
#include "platform/dos/video.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DosScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        dos::reset_machine();
        int driver = dos::DETECT, mode = 0;
        dos::initgraph(&driver, &mode, "");
    }
    static int at(int x, int y) { return dos::planar_pixels()[y * dos::kScreenWidth + x]; }
    // Both corners are included, so a row from 0 to 15 covers sixteen pixels.
    static int count(int colour, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += at(x, y) == colour;
        return n;
    }
};

TEST_F(DosScreen, StartsTheSixteenColourModeWithItsDefaults)
{
    EXPECT_EQ(dos::bios_video_mode(), dos::kPlanarMode);
    EXPECT_EQ(dos::graphresult(), dos::grOk);
    EXPECT_EQ(dos::getmaxx(), 639);
    EXPECT_EQ(dos::getmaxy(), 479);
    EXPECT_EQ(dos::getcolor(), 15);
    // Colour 6 is brown (EGA value 20), colour 12 light red.
    EXPECT_EQ(dos::screen_picture().at(0, 0), 0x000000u);
    dos::putpixel(5, 5, 6);
    dos::putpixel(6, 5, 12);
    EXPECT_EQ(dos::screen_picture().at(5, 5), 0xAA5500u);
    EXPECT_EQ(dos::screen_picture().at(6, 5), 0xFF5555u);
}

TEST_F(DosScreen, AClippedViewportKeepsDrawingAndClearingInside)
{
    dos::setcolor(14);
    dos::rectangle(0, 0, 639, 479);
    dos::setviewport(100, 100, 199, 149, 1);
    dos::line(-50, 25, 300, 25);
    // Coordinates are relative to the viewport, so y 25 lands on row 125, and the line is cut to x
    // 100 to 199, a hundred pixels. The count runs from 1 to 638 to leave out the frame's own
    // sides at 0 and 639.
    EXPECT_EQ(count(14, 1, 125, 638, 125), 100);
    EXPECT_EQ(at(100, 125), 14);
    EXPECT_EQ(at(199, 125), 14);
    dos::clearviewport();
    dos::setviewport(0, 0, 639, 479, 1);
    EXPECT_EQ(count(14, 100, 100, 199, 149), 0);
    // The frame lies outside the viewport and must survive the clearing.
    EXPECT_EQ(at(0, 0), 14);
    EXPECT_EQ(at(639, 479), 14);
}

TEST_F(DosScreen, DottedLinesLeaveGapsAndSolidLinesDoNot)
{
    dos::setlinestyle(dos::DOTTED_LINE, 0, dos::NORM_WIDTH);
    dos::line(0, 10, 15, 10);
    dos::setlinestyle(dos::SOLID_LINE, 0, dos::NORM_WIDTH);
    dos::line(0, 20, 15, 20);
    // Half of the sixteen pixels are lit; with 0 lit and 2 dark, the pattern is not a simple
    // alternation.
    EXPECT_EQ(count(15, 0, 10, 15, 10), 8);
    EXPECT_EQ(at(0, 10), 15);
    EXPECT_EQ(at(2, 10), 0);
    EXPECT_EQ(count(15, 0, 20, 15, 20), 16);
}

TEST_F(DosScreen, TextAtSizeTwoDoublesEveryPixelOfTheEightByEightFont)
{
    dos::outtextxy(10, 10, "A\x82");
    dos::settextstyle(dos::DEFAULT_FONT, dos::HORIZ_DIR, 2);
    EXPECT_EQ(dos::textwidth("A\x82"), 32);
    dos::outtextxy(100, 100, "A\x82");
    int lit = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const int small = at(10 + x, 10 + y);
            lit += small == 15;
            // k walks the two-by-two block that one small pixel becomes: k % 2 is the column and k
            // / 2 the row. Small pixel (3, 1) of the text is thus compared with x 106 to 107, y
            // 102 to 103.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(at(100 + 2 * x + k % 2, 100 + 2 * y + k / 2), small);
        }
    // Without this, two blank texts would pass the comparison.
    EXPECT_GT(lit, 10);
    // The accented letter (code page 850 0x82, é) differs from the plain one.
    int differs = 0;
    // The second letter starts eight pixels further right, at x 18; pixel (0, 0), where nothing
    // was drawn, supplies the background colour.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            differs += at(18 + x, 10 + y) != dos::planar_pixels()[0];
    EXPECT_GT(differs, 0);
}

TEST_F(DosScreen, ThePaletteRegistersChooseTheColoursShown)
{
    dos::putpixel(1, 1, 3);
    dos::palettetype saved;
    dos::getpalette(&saved);
    dos::palettetype grey = saved;
    // Only the register changes: the pixel still holds 3, yet is shown grey until the saved
    // palette returns.
    grey.colors[3] = 7;
    dos::setallpalette(&grey);
    EXPECT_EQ(dos::screen_picture().at(1, 1), 0xAAAAAAu);
    dos::setallpalette(&saved);
    EXPECT_EQ(dos::screen_picture().at(1, 1), 0x00AAAAu);
}

TEST_F(DosScreen, TheLinearModeShowsTheDacDoubledAndSumsToGrey)
{
    dos::bios_set_video_mode(dos::kLinearMode);
    dos::bios_set_dac_register(7, 63, 0, 0);
    dos::linear_memory()[3 * dos::kLinearWidth + 5] = 7;
    const platform::Surface red = dos::screen_picture();
    // Each linear pixel becomes a two-by-two square below a border of 40 rows, so (5, 3) covers x
    // 10 to 11 and y 46 to 47. DAC levels run to 63, which is shown as 0xFF.
    EXPECT_EQ(red.at(10, 40 + 6), 0xFF0000u);
    EXPECT_EQ(red.at(11, 40 + 7), 0xFF0000u);
    dos::bios_sum_to_grey(0, 256);
    EXPECT_EQ(dos::dac_register(7).green, 19);  // 0.30 x 63
    // Going back to the planar mode clears the screen and brings back the usual colours, despite
    // the DAC changes made above.
    dos::setgraphmode(dos::getgraphmode());
    EXPECT_EQ(dos::bios_video_mode(), dos::kPlanarMode);
    EXPECT_EQ(dos::screen_picture().at(0, 0), 0x000000u);
    dos::putpixel(0, 0, 12);
    EXPECT_EQ(dos::screen_picture().at(0, 0), 0xFF5555u);
}

TEST_F(DosScreen, PlanarWritesPutTheFirstPixelInTheTopBit)
{
    // A row takes 80 bytes of eight pixels, so this is row 2, x 24 to 31. 0x81 has its top and
    // bottom bits set, which light the first and last of them.
    dos::write_planar(2 * 80 + 3, 0x81);
    EXPECT_EQ(at(24, 2), 15);
    EXPECT_EQ(at(25, 2), 0);
    EXPECT_EQ(at(31, 2), 15);
}

TEST_F(DosScreen, TheConsoleWritesCellsInTextModeAndGlyphsInGraphicsMode)
{
    dos::restorecrtmode();
    dos::textattr(15);
    dos::clrscr();
    dos::console_show("Erreur \x82\n");
    EXPECT_EQ(dos::text_row(1).substr(0, 8), "Erreur \x82");
    // A cell keeps its attribute in the high byte and its character in the low one.
    EXPECT_EQ(dos::text_cells()[0] >> 8, 15);
    EXPECT_EQ(dos::wherey(), 2);
    dos::setgraphmode(dos::getgraphmode());
    dos::gotoxy(3, 25);
    dos::console_show("#");
    // Column 3 and row 25 count from 1, with cells 8 pixels wide and 16 high: x starts at 2 * 8 =
    // 16 and y at 24 * 16 = 384.
    EXPECT_GT(count(15, 16, 384, 23, 399), 0);
    EXPECT_EQ(count(15, 0, 0, 639, 383), 0);
}

TEST_F(DosScreen, InitgraphReportsMissingHardware)
{
    dos::reset_machine();
    // The hardware must be taken away after the reset and before initgraph, which does the
    // detection.
    dos::set_graphics_hardware(false);
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    // Kept in a variable because graphresult clears the error once it has been read.
    const int result = dos::graphresult();
    EXPECT_EQ(result, dos::grNotDetected);
    EXPECT_STREQ(dos::grapherrormsg(result), "Graphics hardware not detected");
    EXPECT_EQ(dos::bios_video_mode(), dos::kTextMode);
    dos::set_graphics_hardware(true);
}

TEST_F(DosScreen, TheScreenshotIsAPngOfThePictureWithThePointer)
{
    test_support::TempFolder folder;
    dos::mouse_reset();
    dos::mouse_show_pointer();
    const platform::Surface picture = dos::screen_picture();
    // The screen itself is black, so the white pixel at (321, 242) is what proves that the pointer
    // is part of the picture.
    EXPECT_EQ(picture.at(320, 241), 0x000000u);
    EXPECT_EQ(picture.at(321, 242), 0xFFFFFFu);
    ASSERT_TRUE(dos::save_screen_png(folder.file("pc screen.png")));
    // A PNG file has one byte before these three letters, hence the start at 1.
    EXPECT_EQ(test_support::read_bytes(folder.file("pc screen.png")).substr(1, 3), "PNG");
}

TEST(DosCodePage, AccentedLettersMapBothWays)
{
    EXPECT_EQ(dos::code_point_from_cp850(0x82), 0xE9u);
    EXPECT_EQ(dos::cp850_from_code_point(0xB0), 0xF8);
    // The euro sign has no place in code page 850, so it becomes a question mark.
    EXPECT_EQ(dos::cp850_from_code_point(0x20AC), '?');
    EXPECT_EQ(dos::utf8_from_cp850("m\x82moire"), "m\xC3\xA9moire");
}

}  // namespace
