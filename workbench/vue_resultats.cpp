#include "workbench/vue_resultats.h"

#include "platform/owl/scroller.h"
#include "platform/windows/scroll_bars.h"

TVueResultats::TVueResultats(TWindow* parent, const char* caption, int unitesVerticales)
    : TFramePrint(parent, caption, nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                 WS_HSCROLL | WS_VSCROLL;
    Attr.X = 264;
    Attr.Y = 69;
    Attr.W = 376;
    Attr.H = 283;
    Scroller = new TScroller(this, 5, 5, 128, unitesVerticales);
}

void TVueResultats::EvSize(UINT sizeType, TSize& size)
{
    TFramePrint::EvSize(sizeType, size);
    ::ShowScrollBar(HWindow, SB_BOTH, TRUE);
    Scroller->SetSBarRange();
}

void TVueResultats::EvMouseMove(UINT, TPoint&) {}
