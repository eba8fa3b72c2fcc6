/*
 * Runs whole DOS sessions on a headless screen: a test draws through the BGI calls and the board's
 * ports, or queues keys and clicks, then reads back pixels, key codes, mouse states and windows.
 * The machine and the board are state shared by the process, so the fixture resets them around
 * each test. Tests in which the program exits run it in a child process and afterwards look at its
 * exit code and at the screenshot it left on disk.
 */
#include "platform/board/board.h"
#include "platform/board/ports.h"
#include "platform/dos/bgi.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/program_end.h"
#include "platform/dos/session.h"
#include "platform/windows/input.h"
#include "platform/windows/metrics.h"

#include "file_bytes.h"
#include "headless_screen.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

class DosSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dos::reset_machine();
        board::reset(board::Settings{});
    }
    void TearDown() override
    {
        dos::reset_machine();
        // A session can widen the screen: the first test finds it more than 896 pixels wide. The
        // next test starts from 640 by 480 whatever this one did.
        windows::set_screen_size(640, 480);
    }
    test_support::HeadlessScreen screen;
};

TEST_F(DosSessionTest, ThePcScreenAndTheBoardMonitorShowSideBySide)
{
    platform::DisplaySettings settings;
    dos::DosSession session(settings);
    EXPECT_FALSE(session.on_screen());
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    dos::putpixel(10, 20, 12);
    // Board plane 0, shown in grey: pixel (3, 4) = 200 through the ports.
    board::outportb(0x301, 0x34);
    board::outportb(0x303, 0x3C);
    board::outportb(0x307, 0x2C);
    board::outportb(0x300, 0xDF);
    board::outportb(0x306, 0x10);
    board::outportb(0x301, 0x3C);
    board::outportb(0x302, 4);
    board::outportb(0x300, 3);
    board::outportb(0x306, 200);
    session.refresh();
    EXPECT_EQ(screen.screen_pixel(10, 20), RGB(255, 85, 85));
    const platform::Surface shot = screen.screen();
    EXPECT_GT(shot.width(), 640 + 256);
    // The monitor's exact place is not assumed. The search looks right of the PC screen for grey
    // 200 (0xC8 in each channel) with black just after it and black 3 columns left and 4 rows up,
    // where the plane's pixel (0, 0) would be.
    bool found = false;
    for (int y = 0; y < 300 && !found; ++y)
        for (int x = 640; x < shot.width() - 4 && !found; ++x)
            found = shot.at(x, y) == 0xC8C8C8u && shot.at(x - 3, y - 4) == 0 && shot.at(x + 1, y) == 0;
    EXPECT_TRUE(found);
}

TEST_F(DosSessionTest, KeysAndClicksOfTheScreenWindowReachTheDosKeyboardAndMouse)
{
    dos::DosSession session(platform::DisplaySettings{});
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    dos::mouse_reset();
    screen.key(VK_F1);
    screen.type("a");
    screen.click(POINT{100, 200}, 1);
    // Keys and clicks are only queued until this call handles them.
    screen.run_until_idle();
    // An extended key takes two reads, 0 and then its scan code, which is 59 for F1.
    EXPECT_EQ(dos::getch(), 0);
    EXPECT_EQ(dos::getch(), 59);
    EXPECT_EQ(dos::getch(), 'a');
    int downs = 0, last = 0;
    // Press and release were both handled before the first look, yet a program that polls must
    // still see the button down. Counting only a look that finds it down after one that found it
    // up gives 1 however many looks the press lasts.
    for (int look = 0; look < 6; ++look) {
        const dos::MouseState m = dos::mouse_read();
        downs += m.buttons == dos::kRightButton && last == 0;
        last = m.buttons;
        EXPECT_EQ(m.x, 100);
    }
    EXPECT_EQ(downs, 1);
}

// A session that ended takes its windows along: a close asked later of the process's first frame (a real
// screen's close button) reaches no session that has ended, and asks no end of what runs after it.
TEST_F(DosSessionTest, ASessionThatEndedLeavesNoWindow)
{
    POINT pc{10, 10}, monitor{};
    {
        dos::DosSession session(platform::DisplaySettings{});
        RECT shown{};
        // The monitor's window is the one just below the active screen window in the Z order.
        GetWindowRect(GetWindow(GetActiveWindow(), GW_HWNDNEXT), &shown);
        monitor = POINT{shown.left + 10, shown.top + 10};
        // Both points must lie on a window while the session lives, or finding none there
        // afterwards would prove nothing.
        ASSERT_NE(WindowFromPoint(pc), nullptr);
        ASSERT_NE(WindowFromPoint(monitor), nullptr);
    }
    EXPECT_EQ(WindowFromPoint(pc), nullptr);
    EXPECT_EQ(WindowFromPoint(monitor), nullptr);
}

TEST_F(DosSessionTest, TheProgramsExitClosesTheSessionFirst)
{
    test_support::TempFolder folder;
    const std::string shot = folder.file("fin de session.png");
    auto run = [&shot] {
        platform::DisplaySettings settings;
        settings.screenshot = shot;
        dos::DosSession session(settings);
        int driver = dos::DETECT, mode = 0;
        dos::initgraph(&driver, &mode, "");
        // The session is still in scope here, so the screenshot exists only if the exit itself
        // closes the session.
        dos::exit(3);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(test_support::file_exists(shot));
}

// Asked from outside to end, the program takes its own way out at its next look at the keyboard,
// and the session still closes first; the signal handler itself does nothing more.
TEST_F(DosSessionTest, ASignalOrTheWindowClosedEndsTheProgramByItsOwnWayOut)
{
    struct Case {
        const char* how;
        void (*ask)(HWND screen);
    } cases[] = {
        {"SIGTERM", [](HWND) { std::raise(SIGTERM); }},
        {"SIGINT", [](HWND) { std::raise(SIGINT); }},
        {"the screen window closed", [](HWND screen) { SendMessage(screen, WM_CLOSE, 0, 0); }},
        {"the monitor window closed", [](HWND screen) {
             SendMessage(GetWindow(screen, GW_HWNDNEXT), WM_CLOSE, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a screenshot left by an earlier case cannot pass for this
        // one's.
        test_support::TempFolder folder;
        const std::string shot = folder.file("fin.png");
        auto run = [&] {
            platform::DisplaySettings settings;
            settings.screenshot = shot;
            dos::DosSession session(settings);
            dos::set_end_request([] {
                std::fputs("own way out\n", stderr);
                dos::exit(4);
            });
            c.ask(GetActiveWindow());
            // With a key waiting, a getch that missed the request returns and the program ends
            // with 9 instead of hanging.
            dos::type_keys("x");
            dos::getch();
            std::fputs("went on\n", stderr);
            dos::exit(9);
        };
        EXPECT_EXIT(run(), ::testing::ExitedWithCode(4), "own way out") << c.how;
        EXPECT_TRUE(test_support::file_exists(shot)) << c.how;
    }
}

}  // namespace
