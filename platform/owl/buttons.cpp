/*
 * Draws check boxes, radio buttons and gauges itself and keeps their state in the objects. A mouse
 * press or a released space bar goes through Clicked, which changes the state, and then tells the
 * parent with BN_CLICKED. TRadioButton reuses this path and overrides what a click does, how the
 * mark looks and what checking means for its group. Changes of state only invalidate the control;
 * the drawing is done in Paint.
 */
#include "platform/owl/buttons.h"

#include "platform/owl/dialog_keys.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, title, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP;
    SetBkgndColor(GetSysColor(COLOR_BTNFACE));
}

void TCheckBox::SetCheck(UINT state)
{
    // Setting the state it already has causes no repaint, which spares the unchanged buttons when
    // a radio group is updated.
    if (state != state_) {
        state_ = state;
        Invalidate();
    }
}

void TCheckBox::DrawMark(TDC& dc, const TRect& box, bool checked)
{
    dc.FillRect(box, TBrush(GetSysColor(COLOR_WINDOW)));
    dc.FrameRect(box, TBrush(GetSysColor(COLOR_WINDOWFRAME)));
    if (!checked)
        return;
    // A cross from corner to corner inside the frame: the Windows 3.1 look of a checked box.
    TPen cross(GetSysColor(COLOR_WINDOWFRAME));
    dc.SelectObject(cross);
    // LineTo leaves out its end point. In a box 12 wide the frame takes columns 0 and 11, so this
    // stroke covers 1 to 10 and the other runs from 10 back to 1.
    dc.MoveTo(box.left + 1, box.top + 1);
    dc.LineTo(box.right - 1, box.bottom - 1);
    dc.MoveTo(box.right - 2, box.top + 1);
    dc.LineTo(box.left, box.bottom - 1);
    dc.RestoreObjects();
}

void TCheckBox::Paint(TDC& dc, bool, TRect&)
{
    SelectFont(dc);
    TRect client = GetClientRect();
    // The mark is 12 pixels high and centred: a client height of 20 puts its top at 4.
    int top = (client.Height() - 12) / 2;
    DrawMark(dc, TRect(0, top, 12, top + 12), state_ == BF_CHECKED);
    std::string caption;
    // The & marks the access key in a caption; it is dropped here, so no underline is drawn and
    // the measured width is that of the visible text.
    for (const char* c = GetCaption(); *c != '\0'; ++c)
        if (*c != '&')
            caption += *c;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const TSize extent = dc.GetTextExtent(caption.c_str(), static_cast<int>(caption.size()));
    const int y = (client.Height() - extent.cy) / 2;
    dc.TextOut(16, y, caption.c_str());
    if (::GetFocus() == HWindow && !caption.empty()) {
        // The frame leaves two pixels on either side of the text, which starts at 16, and is cut
        // at the control's right edge when the caption is long.
        const RECT around{14, y, std::min(16 + extent.cx + 2, static_cast<int>(client.right)), y + extent.cy};
        DrawFocusRect(dc, &around);
    }
}

void TCheckBox::EvSetFocus(HWND lost)
{
    TControl::EvSetFocus(lost);
    // The focus mark is drawn in Paint, so gaining the focus needs a repaint, as losing it does.
    Invalidate();
}

void TCheckBox::EvKillFocus(HWND gained)
{
    TControl::EvKillFocus(gained);
    Invalidate();
}

void TCheckBox::Clicked()
{
    Toggle();
}

void TCheckBox::EvLButtonDown(UINT, TPoint&)
{
    SetFocus();
    // The state changes before the parent is told, so a BN_CLICKED handler calling GetCheck reads
    // the new value.
    Clicked();
    Notify(BN_CLICKED);
}

void TCheckBox::EvKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    // The space bar acts on release, so holding it down does not toggle the box over and over.
    if (key != VK_SPACE) {
        TControl::EvKeyUp(key, repeatCount, flags);
        return;
    }
    Clicked();
    Notify(BN_CLICKED);
}

