#pragma once

// The basic types and handles of the window system, with the widths the
// programs rely on. Handles are opaque: the window system looks them
// up in its own tables and never trusts one as a pointer. Their values are
// small numbers, so a handle fits a 16-bit message parameter.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
// Wide enough for a pointer: WM_CREATE, WM_GETMINMAXINFO and WM_SETTEXT pass one.
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using COLORREF = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct WindowHandleTag;
struct DeviceContextHandleTag;
struct MenuHandleTag;
struct InstanceHandleTag;
struct GdiObjectHandleTag {};
struct PenHandleTag : GdiObjectHandleTag {};
struct BrushHandleTag : GdiObjectHandleTag {};
struct BitmapHandleTag : GdiObjectHandleTag {};
struct FontHandleTag : GdiObjectHandleTag {};
struct PaletteHandleTag : GdiObjectHandleTag {};
struct CursorHandleTag;
struct IconHandleTag;
struct AcceleratorHandleTag;
struct DropHandleTag;

using HWND = WindowHandleTag*;
using HDC = DeviceContextHandleTag*;
using HMENU = MenuHandleTag*;
using HINSTANCE = InstanceHandleTag*;
using HGDIOBJ = GdiObjectHandleTag*;
using HPEN = PenHandleTag*;
using HBRUSH = BrushHandleTag*;
using HBITMAP = BitmapHandleTag*;
using HFONT = FontHandleTag*;
using HPALETTE = PaletteHandleTag*;
using HCURSOR = CursorHandleTag*;
using HICON = IconHandleTag*;
using HACCEL = AcceleratorHandleTag*;
using HDROP = DropHandleTag*;

constexpr WORD LOWORD(DWORD value)
{
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(DWORD value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr DWORD MAKELONG(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return static_cast<LPARAM>(MAKELONG(low, high));
}
constexpr BYTE LOBYTE(WORD value)
{
    return static_cast<BYTE>(value & 0xFF);
}
constexpr BYTE HIBYTE(WORD value)
{
    return static_cast<BYTE>(value >> 8);
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// An integer resource id travels in a name pointer, as MAKEINTRESOURCE made it.
inline LPCSTR MAKEINTRESOURCE(UINT id)
{
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

// A handle's number, and a handle made from one: used only by the window system's tables.
template <typename Handle>
inline std::uintptr_t handle_number(Handle h)
{
    return reinterpret_cast<std::uintptr_t>(h);
}
template <typename Handle>
inline Handle handle_from_number(std::uintptr_t n)
{
    return reinterpret_cast<Handle>(n);
}
