// Window classes, creation, destruction and the window tree.

#include "platform/windows/window_system.h"

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"

#include <utility>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

// Gives class and property names one spelling, so lookups ignore case. A null name becomes an
// empty string.
std::string upper(LPCSTR text)
{
    std::string s = text == nullptr ? "" : text;
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Takes the window out of its parent's children or, when no parent is found, out of the top-level
// list. It reads w.parent, so it must run before that field changes.
void unlink(Window& w)
{
    WindowSystem& ws = window_system();
    std::vector<HWND>* list = &ws.top_level;
    if (Window* parent = find_window(w.parent))
        list = &parent->children;
    list->erase(std::remove(list->begin(), list->end(), w.handle), list->end());
}

// Sends WM_DESTROY down the tree, parent before children, while the records of the whole tree are
// still in place.
void send_destroy(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    send(handle, WM_DESTROY, 0, 0);
    // The handler may have destroyed windows itself, so the earlier pointer cannot be used after
    // the call.
    w = find_window(handle);
    if (w == nullptr)
        return;
    // A copy, because handlers can change the list during the walk.
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        // Marked first, so a DestroyWindow call on the child from its own handler returns FALSE
        // instead of starting a second destruction.
        if (Window* c = find_window(child))
            c->destroying = true;
        send_destroy(child);
    }
}

// The second pass runs the other way: children are freed before their parent, so each window still
// has its parent record when WM_NCDESTROY arrives.
void send_nc_destroy_and_free(HWND handle)
{
    Window* w = find_window(handle);
    if (w == nullptr)
        return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        send_nc_destroy_and_free(child);
    send(handle, WM_NCDESTROY, 0, 0);
    w = find_window(handle);
    if (w == nullptr)
        return;
    kill_window_timers(handle);
    forget_window(handle);
    unlink(*w);
    // For a child the menu argument of creation is a control id, so only a top-level window has a
    // menu to destroy.
    if (is_top_level(*w) && w->menu != nullptr)
        DestroyMenu(w->menu);
    if (w->system_menu != nullptr)
        DestroyMenu(w->system_menu);
    // This comes last because the steps above still use the record through w.
    window_system().windows.take(handle_number(handle));
}

// Shared by all top-level windows created with a default position; it only grows, and its
// remainder by 8 picks the step.
int default_position_counter = 0;

// The class's extra bytes read and written as a LONG or a WORD; an index whose value would not fit reads as 0
// and writes nothing.
template <typename T>
bool extra_fits(const Window& w, int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge offset. With 4 extra
    // bytes a LONG fits only at 0, a WORD at 0 to 2.
    return index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w.extra.size();
}

template <typename T>
T extra_value(const Window& w, int index)
{
    T value{};
    // Copied bytewise, as the index may be one at which T is not aligned.
    if (extra_fits<T>(w, index))
        std::memcpy(&value, &w.extra[static_cast<std::size_t>(index)], sizeof value);
    return value;
}

template <typename T>
T set_extra_value(Window& w, int index, T value)
{
    T old = extra_value<T>(w, index);
    if (extra_fits<T>(w, index))
        std::memcpy(&w.extra[static_cast<std::size_t>(index)], &value, sizeof value);
    return old;
}

}  // namespace

WindowSystem& window_system()
{
    // Built on the first call, so it is ready however early another part of the program asks for
    // it.
    static WindowSystem ws;
    return ws;
}

// Every handle is resolved here. The pointer is good only while the window exists, so code that
// sends a message must look the window up again before using it.
Window* find_window(HWND window)
{
    return window == nullptr ? nullptr : window_system().windows.find(handle_number(window));
}

// An owned popup counts as top-level too, since it lacks WS_CHILD; its link is the owner, not the
// parent.
bool is_top_level(const Window& w)
{
    return (w.style & WS_CHILD) == 0;
}

// Climbs through the child windows to the frame that holds them; null goes in and comes out
// unchanged.
Window* root_of(Window* w)
{
    while (w != nullptr && !is_top_level(*w))
        w = find_window(w->parent);
    return w;
}

// Calls the procedure directly, so handlers run before this returns and may destroy the window. A
// handle that no longer exists gives 0.
LRESULT send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    WNDPROC proc = w->proc != nullptr ? w->proc : DefWindowProc;
    return proc(window, message, wParam, lParam);
}

}  // namespace platform

