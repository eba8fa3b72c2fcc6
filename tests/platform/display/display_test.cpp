#include "headless_screen.h"
#include "platform/display/display.h"
#include "platform/windows/png_writer.h"
#include "platform/windows/windows.h"
#include "temp_folder.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Png, TheSurfaceComesBackFromTheFileAndAFolderThatIsNotThereFails)
{
    test_support::TempFolder folder;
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
    platform::Surface saved = test_support::read_png(folder.file("screen.png"));
    EXPECT_EQ(saved.width(), 640);
    EXPECT_EQ(saved.height(), 480);
    platform::use_virtual_clock(0);
}
