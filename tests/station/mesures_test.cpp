/*
 * Tests the measuring tools that follow the mouse over a plane: reticles, threshold scale, windows
 * and row profile. The plane is filled with a pattern computed from x and y, so a value read by a
 * tool can be checked against the position it should come from. Mouse events are queued in the
 * order the tool reads them, with the left button taking a value and the right one ending. The
 * tests distinguish the plane in memory from the board's copy shown on the monitor, as markings
 * may remain on the latter.
 */
#include "station_fixture.h"

#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/input.h"
#include "station/mesures.h"

#include <vector>

namespace {

using station_test::Station;

// The mask wraps the sum to a byte: at (10, 20) 70 + 260 = 330 gives 74. Neighbouring pixels
// differ, so a reading off by one shows up.
unsigned char pattern(int x, int y)
{
    return static_cast<unsigned char>((x * 7 + y * 13) & 255);
}

void fill_pattern(unsigned char* p)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[y * 256 + x] = pattern(x, y);
}

TEST_F(Station, AReticleAtTheCornerWrapsAroundThePlane)
{
    fill_pattern(image0);
    unsigned char saved[9];
    Sauveretic(image0, saved, 0, 0);
    // The order is two pixels above, the five of the row from left to right, then two below. The
    // centre is entry 4, and the coordinates -2 and -1 wrap to 254 and 255.
    const int expected[9][2] = {{0, 254}, {0, 255}, {254, 0}, {255, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(saved[k], pattern(expected[k][0], expected[k][1])) << k;
}

TEST_F(Station, TwoReticlesMeasureTheirDistance)
{
    fill_pattern(image0);
    source = image0;
    dos::move_mouse(10, 20);
    dos::press_button();
    dos::release_button();
    // The second reticle is 3 to the right of the first and 4 below, for a distance of 5.
    dos::move_mouse(13, 24);
    // The panels must be read while the tool waits, since they are cleared when Escape ends it.
    at_wait(
        "reticule",
        [] {
            EXPECT_TRUE(shows_text(507, 120, "3"));
            EXPECT_TRUE(shows_text(507, 220, "4"));
            EXPECT_TRUE(shows_text(507, 320, "5"));
            EXPECT_TRUE(shows_text(135, 120, "13"));
        },
        "\x1b");
    Testretic();
    // Left with Escape, it leaves none of its panels for the selection screen to draw over.
    for (const std::string& row : screen_rows(0, 0, 640, 480))
        ASSERT_EQ(row.find_first_not_of(' '), std::string::npos);
    // The plane is as it was; the monitor still shows reticle 1 in contrast.
    std::vector<unsigned char> clean(65536);
    fill_pattern(clean.data());
    EXPECT_EQ(std::vector<unsigned char>(image0, image0 + 65536), clean);
    // The pattern at (10, 20) is 74, below 128, so the contrasting mark is 255.
    EXPECT_EQ(board::plane(0)[20 * 256 + 10], pattern(10, 20) >= 128 ? 0 : 255);
}

TEST_F(Station, TheThresholdScaleMapsClicksAndStopsAtItsLimits)
{
    int t = 17;
    struct Case {
        int x;
        int expected;
    } cases[] = {{320, 0}, {576, 255}, {64, -255}};
    // The scale runs from x = 64 to 576, and its middle 320 gives 0. The last case leaves t at
    // -255, the minimum that the step below starts from.
    for (const Case& c : cases) {
        dos::click(c.x, 395);
        EXPECT_EQ(Choix_seuil(t, -255, 255), 0) << c.x;
        EXPECT_EQ(t, c.expected) << c.x;
    }
    // "<" at the minimum does nothing and the chooser keeps waiting: the ">" click decides.
    dos::click(56, 395);
    dos::click(585, 395);
    EXPECT_EQ(Choix_seuil(t, -255, 255), 0);
    EXPECT_EQ(t, -254);
    keep_screen("seuil");
    // After x the value is typed: 300 is out of range and "douze" is no number, so both are asked
    // again before 12 is taken. The x itself is returned.
    dos::type_keys("x300\rdouze\r12\r");
    EXPECT_EQ(Choix_seuil(t, -255, 255), 'x');
    EXPECT_EQ(t, 12);
    // The right button gives 27 and leaves t as it was.
    dos::click(100, 200, 1);
    EXPECT_EQ(Choix_seuil(t, -255, 255), 27);
    EXPECT_EQ(t, 12);
}

TEST_F(Station, TheThresholdTryOutShowsEachThresholdOnTheBoardAndLeavesThePcScreen)
{
    fill_pattern(image0);
    source = image0;
    destin = image1;
    const std::vector<std::string> before = screen_rows(0, 0, 640, 340);
    dos::click(320, 395);     // the middle of 0 .. 255: 127
    dos::click(100, 200, 1);  // the right button ends
    Testseuil(0, 255);
    std::vector<unsigned char> expected(65536);
    // A pixel equal to the threshold goes to 255, since only those below 127 become 0.
    for (int i = 0; i < 65536; ++i)
        expected[i] = image0[i] < 127 ? 0 : 255;
    EXPECT_EQ(std::vector<unsigned char>(image1, image1 + 65536), expected);
    EXPECT_EQ(std::vector<unsigned char>(board::plane(1), board::plane(1) + 65536), expected);
    EXPECT_EQ(screen_rows(0, 0, 640, 340), before);
}

TEST_F(Station, TheWindowToolTakesItsValuesOnlyWhileTheButtonIsDown)
{
    fill_pattern(image0);
    source = image0;
    // Filled with 1 so that a call which takes no values can be recognised.
    std::vector<unsigned char> values(256, 1);
    int x = 128, y = 128;
    dos::move_mouse(50, 60);
    dos::press_button(1);
    Depfen(values.data(), x, y, 16, 16, 1);
    EXPECT_EQ(values, std::vector<unsigned char>(256, 1));
    // The position follows the pointer even though the values were not taken.
    EXPECT_EQ(x, 50);
    // The first call ended on the press, so the release must come before the second script.
    dos::release_button(1);
    dos::move_mouse(60, 70);
    dos::press_button();
    dos::release_button();
    dos::press_button(1);
    Depfen(values.data(), x, y, 16, 16, 1);
    // The position is the window's upper left corner: the last of the 16 by 16 values lies 15
    // further, at (75, 85).
    EXPECT_EQ(values[0], pattern(60, 70));
    EXPECT_EQ(values[255], pattern(75, 85));
}

TEST_F(Station, TheVariableWindowIsMovedThenSizedFromItsCorner)
{
    fill_pattern(image0);
    source = image0;
    int x1 = 64, y1 = 64, x2 = 192, y2 = 192;
    // The tool first waits for the buttons to be up.
    dos::release_button();
    dos::move_mouse(30, 40);
    dos::press_button();
    dos::release_button();
    // The click at (30, 40) fixed one corner; the opposite one passes through (34, 44) and ends at
    // (26, 38).
    dos::move_mouse(34, 44);
    dos::move_mouse(26, 38);
    dos::press_button(1);
    Testfen_var(x1, y1, x2, y2);
    // The pointer finished above and to the left of the fixed corner, so the corners are returned
    // in ascending order.
    EXPECT_EQ(x1, 26);
    EXPECT_EQ(y1, 38);
    EXPECT_EQ(x2, 30);
    EXPECT_EQ(y2, 40);
    // The frame is gone from the monitor: it shows the plane again.
    EXPECT_EQ(board::plane(0)[38 * 256 + 26], pattern(26, 38));
}

TEST_F(Station, TheProfileToolPlotsTheRowUnderThePointer)
{
    fill_pattern(image0);
    source = image0;
    int looks = 0;
    // The screen is kept at the fourth wait, while the tool is still running.
    dos::set_input_pump([&looks](bool) {
        if (++looks == 4)
            keep_screen("coupe");
    });
    dos::move_mouse(5, 77);
    dos::press_button();
    dos::release_button();
    dos::press_button(1);
    unsigned char values[256];
    int position = 128;
    Depcoupe(values, position, 'l', 1);
    dos::set_input_pump(nullptr);
    // For a row profile the pointer's y gives the position; its x of 5 plays no part, and the
    // values are indexed by column.
    EXPECT_EQ(position, 77);
    EXPECT_EQ(values[200], pattern(200, 77));
}

}  // namespace