using platform::find_window;
using platform::Window;
using platform::window_system;

// Stores a class under its upper-case name and refuses one that is already there, so "Edit" and
// "EDIT" cannot both be registered.
BOOL RegisterClass(const WNDCLASS* wc)
{
    if (wc == nullptr || wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName))
        return FALSE;
    std::string key = platform::upper(wc->lpszClassName);
    if (window_system().classes.count(key) != 0)
        return FALSE;
    platform::WindowClass c;
    c.description = *wc;
    c.name = wc->lpszClassName;
    // The caller's strings need not outlive this call, so the names are held as own copies and the
    // borrowed pointers are cleared.
    c.description.lpszClassName = nullptr;
    if (wc->lpszMenuName != nullptr) {
        // An integer id is kept as its digits, 100 as "100", and the flag tells CreateWindowEx to
        // turn it back into a number.
        c.menu_by_id = IS_INTRESOURCE(wc->lpszMenuName);
        c.menu_name = c.menu_by_id ? std::to_string(handle_number(wc->lpszMenuName)) : wc->lpszMenuName;
    }
    c.description.lpszMenuName = nullptr;
    window_system().classes[key] = std::move(c);
    return TRUE;
}

// Existing windows go on working, because creation copied the procedure and the other class fields
// into them.
BOOL UnregisterClass(LPCSTR name, HINSTANCE)
{
    return window_system().classes.erase(platform::upper(name)) != 0;
}

// The description comes back with null class and menu names, as registration cleared them.
BOOL GetClassInfo(HINSTANCE, LPCSTR name, WNDCLASS* out)
{
    auto found = window_system().classes.find(platform::upper(name));
    if (found == window_system().classes.end())
        return FALSE;
    *out = found->second.description;
    return TRUE;
}

