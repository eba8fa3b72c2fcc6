/*
 * Keeps a position within a range, draws it as a square thumb between two square arrows, and turns
 * mouse input into scroll messages for the parent. Clicks, timer repeats and drags all go through
 * Scroll, which stores the clamped position before sending it. A press is either a drag
 * (dragging_) or a held part (held_), and releasing the button ends both.
 */
#include "platform/owl/scroll_bar.h"

#include "platform/windows/control_faces.h"
#include "platform/windows/metrics.h"

#include <algorithm>

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module), horizontal_(isHScrollBar)
{
    if (horizontal_ && h == 0)
        Attr.H = GetSystemMetrics(SM_CYHSCROLL);
    if (!horizontal_ && w == 0)
        Attr.W = GetSystemMetrics(SM_CXVSCROLL);
    SetBkgndColor(GetSysColor(COLOR_SCROLLBAR));
}

void TScrollBar::SetRange(int min, int max)
{
    min_ = min;
    // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds: (5, 2)
    // becomes 5 to 5. The position is then brought into the new range.
    max_ = std::max(min, max);
    SetPosition(position_);
}

void TScrollBar::GetRange(int& min, int& max) const
{
    min = min_;
    max = max_;
}

// Does not tell the parent, so a parent can call it while handling a scroll message without
// starting another.
void TScrollBar::SetPosition(int position)
{
    int kept = std::clamp(position, min_, max_);
    if (kept != position_) {
        position_ = kept;
        Invalidate();
    }
}

int TScrollBar::Length() const
{
    return horizontal_ ? Attr.W : Attr.H;
}

int TScrollBar::Breadth() const
{
    return horizontal_ ? Attr.H : Attr.W;
}

TRect TScrollBar::Thumb() const
{
    int arrow = Breadth();
    // Two arrows and the thumb, each as long as the bar is broad, leave the rest for travel. With
    // length 200, breadth 16 and range 0 to 100, the track is 152 and position 50 puts the thumb
    // at 16 + 76 = 92.
    int track = std::max(0, Length() - 3 * arrow);
    int span = max_ - min_;
    int at = arrow + (span > 0 ? static_cast<int>(static_cast<long long>(position_ - min_) * track / span) : 0);
    return horizontal_ ? TRect(at, 0, at + arrow, arrow) : TRect(0, at, arrow, at + arrow);
}

int TScrollBar::PositionAt(int along) const
{
    int arrow = Breadth();
    int track = std::max(1, Length() - 3 * arrow);
    // The inverse of Thumb, with the pointer taken as the thumb's middle: in that same bar, 100
    // gives offset 76 and position 50. Adding half the track rounds to the nearest position, and a
    // track of at least 1 avoids dividing by zero.
    long long offset = std::clamp(along - arrow - arrow / 2, 0, track);
    return min_ + static_cast<int>((offset * (max_ - min_) + track / 2) / track);
}

void TScrollBar::Paint(TDC& dc, bool, TRect&)
{
    const TRect thumb = Thumb();
    platform::draw_scroll_bar(dc, RECT{0, 0, Attr.W, Attr.H}, !horizontal_, Breadth(),
                              horizontal_ ? thumb.left : thumb.top, horizontal_ ? thumb.right : thumb.bottom);
}

void TScrollBar::Scroll(UINT code, int position)
{
    // The position is clamped first, so the message carries the value kept. It is sent even when
    // nothing moved, and holds only 16 bits: -5 arrives as 65531.
    SetPosition(position);
    if (GetParentO() != nullptr && GetParentO()->HWindow != nullptr)
        ::SendMessage(GetParentO()->HWindow, horizontal_ ? WM_HSCROLL : WM_VSCROLL, static_cast<WPARAM>(code),
                      MAKELPARAM(static_cast<WORD>(position_), static_cast<WORD>(handle_number(HWindow))));
}

namespace {

// A held press repeats after a pause, then steadily.
constexpr UINT kRepeatTimer = 0xFFFE;
constexpr UINT kRepeatPauseMs = 400;
constexpr UINT kRepeatRateMs = 100;

}  // namespace

UINT TScrollBar::PartAt(int along) const
{
    int arrow = Breadth();
    TRect thumb = Thumb();
    int thumb_start = horizontal_ ? thumb.left : thumb.top;
    // The arrows are tested first, so they win where a short bar makes the thumb overlap them.
    if (along < arrow)
        return SB_LINEUP;
    if (along >= Length() - arrow)
        return SB_LINEDOWN;
    if (along < thumb_start)
        return SB_PAGEUP;
    if (along >= thumb_start + arrow)
        return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

void TScrollBar::Press(UINT code)
{
    int step = code == SB_LINEUP || code == SB_LINEDOWN ? LineMagnitude : PageMagnitude;
    Scroll(code, code == SB_LINEUP || code == SB_PAGEUP ? position_ - step : position_ + step);
}

void TScrollBar::EvLButtonDown(UINT, TPoint& point)
{
    UINT part = PartAt(horizontal_ ? point.x : point.y);
    // With the capture, moves and the release still arrive when the pointer has left the bar.
    SetCapture(HWindow);
    if (part == SB_THUMBTRACK) {
        dragging_ = true;
        return;
    }
    Press(part);
    held_ = part;
    paused_ = true;
    SetTimer(kRepeatTimer, kRepeatPauseMs);
}

void TScrollBar::EvTimer(UINT timerId)
{
    if (timerId != kRepeatTimer || held_ == SB_ENDSCROLL) {
        TControl::EvTimer(timerId);
        return;
    }
    if (paused_) {
        paused_ = false;
        // The first tick ends the long pause; setting the same timer again replaces its interval
        // with the shorter one.
        SetTimer(kRepeatTimer, kRepeatRateMs);
    }
    TPoint pointer;
    GetCursorPos(&pointer);
    ScreenToClient(pointer);
    // Repeats only while the pointer is on the part first pressed, so paging stops once the thumb
    // reaches it. The timer keeps running, and stepping resumes if the pointer returns to that
    // part.
    if (GetClientRect().Contains(pointer) && PartAt(horizontal_ ? pointer.x : pointer.y) == held_)
        Press(held_);
}

void TScrollBar::EvMouseMove(UINT, TPoint& point)
{
    if (dragging_)
        Scroll(SB_THUMBTRACK, PositionAt(horizontal_ ? point.x : point.y));
}

void TScrollBar::EvLButtonUp(UINT, TPoint& point)
{
    if (GetCapture() == HWindow)
        ReleaseCapture();
    if (held_ != SB_ENDSCROLL) {
        KillTimer(kRepeatTimer);
        held_ = SB_ENDSCROLL;
    }
    if (dragging_) {
        dragging_ = false;
        // A drag ends with its final position, then the end-of-scroll code that follows every
        // release.
        Scroll(SB_THUMBPOSITION, PositionAt(horizontal_ ? point.x : point.y));
    }
    Scroll(SB_ENDSCROLL, position_);
}
