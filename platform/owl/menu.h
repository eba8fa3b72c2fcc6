#pragma once

// Menus: TMenu wraps a menu handle (owning it or not), TPopupMenu makes a
// popup, TSystemMenu wraps a window's system menu.

#include "platform/windows/windows.h"

class TMenu {
public:
    enum TAutoDelete { NoAutoDelete, AutoDelete };

    TMenu();
    explicit TMenu(HMENU handle, TAutoDelete autoDelete = NoAutoDelete);
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;
    virtual ~TMenu();

    operator HMENU() const { return handle_; }
    HMENU GetHandle() const { return handle_; }
    bool AppendMenu(UINT flags, UINT idOrPopup = 0, const char* text = nullptr);
    bool InsertMenu(UINT position, UINT flags, UINT idOrPopup = 0, const char* text = nullptr);
    bool ModifyMenu(UINT position, UINT flags, UINT idOrPopup = 0, const char* text = nullptr);
    bool DeleteMenu(UINT position, UINT flags);
    bool RemoveMenu(UINT position, UINT flags);
    UINT CheckMenuItem(UINT item, UINT check);
    bool EnableMenuItem(UINT item, UINT enable);
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    HMENU GetSubMenu(int position) const;
    // Shows the menu as a floating popup at a screen point; the chosen command goes to the owner.
    bool TrackPopupMenu(UINT flags, int x, int y, HWND owner);

protected:
    HMENU handle_;
    bool owned_;
};

class TPopupMenu : public TMenu {
public:
    TPopupMenu();
};

class TSystemMenu : public TMenu {
public:
    explicit TSystemMenu(HWND window, bool revert = false);
};