int GetClassName(HWND window, LPSTR buffer, int size)
{
    Window* w = find_window(window);
    if (w == nullptr || buffer == nullptr || size <= 0)
        return 0;
    // One byte is kept for the terminator: "Button" in a buffer of 5 gives "Butt" and returns 4.
    std::size_t n = std::min(w->class_name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, w->class_name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HWND CreateWindow(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, class_name, title, style, x, y, width, height, parent, menu, instance, param);
}

// Builds the record, enters it in the tables and the tree, and only then sends the creation
// messages, so that handlers can already use the handle. Showing comes last. Each message may
// destroy the window, which is why it is looked up again along the way.
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height,
                    HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    auto& ws = window_system();
    auto found = ws.classes.find(platform::upper(class_name));
    if (found == ws.classes.end())
        return nullptr;
    const platform::WindowClass& wc = found->second;
    bool child = (style & WS_CHILD) != 0;
    Window* parent_window = find_window(parent);
    // A child cannot exist without a living parent; a top-level window may be given none.
    if (child && parent_window == nullptr)
        return nullptr;

    auto w = std::make_unique<Window>();
    w->class_name = wc.name;
    w->proc = wc.description.lpfnWndProc;
    w->class_style = wc.description.style;
    w->background = wc.description.hbrBackground;
    w->cursor = wc.description.hCursor;
    w->icon = wc.description.hIcon;
    w->instance = instance;
    // These bits are held back until the ShowWindow calls at the end, so the window is not yet
    // marked visible while WM_CREATE runs.
    w->style = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    w->ex_style = ex_style;
    w->text = title == nullptr ? "" : title;
    w->extra.assign(static_cast<std::size_t>(std::max(wc.description.cbWndExtra, 0)), 0);
    if (child) {
        w->parent = parent;
        // In a child the menu argument carries the control id.
        w->id = static_cast<UINT>(handle_number(menu));
    } else {
        // The owner is always a top-level window: a popup created with a button as its parent is
        // owned by the frame around that button.
        platform::Window* owner = platform::root_of(parent_window);
        w->owner = owner == nullptr ? nullptr : owner->handle;
        w->menu = menu;
        // A menu passed by the caller takes precedence over the class menu.
        if (w->menu == nullptr && !wc.menu_name.empty())
            w->menu = wc.menu_by_id ? LoadMenu(instance, MAKEINTRESOURCE(static_cast<UINT>(std::stoul(wc.menu_name))))
                                    : LoadMenu(instance, wc.menu_name.c_str());
        // A default position cascades down the screen, as Windows 3.1 places new frames.
        if (x == CW_USEDEFAULT) {
            // The first eight windows start at 0, 20 and so on to 140, and the ninth is back at 0.
            // The y argument is ignored.
            x = 20 * (platform::default_position_counter % 8);
            y = x;
            ++platform::default_position_counter;
        }
        if (width == CW_USEDEFAULT) {
            width = 480;
            height = 360;
        }
    }
    // Only a child can still have the default value here, and it goes to its parent's corner.
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (width == CW_USEDEFAULT)
        width = height = 0;
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};

    // The number is known only once the record is in the table, so the handle is written into it
    // afterwards.
    HWND handle = handle_from_number<HWND>(ws.windows.add(std::move(w)));
    Window* created = find_window(handle);
    created->handle = handle;
    // The front of the list is the top of the stacking order, so a new window starts above its
    // siblings.
    if (child)
        parent_window->children.insert(parent_window->children.begin(), handle);
    else
        ws.top_level.insert(ws.top_level.begin(), handle);
    if (!child) {
        created->surface = platform::Surface(created->rect.Width(), created->rect.Height(), 0);
        if (style & WS_SYSMENU)
            created->system_menu = GetSystemMenu(handle, FALSE);
    }

    // Handlers see the resolved position but the caller's full style, including the show bits held
    // back from the record.
    CREATESTRUCT cs{param, instance,   menu,    parent, height, width, y, x, static_cast<LONG>(style),
                    title, class_name, ex_style};
    if (!child && (style & (WS_THICKFRAME | WS_CAPTION))) {
        MINMAXINFO mmi{};
        platform::send(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    // The window procedure can refuse creation with 0 from WM_NCCREATE or -1 from WM_CREATE; the
    // second is not sent if the first refuses. The half-made window then goes through the normal
    // destruction.
    if (platform::send(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0 ||
        platform::send(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    created = find_window(handle);
    if (created == nullptr)
        return nullptr;
    RECT client = platform::client_area(*created);
    platform::send(handle, WM_SIZE, SIZE_RESTORED,
                   MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    // A child's rectangle is relative to its parent, so its client origin is too.
    POINT origin = child ? POINT{created->rect.left + client.left, created->rect.top + client.top}
                         : platform::client_origin(*created);
    platform::send(handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    if (child && !(ex_style & WS_EX_NOPARENTNOTIFY))
        platform::send(parent, WM_PARENTNOTIFY, WM_CREATE,
                       MAKELPARAM(static_cast<WORD>(handle_number(handle)), static_cast<WORD>(created->id)));
    // Maximized takes precedence over minimized, and either shows the window even without
    // WS_VISIBLE.
    if (style & WS_MAXIMIZE)
        ShowWindow(handle, SW_SHOWMAXIMIZED);
    else if (style & WS_MINIMIZE)
        ShowWindow(handle, SW_SHOWMINIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    // A handler run by the messages above may have destroyed the window after the last check.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle)
{
    Window* w = find_window(handle);
    // The flag stops a handler from destroying the same window again while its destruction is
    // under way.
    if (w == nullptr || w->destroying)
        return FALSE;
    w->destroying = true;
    // Owned popups go first, as the owner's destruction takes them with it.
    std::vector<HWND> owned;
    // Gathered before any is destroyed, since each destruction removes an entry from this list.
    for (HWND top : window_system().top_level)
        if (Window* t = find_window(top); t != nullptr && t->owner == handle)
            owned.push_back(top);
    for (HWND o : owned)
        DestroyWindow(o);
    if (IsWindowVisible(handle))
        ShowWindow(handle, SW_HIDE);
    // A parent that stays hears that its child goes, as it heard that it came.
    if (Window* parent = w->style & WS_CHILD ? find_window(w->parent) : nullptr;
        parent != nullptr && !parent->destroying && !(w->ex_style & WS_EX_NOPARENTNOTIFY))
        platform::send(w->parent, WM_PARENTNOTIFY, WM_DESTROY,
                       MAKELPARAM(static_cast<WORD>(handle_number(handle)), static_cast<WORD>(w->id)));
    // Two passes: the whole tree hears WM_DESTROY first, and only then are the windows freed from
    // the bottom up.
    platform::send_destroy(handle);
    platform::send_nc_destroy_and_free(handle);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return find_window(window) != nullptr;
}

// Gives the owner for a top-level window, which may be null, and the parent for a child.
HWND GetParent(HWND window)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return nullptr;
    return platform::is_top_level(*w) ? w->owner : w->parent;
}

HWND SetParent(HWND child, HWND new_parent)
{
    Window* w = find_window(child);
    Window* p = find_window(new_parent);
    if (w == nullptr || p == nullptr || platform::is_top_level(*w))
        return nullptr;
    HWND old = w->parent;
    // Must come before the parent field changes, or the old parent would keep the handle in its
    // children.
    platform::unlink(*w);
    // The rectangle is in the old parent's coordinates, so this repaints the place the child
    // leaves. The same numbers then apply inside the new parent.
    InvalidateRect(old, &w->rect, TRUE);
    w->parent = new_parent;
    p->children.insert(p->children.begin(), child);
    InvalidateRect(child, nullptr, TRUE);
    return old;
}

HWND GetWindow(HWND window, UINT relation)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return nullptr;
    if (relation == GW_OWNER)
        return platform::is_top_level(*w) ? w->owner : nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    // Both lists run from top to bottom, so GW_HWNDNEXT is the window just below and GW_HWNDPREV
    // the one just above.
    const std::vector<HWND>& siblings =
        platform::is_top_level(*w) ? window_system().top_level : find_window(w->parent)->children;
    auto at = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : nullptr;
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND window)
{
    if (window == nullptr)
        return window_system().top_level.empty() ? nullptr : window_system().top_level.front();
    return GetWindow(window, GW_CHILD);
}

// The desktop is not a window here; a null handle stands for it wherever the calls accept one.
HWND GetDesktopWindow()
{
    return nullptr;
}

// True at any depth, but not for the window itself. The climb stops at a top-level window, so
// owned popups are not children of their owner.
BOOL IsChild(HWND parent, HWND window)
{
    Window* w = find_window(window);
    while (w != nullptr && !platform::is_top_level(*w)) {
        if (w->parent == parent)
            return TRUE;
        w = find_window(w->parent);
    }
    return FALSE;
}

// Searches direct children only; if several share an id, the topmost is returned.
HWND GetDlgItem(HWND parent, int id)
{
    Window* p = find_window(parent);
    if (p == nullptr)
        return nullptr;
    for (HWND child : p->children)
        if (Window* c = find_window(child); c != nullptr && static_cast<int>(c->id) == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    Window* w = find_window(window);
    return w == nullptr || platform::is_top_level(*w) ? 0 : static_cast<int>(w->id);
}

LRESULT SendDlgItemMessage(HWND parent, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(parent, id), message, wParam, lParam);
}

// Visits each child before its own descendants and stops when the callback returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data)
{
    Window* p = find_window(parent);
    if (p == nullptr)
        return FALSE;
    // The callback may create or destroy windows, so the walk uses a copy and skips handles that
    // have died since.
    std::vector<HWND> children = p->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        if (!proc(child, data))
            return FALSE;
        // The inner call also returns FALSE when the callback has destroyed this child. That must
        // not end the walk, so FALSE counts only while the child exists and has children.
        if (!EnumChildWindows(child, proc, data) && find_window(child) && !find_window(child)->children.empty())
            return FALSE;
    }
    return TRUE;
}

LONG GetWindowLong(HWND window, int index)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    case GWL_ID: return static_cast<LONG>(w->id);
    case GWL_HWNDPARENT: return static_cast<LONG>(handle_number(GetParent(window)));
    case GWL_HINSTANCE: return static_cast<LONG>(handle_number(w->instance));
    // The named indexes are negative; those from 0 up address the class's extra bytes.
    default: return platform::extra_value<LONG>(*w, index);
    }
}

LONG SetWindowLong(HWND window, int index, LONG value)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    LONG old = GetWindowLong(window, index);
    switch (index) {
    case GWL_STYLE:
        // The visible bit keeps its current state whatever the caller passes, so a style without
        // WS_VISIBLE does not hide a shown window.
        w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
        w->frame_dirty = true;
        return old;
    case GWL_EXSTYLE: w->ex_style = static_cast<DWORD>(value); return old;
    case GWL_ID: w->id = static_cast<UINT>(value); return old;
    // Other negative indexes end here too, fail the range check, change nothing and return 0.
    default: return platform::set_extra_value<LONG>(*w, index, value);
    }
}

WORD GetWindowWord(HWND window, int index)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    if (index == GWW_ID)
        return static_cast<WORD>(w->id);
    return platform::extra_value<WORD>(*w, index);
}

WORD SetWindowWord(HWND window, int index, WORD value)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    if (index == GWW_ID) {
        // Only the low 16 bits of the id are returned, and the new id replaces all of it.
        WORD old = static_cast<WORD>(w->id);
        w->id = value;
        return old;
    }
    return platform::set_extra_value<WORD>(*w, index, value);
}

