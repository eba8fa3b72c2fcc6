/*
 * Draws the frame first, then clears a gap in its top edge and writes the title there.
 */
#include "platform/owl/group_box.h"

#include "platform/owl/dialog_keys.h"

#include <cstring>

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
}

void TGroupBox::Paint(TDC& dc, bool, TRect&)
{
    const TRect client = GetClientRect();
    const char* text = GetCaption();
    const TSize extent = dc.GetTextExtent(text, static_cast<int>(std::strlen(text)));
    // The frame runs through the middle of the title's line.
    TBrush outline(GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(TRect(0, extent.cy / 2, client.right, client.bottom), outline);
    // Without a title the top edge stays unbroken.
    if (*text == '\0')
        return;
    TBrush face(GetSysColor(COLOR_BTNFACE));
    // The text starts at 8, so the gap from 6 to 10 + width leaves 2 pixels on either side.
    dc.FillRect(TRect(6, 0, 10 + extent.cx, extent.cy), face);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(8, 0, text);
}

UINT TGroupBox::EvGetDlgCode(const MSG*)
{
    return DLGC_STATIC;
}