UINT TCheckBox::EvGetDlgCode(const MSG*)
{
    return DLGC_BUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TCheckBox(parent, id, title, x, y, w, h, module)
{
}

void TRadioButton::SetCheck(UINT state)
{
    TCheckBox::SetCheck(state);
    if (state != BF_CHECKED)
        return;
    // The others are set through the base class version: they change state and repaint without
    // searching the group again. Unchecking a button returned earlier and leaves its group alone,
    // so a group may have none checked.
    for (TRadioButton* radio : Group())
        if (radio != this)
            radio->TCheckBox::SetCheck(BF_UNCHECKED);
}

std::vector<TRadioButton*> TRadioButton::Group() const
{
    // Without a parent there are no siblings to look through, so the button is a group of its own.
    if (GetParentO() == nullptr)
        return {const_cast<TRadioButton*>(this)};
    // The group: from a control with WS_GROUP up to the next one, in creation order.
    int group = 0, mine = -1;
    std::vector<std::pair<TRadioButton*, int>> radios;
    for (TWindow* sibling : GetParentO()->Children()) {
        // The count goes up before the control is placed, so one with WS_GROUP belongs to the
        // group it opens. For A (WS_GROUP), B, C (WS_GROUP), D the numbers are 1, 1, 2, 2.
        // Controls of other kinds count too, so a group box or a push button can divide the radio
        // buttons.
        if ((sibling->Attr.Style & WS_GROUP) != 0)
            ++group;
        if (sibling == this)
            mine = group;
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio != nullptr)
            radios.emplace_back(radio, group);
    }
    // This button's own number is known only after the walk, so the members are picked in a second
    // pass.
    std::vector<TRadioButton*> members;
    for (auto [radio, its_group] : radios)
        if (its_group == mine)
            members.push_back(radio);
    return members;
}

void TRadioButton::DrawMark(TDC& dc, const TRect& box, bool checked)
{
    // Round, with a dot when checked: the Windows 3.1 look of a radio button.
    TPen outline(GetSysColor(COLOR_WINDOWFRAME));
    TBrush inside(GetSysColor(COLOR_WINDOW)), dot(GetSysColor(COLOR_WINDOWFRAME));
    dc.SelectObject(outline);
    dc.SelectObject(inside);
    dc.Ellipse(box);
    if (checked) {
        // The outline pen stays selected; only the brush changes, and the dot sits three pixels
        // inside the circle's bounds.
        dc.SelectObject(dot);
        dc.Ellipse(TRect(box.left + 3, box.top + 3, box.right - 3, box.bottom - 3));
    }
    dc.RestoreObjects();
}

void TRadioButton::Clicked()
{
    // Clicking a checked radio button keeps it checked, where the check box would toggle.
    SetCheck(BF_CHECKED);
}

UINT TRadioButton::EvGetDlgCode(const MSG*)
{
    return DLGC_BUTTON | DLGC_RADIOBUTTON;
}

TGauge::TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool, int margin,
               TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), margin_(margin)
{
    Attr.Style |= WS_BORDER;
}

void TGauge::SetRange(int min, int max)
{
    min_ = min;
    // A maximum below the minimum is raised to it, which keeps the bounds in the order std::clamp
    // requires.
    max_ = std::max(min, max);
    // Setting the old value again pulls it into the new range: 80 becomes 50 when the range
    // shrinks to 0 to 50.
    SetValue(value_);
}

void TGauge::SetValue(int value)
{
    int kept = std::clamp(value, min_, max_);
    if (kept != value_) {
        value_ = kept;
        Invalidate();
    }
}

void TGauge::Paint(TDC& dc, bool, TRect&)
{
    TRect client = GetClientRect();
    int span = max_ - min_;
    // An empty range counts as 0 percent and avoids a division by zero. Fractions are cut off:
    // value 50 in 0 to 200 gives 25, and with a client width of 102 and a margin of 1 the bar runs
    // from 1 to 26.
    int percent = span > 0 ? (value_ - min_) * 100 / span : 0;
    int inner = client.Width() - 2 * margin_;
    TBrush bar(GetSysColor(COLOR_HIGHLIGHT));
    dc.FillRect(TRect(margin_, margin_, margin_ + inner * percent / 100, client.bottom - margin_), bar);
    std::string text;
    for (const char* c = GetCaption(); *c != '\0'; ++c) {
        // The title is expanded by hand, not used as a printf format, so other % sequences are
        // copied as they stand. At 25 percent "%d %%" becomes "25 %".
        if (c[0] == '%' && c[1] == 'd') {
            text += std::to_string(percent);
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            text += '%';
            ++c;
        } else {
            text += *c;
        }
    }
    if (text.empty())
        return;
    const TSize extent = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    dc.SetBkMode(TRANSPARENT);
    // With centred alignment the x given to TextOut is the middle of the text, not its left edge.
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(client.Width() / 2, (client.Height() - extent.cy) / 2, text.c_str());
}
