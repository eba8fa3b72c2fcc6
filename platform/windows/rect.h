#pragma once

// Points, sizes and the one rectangle type: right and bottom are exclusive,
// as in RECT. Mutating operations have a copying twin (Offset/OffsetBy,
// Intersect/Intersection) so callers never copy by hand.

#include "platform/windows/types.h"

#include <algorithm>

struct POINT {
    int x = 0;
    int y = 0;
    bool operator==(const POINT&) const = default;
};

// Two signed 16-bit coordinates packed in a message parameter or a returned
// DWORD (the x in the low word), as the 16-bit system packed a point.
constexpr POINT MAKEPOINT(DWORD value)
{
    return POINT{static_cast<std::int16_t>(LOWORD(value)), static_cast<std::int16_t>(HIWORD(value))};
}

struct SIZE {
    int cx = 0;
    int cy = 0;
    bool operator==(const SIZE&) const = default;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RECT&) const = default;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    RECT OffsetBy(int dx, int dy) const
    {
        RECT r = *this;
        r.Offset(dx, dy);
        return r;
    }

    // An empty result is normalised to all zeros, as IntersectRect leaves it.
    void Intersect(const RECT& other)
    {
        left = std::max(left, other.left);
        top = std::max(top, other.top);
        right = std::min(right, other.right);
        bottom = std::min(bottom, other.bottom);
        if (IsEmpty())
            *this = RECT{};
    }
    RECT Intersection(const RECT& other) const
    {
        RECT r = *this;
        r.Intersect(other);
        return r;
    }

    // The union ignores empty rectangles.
    void Unite(const RECT& other)
    {
        if (other.IsEmpty())
            return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    RECT Union(const RECT& other) const
    {
        RECT r = *this;
        r.Unite(other);
        return r;
    }

    void Inflate(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    RECT InflatedBy(int dx, int dy) const
    {
        RECT r = *this;
        r.Inflate(dx, dy);
        return r;
    }
};

using LPRECT = RECT*;
using LPPOINT = POINT*;

void SetRect(RECT* r, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* r);
BOOL IsRectEmpty(const RECT* r);
BOOL PtInRect(const RECT* r, POINT p);
void OffsetRect(RECT* r, int dx, int dy);
void InflateRect(RECT* r, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
void CopyRect(RECT* out, const RECT* in);
