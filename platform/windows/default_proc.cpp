// DefWindowProc: what a window does with the messages its procedure passes on.

#include "platform/windows/event_source.h"
#include "platform/windows/input.h"
#include "platform/windows/resources.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/window_system.h"

#include <algorithm>
#include <cstring>

namespace {

using platform::find_window;
using platform::Window;

// Alt pressed and released alone enters the menu bar.
bool alt_alone = false;

// Opposite edges and opposite corners share a cursor, as both resize along the same line.
LPCSTR cursor_for_hit(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return IDC_ARROW;
    }
}

// A press on a window's caption, its boxes or its frame brings it to the front (activation does it for a
// top-level window; a child comes to the top of its siblings).
bool raises_window(int hit)
{
    // The range test relies on the edge and corner codes being consecutive, from HTLEFT to
    // HTBOTTOMRIGHT.
    return hit == HTCAPTION || hit == HTSYSMENU || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTBORDER ||
           (hit >= HTLEFT && hit <= HTBOTTOMRIGHT);
}

// The window whose menu bar the keyboard opens: this one, else the nearest owner with a menu bar (the main
// frame, from an image view or a strip it owns). None when a window on the way is disabled: a modal box is
// up over it (a box a strip opens disables the strip, not the frame).
HWND menu_bar_owner(HWND window)
{
    // The disabled test comes before the menu test, so a disabled frame gives null even if it has
    // a menu bar. When the chain ends with no menu bar found, the starting window itself is
    // returned.
    for (Window* w = find_window(window); w != nullptr; w = find_window(w->owner)) {
        if (w->style & WS_DISABLED)
            return nullptr;
        if (platform::has_menu_bar(*w))
            return w->handle;
    }
    return window;
}

HWND root_handle(HWND window)
{
    Window* root = platform::root_of(find_window(window));
    return root == nullptr ? nullptr : root->handle;
}

}  // namespace

