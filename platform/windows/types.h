#pragma once

// The basic types and handles of the window system, with the widths the
// programs were written for. Handles are opaque: the window system looks them
// up in its own tables and never trusts one as a pointer.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using LPSTR = char*;
using LPCSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct WindowHandleTag;
struct DeviceContextHandleTag;
struct MenuHandleTag;
struct InstanceHandleTag;
struct GdiObjectHandleTag;
struct CursorHandleTag;
struct IconHandleTag;

using HWND = WindowHandleTag*;
using HDC = DeviceContextHandleTag*;
using HMENU = MenuHandleTag*;
using HINSTANCE = InstanceHandleTag*;
using HGDIOBJ = GdiObjectHandleTag*;
using HCURSOR = CursorHandleTag*;
using HICON = IconHandleTag*;

constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16); }
