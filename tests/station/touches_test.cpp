/*
 * Plays an operator's keys and mouse through the function-key commands and checks the planes,
 * files and screen they leave. The keys for a command are queued first, in the order of its
 * questions, and an empty queue afterwards shows that each was taken. A command that has made a
 * new image raises flag, which tests set back to 0 to see the next one. Where timing matters, an
 * input pump types or looks while the station waits; it often refers to the test's local
 * variables, so it is taken off before they go.
 */
#include "station_fixture.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/video.h"
#include "station/selection.h"
#include "station/touches.h"

#include "file_bytes.h"

#include <string>
#include <vector>

namespace {

using station_test::Station;

TEST_F(Station, TheReferenceWhiteIsStoredOnlyAfterAWholeAcquisition)
{
    // ESC at the question cancels.
    dos::type_keys("t\x1b");
    Touche_F(1);
    // The empty queue below shows that Escape was read; no file shows that it stored nothing.
    EXPECT_FALSE(test_support::file_exists(file("blanc.img")));
    EXPECT_FALSE(dos::input_queued());
    // No frame signal: nothing acquired, nothing stored.
    board::Settings no_frames;
    no_frames.frame_signal = false;
    board::reset(no_frames);
    // t picks the command, o agrees to acquire, and the space answers the message that follows the
    // failure.
    dos::type_keys("to ");
    Touche_F(1);
    EXPECT_FALSE(test_support::file_exists(file("blanc.img")));
    // With the camera: the white is stored.
    board::Settings camera;
    camera.channels_answering = 0xF;
    board::reset(camera);
    const std::vector<unsigned char> white = camera_picture(3);
    board::set_channel_plane(0, std::vector<std::uint8_t>(white.begin(), white.end()));
    // The board has just been reset with new settings, so the station's card set-up is run again
    // before acquiring.
    Inicarte();
    dos::type_keys("to ");
    Touche_F(1);
    EXPECT_EQ(test_support::read_bytes(file("blanc.img")), std::string(white.begin(), white.end()));
    EXPECT_EQ(flag, 1);
    // Without acquiring: the stored white corrects the source.
    flag = 0;
    // An even source, so that differences in the result come from the stored white alone.
    std::fill(image0, image0 + 65536, 100);
    dos::type_keys("tn");
    Touche_F(1);
    EXPECT_EQ(flag, 1);
    // The correction is source x 256 / white in whole numbers, held to 255. A white of 200 would
    // turn 100 into 128; pixel 500 lies on the dark background, where white is at most 72, so
    // 25600 / 72 = 355 is held to 255.
    EXPECT_EQ(destin[500], std::min(255, 100 * 256 / white[500]));
}

TEST_F(Station, NegativeInColourInvertsTheThreeColourPlanes)
{
    modcoul = 1;
    // A different value in each plane, so that a plane skipped or mixed up with another shows: 255
    // - 10 = 245, 255 - 20 = 235, 255 - 30 = 225.
    std::fill(image1, image1 + 65536, 10);
    std::fill(image2, image2 + 65536, 20);
    std::fill(image3, image3 + 65536, 30);
    dos::type_keys("n");
    Touche_F(1);
    EXPECT_EQ(image1[7], 245);
    EXPECT_EQ(image2[7], 235);
    EXPECT_EQ(image3[7], 225);
}

TEST_F(Station, GreyOnlyCommandsAnswerThatTheyAreNotAvailableInColour)
{
    modcoul = 1;
    for (int f : {5, 6, 8, 9}) {
        // One space for the message. If the command went on to ask for its own entries, the queue
        // or flag would give it away.
        dos::type_keys(" ");
        Touche_F(f);
        EXPECT_FALSE(dos::input_queued()) << f;
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(Station, TheAutomaticZoomRefusesAWindowOnePixelAcross)
{
    const std::vector<unsigned char> picture = camera_picture(1);
    std::copy(picture.begin(), picture.end(), image0);
    // The choice is queued before the mouse events, as the window is asked for after it.
    dos::type_keys("o");
    // A window of one pixel: moved to (30, 40), sized to nothing, validated. The tool first waits for
    // the buttons to be up.
    dos::release_button();
    dos::move_mouse(30, 40);
    dos::press_button();
    dos::release_button();
    // The same place as the first press, so the window has width 0 and 255 / 0 gives no zoom
    // factor.
    dos::move_mouse(30, 40);
    dos::press_button(1);
    dos::release_button(1);
    // Asked again: a 65 x 65 window from (96, 96).
    dos::move_mouse(96, 96);
    dos::press_button();
    dos::release_button();
    // From 96 to 160 is a span of 64, centred on 128, the point compared at the end.
    dos::move_mouse(160, 160);
    dos::press_button(1);
    dos::release_button(1);
    dos::type_keys("\r\r");
    EXPECT_EQ(Transgeom(), 'o');
    EXPECT_EQ(flag, 1);
    // Zoom 255 / 64 around (128, 128): the centre stays, the disc grows.
    EXPECT_NEAR(destin[128 * 256 + 128], picture[128 * 256 + 128], 12);
}

TEST_F(Station, TheManualTransformAsksForFactorsUntilNeitherIsZero)
{
    // An even plane, so the centre stays 90 under whatever factors and shifts are accepted, as
    // long as it still falls inside the source.
    std::fill(image0, image0 + 65536, 90);
    // The first answer holds a zero factor and must be asked again. The number of lines matters:
    // the queue is checked to be empty after the last one.
    dos::type_keys("n"
                   "0 1\r"
                   "1 x\r"
                   "\r"
                   "\r"
                   "\r"
                   "2\r"
                   "1\r");
    EXPECT_EQ(Transgeom(), 'n');
    EXPECT_FALSE(dos::input_queued());
    EXPECT_EQ(destin[128 * 256 + 128], 90);
}

TEST_F(Station, ASeriesTakesFourLettersOfItsNameAndNumbersItsFiles)
{
    // The keys come when the station waits for them: a key typed during an acquisition is swallowed.
    type_when_waiting("trois\r"
                      "2\r"
                      "serie\r"
                      "n"
                      "  ");
    // trois is no number, so the count is asked again and 2 is taken; serie is cut to seri and the
    // files are numbered from 1.
    Ecri_seq();
    EXPECT_TRUE(test_support::file_exists(file("seri1.img")));
    EXPECT_TRUE(test_support::file_exists(file("seri2.img")));
    EXPECT_FALSE(test_support::file_exists(file("seri3.img")));
    EXPECT_EQ(test_support::read_bytes(file("seri2.img")).size(), 65536u);
    // ESC ends a series at its first image.
    type_when_waiting("4\r"
                      "ab\r"
                      "N"
                      "\x1b");
    Ecri_seq();
    dos::set_input_pump(nullptr);
    // Escape came in place of the spaces of the first run, so the first image is not stored
    // either, although four were asked for.
    EXPECT_FALSE(test_support::file_exists(file("ab1.img")));
}

TEST_F(Station, AnAnimationReversedAfterTheThirdFileShowsTheSecond)
{
    // Each file is filled with its own number, so source[0] tells which one is showing.
    for (int k = 1; k <= 5; ++k)
        write_plane("ANIM" + std::to_string(k) + ".IMG",
                    std::vector<unsigned char>(65536, static_cast<unsigned char>(k)));
    Imgdir("*.IMG", 0);
    std::vector<int> shown;
    // Notes a value only when it changes, since the pump runs many times for one image. The first
    // entry is the 0 of the cleared source, so file 3 is the fourth entry; there 1 is typed to
    // turn back, and Escape follows at the seventh.
    dos::set_input_pump([&shown](bool) {
        const int now = source[0];
        if (!shown.empty() && shown.back() == now)
            return;
        shown.push_back(now);
        if (shown.size() == 4 && now == 3)
            dos::type_keys("1");
        if (shown.size() == 7)
            dos::type_keys("\x1b");
    });
    dos::type_keys("0");
    Anima();
    dos::set_input_pump(nullptr);
    ASSERT_GE(shown.size(), 7u);
    // The first entry is skipped, as it was there before the animation. Going back from file 1
    // wraps round to file 5.
    EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.begin() + 7), (std::vector<int>{1, 2, 3, 2, 1, 5}));
    EXPECT_EQ(iFch, 1);
    EXPECT_EQ(flag, 0);
}

TEST_F(Station, StatisticsEntriesAreAskedAgainUntilTheyFit)
{
    const std::vector<unsigned char> picture = camera_picture(1);
    std::copy(picture.begin(), picture.end(), image0);
    // 0, 9 and trois are refused in turn, and 3 is the first answer that fits.
    dos::type_keys("2"
                   "0\r"
                   "9\r"
                   "trois\r"
                   "3\r");
    at_wait("statistiques", nullptr, " ");
    Touche_F(8);
    dos::set_input_pump(nullptr);
    EXPECT_FALSE(dos::input_queued());
    // The co-occurrence again on a lower-case o only; negative displacements are asked again.
    int runs = 0;
    dos::type_keys("1"
                   "-1 2\r"
                   "1 2\r"
                   "o"
                   "3 4\r"
                   "O");
    // Counts results by taking flag down each time it is found raised. It ignores whether the
    // station is idle, so a result is seen at the first look for input after it.
    dos::set_input_pump([&runs](bool) {
        if (flag == 1) {
            ++runs;
            flag = 0;
        }
    });
    Touche_F(8);
    dos::set_input_pump(nullptr);
    // Displacements 1 2 and 3 4 give one run each; -1 2 gives none, and the capital O ends the
    // loop.
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(dos::input_queued());
}

TEST_F(Station, TheSourceIsWrittenUnderTheNameTyped)
{
    std::filesystem::create_directories(drive / "resultat");
    const std::vector<unsigned char> picture = camera_picture(2);
    std::copy(picture.begin(), picture.end(), image0);
    // The first key is the choice of what to write and the rest is the path. RESULTAT must find
    // the folder resultat, since DOS names ignore case.
    dos::type_keys("0C:\\RESULTAT\\plan.img\r");
    EXPECT_EQ(Wdisk_conv(), 1);
    EXPECT_EQ(test_support::read_bytes((drive / "resultat" / "plan.img").string()),
              std::string(picture.begin(), picture.end()));
    // The folder does not exist, so the write fails with 0 and the last space answers the message.
    dos::type_keys("1absent\\x.bmp\r ");
    EXPECT_EQ(Wdisk_conv(), 0);
    EXPECT_FALSE(dos::input_queued());
}

TEST_F(Station, TheSettingsAreChangedOneByOne)
{
    // Escape at v leaves voiecam at 0, while the settings before and after it are still taken; the
    // last Escape leaves the menu.
    dos::type_keys(" i3"
                   " v\x1b"
                   " a"
                   "O"
                   "\x1b");
    Touche_F(10);
    EXPECT_EQ(nbint, 3);
    EXPECT_EQ(voiecam, 0);
    EXPECT_EQ(camcoul, 1);
    EXPECT_FALSE(dos::input_queued());
}

TEST_F(Station, DiskCommandsMakeAndListDirectories)
{
    dos::type_keys("1"
                   "PHOTOS\r");
    Touche_F(4);
    EXPECT_TRUE(std::filesystem::is_directory(drive / "PHOTOS"));
    // Too long for a DOS name and with spaces in it: the space typed after Enter answers the
    // message.
    dos::type_keys("1"
                   "photos du jour\r"
                   " ");
    Touche_F(4);
    EXPECT_FALSE(dos::input_queued());
    dos::type_keys("3"
                   " ");
    Touche_F(4);
    // The listing must hand back the graphics screen on which the station draws.
    EXPECT_EQ(dos::bios_video_mode(), dos::kPlanarMode);
    // Into PHOTOS with the chooser, then "." ends it.
    dos::type_keys("2\r");
    Touche_F(4);
    // Looks at the process's own current folder, so the choice has to reach the host and not just
    // the station's display.
    EXPECT_EQ(std::filesystem::current_path(), drive / "PHOTOS");
}

TEST_F(Station, TheHistogramScreenRisesByTheSquareRootOfTheCounts)
{
    // Two levels only, so the histogram has two bars: 65,536 - 100 = 65,435 pixels at 64 and 100
    // at 200.
    std::fill(image0, image0 + 65536, 64);
    std::fill(image0, image0 + 100, 200);
    // Set inside the check, which runs only if the station comes to a wait; without it, a screen
    // that never appeared would pass.
    bool checked = false;
    at_wait(
        "histogramme",
        [&] {
            // 65,435 pixels at 64: a bar of 255 pixels; 100 at 200: 10 pixels.
            EXPECT_EQ(screen_rows(192 + 64, 327 - 250, 1, 1)[0], "F");
            // Bars stand on row 327, so one of 10 pixels reaches up to row 318; row 315 is above
            // it and empty.
            EXPECT_EQ(screen_rows(192 + 200, 327 - 9, 1, 1)[0], "F");
            EXPECT_EQ(screen_rows(192 + 200, 327 - 12, 1, 1)[0], " ");
            EXPECT_TRUE(shows_text(192, 56, "HISTOGRAMME"));
            checked = true;
        },
        " ");
    Touche_F(7);
    dos::set_input_pump(nullptr);
    EXPECT_TRUE(checked);
}

TEST_F(Station, TheSixteenLevelViewKeepsToTheSixteenColours)
{
    // The value equals the column, so a place on the screen tells which level is drawn there.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image2[y * 256 + x] = static_cast<unsigned char>(x);
    bool checked = false;
    at_wait(
        "seize_niveaux",
        [&] {
            // The colour is the level's upper four bits plus 1: level 0 gives 1 and 0xE0 gives 14
            // + 1 = 15, or F.
            EXPECT_EQ(screen_rows(192, 112, 1, 1)[0], "1");
            EXPECT_EQ(screen_rows(192 + 0xE0, 200, 1, 1)[0], "F");
            // The top level wraps to colour 0, which shows black.
            EXPECT_EQ(screen_rows(192 + 0xF5, 200, 1, 1)[0], " ");
            EXPECT_EQ(dos::palette_register(0), 0);
            // Register 1 is changed for this view and must be back at 1 once the command ends, as
            // the last check shows.
            EXPECT_EQ(dos::palette_register(1), 63);
            checked = true;
        },
        " ");
    // Queued after at_wait, which holds back until these keys are used up; 2 picks the plane
    // filled above, image2.
    dos::type_keys("t2");
    Touche_F(3);
    dos::set_input_pump(nullptr);
    EXPECT_TRUE(checked);
    EXPECT_EQ(dos::palette_register(1), 1);
}

TEST_F(Station, ThePerspectiveViewShowsASpikeAboveTheBase)
{
    // A flat base at 0 with one bright pixel, so that a lit point high above the base can only be
    // the spike.
    std::fill(image0, image0 + 65536, 0);
    image0[128 * 256 + 128] = 255;
    bool checked = false;
    at_wait(
        "perspective",
        [&] {
            // The spike's top: u = 128 - 64 + 128, v = (128 - 255 + 256) / 2, from (120, 50).
            EXPECT_EQ(screen_rows(120 + 192, 50 + 64, 1, 1)[0], "F");
            checked = true;
        },
        " ");
    dos::type_keys("p");
    Touche_F(2);
    dos::set_input_pump(nullptr);
    EXPECT_TRUE(checked);
}

}  // namespace
