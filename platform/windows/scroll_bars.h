#pragma once

// The standard scroll bars of a window created with WS_HSCROLL or WS_VSCROLL:
// ranges, positions, showing them, and moving the client area's contents.

#include "platform/windows/window.h"

// Which bar.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// The codes of WM_HSCROLL and WM_VSCROLL.
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

// A range with min equal to max hides the bar; another range shows it.
void SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* min, int* max);
// Returns the previous position; the new one is kept within the range.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void ShowScrollBar(HWND window, int bar, BOOL show);
// Moves the client area's pixels (within `scroll`, or all of them and the children) and
// invalidates what was uncovered, all within `clip`.
void ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);
