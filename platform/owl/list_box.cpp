/*
 * Keeps the lines, the selection and the top line, and draws the lines that fall inside the client
 * area. Changes of the top line go through SetTop, which clamps it, repaints and updates the
 * scroll bar; adding, clearing, selecting and scrolling all end there. A click is turned into an
 * index, selected, and then reported to the parent.
 */
#include "platform/owl/list_box.h"

#include "platform/owl/dialog_keys.h"
#include "platform/windows/scroll_bars.h"

#include <algorithm>

namespace {

constexpr int kLigne = 16;

}  // namespace

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER | WS_VSCROLL;
}

void TListBox::SetupWindow()
{
    TControl::SetupWindow();
    // Lines may have been added before the window existed; this gives the new scroll bar their
    // range.
    SetTop(top_);
}

int TListBox::AddString(const char* text)
{
    items_.push_back({text != nullptr ? text : "", 0});
    // The top stays where it was; the call is for the longer scroll range and the repaint.
    SetTop(top_);
    return GetCount() - 1;
}

void TListBox::ClearList()
{
    items_.clear();
    selected_ = -1;
    SetTop(0);
}

int TListBox::VisibleLines() const
{
    // Before creation the outer height is used, less one pixel of border above and below. Only
    // whole lines count: 100 / 16 gives 6.
    int height = HWindow != nullptr ? GetClientRect().Height() : Attr.H - 2;
    return std::max(1, height / kLigne);
}

void TListBox::SetTop(int top)
{
    // 10 lines with 6 visible give a last top of 4; a list that fits gives 0. Callers may pass
    // values outside the range and rely on the clamp.
    int last = std::max(0, GetCount() - VisibleLines());
    top_ = std::clamp(top, 0, last);
    Invalidate();
    if (HWindow == nullptr)
        return;
    ::SetScrollRange(HWindow, SB_VERT, 0, last, TRUE);
    ::SetScrollPos(HWindow, SB_VERT, top_, TRUE);
}

void TListBox::EvVScroll(UINT scrollCode, UINT thumbPos, HWND control)
{
    // A non-null handle means a scroll bar control sent this, not the list's own bar.
    if (control != nullptr) {
        TControl::EvVScroll(scrollCode, thumbPos, control);
        return;
    }
    switch (scrollCode) {
    case SB_LINEUP: SetTop(top_ - 1); break;
    case SB_LINEDOWN: SetTop(top_ + 1); break;
    case SB_PAGEUP: SetTop(top_ - VisibleLines()); break;
    case SB_PAGEDOWN: SetTop(top_ + VisibleLines()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(static_cast<int>(thumbPos)); break;
    case SB_TOP: SetTop(0); break;
    case SB_BOTTOM: SetTop(GetCount()); break;
    default: break;
    }
}

// -1 clears the selection; an index out of range also returns -1 but leaves the selection alone.
// The parent is not notified from here.
int TListBox::SetSelIndex(int index)
{
    if (index < -1 || index >= GetCount())
        return -1;
    selected_ = index;
    int visible = VisibleLines();
    int top = top_;
    if (selected_ >= 0 && selected_ < top)
        top = selected_;
    if (selected_ >= top + visible)
        top = selected_ - visible + 1;
    SetTop(top);
    return selected_;
}

std::string TListBox::GetString(int index) const
{
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].text : std::string();
}

std::uint32_t TListBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].data : 0xFFFFFFFFu;
}

bool TListBox::SetItemData(int index, std::uint32_t data)
{
    if (index < 0 || index >= GetCount())
        return false;
    items_[static_cast<std::size_t>(index)].data = data;
    return true;
}

void TListBox::Paint(TDC& dc, bool, TRect&)
{
    TRect client = GetClientRect();
    TBrush highlight(GetSysColor(COLOR_HIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    // Tests the upper edge of a line, so a partly visible last line is drawn too.
    for (int i = top_; i < GetCount() && (i - top_) * kLigne < client.bottom; ++i) {
        int y = (i - top_) * kLigne;
        bool selected = i == selected_;
        if (selected)
            dc.FillRect(TRect(0, y, client.right, y + kLigne), highlight);
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc.TextOut(2, y, items_[static_cast<std::size_t>(i)].text.c_str());
    }
    // With the focus, the selected line (else the top one) is framed by the dotted focus mark.
    if (::GetFocus() == HWindow) {
        const int line = (selected_ >= top_ ? selected_ : top_) - top_;
        const RECT mark{0, line * kLigne, client.right, (line + 1) * kLigne};
        DrawFocusRect(dc, &mark);
    }
}

void TListBox::EvSetFocus(HWND lost)
{
    TControl::EvSetFocus(lost);
    Invalidate();
}

void TListBox::EvKillFocus(HWND gained)
{
    TControl::EvKillFocus(gained);
    Invalidate();
}

int TListBox::IndexAt(const TPoint& point) const
{
    int index = top_ + point.y / kLigne;
    // Needs its own test for negative y, since -5 / 16 is 0 and would hit the top line.
    return point.y >= 0 && index < GetCount() ? index : -1;
}

void TListBox::EvLButtonDown(UINT, TPoint& point)
{
    SetFocus();
    int index = IndexAt(point);
    // A click below the last line takes the focus but keeps the selection.
    if (index < 0)
        return;
    SetSelIndex(index);
    Notify(LBN_SELCHANGE);
}

void TListBox::EvLButtonDblClk(UINT modKeys, TPoint& point)
{
    // The selection and its LBN_SELCHANGE come before LBN_DBLCLK.
    EvLButtonDown(modKeys, point);
    if (IndexAt(point) >= 0)
        Notify(LBN_DBLCLK);
}

UINT TListBox::EvGetDlgCode(const MSG*)
{
    // Letters typed in a list are the list's, not a dialog's mnemonics.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}
