#pragma once

// TScroller: scrolls a window's view over a larger area measured in units,
// keeping the window's standard scroll bars in step. A window owns the
// scroller in its Scroller member and hands it its scroll messages and sizes.

#include "platform/owl/dc.h"
#include "platform/owl/geometry.h"

class TWindow;

class TScroller {
public:
    // Ranges are the largest positions, in units; positions run from 0 to them.
    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
    virtual ~TScroller() = default;
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    void SetWindow(TWindow* window) { Window = window; }
    void SetUnits(int xUnit, int yUnit);
    void SetRange(long xRange, long yRange);
    // The page steps: as many whole units as the client area shows (at least one).
    virtual void SetPageSize();
    // The bars' ranges from XRange and YRange.
    virtual void SetSBarRange();
    virtual void ScrollTo(long x, long y);
    void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
    // With AutoMode, scrolls towards the mouse while the window holds the capture and the mouse is outside.
    virtual void AutoScroll();
    virtual void HScroll(UINT scrollCode, int thumbPos);
    virtual void VScroll(UINT scrollCode, int thumbPos);
    // Around the window's Paint: with AutoOrg, the DC's origin and the painted rectangle follow the position.
    virtual void BeginView(TDC& dc, TRect& rect);
    virtual void EndView(TDC& dc);

    TWindow* Window;
    long XPos = 0;
    long YPos = 0;
    long XRange;
    long YRange;
    int XUnit;
    int YUnit;
    int XLine = 1;
    int YLine = 1;
    int XPage = 1;
    int YPage = 1;
    bool AutoMode = true;   // scroll while the mouse is dragged outside the window
    bool TrackMode = true;  // follow the thumb while it is dragged, not only when it is dropped
    bool AutoOrg = true;
    bool HasHScrollBar;
    bool HasVScrollBar;

private:
    // The new position for a scroll code, or the current one for codes that do not move it.
    long Step(UINT scrollCode, int thumbPos, long position, long range, int line, int page) const;
};
