/*
 * Feeds simulated mouse, keyboard and file-drop input to windows and checks which window gets
 * which messages, in what order and with what parameters. Most tests let the creation messages run
 * out, clear log, queue input through screen, run the loop until idle, and then read the log back
 * through of() or names(). Clearing the log at the right moment matters, since counts and
 * sequences are compared exactly. Focus changes made by SetFocus are logged at once, without
 * running the loop.
 */
#include "window_fixture.h"

using Names = std::vector<std::string>;

TEST_F(WindowTest, MouseMessagesCarryClientCoordinatesAndButtons)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 400, 300});
    screen.run_until_idle();
    log.clear();
    screen.click({150, 120});
    screen.run_until_idle();
    auto downs = of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    // The client area starts at (100 + 4, 50 + 23): 150 - 104 = 46 and 120 - 73 = 47.
    EXPECT_EQ(MAKEPOINT(downs[0].lParam), (POINT{46, 47}));
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
    // The flags give the buttons after the event, so the release no longer carries its own.
    EXPECT_EQ(of(WM_LBUTTONUP)[0].wParam & MK_LBUTTON, 0);
    EXPECT_EQ(downs[0].window, f);
}

TEST_F(WindowTest, CaptureSendsTheMouseToOneWindowEvenOutside)
{
    HWND f = frame(WS_POPUP | WS_VISIBLE, {100, 100, 200, 200});
    HWND other = frame(WS_POPUP | WS_VISIBLE, {300, 300, 400, 400});
    screen.run_until_idle();
    SetCapture(f);
    log.clear();
    screen.move({310, 320});
    screen.run_until_idle();
    auto moves = of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, f);
    // These popups have no border, so client coordinates count from the window's corner: 310 - 100
    // and 320 - 100.
    EXPECT_EQ(MAKEPOINT(moves[0].lParam), (POINT{210, 220}));
    screen.move({40, 30});
    screen.run_until_idle();
    // Both halves of lParam have to be read as signed 16-bit numbers: 40 - 100 = -60 and 30 - 100
    // = -70.
    EXPECT_EQ(MAKEPOINT(of(WM_MOUSEMOVE).back().lParam), (POINT{-60, -70})) << "left of and above the window";
    ReleaseCapture();
    // The same place as the first move; with the capture gone it goes to the window under the
    // pointer.
    screen.move({310, 320});
    screen.run_until_idle();
    EXPECT_EQ(of(WM_MOUSEMOVE).back().window, other);
}

TEST_F(WindowTest, AClickActivatesTheWindowAndBringsItToTheTop)
{
    HWND first = frame(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND second = frame(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150});
    screen.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), second);
    screen.click({10, 10});
    screen.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    // (60, 60) lies in both windows, so this shows which is on top, whereas the click at (10, 10)
    // could only hit the first.
    EXPECT_EQ(WindowFromPoint({60, 60}), first);
    EXPECT_EQ(GetTopWindow(nullptr), first);
}

