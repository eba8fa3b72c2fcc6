#include "headless_screen.h"
#include "platform/display/display.h"
#include "platform/windows/png_writer.h"
#include "platform/windows/windows.h"
#include "temp_folder.h"
#include "file_bytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <cstdlib>

namespace {

std::uint32_t be32(const std::string& b, std::size_t at)
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<unsigned char>(b[at + 1]) << 16) | (static_cast<unsigned char>(b[at + 2]) << 8) |
           static_cast<unsigned char>(b[at + 3]);
}

}  // namespace

TEST(Png, RowsOfTheSurfaceComeBackFromTheFile)
{
    test_support::TempFolder folder;
    platform::Surface s(3, 2, 0x000000);
    s.set(0, 0, 0xFF0000);
    s.set(2, 1, 0x00FF7F);
    ASSERT_TRUE(platform::write_png(folder.file("s.png"), s));
    std::string b = test_support::read_bytes(folder.file("s.png"));
    ASSERT_EQ(b.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(b.substr(12, 4), "IHDR");
    EXPECT_EQ(be32(b, 16), 3u);
    EXPECT_EQ(be32(b, 20), 2u);
    std::size_t idat = b.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::uint32_t length = be32(b, idat - 4);
    std::vector<unsigned char> raw(2 * (1 + 3 * 3));
    uLongf raw_size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(b.data() + idat + 4), length), Z_OK);
    ASSERT_EQ(raw_size, raw.size());
    EXPECT_EQ(raw[0], 0);  // no filter
    EXPECT_EQ((std::vector<unsigned char>(raw.begin() + 1, raw.begin() + 4)), (std::vector<unsigned char>{0xFF, 0, 0}));
    EXPECT_EQ((std::vector<unsigned char>(raw.begin() + 17, raw.begin() + 20)),
              (std::vector<unsigned char>{0, 0xFF, 0x7F}));
    EXPECT_FALSE(platform::write_png(folder.file("missing/dir/s.png"), s));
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
        platform::DisplaySession session(settings);
        EXPECT_FALSE(session.on_screen());
    }
    std::string b = test_support::read_bytes(folder.file("screen.png"));
    EXPECT_EQ(be32(b, 16), 640u);
    EXPECT_EQ(be32(b, 20), 480u);
    platform::use_virtual_clock(0);
}

namespace {

int closes_asked = 0;

LRESULT closing_frame(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        ++closes_asked;
    if (message == WM_DESTROY)
        PostQuitMessage(7);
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
