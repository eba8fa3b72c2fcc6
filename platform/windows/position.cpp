// Window geometry: frame parts, screen and client positions, moving,
// sizing, showing, minimising and maximising.

#include "platform/windows/frame_metrics.h"
#include "platform/windows/window_system.h"

#include <algorithm>

namespace platform {

// Thickness of the border on each side, in order of precedence: a minimised window has none, a
// thick frame wins over a dialog frame, and the thin border comes last.
int frame_border(const Window& w)
{
    if (w.style & WS_MINIMIZE)
        return 0;
    if (w.style & WS_THICKFRAME)
        return thick_frame();
    // WS_CAPTION consists of WS_DLGFRAME and WS_BORDER together. Asking for WS_DLGFRAME without
    // WS_BORDER keeps ordinary captioned windows out of this case, so they get the thin border.
    if ((w.ex_style & WS_EX_DLGMODALFRAME) || (w.style & (WS_DLGFRAME | WS_BORDER)) == WS_DLGFRAME)
        return dialog_frame();
    return (w.style & WS_BORDER) ? thin_border() : 0;
}

bool has_caption(const Window& w)
{
    // The mask covers two bits, so the whole of it is compared: a window with just WS_BORDER must
    // not count as captioned.
    return (w.style & WS_CAPTION) == WS_CAPTION && !(w.style & WS_MINIMIZE);
}

bool has_menu_bar(const Window& w)
{
    // A child window gets no bar even when its menu field is set.
    return is_top_level(w) && w.menu != nullptr && !(w.style & WS_MINIMIZE);
}

// Like the other frame parts, this is relative to the window's own top-left corner. With a border
// of 4, a caption of 20 and a width of 300 it is {4, 4, 296, 24}.
RECT caption_area(const Window& w)
{
    if (!has_caption(w))
        return RECT{};
    int b = frame_border(w);
    return RECT{b, b, w.rect.Width() - b, b + caption_height()};
}

RECT menu_bar_area(const Window& w)
{
    if (!has_menu_bar(w))
        return RECT{};
    int b = frame_border(w);
    // This must agree with the top computed in inside_frame, or the bar and the client area would
    // overlap or leave a gap.
    int top = b + (has_caption(w) ? caption_height() : 0);
    return RECT{b, top, w.rect.Width() - b, top + menu_bar_height()};
}

namespace {

// Inside the border, caption and menu bar: the client area and the scroll bars.
RECT inside_frame(const Window& w)
{
    if (w.style & WS_MINIMIZE)
        return RECT{};
    int b = frame_border(w);
    int top = b + (has_caption(w) ? caption_height() : 0) + (has_menu_bar(w) ? menu_bar_height() : 0);
    RECT r{b, top, w.rect.Width() - b, w.rect.Height() - b};
    // A window smaller than its frame would turn the rectangle inside out. With a border of 4 and
    // a width of 6, left is 4 and right is 2, so right is raised to 4 and the area is empty.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

}  // namespace

// Takes the scroll bars off the right and bottom of the framed interior, in window coordinates.
// The clamps keep the result from inverting when a bar is wider than the room left; a minimised
// window gives an empty rectangle at its corner.
RECT client_area(const Window& w)
{
    RECT r = inside_frame(w);
    if (w.style & WS_VSCROLL)
        r.right = std::max(r.left, r.right - vertical_bar_width());
    if (w.style & WS_HSCROLL)
        r.bottom = std::max(r.top, r.bottom - horizontal_bar_height());
    return r;
}

RECT vertical_bar_area(const Window& w)
{
    if (!(w.style & WS_VSCROLL) || (w.style & WS_MINIMIZE))
        return RECT{};
    RECT c = client_area(w);
    // Spans from the client edge to the inner frame edge, so bar and client area together fill the
    // interior even when the clamp in client_area left the bar less than its full width.
    return RECT{c.right, c.top, inside_frame(w).right, c.bottom};
}

RECT horizontal_bar_area(const Window& w)
{
    if (!(w.style & WS_HSCROLL) || (w.style & WS_MINIMIZE))
        return RECT{};
    RECT c = client_area(w);
    return RECT{c.left, c.bottom, c.right, inside_frame(w).bottom};
}

// The square where the two bars meet belongs to neither of them, since each stops at the client
// area's edge. It is empty unless both bars have some area.
RECT bars_corner(const Window& w)
{
    RECT v = vertical_bar_area(w), h = horizontal_bar_area(w);
    if (v.IsEmpty() || h.IsEmpty())
        return RECT{};
    return RECT{v.left, h.top, v.right, h.bottom};
}

// A child's rectangle is relative to its parent's client area, so this and client_origin call each
// other up the parent chain until a top-level window, whose rectangle is already in screen
// coordinates. A parent that is not found counts as origin 0, 0.
RECT screen_rect(const Window& w)
{
    if (is_top_level(w))
        return w.rect;
    Window* parent = find_window(w.parent);
    POINT o = parent ? client_origin(*parent) : POINT{};
    return w.rect.OffsetBy(o.x, o.y);
}

POINT client_origin(const Window& w)
{
    RECT s = screen_rect(w);
    RECT c = client_area(w);
    return POINT{s.left + c.left, s.top + c.top};
}

RECT client_screen_rect(const Window& w)
{
    POINT o = client_origin(w);
    RECT c = client_area(w);
    return RECT{o.x, o.y, o.x + c.Width(), o.y + c.Height()};
}

// Measures from the root's outer corner, not its client area, because the root's surface covers
// the frame too. If the root's client area starts at (4, 24), a child at (10, 10) gives (14, 34).
// If that child's client area starts at (1, 1), its own child at (5, 5) gives (20, 40).
POINT offset_in_root(const Window& w)
{
    if (is_top_level(w))
        return POINT{};
    Window* parent = find_window(w.parent);
    if (parent == nullptr)
        return POINT{};
    POINT p = offset_in_root(*parent);
    RECT c = client_area(*parent);
    return POINT{p.x + c.left + w.rect.left, p.y + c.top + w.rect.top};
}

// FIXME: one clip rectangle per window: WS_CLIPSIBLINGS and WS_CLIPCHILDREN are not honoured for
// drawing outside a paint, which relies instead on parents painting before their children.
RECT visible_in_root(const Window& w, bool whole_window)
{
    POINT o = offset_in_root(w);
    RECT r = whole_window ? RECT{0, 0, w.rect.Width(), w.rect.Height()} : client_area(w);
    r.Offset(o.x, o.y);
    // Climbs to the root, cutting the rectangle down to each ancestor's client area. Visibility is
    // tested before the top-level check, so a hidden root also makes the result empty, as does a
    // broken parent chain.
    const Window* at = &w;
    while (at != nullptr) {
        if (!(at->style & WS_VISIBLE))
            return RECT{};
        if (is_top_level(*at))
            break;
        const Window* parent = find_window(at->parent);
        if (parent == nullptr)
            return RECT{};
        POINT po = offset_in_root(*parent);
        r.Intersect(client_area(*parent).OffsetBy(po.x, po.y));
        at = parent;
    }
    return r;
}

// Child windows draw into their root's surface, so a change of their size needs no resize here.
// The new rectangle must already be stored in the window when this is called.
void surface_resized(Window& w)
{
    if (is_top_level(w))
        w.surface.resize(w.rect.Width(), w.rect.Height(), 0);
}

namespace {

// Looks the window up afresh, since the messages sent before this one may have destroyed it. The
// size reported is the client area's, packed into two 16-bit halves.
void send_size(HWND handle, WPARAM kind)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    RECT c = client_area(*w);
    send(handle, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(c.Width()), static_cast<WORD>(c.Height())));
}

void send_move(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    RECT c = client_area(*w);
    // WM_MOVE reports the client area's corner: in screen coordinates for a top-level window, in
    // the parent's client coordinates for a child. A negative coordinate survives as its low 16
    // bits, so -4 travels as 0xFFFC and has to be read back as signed.
    POINT o = is_top_level(*w) ? client_origin(*w) : POINT{w->rect.left + c.left, w->rect.top + c.top};
    send(handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
}

// Moves and sizes a window, repaints what needs it and tells the window.
void place(HWND handle, RECT target, bool notify, WPARAM size_kind)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    // The handler of WM_WINDOWPOSCHANGING receives a pointer to this structure and may edit it,
    // which is why the target is rebuilt from it afterwards instead of being used as passed in.
    WINDOWPOS pos{handle, nullptr, target.left, target.top, target.Width(), target.Height(), 0};
    if (notify)
        send(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // The handler may have destroyed the window, so the earlier pointer cannot be used after the
    // message.
    w = find_window(handle);
    if (w == nullptr)
        return;
    target = RECT{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    RECT old = w->rect;
    // Must be taken before the new rectangle is stored: it is the part of the screen that the
    // window uncovers.
    RECT old_screen = screen_rect(*w);
    bool sized = old.Width() != target.Width() || old.Height() != target.Height();
    bool moved = old.left != target.left || old.top != target.top;
    if (!sized && !moved)
        return;
    w->rect = target;
    surface_resized(*w);
    if (is_top_level(*w)) {
        // A top-level window that merely moves keeps its pixels in its own surface, so damaging
        // the screen is enough. A new size changes the surface and needs a full repaint.
        if (sized) {
            w->frame_dirty = true;
            InvalidateRect(handle, nullptr, TRUE);
        }
    } else {
        // A child's pixels live in its root's surface: the parent repaints where it was, the child where it is.
        InvalidateRect(w->parent, &old, TRUE);
        w->frame_dirty = true;
        InvalidateRect(handle, nullptr, TRUE);
    }
    damage_screen(old_screen);
    damage_screen(screen_rect(*w));
    if (!notify)
        return;
    send(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (moved)
        send_move(handle);
    // A minimised or maximised window is told its state even if the size stayed the same and it
    // only moved.
    if (sized || size_kind != SIZE_RESTORED)
        send_size(handle, size_kind);
}

}  // namespace

// For a change that alters the frame but not the window's rectangle. The client area can then
// differ although place would see nothing to do, so the repaint and WM_SIZE are issued from here.
void frame_changed(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    w->frame_dirty = true;
    InvalidateRect(handle, nullptr, TRUE);
    send_size(handle, (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED);
}

MINMAXINFO min_max_info(HWND handle)
{
    Window* w = find_window(handle);
    int b = w ? frame_border(*w) : thick_frame();
    MINMAXINFO mmi{};
    // By default a maximised window overhangs the screen by its border on each side, which puts
    // the client area flush with the edges. On a 1024 by 768 screen with a border of 4 it sits at
    // (-4, -4) and measures 1032 by 776. The window may change these values while handling the
    // message below.
    mmi.ptMaxSize = POINT{screen_width() + 2 * b, screen_height() + 2 * b};
    mmi.ptMaxPosition = POINT{-b, -b};
    mmi.ptMinTrackSize = POINT{100, caption_height() + 2 * b};
    mmi.ptMaxTrackSize = POINT{screen_width() + 2 * b, screen_height() + 2 * b};
    send(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    // A window that asks for a largest size below its smallest one gets its smallest one.
    mmi.ptMaxTrackSize.x = std::max(mmi.ptMaxTrackSize.x, mmi.ptMinTrackSize.x);
    mmi.ptMaxTrackSize.y = std::max(mmi.ptMaxTrackSize.y, mmi.ptMinTrackSize.y);
    return mmi;
}

namespace {

// Icons line up along the bottom of the screen, or of the parent's client area for a child window, in the
// coordinates of the window's rectangle.
RECT icon_slot(HWND handle)
{
    Window* w = find_window(handle);
    Window* parent = w != nullptr && !is_top_level(*w) ? find_window(w->parent) : nullptr;
    const std::vector<HWND>& row = parent != nullptr ? parent->children : window_system().top_level;
    int height = screen_height();
    if (parent != nullptr)
        height = client_area(*parent).Height();
    // Counts the other minimised windows in the same row. The window itself is left out because
    // ShowWindow has already set its WS_MINIMIZE by now. With two others the slot is 2, so x is 12
    // plus twice the icon width and gap.
    int slot = 0;
    for (HWND other : row)
        if (Window* o = find_window(other); o && other != handle && (o->style & WS_MINIMIZE))
            ++slot;
    int x = 12 + slot * (icon_box + 36);
    return RECT{x, height - icon_box - 20, x + icon_box, height - 20};
}

void show(HWND handle, Window& w)
{
    if (w.style & WS_VISIBLE)
        return;
    // The window is told before WS_VISIBLE is set, so its handler still finds it hidden. The
    // reference passed in may be dead after this call, hence the second lookup.
    send(handle, WM_SHOWWINDOW, TRUE, 0);
    Window* again = find_window(handle);
    if (again == nullptr)
        return;
    again->style |= WS_VISIBLE;
    again->frame_dirty = true;
    InvalidateRect(handle, nullptr, TRUE);
    damage_screen(screen_rect(*again));
}

}  // namespace

}  // namespace platform

using platform::find_window;
using platform::Window;

// Returns whether the window was visible before the call, not whether the command worked. Many
// steps below send messages that can destroy the window, so it is looked up again after them.
BOOL ShowWindow(HWND handle, int command)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return FALSE;
    BOOL was_visible = (w->style & WS_VISIBLE) != 0;
    bool top = platform::is_top_level(*w);
    switch (command) {
    case SW_HIDE: {
        if (!was_visible)
            return FALSE;
        platform::send(handle, WM_SHOWWINDOW, FALSE, 0);
        w = find_window(handle);
        if (w == nullptr)
            return TRUE;
        RECT where = platform::screen_rect(*w);
        w->style &= ~WS_VISIBLE;
        // A hidden child leaves its pixels behind in the root's surface, and the parent has to
        // paint over them. A top-level window only needs the screen behind it redrawn.
        if (!top)
            InvalidateRect(w->parent, &w->rect, TRUE);
        platform::damage_screen(where);
        auto& ws = platform::window_system();
        // Focus must not stay on a hidden window, nor on a descendant that went out of sight with
        // it.
        if (ws.focus == handle || IsChild(handle, ws.focus))
            platform::set_focus_quietly(nullptr);
        if (ws.active == handle)
            platform::forget_window(handle);
        return TRUE;
    }
    case SW_SHOWMAXIMIZED: {
        // Saves the rectangle only when leaving the normal state. Going from minimised to
        // maximised would otherwise record the icon slot as the size to restore.
        if (!(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
            w->normal_rect = w->rect;
        MINMAXINFO mmi = platform::min_max_info(handle);
        w = find_window(handle);
        if (w == nullptr)
            return was_visible;
        // The state bits change before the window is placed, because the frame and client area are
        // computed from them and WM_SIZE reports that client area.
        w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
        w->frame_dirty = true;
        platform::place(handle,
                        RECT{mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxPosition.x + mmi.ptMaxSize.x,
                             mmi.ptMaxPosition.y + mmi.ptMaxSize.y},
                        true, SIZE_MAXIMIZED);
        if (Window* again = find_window(handle))
            platform::show(handle, *again);
        if (top)
            platform::activate(handle, WA_ACTIVE);
        return was_visible;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        if (!(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
            w->normal_rect = w->rect;
        // With WS_MINIMIZE set first, client_area is empty, so the WM_SIZE sent by place carries a
        // size of 0 by 0.
        w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
        w->frame_dirty = true;
        platform::place(handle, platform::icon_slot(handle), true, SIZE_MINIMIZED);
        if (Window* again = find_window(handle))
            platform::show(handle, *again);
        auto& ws = platform::window_system();
        // Of the three commands only SW_SHOWMINIMIZED activates the window. The other two take the
        // active role away from it if it had it.
        if (command == SW_SHOWMINIMIZED && top)
            platform::activate(handle, WA_ACTIVE);
        else if (ws.active == handle)
            platform::forget_window(handle);
        return was_visible;
    }
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) {
            // Both bits are cleared before placing, so the frame is measured as that of a normal
            // window. Without either bit, normal_rect is not used and the window stays where it
            // is.
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            w->frame_dirty = true;
            platform::place(handle, w->normal_rect, true, SIZE_RESTORED);
        }
        [[fallthrough]];
    default:
        if (Window* again = find_window(handle))
            platform::show(handle, *again);
        if (top && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE)
            platform::activate(handle, WA_ACTIVE);
        return was_visible;
    }
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL)
{
    if (find_window(handle) == nullptr)
        return FALSE;
    platform::place(handle, RECT{x, y, x + width, y + height}, true, SIZE_RESTORED);
    return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND insert_after, int x, int y, int width, int height, UINT flags)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return FALSE;
    // The two flags act separately on the current rectangle. Moving {10, 10, 110, 60} to (30, 40)
    // with SWP_NOSIZE gives {30, 40, 130, 90}: the size is kept and the corner moves.
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE))
        r = r.OffsetBy(x - r.left, y - r.top);
    if (!(flags & SWP_NOSIZE))
        r = RECT{r.left, r.top, r.left + width, r.top + height};
    // Repaints explicitly, since place does nothing when the rectangle is unchanged.
    if (flags & SWP_FRAMECHANGED) {
        w->frame_dirty = true;
        InvalidateRect(handle, nullptr, TRUE);
    }
    platform::place(handle, r, true, (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED);
    if (!(flags & SWP_NOZORDER) && find_window(handle)) {
        w = find_window(handle);
        auto& ws = platform::window_system();
        std::vector<HWND>& list = platform::is_top_level(*w) ? ws.top_level : find_window(w->parent)->children;
        // The list runs from topmost to bottommost. Removing the handle first avoids a duplicate
        // and lets the neighbour be found at its final index: moving A behind B in A, B, C leaves
        // B, C and then gives B, A, C. A null or unlisted neighbour means the top.
        list.erase(std::remove(list.begin(), list.end(), handle), list.end());
        if (insert_after == HWND_BOTTOM) {
            list.push_back(handle);
        } else {
            auto at = std::find(list.begin(), list.end(), insert_after);
            list.insert(insert_after == nullptr || at == list.end() ? list.begin() : at + 1, handle);
        }
        if (!platform::is_top_level(*w)) {
            // Its pixels live in its root's surface: it paints again, over the siblings now below it.
            w->frame_dirty = true;
            InvalidateRect(handle, nullptr, TRUE);
        } else {
            // The windows it owns stay just above it.
            std::vector<HWND> owned;
            // Collected before the list is changed, because erasing during the loop would
            // invalidate its iterators. The owned windows keep their relative order: with O and P
            // owned by H, the list X, H, O, Y, P becomes X, O, P, H, Y.
            for (HWND top : list)
                if (Window* t = find_window(top); t != nullptr && t->owner == handle)
                    owned.push_back(top);
            for (HWND o : owned)
                list.erase(std::remove(list.begin(), list.end(), o), list.end());
            list.insert(std::find(list.begin(), list.end(), handle), owned.begin(), owned.end());
            for (HWND o : owned)
                platform::damage_screen(platform::screen_rect(*find_window(o)));
        }
        platform::damage_screen(platform::screen_rect(*w));
    }
    // Showing comes last, so the window first appears at its final position and depth.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(handle, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(handle, SW_HIDE);
    return TRUE;
}

// A child comes to the top of its siblings, a top-level window above the other top-level windows.
BOOL BringWindowToTop(HWND handle)
{
    if (find_window(handle) == nullptr)
        return FALSE;
    return SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void GetWindowRect(HWND handle, RECT* rect)
{
    // A handle that resolves to no window yields the whole screen as its rectangle.
    Window* w = find_window(handle);
    *rect = w == nullptr ? RECT{0, 0, platform::screen_width(), platform::screen_height()} : platform::screen_rect(*w);
}

void GetClientRect(HWND handle, RECT* rect)
{
    Window* w = find_window(handle);
    if (w == nullptr) {
        *rect = RECT{0, 0, platform::screen_width(), platform::screen_height()};
        return;
    }
    RECT c = platform::client_area(*w);
    *rect = RECT{0, 0, c.Width(), c.Height()};
}

void ClientToScreen(HWND handle, POINT* point)
{
    // An unresolved handle leaves the point as it is, which amounts to treating it as the screen.
    if (Window* w = find_window(handle)) {
        POINT o = platform::client_origin(*w);
        point->x += o.x;
        point->y += o.y;
    }
}

void ScreenToClient(HWND handle, POINT* point)
{
    if (Window* w = find_window(handle)) {
        POINT o = platform::client_origin(*w);
        point->x -= o.x;
        point->y -= o.y;
    }
}

// Goes through screen coordinates, so the two windows need not be related. An unresolved handle on
// either side stands for the screen itself.
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    for (UINT i = 0; i < count; ++i) {
        ClientToScreen(from, &points[i]);
        ScreenToClient(to, &points[i]);
    }
}

namespace {

// Descends to the deepest visible window under the point. Children are tried from the top of the
// z-order, so the first hit is the one seen. A point on the parent's frame or scroll bars, outside
// its client area, belongs to the parent.
HWND child_at(HWND parent, POINT screen)
{
    Window* p = find_window(parent);
    if (p == nullptr || !platform::client_screen_rect(*p).Contains(screen))
        return parent;
    for (HWND child : p->children) {
        Window* c = find_window(child);
        if (c != nullptr && (c->style & WS_VISIBLE) && platform::screen_rect(*c).Contains(screen))
            return child_at(child, screen);
    }
    return parent;
}

}  // namespace

HWND WindowFromPoint(POINT screen)
{
    for (HWND top : platform::window_system().top_level) {
        Window* t = find_window(top);
        if (t != nullptr && (t->style & WS_VISIBLE) && t->rect.Contains(screen))
            return child_at(top, screen);
    }
    return nullptr;
}

// Looks at direct children only and does not descend or skip hidden ones. The point is in the
// parent's client coordinates, as are the children's rectangles, so they compare directly. A point
// outside the client area gives null, and one over no child gives the parent.
HWND ChildWindowFromPoint(HWND parent, POINT client)
{
    Window* p = find_window(parent);
    if (p == nullptr)
        return nullptr;
    RECT c = platform::client_area(*p);
    if (!RECT{0, 0, c.Width(), c.Height()}.Contains(client))
        return nullptr;
    for (HWND child : p->children)
        if (Window* w = find_window(child); w != nullptr && w->rect.Contains(client))
            return child;
    return parent;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD ex_style)
{
    Window probe;
    probe.style = style;
    probe.ex_style = ex_style;
    probe.menu = menu ? reinterpret_cast<HMENU>(1) : nullptr;
    // The size of the probe cancels out and only has to be larger than the frame. If its client
    // area comes out as {4, 24, 996, 996}, the caller's rectangle grows by 4 at the left, right
    // and bottom and by 24 at the top.
    probe.rect = RECT{0, 0, 1000, 1000};
    RECT c = platform::client_area(probe);
    rect->left -= c.left;
    rect->top -= c.top;
    rect->right += probe.rect.Width() - c.right;
    rect->bottom += probe.rect.Height() - c.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

// The comma drops ShowWindow's answer about earlier visibility, so the result is TRUE even for an
// unknown handle.
BOOL CloseWindow(HWND handle)
{
    return ShowWindow(handle, SW_MINIMIZE), TRUE;
}
BOOL OpenIcon(HWND handle)
{
    return ShowWindow(handle, SW_RESTORE), TRUE;
}
