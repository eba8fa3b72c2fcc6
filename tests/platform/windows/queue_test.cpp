/*
 * Checks the order and number of messages a window procedure hears from posts, sends, paints,
 * timers and quit. A test opens a logging window, often drains and clears what creation produced,
 * then queues work and lets the screen run or the clock move. The result is read from the log,
 * through names() for order and of() for counts and parameters.
 */
#include "window_fixture.h"

using Names = std::vector<std::string>;

TEST_F(WindowTest, PostedMessagesComeInOrderWithSentOnesInside)
{
    HWND f = frame();
    screen.run_until_idle();
    handler = [](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
        // SendMessage runs the procedure nested, before it returns, so USER2 is logged while USER1
        // still sits in the queue.
        if (m == WM_USER)
            SendMessage(w, WM_USER + 2, 0, 0);
        return false;
    };
    log.clear();
    PostMessage(f, WM_USER, 0, 0);
    PostMessage(f, WM_USER + 1, 0, 0);
    screen.run_until_idle();
    EXPECT_EQ(names({WM_USER, WM_USER + 1, WM_USER + 2}), (Names{"USER", "USER2", "USER1"}));
}

TEST_F(WindowTest, PaintAndTimersWaitUntilNothingElseIsQueued)
{
    HWND f = frame();
    screen.run_until_idle();
    SetTimer(f, 12345, 2000, nullptr);
    log.clear();
    screen.advance(0);
    EXPECT_TRUE(of(WM_TIMER).empty()) << "not due yet";
    // Moves time without reading the queue. screen.advance would deliver the timer here, before
    // the paint and the posts that it has to lose to.
    platform::advance_clock(2000);
    InvalidateRect(f, nullptr, TRUE);
    PostMessage(f, WM_USER, 0, 0);
    PostMessage(f, WM_USER + 1, 0, 0);
    screen.run_until_idle();
    EXPECT_EQ(names({WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER}), (Names{"USER", "USER1", "PAINT", "TIMER"}));
    EXPECT_EQ(of(WM_TIMER)[0].wParam, 12345);
}

TEST_F(WindowTest, TimersAreCoalescedToOnePendingMessage)
{
    HWND f = frame();
    SetTimer(f, 1, 100, nullptr);
    screen.run_until_idle();
    log.clear();
    screen.advance(1000);  // ten periods go by with nobody reading the queue
    EXPECT_EQ(of(WM_TIMER).size(), 1u);
    // The last delivery was at 1000, so the next is due at 1100: nothing at 1099, one more at
    // 1100.
    screen.advance(99);
    EXPECT_EQ(of(WM_TIMER).size(), 1u) << "the next one is a full period after the last delivery";
    screen.advance(1);
    EXPECT_EQ(of(WM_TIMER).size(), 2u);
    KillTimer(f, 1);
    screen.advance(1000);
    EXPECT_EQ(of(WM_TIMER).size(), 2u);
}

TEST_F(WindowTest, TimerProceduresAndDestroyedWindowsTimers)
{
    // Static because a lambda that becomes a plain function pointer can't capture. It outlives the
    // test, hence the reset.
    static int calls = 0;
    calls = 0;
    UINT id = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT, DWORD) { ++calls; });
    EXPECT_NE(id, 0u);
    HWND f = frame();
    SetTimer(f, 3, 50, nullptr);
    // Both timers have a period of 50, so at 60 both would fire; only the one without a window is
    // left.
    DestroyWindow(f);
    log.clear();
    screen.advance(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(of(WM_TIMER).empty());
    // No window's destruction ends this timer, so it is killed by the id SetTimer chose.
    KillTimer(nullptr, id);
}

TEST_F(WindowTest, InvalidationsMergeIntoOnePaint)
{
    HWND f = frame();
    screen.run_until_idle();
    log.clear();
    RECT a{0, 0, 10, 10}, b{20, 20, 30, 30};
    InvalidateRect(f, &a, FALSE);
    InvalidateRect(f, &b, FALSE);
    RECT painted{};
    handler = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        painted = ps.rcPaint;
        EndPaint(w, &ps);
        r = 0;
        return true;
    };
    screen.run_until_idle();
    EXPECT_EQ(of(WM_PAINT).size(), 1u);
    EXPECT_EQ(painted, (RECT{0, 0, 30, 30}));
}

// The merged rectangle is what the parent paints over: a child inside it but clear of both
// invalidated pieces paints again after it.
TEST_F(WindowTest, AChildUnderTheMergedInvalidRectanglePaintsAgain)
{
    HWND f = frame();
    // Lies at x 40-80, between a (ends at 10) and b (starts at 100), yet inside their union
    // 0,0,120,40.
    HWND c = child(f, {40, 5, 80, 25});
    screen.run_until_idle();
    log.clear();
    RECT a{0, 0, 10, 10}, b{100, 20, 120, 40};
    InvalidateRect(f, &a, TRUE);
    InvalidateRect(f, &b, TRUE);
    screen.run_until_idle();
    auto paints = of(WM_PAINT);
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0].window, f);
    EXPECT_EQ(paints[1].window, c);
}

TEST_F(WindowTest, AParentPaintsBeforeItsChildren)
{
    HWND f = frame();
    HWND c = child(f, {5, 5, 50, 50});
    // The queue isn't drained first, so a paint still owed from creation has to merge with this
    // invalidation: one per window.
    log.clear();
    InvalidateRect(f, nullptr, TRUE);
    screen.run_until_idle();
    auto paints = of(WM_PAINT);
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0].window, f);
    EXPECT_EQ(paints[1].window, c);
}

TEST_F(WindowTest, AHandlerThatNeverValidatesIsNotAskedAgain)
{
    HWND f = frame();
    handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT)
            return false;
        // Claims the paint without BeginPaint or ValidateRect, so the area stays invalid. Windows
        // would keep sending WM_PAINT; here the queue must still go idle after one.
        r = 0;
        return true;
    };
    EXPECT_TRUE(screen.run_until_idle());
    EXPECT_EQ(of(WM_PAINT).size(), 1u);
    (void)f;
}

TEST_F(WindowTest, QuitEndsTheMessageLoopWithItsCode)
{
    frame();
    PostQuitMessage(3);
    EXPECT_EQ(platform::run_message_loop(), 3);
}
