/*
 * Converts scroll codes and mouse positions into a position counted in units, and moves the
 * window's picture and bars to match. HScroll, VScroll and AutoScroll all lead to ScrollTo, the
 * one place where the position changes and is clamped. BeginView and EndView then shift the
 * drawing origin around painting, so the painter can work in coordinates of the whole area.
 */
#include "platform/owl/scroller.h"

#include "platform/owl/window.h"
#include "platform/windows/scroll_bars.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The window-system bars hold 16-bit positions.
constexpr long kLargestBarPosition = 0x7FFF;

}  // namespace

// Units are at least 1 because they divide the client size, and ranges at least 0 because they are
// upper bounds for clamping. The bar flags come from the window's style at this moment; SetWindow
// does not read them again.
TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(std::max(0L, xRange)), YRange(std::max(0L, yRange)), XUnit(std::max(1, xUnit)),
      YUnit(std::max(1, yUnit)), HasHScrollBar(window != nullptr && (window->Attr.Style & WS_HSCROLL)),
      HasVScrollBar(window != nullptr && (window->Attr.Style & WS_VSCROLL))
{
}

void TScroller::SetUnits(int xUnit, int yUnit)
{
    XUnit = std::max(1, xUnit);
    YUnit = std::max(1, yUnit);
    SetPageSize();
}

void TScroller::SetRange(long xRange, long yRange)
{
    XRange = std::max(0L, xRange);
    YRange = std::max(0L, yRange);
    SetSBarRange();
    // Brings the position into the new range: at 80 with a range cut to 50, the view moves to 50.
    ScrollTo(XPos, YPos);
}

void TScroller::SetPageSize()
{
    if (Window == nullptr || !Window->IsWindow())
        return;
    TRect client = Window->GetClientRect();
    // Part of a unit does not count: 205 pixels with a unit of 10 make a page of 20.
    XPage = std::max(1, client.Width() / XUnit);
    YPage = std::max(1, client.Height() / YUnit);
}

void TScroller::SetSBarRange()
{
    if (Window == nullptr || !Window->IsWindow())
        return;
    auto set = [&](bool has, int bar, long range, long position) {
        if (!has)
            return;
        // Larger values are capped, not scaled, so beyond 32767 the bar stays at its end while the
        // position itself can go on.
        int top = static_cast<int>(std::min(range, kLargestBarPosition));
        int min = 0, max = 0;
        ::GetScrollRange(Window->HWindow, bar, &min, &max);
        // An unchanged range is left alone, which avoids a needless redraw of the bar.
        if (min != 0 || max != top)
            ::SetScrollRange(Window->HWindow, bar, 0, top, TRUE);
        ::SetScrollPos(Window->HWindow, bar, static_cast<int>(std::min(position, kLargestBarPosition)), TRUE);
    };
    set(HasHScrollBar, SB_HORZ, XRange, XPos);
    set(HasVScrollBar, SB_VERT, YRange, YPos);
}

void TScroller::ScrollTo(long x, long y)
{
    long newX = std::clamp(x, 0L, XRange), newY = std::clamp(y, 0L, YRange);
    if (newX == XPos && newY == YPos)
        return;
    // Pixels the picture has to move, opposite to the position: going from 10 to 12 with a unit of
    // 8 shifts it by -16.
    long dx = (XPos - newX) * XUnit, dy = (YPos - newY) * YUnit;
    // Stored before any painting, since BeginView takes the origin from these, and stored even
    // when there is no window yet.
    XPos = newX;
    YPos = newY;
    if (Window == nullptr || !Window->IsWindow())
        return;
    TRect client = Window->GetClientRect();
    // A shift of a whole client area or more moves nothing that stays in view.
    if (std::labs(dx) < client.Width() && std::labs(dy) < client.Height())
        ::ScrollWindow(Window->HWindow, static_cast<int>(dx), static_cast<int>(dy), nullptr, nullptr);
    else
        Window->Invalidate();
    if (HasHScrollBar)
        ::SetScrollPos(Window->HWindow, SB_HORZ, static_cast<int>(std::min(XPos, kLargestBarPosition)), TRUE);
    if (HasVScrollBar)
        ::SetScrollPos(Window->HWindow, SB_VERT, static_cast<int>(std::min(YPos, kLargestBarPosition)), TRUE);
    // Paints the uncovered part at once, so quick successive scrolls do not leave it blank.
    Window->UpdateWindow();
}

// The result may lie outside the range, as ScrollTo clamps it. Codes that do not move return the
// current position, on which ScrollTo does nothing.
long TScroller::Step(UINT scrollCode, int thumbPos, long position, long range, int line, int page) const
{
    switch (scrollCode) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return range;
    case SB_THUMBTRACK: return TrackMode ? thumbPos : position;
    case SB_THUMBPOSITION: return thumbPos;
    default: return position;
    }
}

void TScroller::HScroll(UINT scrollCode, int thumbPos)
{
    ScrollTo(Step(scrollCode, thumbPos, XPos, XRange, XLine, XPage), YPos);
}

void TScroller::VScroll(UINT scrollCode, int thumbPos)
{
    ScrollTo(XPos, Step(scrollCode, thumbPos, YPos, YRange, YLine, YPage));
}

void TScroller::AutoScroll()
{
    if (!AutoMode || Window == nullptr || !Window->IsWindow() || ::GetCapture() != Window->HWindow)
        return;
    POINT cursor;
    ::GetCursorPos(&cursor);
    TPoint at(cursor.x, cursor.y);
    Window->ScreenToClient(at);
    TRect client = Window->GetClientRect();
    // One line step per call, so the caller has to repeat it to keep scrolling. The right and
    // bottom edges are already outside: in a client 200 wide, x = 200 scrolls right and x = 199
    // does not.
    long dx = at.x < client.left ? -XLine : at.x >= client.right ? XLine : 0;
    long dy = at.y < client.top ? -YLine : at.y >= client.bottom ? YLine : 0;
    ScrollBy(dx, dy);
}

void TScroller::BeginView(TDC& dc, TRect& rect)
{
    if (!AutoOrg)
        return;
    // At position 5 with a unit of 8 the origin is 40, so a painted span of 0 to 100 becomes 40 to
    // 140 in the area's coordinates.
    TPoint origin(static_cast<int>(XPos * XUnit), static_cast<int>(YPos * YUnit));
    ::SetWindowOrg(dc, origin.x, origin.y);
    rect.Offset(origin.x, origin.y);
}

void TScroller::EndView(TDC& dc)
{
    // Sets the origin to zero, not to an earlier value, so AutoOrg has to stay the same between
    // the two calls.
    if (AutoOrg)
        ::SetWindowOrg(dc, 0, 0);
}
