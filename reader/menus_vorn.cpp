/*
 * Goes through the source by position, not by identifier, so that separators and items sharing an
 * identifier are copied too, in their order.
 */
#include "reader/menus_vorn.h"

#include "platform/windows/menu.h"

void CopieMenu(const TMenu& from, TMenu& to)
{
    const int count = from.GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        char text[1024] = {};
        GetMenuString(from, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const UINT state = from.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        to.AppendMenu(state & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED), from.GetMenuItemID(i), text);
    }
}
