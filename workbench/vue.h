#pragma once

// The two image views: popup frames showing a plane at scale 1, view 0 the
// source plane, view 1 the destination plane. Mouse events of the source view
// go to the current entry of the mouse-function registry.

#include "platform/owl/frame_window.h"
#include "workbench/bande.h"

class TAffim;

// The views (index = slot, null when closed) and the plane each one shows.
extern TAffim* TAffimPtr[2];
extern unsigned char* ptr[2];

// Where the program's cursors are loaded from: the application, when there is one.
TModule* ModuleApplication();

class TAffim : public TFrameWindow, public VueBande {
public:
    TAffim(TWindow* parent, int slot, const char* title);
    ~TAffim() override;

    void SetupWindow() override;
    bool CanClose() override { return true; }
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvGetMinMaxInfo(MINMAXINFO& info) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvLButtonDown(UINT keys, TPoint& point) override;
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvRButtonDown(UINT keys, TPoint& point) override;
    void EvRButtonUp(UINT keys, TPoint& point) override;

    // Redraws the image through a client device context.
    void Affiche() override;
    void EvSouris(UINT keys, TPoint& point);
    COLORREF Lecp(int x, int y) override;
    void Ecp(int x, int y, COLORREF color) override;

    std::int16_t iVue;

private:
    void Dessine(HDC dc);
};
