#pragma once

// The dialog manager's keys for dialogs and frames with keyboard handling:
// Tab and Shift+Tab move the focus among the controls with a tab stop, a group of radio buttons
// being one stop entered at its checked member; the arrows move among the radio buttons of a group
// and check the one reached; Return presses the focused push button or OK (IDOK), Escape Cancel
// (IDCANCEL), unless the focused control asks for the key (WM_GETDLGCODE). In a dialog, a control's
// mnemonic (Alt+letter, or the letter alone when the focused control takes no characters) presses or
// focuses it.

#include "platform/windows/windows.h"

constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_WANTMESSAGE = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
constexpr UINT DLGC_WANTCHARS = 0x0080;
constexpr UINT DLGC_STATIC = 0x0100;
constexpr UINT DLGC_BUTTON = 0x2000;

// True when the message was a dialog key and has been handled.
bool ProcessDialogKey(MSG& msg);

class TWindow;

// The focus a dialog starts with: its first control with a tab stop, or the checked radio button of that
// control's group.
void FocusFirstDialogControl(const TWindow& container);

// Gives a control the focus as the dialog manager does: a field's text is selected whole, so typing replaces it.
void FocusDialogControl(HWND control);
