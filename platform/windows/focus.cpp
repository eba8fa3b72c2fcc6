// Focus, activation, capture and the cursor. Each is a handle in the
// window system's table, cleared when its window goes.

#include "platform/windows/screen.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Moves the window to the front of top_level, whose first entry is the topmost, then puts its
// visible owned popups above it in their present order. With W owning P1 and P2, the list B, P1,
// W, P2 becomes P1, P2, W, B.
void raise(HWND handle)
{
    auto& tops = window_system().top_level;
    auto move_front = [&](HWND h) {
        tops.erase(std::remove(tops.begin(), tops.end(), h), tops.end());
        tops.insert(tops.begin(), h);
    };
    move_front(handle);
    // Owned popups stay above their owner, and so do the popups they own in turn.
    std::vector<HWND> owned;
    // Popups are collected first and moved afterwards, since move_front changes the vector this
    // loop walks.
    for (HWND top : tops) {
        Window* t = find_window(top);
        if (t == nullptr || !(t->style & WS_VISIBLE))
            continue;
        for (Window* o = find_window(t->owner); o != nullptr; o = find_window(o->owner))
            if (o->handle == handle) {
                owned.push_back(top);
                break;
            }
    }
    // Back to front, because each move lands on top: P2 goes first, so P1 ends above it.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        move_front(*it);
    if (Window* w = find_window(handle))
        damage_screen(screen_rect(*w));
    for (HWND o : owned)
        if (Window* w = find_window(o))
            damage_screen(screen_rect(*w));
}

// Picks who gets the activation next: a visible, enabled owner first, so that a closing dialog
// returns to its window, else the topmost window that is visible, enabled, not minimized and not
// being destroyed. Null when there is none.
HWND next_to_activate(HWND leaving)
{
    Window* w = find_window(leaving);
    if (w != nullptr)
        if (Window* owner = find_window(w->owner);
            owner && (owner->style & WS_VISIBLE) && !owner->destroying && !(owner->style & WS_DISABLED))
            return owner->handle;
    for (HWND top : window_system().top_level) {
        Window* t = find_window(top);
        if (top != leaving && t && (t->style & WS_VISIBLE) && !t->destroying && !(t->style & WS_MINIMIZE) &&
            !(t->style & WS_DISABLED))
            return top;
    }
    return nullptr;
}

}  // namespace

// Stores the new focus before WM_KILLFOCUS goes out, so the handler already sees it and may even
// move it again. WM_SETFOCUS is left to the caller, which has to check first that the focus is
// still there.
void set_focus_quietly(HWND window)
{
    auto& ws = window_system();
    HWND old = ws.focus;
    ws.focus = window;
    if (old != nullptr && old != window)
        send(old, WM_KILLFOCUS, static_cast<WPARAM>(handle_number(window)), 0);
}

// A child stands for its root; null leaves no window active. The raise comes before the early
// return, so a window that is already active still comes to the front.
void activate(HWND handle, WPARAM how)
{
    auto& ws = window_system();
    Window* w = find_window(handle);
    if (w != nullptr)
        w = root_of(w);
    handle = w == nullptr ? nullptr : w->handle;
    if (handle != nullptr)
        raise(handle);
    if (ws.active == handle)
        return;
    HWND old = ws.active;
    ws.active = handle;
    if (find_window(old) != nullptr) {
        // The window leaving hears it while its focus is still inside it, so that a dialog can keep the control
        // that had it for its return.
        send(old, WM_NCACTIVATE, FALSE, 0);
        send(old, WM_ACTIVATE, WA_INACTIVE,
             MAKELPARAM(static_cast<WORD>(handle_number(handle)), static_cast<WORD>(IsIconic(old) ? 1 : 0)));
        // Focus that a handler has already moved out of the old window is left alone.
        if (ws.focus == old || IsChild(old, ws.focus))
            set_focus_quietly(nullptr);
    }
    // The handlers above may have destroyed this window or activated another, and then it must not
    // be told that it is active.
    if (find_window(handle) != nullptr && ws.active == handle) {
        send(handle, WM_NCACTIVATE, TRUE, 0);
        send(handle, WM_ACTIVATE, how,
             MAKELPARAM(static_cast<WORD>(handle_number(old)), static_cast<WORD>(IsIconic(handle) ? 1 : 0)));
    }
}

void forget_window(HWND window)
{
    auto& ws = window_system();
    if (ws.capture == window)
        ws.capture = nullptr;
    if (ws.focus == window)
        ws.focus = nullptr;
    if (ws.active == window) {
        // Cleared before activate runs, which then finds no old window and sends no deactivation
        // to the one going away.
        ws.active = nullptr;
        if (HWND next = next_to_activate(window))
            activate(next, WA_ACTIVE);
    }
}

}  // namespace platform

using platform::find_window;
using platform::window_system;

// Returns the former focus. Null means either that nothing had it or that the window was refused,
// being unknown or disabled.
HWND SetFocus(HWND window)
{
    auto& ws = window_system();
    platform::Window* w = find_window(window);
    if (window != nullptr && (w == nullptr || (w->style & WS_DISABLED)))
        return nullptr;
    HWND old = ws.focus;
    if (old == window)
        return old;
    if (w != nullptr) {
        platform::Window* root = platform::root_of(w);
        if (root != nullptr && ws.active != root->handle) {
            platform::activate(root->handle, WA_ACTIVE);
            // The activation handlers may have set this very focus themselves; going on would send
            // a second WM_SETFOCUS.
            if (ws.focus == window)
                return old;
        }
    }
    platform::set_focus_quietly(window);
    if (window != nullptr && ws.focus == window)
        platform::send(window, WM_SETFOCUS, static_cast<WPARAM>(handle_number(old)), 0);
    return old;
}

HWND GetFocus()
{
    return window_system().focus;
}

HWND SetActiveWindow(HWND window)
{
    HWND old = window_system().active;
    platform::Window* w = find_window(window);
    if (w == nullptr || !platform::is_top_level(*w))
        return nullptr;
    platform::activate(window, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow()
{
    return window_system().active;
}

// Null lets the capture go, as ReleaseCapture does; an unknown window leaves it unchanged.
HWND SetCapture(HWND window)
{
    if (window != nullptr && find_window(window) == nullptr)
        return nullptr;
    return std::exchange(window_system().capture, window);
}

HWND GetCapture()
{
    return window_system().capture;
}
void ReleaseCapture()
{
    window_system().capture = nullptr;
}

BOOL FlashWindow(HWND window, BOOL)
{
    platform::Window* w = find_window(window);
    if (w == nullptr)
        return FALSE;
    w->frame_dirty = true;
    return w->caption_active;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = std::exchange(window_system().cursor, cursor);
    // Setting the same cursor again publishes nothing.
    if (old != cursor)
        platform::publish_cursor(cursor);
    return old;
}
HCURSOR GetCursor()
{
    return window_system().cursor;
}
void GetCursorPos(POINT* point)
{
    *point = window_system().cursor_pos;
}
void SetCursorPos(int x, int y)
{
    window_system().cursor_pos = POINT{x, y};
}
// A counter, so calls nest: after two hides it takes two shows to get back to the same count.
int ShowCursor(BOOL show)
{
    return window_system().cursor_shown += show ? 1 : -1;
}
