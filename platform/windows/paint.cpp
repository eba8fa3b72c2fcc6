// Invalidation and painting. Invalidation is lazy: it merges into the
// window's update rectangle and the queue makes one WM_PAINT when idle,
// parents before their children, siblings from the bottom of the z-order up.

#include "platform/windows/device_context.h"
#include "platform/windows/paint_queue.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

RECT client_bounds(const Window& w)
{
    RECT c = client_area(w);
    return RECT{0, 0, c.Width(), c.Height()};
}

void invalidate(HWND handle, RECT r, bool erase, bool by_parent = false);

// Marks the windows of `siblings` that overlap `area` (in their parent's client coordinates) to paint again.
template <typename Range>
void invalidate_overlapping(const Range& siblings, const RECT& area, bool erase)
{
    for (HWND sibling : siblings) {
        Window* c = find_window(sibling);
        if (c == nullptr || !(c->style & WS_VISIBLE) || area.Intersection(c->rect).IsEmpty())
            continue;
        c->frame_dirty = true;
        RECT cc = client_area(*c);
        invalidate(sibling, area.OffsetBy(-c->rect.left - cc.left, -c->rect.top - cc.top), erase, true);
    }
}

void invalidate(HWND handle, RECT r, bool erase, bool by_parent)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    r.Intersect(client_bounds(*w));
    if (r.IsEmpty())
        return;
    w->update.Unite(r);
    w->erase = w->erase || erase;
    // The parent paints over its whole update rectangle, which may reach beyond the area merged into
    // it: the children overlapping that rectangle repaint too.
    invalidate_overlapping(w->children, w->update, erase);
    // A child painted alone would cover the siblings above it where they overlap: they repaint after it.
    Window* parent = is_top_level(*w) || by_parent ? nullptr : find_window(w->parent);
    if (parent == nullptr)
        return;
    const auto& siblings = parent->children;
    const auto above_end = std::find(siblings.begin(), siblings.end(), handle);
    RECT cc = client_area(*w);
    invalidate_overlapping(std::span<const HWND>(siblings.begin(), above_end),
                           w->update.OffsetBy(w->rect.left + cc.left, w->rect.top + cc.top), erase);
}

bool needs_paint(const Window& w)
{
    return !w.update.IsEmpty() || w.frame_dirty;
}

HWND find_paint(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr || !(w->style & WS_VISIBLE))
        return nullptr;
    if (needs_paint(*w))
        return handle;
    // Bottom to top, so that where siblings overlap the one above paints last.
    for (auto child = w->children.rbegin(); child != w->children.rend(); ++child)
        if (HWND found = find_paint(*child))
            return found;
    return nullptr;
}

}  // namespace

HWND next_window_to_paint(HWND only)
{
    if (only != nullptr)
        return find_paint(only);
    const auto& tops = window_system().top_level;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (HWND found = find_paint(*it))
            return found;
    return nullptr;
}

void finish_paint(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    // A window procedure that answers WM_PAINT without BeginPaint would otherwise be asked forever.
    if (w->frame_dirty) {
        w->frame_dirty = false;
        send(handle, WM_NCPAINT, 1, 0);
    }
    if (Window* again = find_window(handle)) {
        again->update = RECT{};
        again->erase = false;
    }
}

bool window_canvas(HWND handle, bool whole_window, Canvas& canvas)
{
    if (handle == nullptr) {
        canvas.surface = &desktop_surface();
        canvas.clip = canvas.surface->bounds();
        canvas.shown = true;
        return true;
    }
    Window* w = find_window(handle);
    if (w == nullptr)
        return false;
    Window* root = root_of(w);
    if (root == nullptr)
        return false;
    POINT o = offset_in_root(*w);
    if (!whole_window) {
        RECT c = client_area(*w);
        o.x += c.left;
        o.y += c.top;
    }
    canvas.surface = &root->surface;
    canvas.origin = o;
    canvas.clip = visible_in_root(*w, whole_window).Intersection(root->surface.bounds());
    canvas.window = root->handle;
    canvas.shown = true;
    return true;
}

void window_drawn(HWND handle)
{
    if (handle == nullptr) {
        damage_screen(RECT{0, 0, 0x7FFF, 0x7FFF});
        return;
    }
    if (Window* w = find_window(handle))
        damage_screen(screen_rect(*w));
}

}  // namespace platform

using platform::find_window;
using platform::Window;

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase)
{
    if (handle == nullptr) {
        for (HWND top : platform::window_system().top_level) {
            if (Window* t = find_window(top))
                t->frame_dirty = true;
            InvalidateRect(top, nullptr, erase);
        }
        return TRUE;
    }
    Window* w = find_window(handle);
    if (w == nullptr)
        return FALSE;
    platform::invalidate(handle, rect ? *rect : platform::client_bounds(*w), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return FALSE;
    // FIXME: the update area is one rectangle; a partial validation that leaves a remainder keeps all of it.
    if (rect == nullptr || rect->Intersection(w->update) == w->update) {
        w->update = RECT{};
        w->erase = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return FALSE;
    if (rect != nullptr)
        *rect = w->update;
    if (erase && w->erase && !w->update.IsEmpty()) {
        HDC dc = GetDC(handle);
        w->erase = platform::send(handle, WM_ERASEBKGND, static_cast<WPARAM>(handle_number(dc)), 0) == 0;
        ReleaseDC(handle, dc);
    }
    w = find_window(handle);
    return w != nullptr && !w->update.IsEmpty();
}

void UpdateWindow(HWND handle)
{
    // The window first, then its children, each painted at once.
    while (HWND target = platform::next_window_to_paint(handle)) {
        platform::send(target, WM_PAINT, 0, 0);
        platform::finish_paint(target);
    }
}

BOOL RedrawWindow(HWND handle, const RECT* rect, void*, UINT flags)
{
    if (flags & RDW_FRAME)
        if (Window* w = find_window(handle))
            w->frame_dirty = true;
    if (flags & RDW_INVALIDATE)
        InvalidateRect(handle, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow(handle);
    return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint)
{
    Window* w = find_window(handle);
    if (w == nullptr || paint == nullptr)
        return nullptr;
    if (w->frame_dirty) {
        w->frame_dirty = false;
        platform::send(handle, WM_NCPAINT, 1, 0);
        w = find_window(handle);
        if (w == nullptr)
            return nullptr;
    }
    *paint = PAINTSTRUCT{};
    paint->rcPaint = w->update;
    bool erase = w->erase;
    w->update = RECT{};
    w->erase = false;
    HDC dc = GetDC(handle);
    platform::restrict_paint_clip(dc, paint->rcPaint);
    paint->hdc = dc;
    paint->fErase =
        erase ? platform::send(handle, WM_ERASEBKGND, static_cast<WPARAM>(handle_number(dc)), 0) == 0 : FALSE;
    return dc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint)
{
    if (paint == nullptr)
        return FALSE;
    ReleaseDC(handle, paint->hdc);
    return TRUE;
}
