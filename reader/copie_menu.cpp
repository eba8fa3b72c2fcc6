#include "reader/copie_menu.h"

#include "platform/windows/menu.h"

void CopieMenu(const TMenu& from, TMenu& to)
{
    const int count = from.GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        const UINT position = static_cast<UINT>(i);
        char text[1025] = {};
        ::GetMenuString(from, position, text, sizeof text, MF_BYPOSITION);
        const UINT state = from.GetMenuState(position, MF_BYPOSITION);
        if (state & MF_POPUP) {
            // The two menus must not share a popup: each destroys its own.
            TMenu sub(from.GetSubMenu(i));
            TMenu copy(CreatePopupMenu());
            CopieMenu(sub, copy);
            // The high byte of a popup's state is its item count, not a flag.
            to.AppendMenu((state & ~0xFF00u) | MF_POPUP, menu_id(copy), text);
        } else {
            to.AppendMenu(state, from.GetMenuItemID(i), text);
        }
    }
}
