/*
 * Checks a scroll bar and the menu wrappers by driving real windows on a headless screen. Clicks
 * are queued as mouse input, run_until_idle lets the windows handle them, and the notifications
 * reach the parent's response table, which logs code and position as text. The assertions then
 * compare that log, the bar's own state or its pixels. The screen must exist before any window is
 * made, so each test declares it first.
 */
#include "headless_screen.h"
#include "platform/owl/menu.h"
#include "platform/owl/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A strip like the threshold strip: any notification of its scroll bar reads the position.
class Strip : public TWindow {
public:
    Strip() : TWindow(nullptr, "strip")
    {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = 0;
        Attr.Y = 351;
        Attr.W = 640;
        Attr.H = 107;
        // The height of 0 asks for the standard thickness, which the first test reads back as 17.
        // The bar therefore covers y 30 to 47 of the strip, and the clicks at y 38 hit it.
        bar = new TScrollBar(this, 300, 0, 30, 256, 0, true);
    }
    bool Find(TEventInfo& info) override
    {
        static const TResponseTable table{OnChildNotify(300, &Strip::EvAscenseur)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    // The position is read while the notification is being handled, so an entry such as "1:251"
    // also shows that the bar had moved before it told its parent.
    void EvAscenseur(UINT code) { seen.push_back(std::to_string(code) + ":" + std::to_string(bar->GetPosition())); }
    TScrollBar* bar;
    std::vector<std::string> seen;
};

TEST(OwlScrollBar, ClicksStepTheValueInANegativeRangeAndTellTheParent)
{
    test_support::HeadlessScreen screen;
    Strip strip;
    ASSERT_TRUE(strip.Create());
    strip.bar->SetRange(-255, 255);
    strip.bar->SetPosition(250);
    EXPECT_EQ(strip.bar->Attr.H, 17);
    screen.click_client(strip.HWindow, {256 - 5, 38});  // right arrow, twice: a double click steps as well
    screen.click_client(strip.HWindow, {256 - 5, 38});
    screen.click_client(strip.HWindow, {5, 38});   // left arrow
    screen.click_client(strip.HWindow, {40, 38});  // page area before the thumb
    ASSERT_TRUE(screen.run_until_idle());
    // Each click gives two entries, the action and then code 8 for the end of the scroll. From 250
    // the two right clicks give 251 and 252, the left arrow 251, and the page click takes off 10
    // to reach 241.
    EXPECT_EQ(strip.seen,
              (std::vector<std::string>{"1:251", "8:251", "1:252", "8:252", "0:251", "8:251", "2:241", "8:241"}));
    strip.bar->SetPosition(-400);
    EXPECT_EQ(strip.bar->GetPosition(), -255);
}

TEST(OwlMenu, APopupIsOwnedAndASystemMenuIsNot)
{
    test_support::HeadlessScreen screen;
    TWindow frame(nullptr, "cadre");
    frame.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    ASSERT_TRUE(frame.Create());
    HMENU kept;
    {
        TPopupMenu popup;
        popup.AppendMenu(MF_STRING, 300, "&Sauvegarde options en quittant");
        popup.CheckMenuItem(300, MF_BYCOMMAND | MF_CHECKED);
        EXPECT_EQ(popup.GetMenuState(300, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
        // The raw handle outlives the wrapper, so the check after the block can ask whether the
        // destructor destroyed the menu.
        kept = popup;
        TSystemMenu system(frame.HWindow);
        int before = system.GetMenuItemCount();
        system.AppendMenu(MF_SEPARATOR);
        EXPECT_EQ(system.GetMenuItemCount(), before + 1);
    }
    EXPECT_FALSE(IsMenu(kept));
    EXPECT_TRUE(IsMenu(GetSystemMenu(frame.HWindow, FALSE)));
}

}  // namespace

namespace {

TEST(OwlScrollBar, ItsArrowBoxesShowTheirArrows)
{
    test_support::HeadlessScreen screen;
    Strip strip;
    ASSERT_TRUE(strip.Create());
    screen.run_until_idle();
    const HWND bar = strip.bar->HWindow;
    RECT r{};
    GetClientRect(bar, &r);
    // The arrow boxes are as wide as the bar is high. With a height of 17, middle is 8, the left
    // tip is at x 6 and the right one at 256 - 17 + 8 + 1 = 248.
    const int arrow = r.Height(), middle = arrow / 2;
    // The tips of the left and right arrows, black on the boxes' face.
    EXPECT_EQ(screen.client_pixel(bar, middle - 2, middle), RGB(0, 0, 0));
    EXPECT_EQ(screen.client_pixel(bar, r.right - arrow + middle + 1, middle), RGB(0, 0, 0));
    EXPECT_EQ(screen.client_pixel(bar, middle + 4, middle), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
