/*
 * Gives the result windows their common place and scrolling, set before creation and kept up at
 * each resize.
 */
#include "workbench/vue_resultats.h"

#include "platform/owl/scroller.h"
#include "platform/windows/scroll_bars.h"

void PlaceADroite(TWindow& fenetre, int hauteur, int unitesVerticales)
{
    fenetre.Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                         WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL;
    fenetre.Attr.X = 264;
    fenetre.Attr.Y = 69;
    fenetre.Attr.W = 376;
    fenetre.Attr.H = hauteur;
    // In steps of 5 pixels, 128 units cover a drawing 640 wide, and 96 vertical units one 480
    // high.
    fenetre.Scroller = new TScroller(&fenetre, 5, 5, 128, unitesVerticales);
}

void GardeAscenseurs(TWindow& fenetre)
{
    ::ShowScrollBar(fenetre.HWindow, SB_BOTH, TRUE);
    // The Scroller is used unchecked, so PlaceADroite must have run on this window first.
    fenetre.Scroller->SetSBarRange();
}

TVueResultats::TVueResultats(TWindow* parent, const char* caption, int unitesVerticales)
    : TFramePrint(parent, caption, nullptr)
{
    PlaceADroite(*this, 283, unitesVerticales);
}

void TVueResultats::EvSize(UINT sizeType, TSize& size)
{
    TFramePrint::EvSize(sizeType, size);
    GardeAscenseurs(*this);
}

void TVueResultats::EvMouseMove(UINT, TPoint&) {}
