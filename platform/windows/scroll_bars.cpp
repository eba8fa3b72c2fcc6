// The standard scroll bars of a window: their state, geometry, the calls
// that set them, the loop that follows a press on them, and ScrollWindow.

#include "platform/windows/device_context.h"
#include "platform/windows/scroll_bars.h"
#include "platform/windows/window_system.h"

#include <algorithm>

namespace platform {

namespace {

// Keeps the range, position and drag state of a window's two standard scroll bars inside the
// window itself and derives their pixel layout from these each time it is needed. A press on a bar
// runs a message loop of its own until the button comes up, sending WM_HSCROLL or WM_VSCROLL
// codes, with a timer and one shared record repeating a held press. The stored position is not
// changed by the mouse: the window is expected to answer with SetScrollPos. Since a message
// handler may destroy the window, later steps look it up again by handle. ScrollWindow then shifts
// the pixels, the pending paint area and the children together.
ScrollBar* bar_of(Window* w, int bar)
{
    if (w == nullptr)
        return nullptr;
    if (bar == SB_HORZ)
        return &w->horizontal;
    if (bar == SB_VERT)
        return &w->vertical;
    // SB_BOTH and SB_CTL end here, so the range and position calls do nothing for them or report
    // 0.
    return nullptr;
}

DWORD style_of(int bar)
{
    switch (bar) {
    case SB_HORZ: return WS_HSCROLL;
    case SB_VERT: return WS_VSCROLL;
    case SB_BOTH: return WS_HSCROLL | WS_VSCROLL;
    default: return 0;
    }
}

void redraw_bars(HWND handle)
{
    if (Window* w = find_window(handle); w != nullptr && (w->style & WS_VISIBLE))
        paint_frame(*w);
}

// Where the thumb's leading edge may go: from `arrow` to `arrow + travel`.
int thumb_travel(const ScrollBarParts& p)
{
    // Two arrows and a thumb as long as an arrow take three arrow lengths; a length of 100 with
    // arrows of 16 leaves 52 pixels of travel. The result is negative when the bar is too short
    // for a thumb.
    return p.length - 3 * p.arrow;
}

// The inverse of the thumb placement in scroll_bar_parts, rounded to the nearest position. With
// travel 52, arrow 16 and range 0 to 100, a thumb at 42 has offset 26 and gives (2600 + 26) / 52 =
// 50.
int position_for_thumb(const ScrollBar& bar, const ScrollBarParts& p, int thumb_start)
{
    int travel = thumb_travel(p);
    if (travel <= 0)
        return bar.min;
    // Clamping lets the pointer run past either end of the bar while the position stops at min or
    // max; the 64-bit type keeps the product with a wide range from overflowing.
    long long offset = std::clamp(thumb_start - p.arrow, 0, travel);
    long long span = static_cast<long long>(bar.max) - bar.min;
    return bar.min + static_cast<int>((offset * span + travel / 2) / travel);
}

// The part of a bar at a distance along it, as a press there scrolls.
UINT press_code(const ScrollBarParts& parts, int at)
{
    return at < parts.arrow                   ? SB_LINEUP
           : at >= parts.length - parts.arrow ? SB_LINEDOWN
           : at < parts.thumb_start           ? SB_PAGEUP
                                              : SB_PAGEDOWN;
}

// A press held on an arrow or beside the thumb repeats, after a pause, then steadily, while the pointer stays
// over the same part (the thumb moving up to the pointer ends a page repeat).
constexpr UINT repeat_timer = 0xFFFE;
constexpr UINT repeat_pause_ms = 400;
constexpr UINT repeat_rate_ms = 100;

// The press being repeated, written by track_scroll_bar and read by the timer callback, which gets
// no other context. `paused` is true until the first repeat has fired.
struct HeldPress {
    HWND window = nullptr;
    bool vertical = true;
    UINT code = 0;
    bool paused = true;
};

HeldPress& held_press()
{
    static HeldPress held;
    return held;
}

// The bar areas are relative to the window's top-left corner, so the area is moved by the window's
// place on the screen before the pointer is measured against it.
int along_bar(const Window& w, bool vertical, POINT screen)
{
    RECT area =
        (vertical ? vertical_bar_area(w) : horizontal_bar_area(w)).OffsetBy(screen_rect(w).left, screen_rect(w).top);
    return vertical ? screen.y - area.top : screen.x - area.left;
}

void repeat_press(HWND window, UINT, UINT, DWORD)
{
    HeldPress& held = held_press();
    Window* w = find_window(window);
    // A tick for a window that is gone, or that is no longer the one held, is dropped.
    if (w == nullptr || window != held.window)
        return;
    // The first tick comes after the 400 ms pause; setting the same timer id again replaces that
    // interval with the steady 100 ms one.
    if (held.paused) {
        held.paused = false;
        SetTimer(window, repeat_timer, repeat_rate_ms, repeat_press);
    }
    // The layout is taken again on each tick because the handler may have moved the thumb. Once
    // the thumb's start crosses the pointer, press_code gives the opposite page code and the
    // repeat falls silent, though the timer runs on until the button is released.
    ScrollBarParts parts = scroll_bar_parts(*w, held.vertical);
    POINT pointer = window_system().cursor_pos;
    int at = along_bar(*w, held.vertical, pointer);
    RECT area = held.vertical ? vertical_bar_area(*w) : horizontal_bar_area(*w);
    bool over = area.OffsetBy(screen_rect(*w).left, screen_rect(*w).top).Contains(pointer);
    if (over && press_code(parts, at) == held.code)
        send(window, held.vertical ? WM_VSCROLL : WM_HSCROLL, held.code, 0);
}

}  // namespace

ScrollBarParts scroll_bar_parts(const Window& w, bool vertical)
{
    RECT area = vertical ? vertical_bar_area(w) : horizontal_bar_area(w);
    ScrollBarParts p;
    p.length = vertical ? area.Height() : area.Width();
    int breadth = vertical ? area.Width() : area.Height();
    // Arrows are square unless the bar is shorter than two of them, when they share its length.
    p.arrow = std::min(breadth, p.length / 2);
    const ScrollBar& bar = vertical ? w.vertical : w.horizontal;
    int travel = thumb_travel(p);
    // With no room or an empty range the thumb fields are left as they were constructed; this also
    // keeps the division below from having a zero span.
    if (travel < 0 || bar.max <= bar.min)
        return p;
    // During a drag the tracked position is shown in place of the stored one; -1 means that no
    // drag is on.
    int position = bar.tracked >= 0 ? bar.tracked : bar.position;
    long long span = static_cast<long long>(bar.max) - bar.min;
    p.thumb_start = p.arrow + static_cast<int>((position - bar.min) * static_cast<long long>(travel) / span);
    p.thumb_end = p.thumb_start + p.arrow;
    return p;
}

void track_scroll_bar(HWND handle, int hit, POINT start)
{
    Window* w = find_window(handle);
    if (w == nullptr || (hit != HTVSCROLL && hit != HTHSCROLL))
        return;
    bool vertical = hit == HTVSCROLL;
    UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    RECT area = (vertical ? vertical_bar_area(*w) : horizontal_bar_area(*w))
                    .OffsetBy(screen_rect(*w).left, screen_rect(*w).top);
    auto along = [&](POINT p) { return vertical ? p.y - area.top : p.x - area.left; };
    auto tell = [&](UINT code, int position) {
        // The position travels in the low word, so the handler receives its low 16 bits.
        send(handle, message, code, MAKELPARAM(static_cast<WORD>(position), 0));
    };
    ScrollBarParts parts = scroll_bar_parts(*w, vertical);
    int at = along(start);
    bool on_thumb = parts.thumb_end > parts.thumb_start && at >= parts.thumb_start && at < parts.thumb_end;
    if (!on_thumb) {
        UINT code = press_code(parts, at);
        // The first step is sent at once, before the timer starts, so a short click scrolls
        // exactly one step.
        tell(code, 0);
        held_press() = HeldPress{handle, vertical, code, true};
        SetTimer(handle, repeat_timer, repeat_pause_ms, repeat_press);
        follow_mouse(handle, [](const MSG& m) { return m.message != WM_LBUTTONUP; });
        // The timer is stopped before the record is cleared and before SB_ENDSCROLL, so no repeat
        // follows the end of the press.
        KillTimer(handle, repeat_timer);
        held_press() = HeldPress{};
        tell(SB_ENDSCROLL, 0);
        return;
    }
    // The thumb follows the mouse, keeping where it was grabbed; the window hears each new position.
    int grab = at - parts.thumb_start;
    int tracked = vertical ? w->vertical.position : w->horizontal.position;
    auto set_tracked = [&](int position) {
        if (Window* now = find_window(handle)) {
            (vertical ? now->vertical : now->horizontal).tracked = position;
            redraw_bars(handle);
        }
    };
    set_tracked(tracked);
    follow_mouse(handle, [&](const MSG& m) {
        // Keys pressed during a drag are passed over without ending it.
        if (m.message == WM_KEYDOWN)
            return true;
        Window* now = find_window(handle);
        if (now == nullptr)
            return false;
        // The button-up message also passes through here, so the place of release counts before
        // the loop ends.
        ScrollBarParts p = scroll_bar_parts(*now, vertical);
        int position = position_for_thumb(vertical ? now->vertical : now->horizontal, p, along(m.pt) - grab);
        // Mouse moves that stay within one position send nothing. The thumb is redrawn before the
        // window is told, so it keeps up even if the handler is slow.
        if (position != tracked) {
            tracked = position;
            set_tracked(tracked);
            tell(SB_THUMBTRACK, tracked);
        }
        return m.message != WM_LBUTTONUP;
    });
    // The override is dropped first, so the bar shows the stored position again, and the window's
    // SetScrollPos in answer to SB_THUMBPOSITION takes visible effect.
    set_tracked(-1);
    tell(SB_THUMBPOSITION, tracked);
    tell(SB_ENDSCROLL, 0);
}

}  // namespace platform

