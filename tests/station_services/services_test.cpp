/*
 * Drives the mouse, keyboard, drawing and error routines on an emulated DOS machine and checks
 * return values, pixels of the 640 by 480 screen and text output. The fixture resets the machine,
 * starts graphics and then sets up the mouse. Input is queued before the routine that reads it is
 * called. The last two tests skip the fixture and call Initialize themselves, as they look at how
 * the program ends or fails to start.
 */
#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/video.h"
#include "station_services/ecran.h"
#include "station_services/err_alloc.h"
#include "station_services/interruption.h"
#include "station_services/souris.h"
#include "station_services/vga.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

class StationServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        dos::reset_machine();
        ASSERT_EQ(Initialize(), 0);
        init_souris_graphique();
    }
    void TearDown() override { dos::reset_machine(); }
};

TEST_F(StationServices, AButtonIsWaitedOutAndAKeyWins)
{
    // Button 1 comes back as 27 and the default button as 13, the codes of Escape and Enter. The
    // empty queue in between shows that the release was consumed along with the press.
    dos::click(10, 10, 1);
    EXPECT_EQ(Att_sour_clav(), 27);
    EXPECT_FALSE(dos::input_queued());
    dos::click(10, 10);
    EXPECT_EQ(Att_sour_clav(), 13);
    dos::press_button();
    dos::type_keys("k");
    dos::release_button();
    EXPECT_EQ(Att_sour_clav(), 'k');
}

TEST_F(StationServices, AnExtendedKeyLeavesItsScanCodeForTheNextRead)
{
    dos::press_extended_key(dos::kScanF1);
    EXPECT_EQ(Att_sour_clav(), 0);
    EXPECT_EQ(dos::getch(), 59);
}

TEST_F(StationServices, OneLookAddsFourForAWaitingKeyAndLeavesItUnread)
{
    dos::move_mouse(5, 5);
    dos::type_keys("z");
    dos::press_button();
    Test_sour_clav();
    Test_sour_clav();
    // 4 for the waiting key plus 1 for the held button.
    EXPECT_EQ(Test_sour_clav(), 5);
    EXPECT_EQ(dos::getch(), 'z');
}

TEST_F(StationServices, TheTickHandlerSwallowsKeysAndFlagsEscape)
{
    testclav = 0;
    Oldinter = nullptr;
    dos::type_keys("a");
    Testclav_inter();
    EXPECT_EQ(testclav, 0);
    EXPECT_TRUE(dos::keyboard_idle());
    dos::press_extended_key(dos::kScanF1);
    dos::type_keys("\x1b");
    Testclav_inter();
    EXPECT_EQ(testclav, 0);
    Testclav_inter();
    EXPECT_EQ(testclav, 1);
    // The flag is still 1 after the tick that follows 'b' and falls to 0 one tick later, with no
    // key typed between.
    dos::type_keys("b");
    Testclav_inter();
    EXPECT_EQ(testclav, 1);
    Testclav_inter();
    EXPECT_EQ(testclav, 0);
}

TEST_F(StationServices, TheBinaryViewPacksEveryFthPixel)
{
    std::vector<unsigned char> plane(65536, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            plane[y * 256 + x] = (x == 2 && y == 6) || (x == 3 && y == 6) ? 200 : 127;
    Affbinvga(plane.data(), 16, 8, 1);
    const std::uint8_t* screen = dos::planar_pixels();
    // With a factor of 1 every second pixel is taken: source (2, 6) lands at (16 + 1, 8 + 3).
    // Source (3, 6) is skipped and 127 stays dark, hence the single lit pixel.
    EXPECT_EQ(screen[(8 + 3) * 640 + 16 + 1], 15);
    EXPECT_EQ(screen[(8 + 3) * 640 + 16 + 2], 0);
    int lit = 0;
    for (int i = 0; i < 640 * 480; ++i)
        lit += screen[i] == 15;
    EXPECT_EQ(lit, 1);
}

TEST_F(StationServices, ClearingARegionLeavesTheRestOfTheScreen)
{
    // The dialogue area (0, 351)-(639, 421) and the inside of the file list (3, 147)-(636, 327).
    struct Cas {
        void (*efface)();
        int x1, y1, x2, y2;
    } const cas[] = {{Eff_fen_dial, 0, 351, 639, 421}, {Eff_fen_fich, 3, 147, 636, 327}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.y1);
        // The screen is refilled for each region, so what the first call cleared cannot count for
        // the second.
        dos::setcolor(15);
        for (int y = 0; y < 480; ++y)
            dos::line(0, y, 639, y);
        c.efface();
        const std::uint8_t* screen = dos::planar_pixels();
        int cleared = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
                cleared += screen[y * 640 + x] == 0;
                if (inside != (screen[y * 640 + x] == 0))
                    FAIL() << x << ", " << y;
            }
        EXPECT_EQ(cleared, (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1));
    }
}

TEST(StationServicesEnd, AMemoryShortageEndsOnTheTextScreen)
{
    dos::reset_machine();
    Initialize();
    // The call runs in a child process because it ends the program. Only stderr is matched, so
    // stdout is sent there first; the pattern leaves the accented letter's bytes open.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Err_alloc("image2");
        },
        ::testing::ExitedWithCode(1), "Erreur d.allocation m.*moire sur la variable : image2");
    dos::reset_machine();
}

TEST(StationServicesEnd, WithoutGraphicsTheStartSaysWhy)
{
    dos::reset_machine();
    dos::set_graphics_hardware(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Initialize(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erreur graphique : Graphics hardware not detected\n");
    EXPECT_EQ(dos::text_row(1).substr(0, 18), "Erreur graphique :");
    dos::set_graphics_hardware(true);
    dos::reset_machine();
}

}  // namespace
