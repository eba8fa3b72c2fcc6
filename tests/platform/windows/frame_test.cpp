/*
 * Puts framed windows on a 640 by 480 screen, works them with simulated clicks and drags, and
 * checks their rectangles, show states and caption colours. Input is queued and takes effect when
 * screen.run_until_idle() runs, so results are read after that call. The expected numbers share
 * one geometry: a sizing border of 4 pixels, then 19 rows for the caption, which puts the client
 * area 23 rows below the window's top. A test that has to answer a message itself sets handler
 * before it creates the window.
 */
#include "window_fixture.h"

TEST_F(WindowTest, AMaximisedFrameCoversTheScreenWithItsBordersOutside)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE);
    RECT r;
    GetWindowRect(f, &r);
    EXPECT_EQ(r, (RECT{-4, -4, 644, 484}));
    POINT origin{0, 0};
    ClientToScreen(f, &origin);
    // The top border is above the screen (-4 + 4 = 0), so the client area starts right under the
    // 19 caption rows.
    EXPECT_EQ(origin, (POINT{0, 19}));
    EXPECT_TRUE(IsZoomed(f));
    bool sized_maximised = false;
    for (const Logged& l : of(WM_SIZE))
        sized_maximised = sized_maximised || l.wParam == SIZE_MAXIMIZED;
    EXPECT_TRUE(sized_maximised);
}

TEST_F(WindowTest, MinMaxInfoCapsTheMaximisedSize)
{
    // Set before CreateWindow, because WM_GETMINMAXINFO is also sent while a window is being
    // created.
    handler = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT& r) {
        if (m != WM_GETMINMAXINFO)
            return false;
        auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
        mmi->ptMaxSize = POINT{264, 283};
        mmi->ptMaxTrackSize = POINT{264, 283};
        r = 0;
        return true;
    };
    HWND view =
        CreateWindow("Logged", "IMAGE 0",
                     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                     0, 69, 264, 283, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(view, SW_SHOWMAXIMIZED);
    RECT r;
    GetWindowRect(view, &r);
    EXPECT_EQ(r.Width(), 264);
    EXPECT_EQ(r.Height(), 283);
    RECT client;
    GetClientRect(view, &client);
    // 264 - 2 * 4 = 256 across, and 283 - 2 * 4 - 19 = 256 down.
    EXPECT_EQ(client, (RECT{0, 0, 256, 256})) << "an image view shows 256 x 256";
}

TEST_F(WindowTest, CaptionButtonsMinimiseMaximiseAndRestore)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
    screen.run_until_idle();
    // Maximise box: rightmost in the caption; minimise box to its left.
    screen.click({300 - 4 - 9, 100 + 4 + 9});
    screen.run_until_idle();
    EXPECT_TRUE(IsZoomed(f));
    // Maximised, the borders lie off the screen, so the box's centre is 9 pixels from the screen's
    // own corner.
    screen.click({640 - 9, 9});  // the same box, now restore
    screen.run_until_idle();
    EXPECT_FALSE(IsZoomed(f));
    RECT r;
    GetWindowRect(f, &r);
    EXPECT_EQ(r, (RECT{100, 100, 300, 250}));
    // One box further left, 19 columns from the first; the click hits it because restoring brought
    // back the old rectangle.
    screen.click({300 - 4 - 19 - 9, 100 + 4 + 9});
    screen.run_until_idle();
    EXPECT_TRUE(IsIconic(f));
    bool minimised = false;
    for (const Logged& l : of(WM_SIZE))
        minimised = minimised || l.wParam == SIZE_MINIMIZED;
    EXPECT_TRUE(minimised);
}

TEST_F(WindowTest, DraggingTheCaptionMovesAndTheBorderSizes)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
    screen.run_until_idle();
    // Row 110 lies in the caption (104 to 122), so the whole window shifts by (30, 40).
    screen.drag({200, 110}, {230, 150});
    screen.run_until_idle();
    RECT r;
    GetWindowRect(f, &r);
    EXPECT_EQ(r, (RECT{130, 140, 330, 290}));
    // Column 329 is the last one of the right border, as a RECT's right is exclusive. At
    // mid-height only that edge follows, from 330 to 350.
    screen.drag({329, 200}, {349, 200});
    screen.run_until_idle();
    GetWindowRect(f, &r);
    EXPECT_EQ(r, (RECT{130, 140, 350, 290}));
}

