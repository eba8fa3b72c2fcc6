#include "platform/owl/dialog_keys.h"

#include "platform/owl/buttons.h"
#include "platform/owl/dialog.h"
#include "platform/owl/window.h"

#include <algorithm>
#include <cctype>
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

// The radio buttons of the control's group when it is a radio button; none otherwise.
std::vector<TRadioButton*> radio_group_of(HWND control)
{
    auto* radio = dynamic_cast<TRadioButton*>(TWindow::FromHandle(control));
    return radio != nullptr ? radio->Group() : std::vector<TRadioButton*>{};
}

bool usable(HWND control)
{
    return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
}

// Where the focus lands when Tab, or the dialog's start, reaches a control: a radio button's group is
// entered at its checked member, if it has one.
HWND landing_of(HWND control)
{
    for (const TRadioButton* member : radio_group_of(control))
        if (member->GetCheck() == BF_CHECKED && usable(member->HWindow))
            return member->HWindow;
    return control;
}

// Tab leaves a group of radio buttons whole: their one stop is where the group is entered.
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
    const std::vector<TRadioButton*> group = radio_group_of(focus);
    auto in_group = [&](HWND stop) {
        return std::any_of(group.begin(), group.end(), [&](const TRadioButton* r) { return r->HWindow == stop; });
    };
    std::size_t next = at;
    for (std::size_t step = 0; step < stops.size(); ++step) {
        if (next == stops.size())
            next = backwards ? stops.size() - 1 : 0;
        else
            next = backwards ? (next + stops.size() - 1) % stops.size() : (next + 1) % stops.size();
        if (!in_group(stops[next]))
            break;
    }
    FocusDialogControl(landing_of(stops[next]));
}

// A click on a control, from the keyboard: it has the focus, then the mouse's press and release.
void focus_and_click(HWND control)
{
    FocusDialogControl(control);
    SendMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessage(control, WM_LBUTTONUP, 0, 0);
}

// The arrows move within a group of radio buttons, round from one end to the other, and check the one reached.
void move_in_radio_group(HWND focus, bool backwards)
{
    const std::vector<TRadioButton*> group = radio_group_of(focus);
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const auto at =
        std::find_if(group.begin(), group.end(), [&](const TRadioButton* r) { return r->HWindow == focus; });
    if (at == group.end())
        return;
    std::ptrdiff_t i = at - group.begin();
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        HWND next = group[static_cast<std::size_t>(((backwards ? i - step : i + step) % n + n) % n)]->HWindow;
        if (usable(next)) {
            focus_and_click(next);
            return;
        }
    }
}

// Every visible, enabled control of the container, in the order they were made.
void collect_controls(const TWindow& parent, std::vector<HWND>& out)
{
    for (const TWindow* child : parent.Children()) {
        HWND h = child->HWindow;
        if (h == nullptr || !IsWindowVisible(h) || !IsWindowEnabled(h))
            continue;
        out.push_back(h);
        collect_controls(*child, out);
    }
}

// The character a control's text marks with '&' ("&&" is a plain ampersand), upper case; 0 when none.
int mnemonic_of(HWND control)
{
    char text[256] = {};
    GetWindowText(control, text, sizeof text);
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '&')
            continue;
        if (c[1] == '&') {
            ++c;
            continue;
        }
        return c[1] == '\0' ? 0 : std::toupper(static_cast<unsigned char>(c[1]));
    }
    return 0;
}

// A dialog's mnemonics, as the dialog manager takes them: Alt+letter, or the letter alone when the focused
// control takes no characters. From the control after the focus on, the first one marked with the letter: a
// push button is pressed, a check box or a radio button is focused and clicked, a label gives the focus to
// the control that follows it.
bool choose_by_mnemonic(const TWindow& dialog, HWND focus, UINT character)
{
    int wanted = std::toupper(static_cast<unsigned char>(character));
    std::vector<HWND> controls;
    collect_controls(dialog, controls);
    std::size_t start = 0;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == focus || IsChild(controls[i], focus))
            start = i + 1;
    for (std::size_t n = 0; n < controls.size(); ++n) {
        std::size_t at = (start + n) % controls.size();
        HWND control = controls[at];
        if (mnemonic_of(control) != wanted)
            continue;
        UINT code = static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0));
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
            SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                        MAKELPARAM(static_cast<WORD>(handle_number(control)), BN_CLICKED));
        } else if ((code & DLGC_BUTTON) != 0) {
            focus_and_click(control);
        } else if ((code & DLGC_STATIC) != 0) {
            for (std::size_t next = at + 1; next < controls.size(); ++next)
                if ((static_cast<DWORD>(GetWindowLong(controls[next], GWL_STYLE)) & WS_TABSTOP) != 0) {
                    FocusDialogControl(controls[next]);
                    break;
                }
        } else {
            FocusDialogControl(control);
        }
        return true;
    }
    return false;
}

bool process_mnemonic(const MSG& msg)
{
    TWindow* container = key_container(msg.hwnd);
    if (container == nullptr || dynamic_cast<TDialog*>(container) == nullptr)
        return false;
    HWND focus = GetFocus();
    if (msg.message == WM_CHAR && focus != nullptr &&
        (SendMessage(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) &
         (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0)
        return false;
    return choose_by_mnemonic(*container, focus, static_cast<UINT>(msg.wParam));
}

}  // namespace

void FocusDialogControl(HWND control)
{
    SetFocus(control);
    if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void FocusFirstDialogControl(const TWindow& container)
{
    for (const TWindow* child : container.Children())
        if (child->HWindow != nullptr && (child->Attr.Style & WS_TABSTOP) != 0) {
            FocusDialogControl(landing_of(child->HWindow));
            return;
        }
}

bool ProcessDialogKey(MSG& msg)
{
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR)
        return process_mnemonic(msg);
    if (msg.message != WM_KEYDOWN)
        return false;
    UINT key = static_cast<UINT>(msg.wParam);
    const bool arrow = key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE && !arrow)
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
    if (arrow) {
        if ((code & (DLGC_RADIOBUTTON | DLGC_WANTARROWS)) != DLGC_RADIOBUTTON)
            return false;
        move_in_radio_group(focus, key == VK_LEFT || key == VK_UP);
        return true;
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