// Returns the previous procedure so that the new one can pass messages on to it. Setting null
// makes send use DefWindowProc.
WNDPROC SubclassWindow(HWND window, WNDPROC proc)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return nullptr;
    return std::exchange(w->proc, proc);
}

WNDPROC GetWindowProc(HWND window)
{
    Window* w = find_window(window);
    return w == nullptr ? nullptr : w->proc;
}

BOOL SetProp(HWND window, LPCSTR name, void* value)
{
    Window* w = find_window(window);
    if (w == nullptr || name == nullptr)
        return FALSE;
    // Setting a name again replaces its value. Only the pointer is stored, and what it points to
    // is not freed with the entry.
    w->props[platform::upper(name)] = value;
    return TRUE;
}

void* GetProp(HWND window, LPCSTR name)
{
    Window* w = find_window(window);
    if (w == nullptr || name == nullptr)
        return nullptr;
    auto found = w->props.find(platform::upper(name));
    return found == w->props.end() ? nullptr : found->second;
}

void* RemoveProp(HWND window, LPCSTR name)
{
    Window* w = find_window(window);
    if (w == nullptr || name == nullptr)
        return nullptr;
    auto found = w->props.find(platform::upper(name));
    if (found == w->props.end())
        return nullptr;
    // Read before the erase, which invalidates the iterator, and returned so the caller can
    // release what it points to.
    void* value = found->second;
    w->props.erase(found);
    return value;
}

