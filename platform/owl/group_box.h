#pragma once

// A group box: a frame with a title over its top edge around related
// controls. It is drawn below the controls made after it and takes no input.

#include "platform/owl/controls.h"

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // The inside is left as the parent drew it: the controls of the group show through.
    bool EvEraseBkgnd(HDC dc) override { return true; }
    UINT EvGetDlgCode(const MSG* msg) override;
};
