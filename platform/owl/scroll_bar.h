#pragma once

// A scroll bar drawn by the class library: arrows at both ends, a thumb, a
// range that may be negative, line and page steps. Clicks move it and tell
// the parent (WM_HSCROLL or WM_VSCROLL with the code and the position); a
// press held on an arrow or beside the thumb repeats.

#include "platform/owl/controls.h"
#include "platform/windows/scroll_bars.h"

class TScrollBar : public TControl {
public:
    // A height (width) of 0 takes the system's scroll-bar size.
    TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar, TModule* module = nullptr);

    void SetRange(int min, int max);
    void GetRange(int& min, int& max) const;
    void SetPosition(int position);
    int GetPosition() const { return position_; }
    bool IsHorizontal() const { return horizontal_; }

    int LineMagnitude = 1;
    int PageMagnitude = 10;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override { EvLButtonDown(modKeys, point); }
    void EvMouseMove(UINT modKeys, TPoint& point) override;
    void EvLButtonUp(UINT modKeys, TPoint& point) override;
    void EvTimer(UINT timerId) override;

private:
    int Length() const;
    int Breadth() const;
    TRect Thumb() const;
    int PositionAt(int along) const;
    // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN or SB_THUMBTRACK (on the thumb) at a distance along the bar.
    UINT PartAt(int along) const;
    void Scroll(UINT code, int position);
    void Press(UINT code);

    bool horizontal_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool dragging_ = false;
    UINT held_ = SB_ENDSCROLL;  // the part a held press repeats
    bool paused_ = false;
};
