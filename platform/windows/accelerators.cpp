// TranslateAccelerator: a key that matches the table becomes WM_COMMAND,
// unless the frame's menu has that command greyed.

#include "platform/windows/input.h"
#include "platform/windows/menu.h"
#include "platform/windows/window_system.h"

namespace platform {
std::vector<ACCEL>* find_accelerators(HACCEL table);
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg)
{
    std::vector<ACCEL>* entries = platform::find_accelerators(table);
    if (entries == nullptr || msg == nullptr || !IsWindow(window))
        return 0;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!key && !character)
        return 0;
    // GetKeyState is negative while a key is down. The result uses the same bits as fVirt, so the
    // two can be compared directly.
    BYTE held = static_cast<BYTE>((GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) |
                                  (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) | (GetKeyState(VK_MENU) < 0 ? FALT : 0));
    for (const ACCEL& a : *entries) {
        bool virtual_key = (a.fVirt & FVIRTKEY) != 0;
        // A virtual key needs exactly its modifiers: an FCONTROL entry does not match Ctrl+Shift.
        // A character already reflects Shift and Control, so only Alt is compared.
        bool matches = virtual_key
                           ? key && a.key == msg->wParam && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == held
                           : character && a.key == msg->wParam && ((a.fVirt & FALT) != 0) == ((held & FALT) != 0);
        if (!matches)
            continue;
        HMENU menu = GetMenu(window);
        if (menu != nullptr) {
            // Sent before the state is read, so that the window can first grey or enable its
            // commands.
            SendMessage(window, WM_INITMENU, static_cast<WPARAM>(handle_number(menu)), 0);
            UINT state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
            // A state of -1 means that the menu lacks the command, which is then sent anyway. A
            // greyed command still uses up the key.
            if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)))
                return 1;
        }
        // The 1 in the high word marks the command as coming from an accelerator.
        SendMessage(window, WM_COMMAND, a.cmd, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}
