#pragma once

// Menus as the window system keeps them (internal).

#include "platform/windows/menu.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    UINT flags =
        0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, MF_MENUBARBREAK, MF_MENUBREAK, MF_HELP
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
    bool hilite = false;

    bool selectable() const { return !(flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }
    // The item text before the tab (or backspace), and after it.
    std::string label() const;
    std::string accelerator_text() const;
    bool right_aligned_accelerator() const;
    // The mnemonic character in upper case, or 0.
    char mnemonic() const;
};

struct Menu {
    bool popup = false;
    bool system = false;
    std::vector<MenuItem> items;
};

Menu* find_menu(HMENU menu);
// The menu and index of an item by command (searched through popups) or by position.
bool locate_item(HMENU menu, UINT item, UINT flags, Menu*& owner, int& index);

}  // namespace platform
