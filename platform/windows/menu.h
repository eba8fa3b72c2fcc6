/*
 * Declares the menu calls and the flag bits they share. A program creates a bar or popup, fills it
 * with AppendMenu or InsertMenu, and hangs a popup on an item by passing MF_POPUP with menu_id().
 * It then attaches the bar with SetMenu or shows a popup with TrackPopupMenu. Calls that take an
 * item and flags read the number as a command id unless MF_BYPOSITION is set. Destroying a menu
 * also destroys the popups attached to it.
 */
#pragma once

// Menus: menu bars, popups, the system menu and track-popup menus; items
// found by command or by position; '&' marks the mnemonic and '\t' (or '\b')
// starts the right-aligned accelerator text.

#include "platform/windows/rect.h"

// Some bits carry two names, such as MF_CHANGE and MF_HILITE at 0x0080 or MF_APPEND and
// MF_OWNERDRAW at 0x0100, so their meaning depends on the call. Names with the value 0 cannot be
// tested with '&'.
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT id_or_popup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
HMENU GetSystemMenu(HWND window, BOOL revert);
// Returns once the menu has closed; the chosen command arrives later as a posted WM_COMMAND. The
// reserved and rect arguments are ignored.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// A popup handle travels in the UINT id of AppendMenu and friends (MF_POPUP).
inline UINT menu_id(HMENU popup)
{
    return static_cast<UINT>(handle_number(popup));
}
