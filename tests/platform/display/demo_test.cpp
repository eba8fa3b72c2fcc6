/*
 * Runs the demo scene on a headless screen and plays a user: it clicks, types, lets virtual time
 * pass, opens the menu and answers the message box. After each step it checks the scene's counters
 * or the pixels on the screen. The order matters, because the click mark has to be seen before a
 * timer tick repaints the frame and wipes it.
 */
#include "demo_scene.h"
#include "file_bytes.h"
#include "headless_screen.h"
#include "platform/display/display.h"
#include "platform/windows/menu_layout.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

POINT centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

TEST(DemoScene, AnswersMouseKeysTimersAndItsMenuWithABox)
{
    test_support::HeadlessScreen screen;
    demo::Scene scene;
    ASSERT_TRUE(demo::open(scene));
    screen.run_until_idle();
    // The child's red rectangle is at (10, 10) of its client area, inside its border.
    EXPECT_EQ(screen.client_pixel(scene.child, 20, 20), RGB(255, 0, 0));
    // The middle of the ellipse drawn from (10, 10) to (90, 60).
    EXPECT_EQ(screen.client_pixel(scene.popup, 50, 35), RGB(0, 0, 255));

    screen.click_client(scene.child, {150, 40});
    screen.run_until_idle();
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(screen.client_pixel(scene.child, 150, 40), RGB(255 - 192, 255 - 192, 255 - 192))
        << "inverted face colour";
    screen.type("ok");
    // The scene's timer runs every 500 ms, so two such steps give the two ticks expected below.
    screen.advance(500);
    screen.advance(500);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.typed, "ok");
    EXPECT_EQ(scene.ticks, 2);
    EXPECT_EQ(screen.client_pixel(scene.child, 150, 40), RGB(192, 192, 192))
        << "the frame's repaint took the child's too";

    // The answer is queued before the menu click, because the box is modal and would otherwise
    // wait with nobody to press a button.
    screen.answer_next_box(IDCANCEL);
    HMENU file = GetSubMenu(GetMenu(scene.frame), 0);
    screen.click(centre(platform::menu_bar_item_rect(scene.frame, 0)));
    screen.click(centre(platform::popup_item_rect(file, platform::menu_bar_popup_origin(scene.frame, 0), 0)));
    screen.run_until_idle();
    ASSERT_EQ(screen.boxes().size(), 1u);
    EXPECT_EQ(screen.boxes()[0].caption, "Démonstration");
    EXPECT_EQ(scene.last_box_answer, IDCANCEL);

    test_support::TempFolder folder;
    platform::DisplaySettings settings;
    platform::DisplaySession session(settings);
    ASSERT_TRUE(session.save_screenshot(folder.file("demo.png")));
    EXPECT_GT(test_support::read_bytes(folder.file("demo.png")).size(), 1000u);
    platform::use_virtual_clock(0);
}
