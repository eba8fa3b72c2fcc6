#pragma once

// The class library's value types over the window system's own: points,
// sizes, rectangles (right and bottom exclusive), colours and resource ids.

#include "platform/windows/windows.h"

#include <cstdint>

struct TPoint : POINT {
    TPoint() = default;
    TPoint(int x_, int y_) : POINT{x_, y_} {}
    TPoint(const POINT& p) : POINT(p) {}
    bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

struct TSize : SIZE {
    TSize() = default;
    TSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
    TSize(const SIZE& s) : SIZE(s) {}
};

struct TRect : RECT {
    TRect() = default;
    TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    TRect(const TPoint& origin, const TSize& size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    TRect(const RECT& r) : RECT(r) {}
    TPoint TopLeft() const { return {left, top}; }
    TPoint BottomRight() const { return {right, bottom}; }
    TSize Size() const { return {Width(), Height()}; }
};

// A colour reference, as RGB(r, g, b).
class TColor {
public:
    TColor() = default;
    TColor(COLORREF value) : value_(value) {}
    TColor(int r, int g, int b) : value_(RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b))) {}
    operator COLORREF() const { return value_; }
    BYTE Red() const { return GetRValue(value_); }
    BYTE Green() const { return GetGValue(value_); }
    BYTE Blue() const { return GetBValue(value_); }

    // The class library's named colours: the full primaries and their mixtures.
    static const TColor Black, White, LtGray, Gray, LtRed, LtGreen, LtYellow, LtBlue, LtMagenta, LtCyan;

private:
    COLORREF value_ = 0;
};

inline const TColor TColor::Black{0, 0, 0};
inline const TColor TColor::White{255, 255, 255};
inline const TColor TColor::LtGray{192, 192, 192};
inline const TColor TColor::Gray{128, 128, 128};
inline const TColor TColor::LtRed{255, 0, 0};
inline const TColor TColor::LtGreen{0, 255, 0};
inline const TColor TColor::LtYellow{255, 255, 0};
inline const TColor TColor::LtBlue{0, 0, 255};
inline const TColor TColor::LtMagenta{255, 0, 255};
inline const TColor TColor::LtCyan{0, 255, 255};

// A resource named by a text or by a number (MAKEINTRESOURCE).
class TResId {
public:
    TResId(LPCSTR name = nullptr) : name_(name) {}
    TResId(int id) : name_(MAKEINTRESOURCE(id)) {}
    operator LPCSTR() const { return name_; }

private:
    LPCSTR name_;
};
