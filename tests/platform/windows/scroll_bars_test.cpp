/*
 * Drives a window's built-in scroll bars with real clicks and drags and checks the layout, the
 * codes sent, the stored positions and the pixels. Mouse points are screen coordinates, while
 * window_pixel and client_pixel count from the window's and the client area's corner, so one spot
 * has different numbers in different tests. The bars only report: a position changes when a test
 * calls SetScrollPos or narrows the range, not through a click or drag.
 */
#include "window_fixture.h"

#include <utility>

namespace {

// A 300 x 250 frame at (100, 50) with both bars: inside the border and caption the client area is
// 275 x 206; the vertical bar runs down screen x 379-395 from y 73 (arrows 17 long, thumb 17 long,
// 155 pixels of travel), the horizontal bar along y 279-295 from x 104.
constexpr DWORD kScrolled = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

}  // namespace

class ScrollBarTest : public WindowTest {
protected:
    // The scroll codes and positions the window heard, in order.
    std::vector<std::pair<UINT, int>> heard(UINT message) const
    {
        std::vector<std::pair<UINT, int>> out;
        // The code is all of wParam and the position the low word of lParam. LOWORD is unsigned,
        // so a position of -1 would read as 65535.
        for (const Logged& l : of(message))
            out.emplace_back(static_cast<UINT>(l.wParam), LOWORD(static_cast<DWORD>(l.lParam)));
        return out;
    }
};

