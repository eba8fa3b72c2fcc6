/*
 * Offers RECT's methods as plain calls. The pointers are used unchecked, so they must be valid;
 * out may be the same rectangle as an input.
 */
#include "platform/windows/rect.h"

void SetRect(RECT* r, int left, int top, int right, int bottom)
{
    *r = RECT{left, top, right, bottom};
}
void SetRectEmpty(RECT* r)
{
    *r = RECT{};
}
BOOL IsRectEmpty(const RECT* r)
{
    return r->IsEmpty();
}
BOOL PtInRect(const RECT* r, POINT p)
{
    return r->Contains(p);
}
void OffsetRect(RECT* r, int dx, int dy)
{
    r->Offset(dx, dy);
}
void InflateRect(RECT* r, int dx, int dy)
{
    r->Inflate(dx, dy);
}
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return *a == *b;
}
void CopyRect(RECT* out, const RECT* in)
{
    *out = *in;
}

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b)
{
    *out = a->Intersection(*b);
    return !out->IsEmpty();
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b)
{
    *out = a->Union(*b);
    // False only when both inputs are empty; out then holds a copy of a, not necessarily zeros.
    return !out->IsEmpty();
}