void SetWindowText(HWND window, LPCSTR text)
{
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text == nullptr ? "" : text));
}

int GetWindowText(HWND window, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    // Set first, so the buffer holds an empty string even if no handler writes to it.
    buffer[0] = '\0';
    // WPARAM has 16 bits: a size of 70000 would wrap to 4464, so it is capped at 65535.
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window)
{
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

// A child is visible only if all its ancestors up to the top-level window are; that window's owner
// is not consulted.
BOOL IsWindowVisible(HWND window)
{
    for (Window* w = find_window(window); w != nullptr;
         w = platform::is_top_level(*w) ? nullptr : find_window(w->parent))
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    // The loop also ends at once for an unknown handle, which must not count as visible.
    return find_window(window) != nullptr;
}

BOOL IsWindowEnabled(HWND window)
{
    Window* w = find_window(window);
    // Only the window's own bit counts: a child of a disabled frame can still report itself
    // enabled.
    return w != nullptr && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return FALSE;
    // The result is the state before the call, nonzero if the window was disabled, and not a sign
    // of success.
    BOOL was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable == !was_disabled)
        return was_disabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // Focus is taken away even when a descendant holds it, whereas capture is released only if
        // this window itself has it.
        if (window_system().focus == window || IsChild(window, window_system().focus))
            SetFocus(nullptr);
        if (window_system().capture == window)
            ReleaseCapture();
    }
    // Sent after the style has changed, so a handler that asks IsWindowEnabled gets the new state.
    platform::send(window, WM_ENABLE, enable ? 1 : 0, 0);
    return was_disabled;
}

BOOL IsIconic(HWND window)
{
    Window* w = find_window(window);
    return w != nullptr && (w->style & WS_MINIMIZE) != 0;
}

BOOL IsZoomed(HWND window)
{
    Window* w = find_window(window);
    return w != nullptr && (w->style & WS_MAXIMIZE) != 0;
}
