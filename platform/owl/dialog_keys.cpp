#include "platform/owl/dialog_keys.h"

#include "platform/owl/window.h"

#include <vector>

namespace {

// The nearest window around `window` that handles the dialog keys.
TWindow* key_container(HWND window)
{
    for (HWND h = window; h != nullptr; h = GetParent(h))
        if (TWindow* w = TWindow::FromHandle(h); w != nullptr && w->WantsDialogKeys())
            return w;
    return nullptr;
}

// The tab order is the order in which the controls were made.
void collect_tab_stops(const TWindow& parent, std::vector<HWND>& out)
{
    for (const TWindow* child : parent.Children()) {
        HWND h = child->HWindow;
        if (h == nullptr || !IsWindowVisible(h) || !IsWindowEnabled(h))
            continue;
        if ((static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & WS_TABSTOP) != 0)
            out.push_back(h);
        collect_tab_stops(*child, out);
    }
}

void move_focus(const TWindow& container, HWND focus, bool backwards)
{
    std::vector<HWND> stops;
    collect_tab_stops(container, stops);
    if (stops.empty())
        return;
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == focus || IsChild(stops[i], focus))
            at = i;
    std::size_t next;
    if (at == stops.size())
        next = backwards ? stops.size() - 1 : 0;
    else
        next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    FocusDialogControl(stops[next]);
}

}  // namespace

void FocusDialogControl(HWND control)
{
    SetFocus(control);
    if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

bool ProcessDialogKey(MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    UINT key = static_cast<UINT>(msg.wParam);
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE)
        return false;
    TWindow* container = key_container(msg.hwnd);
    if (container == nullptr)
        return false;
    HWND focus = GetFocus();
    UINT code = 0;
    if (focus != nullptr) {
        code = static_cast<UINT>(SendMessage(focus, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg)));
        if ((code & DLGC_WANTALLKEYS) != 0 || (key == VK_TAB && (code & DLGC_WANTTAB) != 0))
            return false;
    }
    if (key == VK_TAB) {
        move_focus(*container, focus, GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    // Return presses the push button that has the focus, else OK.
    if (key == VK_RETURN && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        container->SendMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(focus)),
                               MAKELPARAM(static_cast<WORD>(handle_number(focus)), 0));
        return true;
    }
    container->SendMessage(WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL, 0);
    return true;
}
