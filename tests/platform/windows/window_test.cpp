/*
 * Drives the window layer through ordinary Win32 calls and checks what it sends, where it puts
 * windows and which pixels reach the screen. A fixture supplies the frames and children, a log of
 * the messages they receive and a replaceable handler. The handler returns true to answer a
 * message through its last argument, and false to leave it to the usual handling. Painting is
 * deferred, so the tests run the queue until idle before they read pixels, and they clear the log
 * when only later messages matter.
 */
#include "window_fixture.h"
#include "platform/windows/screen.h"

using Names = std::vector<std::string>;

TEST_F(WindowTest, CreationMessagesComeInOrder)
{
    // Copied into a string while WM_CREATE is being handled, because the CREATESTRUCT behind the
    // LPARAM is only good for the length of that message.
    std::string created_title;
    handler = [&](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (m == WM_CREATE)
            created_title = reinterpret_cast<CREATESTRUCT*>(l)->lpszName;
        // The handler only looks: returning false lets creation go on as usual.
        return false;
    };
    HWND f = frame();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(names({WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE}, f),
              (Names{"GETMINMAXINFO", "NCCREATE", "CREATE", "SIZE", "MOVE", "SHOWWINDOW", "ACTIVATE"}));
    EXPECT_EQ(created_title, "Cadre");
}

// An answer of -1 to WM_CREATE makes CreateWindow return null. The half-made window is still torn
// down, so both destruction messages have to appear. No handle is left to filter by, hence names()
// without a window.
TEST_F(WindowTest, CreateFailingRefusesTheWindow)
{
    handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_CREATE)
            return false;
        r = -1;
        return true;
    };
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(names({WM_DESTROY, WM_NCDESTROY}), (Names{"DESTROY", "NCDESTROY"}));
}

TEST_F(WindowTest, DestroyReachesTheParentBeforeItsChildrenAndFreesChildrenFirst)
{
    HWND f = frame();
    HWND c = child(f, {10, 10, 50, 50});
    HWND g = child(c, {1, 1, 5, 5});
    // Drops the creation messages, so that the loop below sees the destruction alone.
    log.clear();
    DestroyWindow(f);
    // The two orders are opposite. WM_DESTROY goes down from f to c to g, while the children still
    // exist, and WM_NCDESTROY comes back up from g to c to f, so a parent outlives its children.
    std::vector<HWND> destroy_order, free_order;
    for (const Logged& l : log) {
        if (l.message == WM_DESTROY)
            destroy_order.push_back(l.window);
        if (l.message == WM_NCDESTROY)
            free_order.push_back(l.window);
    }
    EXPECT_EQ(destroy_order, (std::vector<HWND>{f, c, g}));
    EXPECT_EQ(free_order, (std::vector<HWND>{g, c, f}));
    EXPECT_FALSE(IsWindow(f));
    EXPECT_FALSE(IsWindow(g));
}

TEST_F(WindowTest, OwnedPopupsGoBeforeTheirOwnerAndStaleHandlesReachNothing)
{
    HWND f = frame();
    HWND popup = CreateWindow("Logged", "Outil", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 100, 80, f, nullptr,
                              nullptr, nullptr);
    // For a popup, GetParent gives the owner, although the popup is not a child of f.
    EXPECT_EQ(GetParent(popup), f);
    log.clear();
    DestroyWindow(f);
    // Stops here if nothing was logged, since the next line indexes the first entry.
    ASSERT_FALSE(of(WM_DESTROY).empty());
    EXPECT_EQ(of(WM_DESTROY)[0].window, popup);
    // The popup's handle is stale now: a message sent to it reaches no procedure and gives 0.
    // Neither focus nor activation may stay on a destroyed window.
    EXPECT_EQ(SendMessage(popup, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

// A view made by a tool popup must not fall behind the frame when the frame is activated.
TEST_F(WindowTest, ActivatingAnOwnerBringsThePopupsOfItsPopupsAlong)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 500, 400});
    HWND strip = CreateWindow("Logged", "Bandeau", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 300, 500, 80, f, nullptr,
                              nullptr, nullptr);
    HWND view = CreateWindow("Logged", "Vue", WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 60, 100, 80, strip, nullptr,
                             nullptr, nullptr);
    // Activating the view first makes the activation of f a real change. The view is owned by the
    // strip and not by f directly, so raising only f's own popups would leave it behind. Point
    // (250, 100) lies in both the view (200 to 300 by 60 to 140) and the frame.
    SetActiveWindow(view);
    SetActiveWindow(f);
    EXPECT_EQ(WindowFromPoint(POINT{250, 100}), view);
    EXPECT_EQ(WindowFromPoint(POINT{250, 350}), strip);
}

