/*
 * Tests how a scroller attached to a window turns bar messages, mouse drags and direct calls into
 * a position counted in units, and how that position shifts the painting. The fixture creates one
 * view and lets it paint before each test starts. Tests then act on the scroller or the screen and
 * compare XPos and YPos, the bars' own state, and pixels of two red lines at known document
 * places. Queued mouse input takes effect only once run_until_idle has run, whereas sent messages
 * and scroller calls act at once.
 */
#include "headless_screen.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A borderless 217 x 217 view with both bars: a 200 x 200 client area over a document of
// 10-pixel units, 30 by 50 of them beyond the first screenful. The document has one red
// row at y 250 and one red column at x 105.
class View : public TWindow {
public:
    View() : TWindow(nullptr, "vue")
    {
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
        Attr.X = Attr.Y = 0;
        // Each bar takes 17 pixels, which leaves a client area of 200 x 200, or 20 units each way.
        Attr.W = 217;
        Attr.H = 217;
        SetBkgndColor(kWhite);
        Scroller = new TScroller(this, 10, 10, 30, 50);
    }
    void Paint(TDC& dc, bool, TRect& rect) override
    {
        // Keeps the last rectangle that was asked for, so a test can tell a full repaint from a
        // strip.
        painted = rect;
        TBrush red(kRed);
        // Right and bottom edges are exclusive, so this fills the single row y 250. Both lines are
        // drawn in document coordinates without looking at the scroll position.
        dc.FillRect(TRect(0, 250, 500, 251), red);
        dc.FillRect(TRect(105, 0, 106, 700), red);
    }
    // The capture keeps mouse moves coming to the view once the pointer has left it, which the
    // dragging test depends on.
    void EvLButtonDown(UINT, TPoint&) override { ::SetCapture(HWindow); }
    void EvLButtonUp(UINT, TPoint&) override { ::ReleaseCapture(); }
    TRect painted;
};

class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.Create());
        screen.run_until_idle();
    }
    // Both values start at -1, so a call that wrote nothing would fail the check on the minimum
    // instead of passing unnoticed.
    int bar_max(int bar)
    {
        int min = -1, max = -1;
        GetScrollRange(view.HWindow, bar, &min, &max);
        EXPECT_EQ(min, 0);
        return max;
    }
    // Declared before the view so that it is constructed first and destroyed last; the view's
    // window needs it during its whole life.
    test_support::HeadlessScreen screen;
    View view;
};

}  // namespace