// A window whose largest size is below its smallest one is sized to its smallest one, whichever way its border
// is dragged.
TEST_F(WindowTest, ALargestSizeBelowTheSmallestGivesTheSmallest)
{
    handler = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT& r) {
        if (m != WM_GETMINMAXINFO)
            return false;
        auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
        mmi->ptMaxTrackSize = POINT{60, 20};
        r = 0;
        return true;
    };
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
    screen.run_until_idle();
    RECT r;
    GetWindowRect(f, &r);
    const int height = r.Height();
    for (int dx : {20, -20}) {
        // The grip is worked out from r on each pass, because the drag before may have moved the
        // right edge.
        screen.drag({r.right - 1, 175}, {r.right - 1 + dx, 175});
        screen.run_until_idle();
        GetWindowRect(f, &r);
        EXPECT_EQ(r.Width(), 100) << dx;
        EXPECT_EQ(r.Height(), height) << dx;
    }
}

TEST_F(WindowTest, DoubleClickOnTheSystemBoxClosesTheWindow)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
    screen.run_until_idle();
    screen.click({100 + 4 + 9, 100 + 4 + 9});
    // Queued together with the first click, before the loop runs, so that the two count as a
    // double click.
    screen.click({100 + 4 + 9, 100 + 4 + 9});
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(f));
}

TEST_F(WindowTest, TheCaptionShowsTheTitleInTheActiveColours)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 250});
    screen.run_until_idle();
    // Near the left end of the caption, past the system box: plain caption colour.
    EXPECT_EQ(screen.screen_pixel(130, 110), GetSysColor(COLOR_ACTIVECAPTION));
    int text_pixels = 0;
    const platform::Surface shot = screen.screen();
    // The middle 100 columns of a window 300 wide, over the 19 caption rows. Asking for a minimum
    // count leaves the exact letter shapes open.
    for (int x = 200; x < 300; ++x)
        for (int y = 104; y < 123; ++y)
            text_pixels += platform::colorref_from_pixel(shot.at(x, y)) == GetSysColor(COLOR_CAPTIONTEXT) ? 1 : 0;
    EXPECT_GT(text_pixels, 20) << "the title \"Cadre\" is written in the middle";
    // A second visible window takes the activation away. It starts at row 300, so it does not
    // cover the pixel that is read again.
    HWND other = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 300, 200, 400});
    screen.run_until_idle();
    EXPECT_EQ(screen.screen_pixel(130, 110), GetSysColor(COLOR_INACTIVECAPTION));
    (void)f;
    (void)other;
}

// A minimised child window becomes an icon along the bottom of its parent's client area, where the user
// finds it to restore it; a second one lies beside the first.
TEST_F(WindowTest, AMinimisedChildWindowLiesAtTheBottomOfItsParentsClientArea)
{
    HWND f = frame(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 60, 640, 420});
    RECT client{};
    GetClientRect(f, &client);
    POINT origin{0, 0};
    ClientToScreen(f, &origin);
    // GetClientRect counts from (0, 0) while the icons are measured on the screen, so the area is
    // shifted to match.
    client = client.OffsetBy(origin.x, origin.y);
    RECT icons[2]{};
    for (RECT& icon : icons) {
        // Both children are created at the same place, so lying side by side can only come from
        // being minimised.
        HWND tool = CreateWindow("Logged", "Outil", WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                 100, 10, 200, 150, f, nullptr, nullptr, nullptr);
        ShowWindow(tool, SW_MINIMIZE);
        screen.run_until_idle();
        EXPECT_TRUE(IsIconic(tool));
        GetWindowRect(tool, &icon);
    }
    for (const RECT& icon : icons) {
        EXPECT_GE(icon.left, client.left);
        EXPECT_LE(icon.right, client.right);
        EXPECT_GT(icon.top, client.top + client.Height() / 2) << "at the bottom";
        EXPECT_LE(icon.bottom, client.bottom);
    }
    EXPECT_GE(icons[1].left, icons[0].right) << "side by side";
}