TEST_F(WindowTest, DoubleClicksNeedTheClassStyleAndAShortInterval)
{
    frame(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    screen.run_until_idle();
    log.clear();
    screen.click({10, 10});
    // One pixel away from the first click, which is still near enough for a double click.
    screen.click({11, 10});
    screen.run_until_idle();
    EXPECT_EQ(names({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Names{"LBUTTONDOWN", "LBUTTONDBLCLK"}));
    log.clear();
    // Straight after a double click a press counts as a first one again, so this must be a plain
    // WM_LBUTTONDOWN.
    screen.click({10, 10});
    screen.run_until_idle();
    // Moves the clock past the double-click interval, so the next press cannot pair with the one
    // before.
    platform::advance_clock(600);
    screen.click({10, 10});
    screen.run_until_idle();
    EXPECT_EQ(names({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Names{"LBUTTONDOWN", "LBUTTONDOWN"}));
}

TEST_F(WindowTest, KeysComeAsDownCharUpAndSetTheKeyState)
{
    HWND f = frame();
    screen.run_until_idle();
    ASSERT_EQ(GetFocus(), f);
    log.clear();
    screen.type("aB");
    screen.run_until_idle();
    // Three messages for a, then five for B, whose own three lie between the press and the release
    // of Shift.
    EXPECT_EQ(names({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
              (Names{"KEYDOWN", "CHAR", "KEYUP", "KEYDOWN", "KEYDOWN", "CHAR", "KEYUP", "KEYUP"}));
    auto chars = of(WM_CHAR);
    EXPECT_EQ(chars[0].wParam, 'a');
    EXPECT_EQ(chars[1].wParam, 'B');
    auto ups = of(WM_KEYUP);
    EXPECT_NE(ups[0].lParam & (1L << 31), 0) << "a release has the transition bit";
    // A negative key state means the key is held, so this checks that typing B left Shift
    // released.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    screen.key_down(VK_F1);
    screen.run_until_idle();
    EXPECT_LT(GetKeyState(VK_F1), 0);
    screen.key_up(VK_F1);
    screen.run_until_idle();
    EXPECT_GE(GetKeyState(VK_F1), 0);
}

TEST_F(WindowTest, AltKeysAreSystemKeys)
{
    frame();
    screen.run_until_idle();
    log.clear();
    screen.key('X', {VK_MENU});
    screen.run_until_idle();
    // The plain key messages are in the filter so that one of them, sent by mistake, would show up
    // in the sequence.
    EXPECT_EQ(names({WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYDOWN, WM_KEYUP}),
              (Names{"SYSKEYDOWN", "SYSKEYDOWN", "SYSCHAR", "SYSKEYUP", "SYSKEYUP"}));
    EXPECT_EQ(of(WM_SYSCHAR)[0].wParam, 'x');
}

TEST_F(WindowTest, DisabledWindowsGetNoInput)
{
    HWND f = frame(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    screen.run_until_idle();
    EnableWindow(f, FALSE);
    log.clear();
    screen.click({10, 10});
    screen.type("a");
    screen.run_until_idle();
    EXPECT_TRUE(of(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(of(WM_CHAR).empty());
}

TEST_F(WindowTest, DroppedFilesReachAWindowThatAcceptsThem)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND c = child(f, {10, 10, 100, 100});
    screen.run_until_idle();
    screen.drop({50, 50}, {"/tmp/a.img", "/tmp/b.img"});
    screen.run_until_idle();
    EXPECT_TRUE(of(WM_DROPFILES).empty()) << "nobody accepts files yet";
    DragAcceptFiles(f, TRUE);
    std::string first;
    UINT count = 0;
    POINT where{};
    handler = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT& r) {
        if (m != WM_DROPFILES)
            return false;
        HDROP drop = handle_from_number<HDROP>(w);
        count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
        UINT length = DragQueryFile(drop, 0, nullptr, 0);
        // DragQueryFile gives the length without the terminating null, so the buffer needs one
        // more; c_str() below cuts it off again before the comparison.
        std::string name(length + 1, '\0');
        DragQueryFile(drop, 0, name.data(), length + 1);
        first = name.c_str();
        DragQueryPoint(drop, &where);
        // Frees the drop, so it has to follow the last query.
        DragFinish(drop);
        r = 0;
        return true;
    };
    // The display gives UTF-8 names; the program reads them in Windows-1252.
    screen.drop({50, 50}, {reinterpret_cast<const char*>(u8"/tmp/dossier à espaces/été.img"), "/tmp/b.img"});
    screen.run_until_idle();
    ASSERT_EQ(of(WM_DROPFILES).size(), 1u);
    EXPECT_EQ(of(WM_DROPFILES)[0].window, f) << "the child passes it to its parent that accepts files";
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(first, "/tmp/dossier à espaces/été.img");
    // 50 - 4 = 46 and 50 - 23 = 27: the point is relative to the frame that receives the drop, not
    // to the child under it.
    EXPECT_EQ(where, (POINT{46, 27}));
    // Covers both drops: the one nobody accepted must not stay pending either.
    EXPECT_EQ(platform::pending_drop_count(), 0u);
    (void)c;
}

TEST_F(WindowTest, FocusMovesWithKillAndSetFocus)
{
    HWND f = frame();
    HWND a = child(f, {0, 0, 10, 10}, 1);
    HWND b = child(f, {20, 0, 30, 10}, 2);
    SetFocus(a);
    log.clear();
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(of(WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(of(WM_KILLFOCUS)[0].window, a);
    EXPECT_EQ(of(WM_SETFOCUS)[0].window, b);
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), nullptr);
}
