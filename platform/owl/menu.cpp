/*
 * Wraps a menu handle and passes calls on to the window system. The owned flag, set on
 * construction, decides whether the destructor destroys the menu.
 */
#include "platform/owl/menu.h"

TMenu::TMenu() : handle_(CreateMenu()), owned_(true) {}

TMenu::TMenu(HMENU handle, TAutoDelete autoDelete) : handle_(handle), owned_(autoDelete == AutoDelete) {}

TMenu::~TMenu()
{
    // A menu attached to a window is destroyed with that window, so the handle may already be dead
    // here.
    if (owned_ && handle_ != nullptr && IsMenu(handle_))
        DestroyMenu(handle_);
}

bool TMenu::AppendMenu(UINT flags, UINT idOrPopup, const char* text)
{
    return ::AppendMenu(handle_, flags, idOrPopup, text) != 0;
}

bool TMenu::InsertMenu(UINT position, UINT flags, UINT idOrPopup, const char* text)
{
    return ::InsertMenu(handle_, position, flags, idOrPopup, text) != 0;
}

bool TMenu::ModifyMenu(UINT position, UINT flags, UINT idOrPopup, const char* text)
{
    return ::ModifyMenu(handle_, position, flags, idOrPopup, text) != 0;
}

bool TMenu::DeleteMenu(UINT position, UINT flags)
{
    return ::DeleteMenu(handle_, position, flags) != 0;
}

// Unlike DeleteMenu, this leaves the item's popup alive for whoever holds its handle.
bool TMenu::RemoveMenu(UINT position, UINT flags)
{
    return ::RemoveMenu(handle_, position, flags) != 0;
}

UINT TMenu::CheckMenuItem(UINT item, UINT check)
{
    return ::CheckMenuItem(handle_, item, check);
}

bool TMenu::EnableMenuItem(UINT item, UINT enable)
{
    // The call returns the earlier state, so true means the item was greyed or disabled, or does
    // not exist; false means it was enabled.
    return ::EnableMenuItem(handle_, item, enable) != 0;
}

UINT TMenu::GetMenuState(UINT item, UINT flags) const
{
    return ::GetMenuState(handle_, item, flags);
}

int TMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(handle_);
}

UINT TMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(handle_, position);
}

HMENU TMenu::GetSubMenu(int position) const
{
    return ::GetSubMenu(handle_, position);
}

bool TMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    return ::TrackPopupMenu(handle_, flags, x, y, 0, owner, nullptr) != 0;
}

TPopupMenu::TPopupMenu() : TMenu(CreatePopupMenu(), AutoDelete) {}

// The system menu belongs to its window, so it is not destroyed here.
TSystemMenu::TSystemMenu(HWND window, bool revert) : TMenu(GetSystemMenu(window, revert), NoAutoDelete) {}