TEST_F(ScrollerTest, TheBarsTakeTheRangesAndThePagesTheClientArea)
{
    EXPECT_EQ(bar_max(SB_HORZ), 30);
    EXPECT_EQ(bar_max(SB_VERT), 50);
    EXPECT_EQ(view.Scroller->XPage, 20);
    EXPECT_EQ(view.Scroller->YPage, 20);
    view.Scroller->ScrollTo(12, 40);
    // Shrinking the ranges pulls the position back inside them: 12 becomes 0 and 40 becomes 25,
    // and the vertical thumb follows.
    view.Scroller->SetRange(0, 25);
    EXPECT_EQ(view.Scroller->XPos, 0);
    EXPECT_EQ(view.Scroller->YPos, 25);
    EXPECT_EQ(GetScrollPos(view.HWindow, SB_VERT), 25);
    // No horizontal range: its bar goes, the client area grows and the page follows it.
    EXPECT_FALSE(GetWindowLong(view.HWindow, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(view.GetClientRect(), TRect(0, 0, 200, 217));
    // The client area is now 217 high, and 217 / 10 gives 21 whole units.
    EXPECT_EQ(view.Scroller->YPage, 21);
    // The vertical bar still takes its 17 pixels, so a width of 117 leaves 100, a page of 10
    // units.
    view.MoveWindow(0, 0, 117, 217, true);
    EXPECT_EQ(view.Scroller->XPage, 10);
}

TEST_F(ScrollerTest, ClicksOnTheBarsScrollAndMoveTheThumb)
{
    // The vertical bar lies at x 200 to 217 and its down arrow at y 183 to 200. The arrow adds 1
    // and the page click 20, hence 21.
    screen.click({208, 195});  // down arrow
    screen.click({208, 150});  // page below the thumb
    screen.click({195, 208});  // right arrow
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(view.Scroller->YPos, 21);
    EXPECT_EQ(view.Scroller->XPos, 1);
    EXPECT_EQ(GetScrollPos(view.HWindow, SB_VERT), 21);
    EXPECT_EQ(GetScrollPos(view.HWindow, SB_HORZ), 1);
    // The thumb (17 + 21 * 149 / 50 = 79 down) dragged to the bottom.
    screen.drag({208, 85}, {208, 199});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(view.Scroller->YPos, 50);
    EXPECT_EQ(GetScrollPos(view.HWindow, SB_VERT), 50);
}

TEST_F(ScrollerTest, TrackModeDecidesWhetherTheViewFollowsTheThumb)
{
    // The thumb position travels in the low word of the last parameter, 30 here.
    view.SendMessage(WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(30, 0));
    EXPECT_EQ(view.Scroller->YPos, 30);
    // Without tracking, SB_THUMBTRACK leaves the view where it is, and only the final
    // SB_THUMBPOSITION moves it.
    view.Scroller->TrackMode = false;
    view.SendMessage(WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(10, 0));
    EXPECT_EQ(view.Scroller->YPos, 30);
    view.SendMessage(WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(10, 0));
    EXPECT_EQ(view.Scroller->YPos, 10);
    view.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(view.Scroller->YPos, 50);
    // SB_TOP goes to the horizontal bar and must leave YPos alone, so the page up starts from 50
    // and ends at 50 - 20 = 30.
    view.SendMessage(WM_HSCROLL, SB_TOP, 0);
    view.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(view.Scroller->YPos, 30);
}

TEST_F(ScrollerTest, PaintingFollowsThePositionWhetherScrolledOrRepainted)
{
    HWND w = view.HWindow;
    EXPECT_EQ(screen.client_pixel(w, 105, 10), kRed);
    view.Scroller->ScrollTo(5, 20);  // the row at 250 - 200, the column at 105 - 50
    // No message loop runs between the scroll and this check, so ScrollTo has to repaint before it
    // returns.
    EXPECT_EQ(view.painted, TRect(50, 200, 250, 400)) << "the whole view, in document coordinates";
    EXPECT_EQ(screen.client_pixel(w, 10, 50), kRed);
    EXPECT_EQ(screen.client_pixel(w, 55, 10), kRed);
    EXPECT_EQ(screen.client_pixel(w, 105, 10), kWhite);
    // One unit down: the pixels move and only the uncovered strip is painted.
    view.Scroller->ScrollBy(0, 1);
    EXPECT_EQ(view.painted, TRect(50, 400, 250, 410));
    // The origin is now at document y 210, so the row at 250 shows at 40. The pixel at y 195
    // checked below lies in the freshly painted strip, 190 to 200.
    EXPECT_EQ(screen.client_pixel(w, 10, 40), kRed);
    EXPECT_EQ(screen.client_pixel(w, 10, 50), kWhite);
    EXPECT_EQ(screen.client_pixel(w, 55, 195), kRed);
    view.Scroller->AutoOrg = false;
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(screen.client_pixel(w, 105, 10), kRed) << "without AutoOrg the view paints at the client's origin";
}

TEST_F(ScrollerTest, DraggingOutsideTheViewScrollsTowardsTheMouseInAutoMode)
{
    // The three moves below the view each add one unit, giving YPos 3. The last one is also left
    // of the view, but XPos is already 0 and stays there.
    screen.press({100, 100});
    screen.move({100, 260});
    screen.move({100, 270});
    screen.move({-20, 270});
    screen.release({-20, 270});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(view.Scroller->YPos, 3);
    EXPECT_EQ(view.Scroller->XPos, 0) << "never before the start";
    view.Scroller->AutoMode = false;
    screen.press({100, 100});
    screen.move({100, 260});
    screen.release({100, 260});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(view.Scroller->YPos, 3);
}