TEST_F(WindowTest, BringingAnOwnerToTheTopKeepsItsPopupsAboveIt)
{
    HWND f = frame();
    HWND popup = CreateWindow("Logged", "Vue", WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 60, 100, 80, f, nullptr,
                              nullptr, nullptr);
    HWND other = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 500, 400});
    // SWP_NOMOVE and SWP_NOSIZE make the four zeros ignored, so only the stacking order changes,
    // without activation.
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(WindowFromPoint(POINT{150, 100}), other);
    // Raising f must carry its popup along and keep it in front. (150, 100) is inside the popup,
    // which spans 120 to 220 by 60 to 140, while (300, 200) is outside it and shows f itself above
    // the other frame.
    BringWindowToTop(f);
    EXPECT_EQ(WindowFromPoint(POINT{150, 100}), popup);
    EXPECT_EQ(WindowFromPoint(POINT{300, 200}), f);
}

// Tool windows are child frames inside the main window's client area.
TEST_F(WindowTest, AChildFrameComesToTheTopOfItsSiblingsByCallOrByAPressOnItsCaptionOrFrame)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 600, 400});
    auto tool = [&](RECT r) {
        return CreateWindow("Logged", "Outil", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU,
                            r.left, r.top, r.Width(), r.Height(), f, nullptr, nullptr, nullptr);
    };
    // The two tools overlap from (110, 60) to (210, 160) in client coordinates, so the shared
    // point (150, 130) belongs to whichever is on top.
    HWND lower = tool({10, 10, 210, 160});
    HWND upper = tool({110, 60, 310, 210});
    auto on_screen = [&](POINT client) {
        ClientToScreen(f, &client);
        return client;
    };
    const POINT shared = on_screen({150, 130});
    const POINT upper_caption = on_screen({150, 79});  // the line under its caption, inside the lower one's client
    // The queued painting has to finish before a pixel is read. With the upper tool in front, the
    // chosen pixel must not be white, or the later check for white would prove nothing.
    screen.run_until_idle();
    ASSERT_EQ(WindowFromPoint(shared), upper);
    ASSERT_NE(screen.screen_pixel(upper_caption.x, upper_caption.y), RGB(255, 255, 255));

    BringWindowToTop(lower);
    EXPECT_EQ(WindowFromPoint(shared), lower) << "a child, not its root, comes to the top";
    screen.run_until_idle();
    EXPECT_EQ(screen.screen_pixel(upper_caption.x, upper_caption.y), RGB(255, 255, 255)) << "it paints over the other";

    // Each press lands on one tool only: x = 309 is the last column of the upper one and past the
    // lower one's right edge at 210, x = 50 is left of the upper one's edge at 110, and x = 250 is
    // again past 210. The lower tool is in front when the loop begins, so each of the three
    // presses has to change the order.
    struct Press {
        const char* where;
        POINT client;  // in the frame's client area, on one window only
        HWND comes_up;
    } presses[] = {
        {"the upper one's frame", {309, 150}, upper},
        {"the lower one's caption", {50, 20}, lower},
        {"the upper one's caption", {250, 70}, upper},
    };
    for (const Press& p : presses) {
        screen.click(on_screen(p.client));
        screen.run_until_idle();
        EXPECT_EQ(WindowFromPoint(shared), p.comes_up) << p.where;
    }
}

TEST_F(WindowTest, ChildPositionsAreInTheParentsClientArea)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 400, 300});
    // The child's (10, 20) is added to the client origin of the frame: 104 + 10 = 114 and 73 + 20
    // = 93. It has no border of its own here, so its client area is the full 50 by 20.
    HWND c = child(f, {10, 20, 60, 40});
    POINT p{0, 0};
    ClientToScreen(c, &p);
    // Frame border 4 and caption 20: the frame's client area starts at (104, 73).
    EXPECT_EQ(p, (POINT{114, 93}));
    RECT r;
    GetClientRect(c, &r);
    EXPECT_EQ(r, (RECT{0, 0, 50, 20}));
    EXPECT_EQ(WindowFromPoint({120, 100}), c);
    EXPECT_EQ(WindowFromPoint({105, 80}), f);
    EXPECT_EQ(GetDlgItem(f, 7), c);
}

