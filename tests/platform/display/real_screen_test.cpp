#include "demo_scene.h"
#include "platform/windows/menu_layout.h"
#include "platform/windows/metrics.h"
#include "platform/windows/screen.h"
#include "real_screen.h"

#include <gtest/gtest.h>

namespace {

POINT centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string class_at(POINT screen)
{
    char name[32] = "";
    GetClassName(WindowFromPoint(screen), name, sizeof name);
    return name;
}

class DemoAtARealScreen : public ::testing::TestWithParam<int> {};

TEST_P(DemoAtARealScreen, MouseKeysMenuAndBoxShowAsOnTheScreen)
{
    test_support::RealScreen screen(GetParam());
    demo::Scene scene;
    ASSERT_TRUE(screen.run([&] {
        if (demo::open(scene))
            platform::run_message_loop();
    }));
    EXPECT_EQ(screen.window_unlike_screen(), "");

    // A click lands on the screen point under the pointer: the child marks exactly that point.
    POINT mark{150, 40};
    ClientToScreen(scene.child, &mark);
    screen.click(mark);
    EXPECT_EQ(scene.clicks, 1);
    POINT client{150, 40};
    EXPECT_EQ(screen.window_unlike_screen(), "");
    HDC dc = GetDC(scene.child);
    EXPECT_EQ(GetPixel(dc, client.x, client.y), RGB(255 - 192, 255 - 192, 255 - 192)) << "inverted face colour";
    EXPECT_EQ(GetPixel(dc, client.x + 6, client.y), RGB(192, 192, 192)) << "the mark ends five pixels away";
    ReleaseDC(scene.child, dc);

    screen.type("ok");
    EXPECT_EQ(scene.typed, "ok");
    EXPECT_EQ(screen.window_unlike_screen(), "");

    // The menu title's screen position opens that menu, drawn whole in the window.
    HMENU file = GetSubMenu(GetMenu(scene.frame), 0);
    screen.click(centre(platform::menu_bar_item_rect(scene.frame, 0)));
    POINT origin = platform::menu_bar_popup_origin(scene.frame, 0);
    POINT first_item = centre(platform::popup_item_rect(file, origin, 0));
    ASSERT_EQ(class_at(first_item), "#32768");
    RECT popup{};
    GetWindowRect(WindowFromPoint(first_item), &popup);
    EXPECT_EQ((POINT{popup.left, popup.top}), origin);
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Down");
    EXPECT_EQ(screen.window_unlike_screen(), "") << "a selection that moved";

    // The item opens a modal box; its text and buttons show, and Return answers it.
    screen.click(first_item);
    HWND box = GetActiveWindow();
    ASSERT_NE(box, scene.frame);
    char caption[40] = "";
    GetWindowText(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "Démonstration");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Return");
    EXPECT_EQ(scene.last_box_answer, IDOK);
    EXPECT_EQ(screen.boxes().size(), 1u);
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.close();
}

TEST_P(DemoAtARealScreen, ABoxBeforeAnyWindowShowsWholeAndAnswersReturn)
{
    test_support::RealScreen screen(GetParam());
    int answer = 0;
    ASSERT_TRUE(
        screen.run([&] { answer = MessageBox(nullptr, "", "ERREUR D'INITIALISATION", MB_OK | MB_ICONEXCLAMATION); }));
    HWND box = GetActiveWindow();
    ASSERT_NE(box, nullptr);
    char caption[40] = "";
    GetWindowText(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "ERREUR D'INITIALISATION");
    EXPECT_EQ(screen.window_unlike_screen(), "") << "the box, its icon and its button, as composed";
    screen.key("Return");
    EXPECT_TRUE(screen.program_ended());
    EXPECT_EQ(answer, IDOK);
    screen.close();
}

// A click that gives the window the keyboard's focus acts, as one on a window that has it: a window manager
// focuses the window a person clicks, and a window that just opened has the focus when the first click comes.
TEST(ARealScreen, AClickThatFocusesTheWindowIsNotLost)
{
    test_support::RealScreen screen(1);
    demo::Scene scene;
    ASSERT_TRUE(screen.run([&] {
        if (demo::open(scene))
            platform::run_message_loop();
    }));
    POINT mark{150, 40};
    ClientToScreen(scene.child, &mark);
    for (int click = 1; click <= 2; ++click) {
        screen.focusing_click(mark);
        EXPECT_EQ(scene.clicks, click);
    }
    screen.close();
}

// The window's title is the caption of the program's frame, and follows it.
TEST(ARealScreen, TheWindowTitleIsTheFramesCaption)
{
    test_support::RealScreen screen(1);
    demo::Scene scene;
    ASSERT_TRUE(screen.run([&] {
        if (demo::open(scene))
            platform::run_message_loop();
    }));
    EXPECT_EQ(screen.window_title(), "D\xC3\xA9monstration") << "in UTF-8";
    PostMessage(scene.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Réglages"));
    screen.settle();
    EXPECT_EQ(screen.window_title(), "R\xC3\xA9glages");
    screen.close();
}

// Without a scale asked for, the window opens at the largest scale up to 2 that fits the desktop
// (here 1,600 pixels wide): the 914-pixel screen of the DOS station fits only at 1.
TEST(ARealScreen, TheDefaultScaleFitsTheDesktop)
{
    struct Case {
        SIZE screen;
        int scale;
    } cases[] = {{{640, 480}, 2}, {{914, 480}, 1}};
    for (const Case& c : cases) {
        windows::set_screen_size(c.screen.cx, c.screen.cy);
        {
            test_support::RealScreen screen(0);
            demo::Scene scene;
            ASSERT_TRUE(screen.run([&] {
                if (demo::open(scene))
                    platform::run_message_loop();
            }));
            EXPECT_EQ(screen.scale(), c.scale) << c.screen.cx;
            EXPECT_EQ(screen.window_size(), (SIZE{c.screen.cx * c.scale, c.screen.cy * c.scale})) << c.screen.cx;
            screen.close();
        }
        windows::set_screen_size(640, 480);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DemoAtARealScreen, ::testing::Values(1, 2));

}  // namespace