using platform::find_window;
using platform::Window;

void SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw)
{
    Window* w = find_window(window);
    platform::ScrollBar* b = platform::bar_of(w, bar);
    if (b == nullptr)
        return;
    b->min = min;
    // A max below min is raised to min, which makes the range empty and hides the bar; this also
    // keeps the clamp's bounds in order.
    b->max = std::max(min, max);
    b->position = std::clamp(b->position, b->min, b->max);
    bool show = b->max > b->min;
    // A change of visibility goes through ShowScrollBar whatever `redraw` says.
    if (show != ((w->style & platform::style_of(bar)) != 0))
        ShowScrollBar(window, bar, show);
    else if (redraw)
        platform::redraw_bars(window);
}

void GetScrollRange(HWND window, int bar, int* min, int* max)
{
    platform::ScrollBar* b = platform::bar_of(find_window(window), bar);
    if (min != nullptr)
        *min = b ? b->min : 0;
    if (max != nullptr)
        *max = b ? b->max : 0;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw)
{
    platform::ScrollBar* b = platform::bar_of(find_window(window), bar);
    if (b == nullptr)
        return 0;
    int previous = b->position;
    b->position = std::clamp(position, b->min, b->max);
    if (redraw && b->position != previous)
        platform::redraw_bars(window);
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    platform::ScrollBar* b = platform::bar_of(find_window(window), bar);
    return b ? b->position : 0;
}