TEST_F(WindowTest, TextAndPropertiesStayWithTheWindow)
{
    HWND f = frame();
    SetWindowText(f, "Vorn - Analyse");
    // Room for seven characters and the terminator. The copy is cut to "Vorn - " and the count
    // returned leaves out the terminator, while the length query still gives the full 14.
    char buffer[8];
    EXPECT_EQ(GetWindowText(f, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Vorn - ");
    EXPECT_EQ(GetWindowTextLength(f), 14);
    int value = 5;
    SetProp(f, "objet", &value);
    // Property names are matched without regard to case.
    EXPECT_EQ(GetProp(f, "OBJET"), &value);
    EXPECT_EQ(RemoveProp(f, "objet"), &value);
    EXPECT_EQ(GetProp(f, "objet"), nullptr);
}

TEST_F(WindowTest, ExtraBytesHoldWordsAndLongsWithinTheClassSize)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Six";
    // Six bytes hold one word at offset 0 and one long at offsets 2 to 5.
    wc.cbWndExtra = 6;
    ASSERT_TRUE(RegisterClass(&wc));
    HWND w = CreateWindow("Six", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SetWindowWord(w, 0, 0x1234), 0);
    EXPECT_EQ(SetWindowLong(w, 2, -5), 0);
    EXPECT_EQ(SetWindowLong(w, 2, 70000), -5) << "the value it replaces";
    EXPECT_EQ(GetWindowWord(w, 0), 0x1234);
    // 70000 is 0x11170, stored low word first: 0x1170 at offset 2 and 1 at offset 4.
    EXPECT_EQ(GetWindowLong(w, 2), 70000);
    EXPECT_EQ(GetWindowWord(w, 4), 1) << "the long's high word";
    // Past the class's six bytes: nothing read or written.
    EXPECT_EQ(SetWindowLong(w, 4, 99), 0);
    EXPECT_EQ(GetWindowWord(w, 4), 1);
    EXPECT_EQ(SetWindowWord(w, 5, 99), 0);
    EXPECT_EQ(GetWindowLong(w, 3), 0);
    DestroyWindow(w);
}

TEST_F(WindowTest, PaintingDrawsIntoTheScreenAtTheWindowsPlace)
{
    // A popup style without caption or border, so client and window origins coincide and client
    // (5, 6) is screen (35, 46). Column 29 is just left of the window and shows the desktop
    // colour.
    HWND f = frame(WS_POPUP | WS_VISIBLE, {30, 40, 130, 90});
    handler = [](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        SetPixel(dc, 5, 6, RGB(255, 0, 0));
        EndPaint(w, &ps);
        r = 0;
        return true;
    };
    screen.run_until_idle();
    EXPECT_EQ(screen.client_pixel(f, 5, 6), RGB(255, 0, 0));
    EXPECT_EQ(screen.client_pixel(f, 6, 6), RGB(255, 255, 255)) << "erased with the class brush";
    EXPECT_EQ(screen.screen_pixel(35, 46), RGB(255, 0, 0));
    EXPECT_EQ(screen.screen_pixel(29, 46), GetSysColor(COLOR_BACKGROUND));
}

TEST_F(WindowTest, ATopWindowHidesTheOneBelowAndMovingItShowsItAgain)
{
    HWND below = frame(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND above = frame(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150});
    HDC dc = GetDC(below);
    RECT all{0, 0, 100, 100};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The first paint of both windows has to be over before the fill, since a later erase would
    // wipe out the red.
    screen.run_until_idle();
    FillRect(dc, &all, red);
    ReleaseDC(below, dc);
    DeleteObject(red);
    // (60, 60) is under the upper window, so the fill must not show there, while (40, 40) is in
    // the lower window alone. The red appears at (60, 60) once the upper one has moved, without
    // being drawn a second time.
    EXPECT_EQ(screen.screen_pixel(60, 60), RGB(255, 255, 255));
    EXPECT_EQ(screen.screen_pixel(40, 40), RGB(255, 0, 0));
    MoveWindow(above, 200, 200, 100, 100, TRUE);
    screen.run_until_idle();
    EXPECT_EQ(screen.screen_pixel(60, 60), RGB(255, 0, 0)) << "the window below kept its own pixels";
}

TEST_F(WindowTest, ClientDrawingIsClippedToTheClientArea)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 150});
    HWND c = child(f, {10, 10, 30, 30});
    screen.run_until_idle();
    HDC dc = GetDC(c);
    // The child is 20 by 20, so x = 25 is outside and SetPixel reports CLR_INVALID. (19, 19) is
    // its last pixel, which is (29, 29) in the frame.
    EXPECT_EQ(SetPixel(dc, 25, 5, RGB(255, 0, 0)), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 19, 19, RGB(255, 0, 0)), RGB(255, 0, 0));
    ReleaseDC(c, dc);
    EXPECT_EQ(screen.client_pixel(f, 29, 29), RGB(255, 0, 0));
}

TEST_F(WindowTest, TheScreenChangesOnlyWherePixelsChange)
{
    HWND f = frame(WS_POPUP | WS_VISIBLE, {30, 40, 130, 90});
    // Captured by reference, so changing it later changes what the next WM_PAINT draws.
    COLORREF dot = RGB(255, 0, 0);
    handler = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        SetPixel(dc, 5, 6, dot);
        EndPaint(w, &ps);
        r = 0;
        return true;
    };
    screen.run_until_idle();
    // Reading the screen takes up the area changed so far, so that the last read reports only the
    // change made after this point.
    platform::read_screen([](const platform::Surface&, const RECT&) {});
    unsigned long before = platform::screen_serial();

    // The repaint erases the background and then draws the dot again. Only the finished picture
    // counts, so the serial must stay put.
    InvalidateRect(f, nullptr, TRUE);
    screen.run_until_idle();
    EXPECT_EQ(platform::screen_serial(), before) << "the same picture painted again";

    dot = RGB(0, 0, 255);
    InvalidateRect(f, nullptr, TRUE);
    screen.run_until_idle();
    EXPECT_EQ(platform::screen_serial(), before + 1);
    RECT changed{};
    platform::read_screen([&](const platform::Surface&, const RECT& area) { changed = area; });
    // Just the dot changed: 30 + 5 = 35 and 40 + 6 = 46, with right and bottom exclusive, hence
    // one pixel.
    EXPECT_EQ(changed, (RECT{35, 46, 36, 47}));
}
