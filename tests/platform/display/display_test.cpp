/*
 * Checks how pictures of the screen reach a file and how a display session begins and ends. The
 * PNG tests write surfaces and read them back, also when the disk has no room. The session tests
 * set options, let the session go out of scope and then look for the screenshot, since its end is
 * what saves it. The signal test adds a frame and a running message loop, and follows a close
 * request from the signal to the exit status.
 */
#include "file_bytes.h"
#include "file_size_limit.h"
#include "headless_screen.h"
#include "platform/display/display.h"
#include "platform/windows/png_writer.h"
#include "platform/windows/windows.h"
#include "temp_folder.h"
#include "file_bytes.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

TEST(Png, TheSurfaceComesBackFromTheFileAndAFolderThatIsNotThereFails)
{
    test_support::TempFolder folder;
    // Width and height differ, and two opposite corners have different colours, so swapped axes or
    // colour channels would not pass.
    platform::Surface s(3, 2, 0x000000);
    s.set(0, 0, 0xFF0000);
    s.set(2, 1, 0x00FF7F);
    ASSERT_TRUE(platform::write_png(folder.file("s.png"), s));
    platform::Surface back = test_support::read_png(folder.file("s.png"));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back.at(x, y), s.at(x, y)) << x << "," << y;
    EXPECT_FALSE(platform::write_png(folder.file("missing/dir/s.png"), s));
}

TEST(Png, AFileThatCannotBeWrittenWholeLeavesThePreviousOne)
{
    test_support::TempFolder folder;
    test_support::write_bytes(folder.file("fin de session.png"), "previous");
    {
        // Room for the signature and the header, not for the pixels.
        test_support::FileSizeLimit full_disk(40);
        // The PNG signature takes 8 bytes and the header chunk 25, so 33 of the 40 allowed bytes
        // fit and the write breaks off in the pixel data.
        EXPECT_FALSE(platform::write_png(folder.file("fin de session.png"), platform::Surface(200, 100, 0x336699)));
    }
    EXPECT_EQ(test_support::read_bytes(folder.file("fin de session.png")), "previous");
}

TEST(Display, SettingsComeFromTheEnvironment)
{
    setenv("SUITE_HEADLESS", "1", 1);
    setenv("SUITE_SCALE", "3", 1);
    setenv("SUITE_SCREENSHOT", "fin.png", 1);
    platform::DisplaySettings s = platform::display_settings_from_environment();
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.scale, 3);
    EXPECT_EQ(s.screenshot, "fin.png");
    // The environment belongs to the whole process, so values left here would change the sessions
    // of later tests.
    unsetenv("SUITE_HEADLESS");
    unsetenv("SUITE_SCALE");
    unsetenv("SUITE_SCREENSHOT");
}

TEST(Display, AHeadlessSessionSavesTheScreenWhenItEnds)
{
    test_support::TempFolder folder;
    test_support::HeadlessScreen screen;
    platform::DisplaySettings settings;
    settings.screenshot = folder.file("screen.png");
    {
        // The inner block ends the session, and so writes the file, before the picture is read
        // back.
        platform::DisplaySession session(settings);
        EXPECT_FALSE(session.on_screen());
    }
    platform::Surface saved = test_support::read_png(folder.file("screen.png"));
    EXPECT_EQ(saved.width(), 640);
    EXPECT_EQ(saved.height(), 480);
    platform::use_virtual_clock(0);
}

namespace {

int closes_asked = 0;

LRESULT closing_frame(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        ++closes_asked;
    // 7 differs from the usual 0, so seeing it as the loop's status proves that the loop ended
    // through this frame's destruction.
    if (message == WM_DESTROY)
        PostQuitMessage(7);
    // WM_CLOSE goes on to the default handling, which destroys the window and so brings the
    // WM_DESTROY above.
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

// SIGTERM and SIGINT close the program as its person would: its frame hears the close and its loop ends;
// the session then ends as usual (its screenshot is written).
TEST(Display, ASignalClosesTheMainFrameAsItsPersonWould)
{
    for (int signal : {SIGTERM, SIGINT}) {
        test_support::TempFolder folder;
        test_support::HeadlessScreen screen;
        WNDCLASS wc{};
        wc.lpfnWndProc = closing_frame;
        wc.lpszClassName = "Fermable";
        ASSERT_TRUE(RegisterClass(&wc));
        platform::DisplaySettings settings;
        settings.screenshot = folder.file("fin.png");
        closes_asked = 0;
        int status = 0;
        {
            platform::DisplaySession session(settings);
            CreateWindow("Fermable", "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                         nullptr, nullptr);
            // The loop waits for input as it does at a screen, until the signal's request comes.
            platform::set_input_source(true);
            // The signal comes before the loop starts, so the request has to be kept until the
            // loop runs. The session must already exist, because the default action of both
            // signals is to end the process.
            std::raise(signal);
            status = platform::run_message_loop();
            platform::set_input_source(false);
        }
        EXPECT_EQ(closes_asked, 1) << signal;
        EXPECT_EQ(status, 7) << signal;
        EXPECT_TRUE(test_support::file_exists(folder.file("fin.png"))) << signal;
        platform::use_virtual_clock(0);
    }
}