TEST_F(ScrollBarTest, BarsTakeTheirBreadthFromTheClientAreaAndAreHit)
{
    HWND f = frame(kScrolled);
    RECT client;
    GetClientRect(f, &client);
    // Of the 300 x 250, borders take 4 on each side, the caption 19 and each bar 17: 300-8-17 =
    // 275 and 250-8-19-17 = 206.
    EXPECT_EQ(client, (RECT{0, 0, 275, 206}));
    EXPECT_EQ(SendMessage(f, WM_NCHITTEST, 0, MAKELPARAM(387, 150)), HTVSCROLL);
    EXPECT_EQ(SendMessage(f, WM_NCHITTEST, 0, MAKELPARAM(200, 287)), HTHSCROLL);
    // The client area starts at screen x 104, so 104+275 = 379 is the bar's first column and 378
    // the last client one.
    EXPECT_EQ(SendMessage(f, WM_NCHITTEST, 0, MAKELPARAM(378, 150)), HTCLIENT);
    // Start at -1 so that the 0 can only have come from the call.
    int min = -1, max = -1;
    GetScrollRange(f, SB_VERT, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
}

TEST_F(ScrollBarTest, ClicksOnArrowsAndPageAreasSendTheirCodeThenTheEnd)
{
    // The vertical thumb's top is at 73+17 plus its share of the 155 travel. At position 50 it
    // starts near y 167, so 100 is above it and 200 below; at 0 it covers 90-106, so 150 is
    // already page down. Only the vertical position is set, so the horizontal thumb stays at the
    // left end, x 121-137.
    struct Case {
        POINT at;
        int position;
        UINT message;
        UINT code;
    } cases[] = {
        {{387, 80}, 50, WM_VSCROLL, SB_LINEUP},    {{387, 272}, 50, WM_VSCROLL, SB_LINEDOWN},
        {{387, 100}, 50, WM_VSCROLL, SB_PAGEUP},   {{387, 200}, 50, WM_VSCROLL, SB_PAGEDOWN},
        {{387, 150}, 0, WM_VSCROLL, SB_PAGEDOWN},  {{110, 287}, 0, WM_HSCROLL, SB_LINELEFT},
        {{370, 287}, 0, WM_HSCROLL, SB_LINERIGHT}, {{300, 287}, 0, WM_HSCROLL, SB_PAGERIGHT},
    };
    for (const Case& c : cases) {
        HWND f = frame(kScrolled);
        SetScrollPos(f, SB_VERT, c.position, TRUE);
        screen.run_until_idle();
        log.clear();
        screen.click(c.at);
        screen.run_until_idle();
        EXPECT_EQ(heard(c.message), (std::vector<std::pair<UINT, int>>{{c.code, 0}, {SB_ENDSCROLL, 0}}))
            << c.at.x << "," << c.at.y;
        EXPECT_EQ(GetScrollPos(f, SB_VERT), c.position) << "the window moves its bars itself";
        // Each frame opens at the same place, so the old one must go before the next click by
        // screen point.
        DestroyWindow(f);
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenDropsAtItsPosition)
{
    HWND f = frame(kScrolled);
    screen.run_until_idle();
    log.clear();
    // Grabbed 8 pixels into the thumb (window y 40-56) and moved 31 pixels of the 155: position 20.
    screen.drag({387, 98}, {387, 129});
    screen.run_until_idle();
    std::vector<std::pair<UINT, int>> got = heard(WM_VSCROLL);
    // At least one track, then the drop and the end. How many tracks a drag yields is left open.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[got.size() - 3], (std::pair<UINT, int>{SB_THUMBTRACK, 20}));
    EXPECT_EQ(got[got.size() - 2], (std::pair<UINT, int>{SB_THUMBPOSITION, 20}));
    EXPECT_EQ(got.back(), (std::pair<UINT, int>{SB_ENDSCROLL, 0}));
    // Written as i + 2 < size because size() - 2 would wrap round for a shorter list.
    for (std::size_t i = 0; i + 2 < got.size(); ++i)
        EXPECT_EQ(got[i].first, SB_THUMBTRACK);
    EXPECT_EQ(GetScrollPos(f, SB_VERT), 0) << "the thumb goes back until the window sets the position";
}

TEST_F(ScrollBarTest, PositionsStayWithinTheRangeAndAnEmptyRangeHidesTheBar)
{
    HWND f = frame(kScrolled);
    SetScrollRange(f, SB_HORZ, 0, 10, TRUE);
    // SetScrollPos returns the previous position, 0; the 15 is cut to the range's end, 10.
    EXPECT_EQ(SetScrollPos(f, SB_HORZ, 15, TRUE), 0);
    EXPECT_EQ(GetScrollPos(f, SB_HORZ), 10);
    SetScrollRange(f, SB_HORZ, 0, 4, TRUE);
    // Narrowing the range pulls the stored position along, from 10 to 4.
    EXPECT_EQ(GetScrollPos(f, SB_HORZ), 4);
    log.clear();
    SetScrollRange(f, SB_HORZ, 0, 0, TRUE);
    RECT client;
    GetClientRect(f, &client);
    // The hidden bar gives its 17 rows back: 206+17 = 223. The window hears of it in a single
    // WM_SIZE.
    EXPECT_EQ(client, (RECT{0, 0, 275, 223}));
    EXPECT_FALSE(GetWindowLong(f, GWL_STYLE) & WS_HSCROLL);
    ASSERT_EQ(of(WM_SIZE).size(), 1u);
    EXPECT_EQ(of(WM_SIZE)[0].lParam, MAKELPARAM(275, 223));
    ShowScrollBar(f, SB_BOTH, TRUE);
    GetClientRect(f, &client);
    EXPECT_EQ(client, (RECT{0, 0, 275, 206}));
    ShowScrollBar(f, SB_VERT, FALSE);
    GetClientRect(f, &client);
    EXPECT_EQ(client, (RECT{0, 0, 292, 206}));
}

TEST_F(ScrollBarTest, TheThumbIsDrawnWhereThePositionIs)
{
    HWND f = frame(kScrolled);
    screen.run_until_idle();
    // Window coordinates: the vertical bar at x 279-295 from y 23; the thumb's lit top edge one row inside it.
    EXPECT_EQ(screen.window_pixel(f, 287, 41), kWhite);
    // The thumb's lit row at the far end: bar top 23, arrow 17, full travel 155, one row in. At
    // position 0 this is bare trough, and the two probes swap colours once the position is 100.
    EXPECT_EQ(screen.window_pixel(f, 287, 23 + 17 + 155 + 1), kGrey);
    SetScrollPos(f, SB_VERT, 100, TRUE);
    screen.run_until_idle();
    EXPECT_EQ(screen.window_pixel(f, 287, 41), kGrey);
    EXPECT_EQ(screen.window_pixel(f, 287, 23 + 17 + 155 + 1), kWhite);
    EXPECT_EQ(screen.window_pixel(f, 287, 23 + 13), kGrey) << "the up arrow's face";
    EXPECT_EQ(screen.window_pixel(f, 287, 23 + 6), RGB(0, 0, 0)) << "the up arrow's triangle";
}

TEST_F(ScrollBarTest, ScrollWindowMovesThePixelsAndInvalidatesWhatItUncovers)
{
    // The client area paints one red row at y 50 and one at x 60.
    int offset = 0;
    // Set before the frame exists so that its first paint already draws the lines. It reads offset
    // by reference, so a later paint would put the row where the scroll moved it.
    handler = [&offset](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT row{0, 50 - offset, 275, 51 - offset}, column{60, 0, 61, 206};
        FillRect(dc, &row, red);
        FillRect(dc, &column, red);
        DeleteObject(red);
        EndPaint(w, &ps);
        r = 0;
        return true;
    };
    HWND f = frame(kScrolled);
    screen.run_until_idle();
    EXPECT_EQ(screen.client_pixel(f, 10, 50), RGB(255, 0, 0));
    offset = 20;
    // From here on the queue isn't run, so the pixels checked come from the move alone. Going up
    // 20 uncovers the bottom strip, 206-20 = 186 to 206.
    ScrollWindow(f, 0, -20, nullptr, nullptr);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(f, &update, FALSE));
    EXPECT_EQ(update, (RECT{0, 186, 275, 206}));
    EXPECT_EQ(screen.client_pixel(f, 10, 30), RGB(255, 0, 0)) << "moved before any repaint";
    EXPECT_EQ(screen.client_pixel(f, 10, 50), kWhite);
    ScrollWindow(f, -40, 0, nullptr, nullptr);
    // The red column moved from x 60 to 20.
    EXPECT_EQ(screen.client_pixel(f, 20, 100), RGB(255, 0, 0));
    EXPECT_TRUE(GetUpdateRect(f, &update, FALSE));
    // The left scroll uncovers x 235-275. The update area is one bounding box, so with the bottom
    // strip it becomes the whole client area.
    EXPECT_EQ(update, (RECT{0, 186, 275, 206}).Union(RECT{235, 0, 275, 206}));
    // An area still waiting for its paint moves with the pixels.
    ValidateRect(f, nullptr);
    RECT waiting{100, 100, 110, 110};
    InvalidateRect(f, &waiting, TRUE);
    ScrollWindow(f, 0, 30, nullptr, nullptr);
    EXPECT_TRUE(GetUpdateRect(f, &update, FALSE));
    // The waiting square moved down 30 to y 130-140, and the uncovered strip is y 0-30; their box
    // ends at 140. Had the square stayed put, it would end at 110.
    EXPECT_EQ(update, (RECT{0, 0, 275, 140}));
}