void ShowScrollBar(HWND window, int bar, BOOL show)
{
    Window* w = find_window(window);
    DWORD bits = platform::style_of(bar);
    if (w == nullptr || bits == 0)
        return;
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // Without a change of style the frame is left alone, so repeated calls cost nothing.
    if (style == w->style)
        return;
    w->style = style;
    platform::frame_changed(window);
}

void ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return;
    RECT client = platform::client_area(*w);
    RECT bounds{0, 0, client.Width(), client.Height()};
    RECT from = scroll ? scroll->Intersection(bounds) : bounds;
    RECT limit = clip ? clip->Intersection(bounds) : bounds;
    // `to` is the part of the moved area that lands inside the limit. In a client area 100 high
    // with dy = -10, it covers rows 0 to 90 and its pixels come from rows 10 to 100.
    RECT to = from.OffsetBy(dx, dy).Intersection(limit);
    platform::Canvas canvas;
    if (platform::window_canvas(window, false, canvas) && !canvas.empty() && !to.IsEmpty()) {
        // Through a copy: the source and destination overlap.
        RECT source = to.OffsetBy(-dx + canvas.origin.x, -dy + canvas.origin.y);
        platform::Surface moved(source.Width(), source.Height());
        moved.blit(*canvas.surface, source, 0, 0);
        RECT target = to.OffsetBy(canvas.origin.x, canvas.origin.y).Intersection(canvas.clip);
        // The copy starts at (0, 0), so subtracting the source corner and the shift turns the
        // target into copy coordinates; if the canvas clip cuts 5 columns off the left, reading
        // starts at column 5.
        canvas.surface->blit(moved,
                             RECT{target.left - source.left - dx, target.top - source.top - dy,
                                  target.right - source.left - dx, target.bottom - source.top - dy},
                             target.left, target.top);
        platform::window_drawn(window);
    }
    // What still waited for painting moved with the pixels; what was scrolled from and not covered again is drawn anew.
    if (Window* again = find_window(window); again != nullptr && !again->update.Intersection(from).IsEmpty()) {
        RECT moved_update = again->update.Intersection(from).OffsetBy(dx, dy).Intersection(limit);
        InvalidateRect(window, &moved_update, again->erase);
    }
    // The uncovered strip lies on the side the contents moved away from: dy = -10 on 100 rows
    // leaves rows 90 to 100. A shift larger than the area is held to the whole area.
    RECT side = from.Intersection(limit);
    if (dx > 0)
        side.right = std::min(side.right, side.left + dx);
    else
        side.left = std::max(side.left, side.right + dx);
    RECT end = from.Intersection(limit);
    if (dy > 0)
        end.bottom = std::min(end.bottom, end.top + dy);
    else
        end.top = std::max(end.top, end.bottom + dy);
    if (dx != 0)
        InvalidateRect(window, &side, TRUE);
    if (dy != 0)
        InvalidateRect(window, &end, TRUE);
    if (scroll == nullptr) {
        // The list is copied because moving a child can run code that changes it, and each child
        // is looked up again for the same reason.
        for (HWND child : std::vector<HWND>(w->children)) {
            if (Window* c = find_window(child))
                MoveWindow(child, c->rect.left + dx, c->rect.top + dy, c->rect.Width(), c->rect.Height(), TRUE);
        }
    }
}