// Closing, minimizing and the like are sent as messages rather than carried out on the spot, so a
// window procedure that handles WM_SYSCOMMAND or WM_CLOSE itself can step in.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = find_window(window);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCHITTEST: return platform::hit_test(*w, MAKEPOINT(lParam));
    case WM_NCPAINT: platform::paint_frame(*w); return 0;
    case WM_NCACTIVATE:
        w->caption_active = wParam != 0;
        platform::paint_frame(*w);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        // Without a background brush the answer 0 says the area was not erased; 1 says it was.
        if (w->background == nullptr)
            return 0;
        RECT r;
        GetClientRect(window, &r);
        FillRect(handle_from_number<HDC>(wParam), &r, w->background);
        return 1;
    }
    case WM_SETTEXT:
        w->text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        // The frame shows the text only in a caption or on a minimized window, so other windows
        // need no repaint.
        if (platform::has_caption(*w) || (w->style & WS_MINIMIZE))
            platform::paint_frame(*w);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0)
            return 0;
        auto* buffer = reinterpret_cast<char*>(lParam);
        // wParam counts the terminator: a size of 5 copies at most 4 characters and returns at
        // most 4. The zero test above keeps the subtraction from wrapping.
        std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1u);
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_SETCURSOR: {
        // The parent is asked first, and TRUE from it ends the matter with no cursor set here.
        if (!platform::is_top_level(*w) && platform::send(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        // The low word of lParam holds the hit code, so the x half of the point is not a
        // coordinate here.
        int hit = MAKEPOINT(lParam).x;
        if (hit == HTCLIENT && w->cursor != nullptr) {
            SetCursor(w->cursor);
            return TRUE;
        }
        SetCursor(LoadCursor(nullptr, cursor_for_hit(hit)));
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (!platform::is_top_level(*w))
            if (LRESULT r = platform::send(w->parent, WM_MOUSEACTIVATE, wParam, lParam))
                return r;
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // The high word of lParam is nonzero for a minimized window, which is not given the focus.
        // Focus already in the window or one of its children stays put.
        if (wParam != WA_INACTIVE && HIWORD(static_cast<DWORD>(lParam)) == 0) {
            HWND focus = GetFocus();
            if (focus != window && !IsChild(window, focus))
                SetFocus(window);
        }
        return 0;
    case WM_NCLBUTTONDOWN: {
        int hit = static_cast<int>(wParam);
        POINT at = MAKEPOINT(lParam);
        if (raises_window(hit) && !platform::is_top_level(*w))
            BringWindowToTop(window);
        switch (hit) {
        case HTCAPTION:
            if (!(w->style & WS_MINIMIZE))
                platform::track_move_or_size(window, hit, at);
            return 0;
        case HTSYSMENU: platform::enter_system_menu(window); return 0;
        case HTMINBUTTON: platform::send(window, WM_SYSCOMMAND, SC_MINIMIZE, lParam); return 0;
        case HTMAXBUTTON:
            platform::send(window, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
            return 0;
        case HTHSCROLL:
        case HTVSCROLL: platform::track_scroll_bar(window, hit, at); return 0;
        case HTMENU: platform::enter_menu_bar(window, platform::menu_bar_item_at(window, at), false, 0); return 0;
        default:
            if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
                platform::track_move_or_size(window, hit, at);
            return 0;
        }
    }
    // The second press of a quick pair arrives as a double click, so scroll bars treat it as
    // another press; otherwise fast clicking on an arrow would lose steps. A minimized window is
    // restored from its caption even without a maximize box.
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            platform::track_scroll_bar(window, static_cast<int>(wParam), MAKEPOINT(lParam));
        else if (wParam == HTSYSMENU)
            platform::send(window, WM_SYSCOMMAND, SC_CLOSE, lParam);
        else if (wParam == HTCAPTION && ((w->style & WS_MAXIMIZEBOX) || (w->style & WS_MINIMIZE)))
            platform::send(window, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE,
                           lParam);
        return 0;
    case WM_SYSCOMMAND:
        // Windows keeps the low four bits for its own use, so 0xF063 still counts as SC_CLOSE,
        // 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: platform::send(window, WM_CLOSE, 0, 0); return 0;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); return 0;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); return 0;
        case SC_KEYMENU: {
            // lParam carries the key typed with Alt: a space opens this window's system menu and
            // another character goes on to the menu bar. Alt alone and F10 send 0, which enters
            // the bar with no key.
            UINT key = LOWORD(static_cast<DWORD>(lParam));
            if (key == ' ')
                platform::enter_system_menu(window);
            else
                platform::enter_menu_bar(menu_bar_owner(window), -1, true, key);
            return 0;
        }
        case SC_MOUSEMENU: {
            POINT at = MAKEPOINT(lParam);
            platform::enter_menu_bar(window, platform::menu_bar_item_at(window, at), false, 0);
            return 0;
        }
        default: return 0;
        }
    case WM_SYSKEYDOWN:
        // Alt going down sets the flag and a later key clears it: in Alt+F the F press is a
        // WM_SYSKEYDOWN too, so releasing Alt afterwards does not enter the menu bar.
        alt_alone = wParam == VK_MENU;
        // A negative key state means the key is down. The command goes to the root window, so
        // Alt+F4 in a child closes the whole window around it.
        if (wParam == VK_F4 && (GetKeyState(VK_MENU) < 0))
            platform::send(root_handle(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (wParam == VK_F10)
            platform::send(root_handle(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SYSKEYUP:
        if (wParam == VK_MENU && alt_alone) {
            alt_alone = false;
            platform::send(root_handle(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_KEYDOWN: alt_alone = false; return 0;
    case WM_SYSCHAR:
        alt_alone = false;
        // Alt+Space comes this way too and reaches the system menu through SC_KEYMENU.
        if (GetKeyState(VK_MENU) < 0)
            platform::send(root_handle(window), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_CTLCOLOR:
        SetBkColor(handle_from_number<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        SetTextColor(handle_from_number<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        // In Windows a colour index plus one can stand for a brush, which keeps index 0 apart from
        // a null brush.
        return static_cast<LRESULT>(COLOR_WINDOW + 1);
    default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc == nullptr ? 0 : proc(window, message, wParam, lParam);
}
