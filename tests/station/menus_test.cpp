/*
 * Runs the main menu loop and the launcher from scripts and follows the global choix, which holds
 * the current menu code. The loop does not return in these tests: it ends with InputEnded when the
 * script runs out. An input pump, called while the loop waits, records the codes passed through or
 * fills the planes at the right moment. Because choix is kept between runs, a second run starts
 * where the first stopped. The exit tests run in a child process, so only their files, output and
 * exit code can be checked.
 */
#include "station_fixture.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/drives.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/video.h"
#include "station/menus.h"
#include "station/parametres.h"
#include "station/selection.h"

#include "file_bytes.h"

#include <unistd.h>

#include <vector>

namespace {

using station_test::Station;

// The codes the menu loop goes through while it waits for the script's keys.
std::vector<int> run_with_trace(const char* keys)
{
    std::vector<int> trace;
    dos::set_input_pump([&trace](bool) {
        // The pump may be called many times at one menu; recording changes alone keeps the trace
        // independent of the number of calls.
        if (trace.empty() || trace.back() != choix)
            trace.push_back(choix);
    });
    dos::type_keys(keys);
    EXPECT_THROW(qubdos(), dos::InputEnded);
    // The pump refers to the local trace, so it is removed before returning.
    dos::set_input_pump(nullptr);
    return trace;
}

TEST_F(Station, EscapeGoesBackOneMenuLevel)
{
    // The space leaves the title page, 5 opens menu 50 and 1 leads to 510. Two Escapes come back
    // to 0, and the third changes nothing.
    EXPECT_EQ(run_with_trace(" 51\x1b\x1b\x1b"), (std::vector<int>{0, 50, 510, 50, 0}));
    const std::vector<int> colour_free = run_with_trace(" 53\x1b");
    EXPECT_EQ(colour_free, (std::vector<int>{0, 50, 530, 50}));
}

TEST_F(Station, ADigitWithoutAnItemFallsBackToItsMenu)
{
    EXPECT_EQ(run_with_trace(" 56"), (std::vector<int>{0, 50}));
    EXPECT_TRUE(shows_text((640 - 8 * 11) / 2, 425, "TRAITEMENTS"));
    keep_screen("menu_50");
    // This run begins at 50, left by the previous one; Escape leads to 0, and the 2 falls back
    // there.
    EXPECT_EQ(run_with_trace(" \x1b"
                             "2"),
              (std::vector<int>{50, 0}));
    EXPECT_TRUE(shows_text(10, 437, "1 --> MODE DE VISU"));
    keep_screen("menu_principal");
}

TEST_F(Station, AClickOnAMenuItemIsItsDigit)
{
    dos::type_keys(" ");
    dos::click(240, 459);  // column 1, row 1: item 5
    dos::click(5, 437);    // left of the first column still counts as column 0: item 1 of menu 50
    std::vector<int> trace;
    dos::set_input_pump([&trace](bool) {
        if (trace.empty() || trace.back() != choix)
            trace.push_back(choix);
    });
    EXPECT_THROW(qubdos(), dos::InputEnded);
    dos::set_input_pump(nullptr);
    EXPECT_EQ(trace, (std::vector<int>{0, 50, 510}));
}

TEST_F(Station, InColourTheTreatmentsAskForAThresholdAgainUntilItFits)
{
    modcoul = 1;
    // The same picture in all three planes makes each pixel grey, so its intensity equals its
    // level.
    const std::vector<unsigned char> red = camera_picture(2);
    std::copy(red.begin(), red.end(), image2);
    std::copy(red.begin(), red.end(), image3);
    std::copy(red.begin(), red.end(), image1);
    choix = 51;
    // The sum of three components reaches 765 at most, so 766 is refused, as are -1 and the text
    // 12x; 300 is taken.
    dos::type_keys("766\r-1\r12x\r300\r");
    Lancprog();
    EXPECT_EQ(choix, 50);
    EXPECT_FALSE(dos::input_queued());
    EXPECT_EQ(flag, 1);
    // Intensity in plane 1 where the sum passes the threshold: a grey pixel keeps its level.
    EXPECT_EQ(image1[130 * 256 + 120], red[130 * 256 + 120]);
}

TEST_F(Station, TheTitlePageLeavesAFunctionKeysScanCodeForTheSelectionScreen)
{
    const std::vector<unsigned char> picture = camera_picture(1);
    // The station allocates its planes when it starts: the picture goes in at the title page.
    bool copied = false;
    dos::set_input_pump([&](bool) {
        // The copy is made once: repeating it at later waits would overwrite what the station has
        // done to the plane since.
        if (!copied)
            std::copy(picture.begin(), picture.end(), image0);
        copied = true;
    });
    dos::press_extended_key(dos::kScanF1);
    dos::type_keys("n");
    EXPECT_THROW(qubdos(), dos::InputEnded);
    dos::set_input_pump(nullptr);
    // F1 "NEGATIF" ran on the source; the refresh made the result the new source and showed it.
    ASSERT_EQ(source, image1);
    EXPECT_EQ(image1[1000], 255 - picture[1000]);
    EXPECT_EQ(board::plane(1)[1000], 255 - picture[1000]);
    keep_screen("selection");
}

TEST_F(Station, SortieWritesTheSettingsWhereTheStationStarted)
{
    // The child process moves to SUB after Resti_param, so the two places where the file could be
    // written differ.
    std::filesystem::create_directories(drive / "SUB");
    EXPECT_EXIT(
        {
            nbint = 5;
            Resti_param();
            dos::chdir("SUB");
            choix = 9;
            Lancprog();
        },
        ::testing::ExitedWithCode(0), "");
    // The length is given explicitly because the text begins with zero bytes. The 5 at offset 12
    // is the value set in nbint, low byte first.
    EXPECT_EQ(test_support::read_bytes(file("PARAM.DAT")), std::string("\0\0\0\0\0\0\1\0\0\0\0\0\5\0\0\0\0\0", 18));
    EXPECT_FALSE(test_support::file_exists((drive / "SUB" / "PARAM.DAT").string()));
}

TEST_F(Station, SortieReportsASettingsFileItCannotWrite)
{
    // A directory of that name makes opening the file for writing fail.
    std::filesystem::create_directories(drive / "PARAM.DAT");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Resti_param();
            choix = 9;
            Lancprog();
        },
        ::testing::ExitedWithCode(1), "Impossible d'ouvrir le fichier PARAM.DAT en .*criture");
}

}  // namespace
