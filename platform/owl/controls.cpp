#include "platform/owl/controls.h"

#include "platform/owl/dialog_keys.h"

#include <cstring>
#include <vector>

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

void TControl::Notify(UINT code)
{
    if (GetParentO() != nullptr && GetParentO()->HWindow != nullptr)
        ::SendMessage(GetParentO()->HWindow, WM_COMMAND, static_cast<WPARAM>(Attr.Id),
                      MAKELPARAM(static_cast<WORD>(handle_number(HWindow)), static_cast<WORD>(code)));
}

TStatic::TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= SS_LEFT;
    SetBkgndColor(GetSysColor(COLOR_BTNFACE));
}

void TStatic::SetText(const char* text)
{
    SetCaption(text);
    Invalidate();
}

void TStatic::Paint(TDC& dc, bool, TRect&)
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    const char* text = GetCaption();
    int x = 0;
    if ((Attr.Style & (SS_CENTER | SS_RIGHT)) != 0) {
        const int room = GetClientRect().Width() - dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx;
        x = (Attr.Style & SS_RIGHT) != 0 ? room : room / 2;
    }
    dc.TextOut(x, 0, text);
}

UINT TStatic::EvGetDlgCode(const MSG*)
{
    return DLGC_STATIC;
}

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    SetBkgndColor(GetSysColor(COLOR_BTNFACE));
}

void TButton::Paint(TDC& dc, bool, TRect&)
{
    TRect face = GetClientRect();
    TBrush outline(GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(face, outline);
    if ((Attr.Style & BS_DEFPUSHBUTTON) != 0)
        dc.FrameRect(TRect(face.left + 1, face.top + 1, face.right - 1, face.bottom - 1), outline);
    // The caption without its '&' marks, centred.
    std::string caption;
    for (const char* c = GetCaption(); *c != '\0'; ++c)
        if (*c != '&' || c[1] == '&')
            caption += *c;
    TSize extent = dc.GetTextExtent(caption.c_str(), static_cast<int>(caption.size()));
    int shift = pressed_ ? 1 : 0;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.TextOut((face.Width() - extent.cx) / 2 + shift, (face.Height() - extent.cy) / 2 + shift, caption.c_str());
}

void TButton::EvLButtonDown(UINT, TPoint&)
{
    pressed_ = true;
    SetFocus();
    SetCapture(HWindow);
    Invalidate();
}

void TButton::EvLButtonUp(UINT, TPoint& point)
{
    if (!pressed_)
        return;
    pressed_ = false;
    ReleaseCapture();
    Invalidate();
    if (GetClientRect().Contains(point))
        Notify(BN_CLICKED);
}

void TButton::EvKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    if (key == VK_SPACE)
        Notify(BN_CLICKED);
    else
        TControl::EvKeyUp(key, repeatCount, flags);
}

UINT TButton::EvGetDlgCode(const MSG*)
{
    return DLGC_BUTTON | ((Attr.Style & BS_DEFPUSHBUTTON) != 0 ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit, bool multiline,
             TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), limit_(textLimit)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL | (multiline ? ES_MULTILINE : 0);
}

std::string TEdit::Text() const
{
    if (HWindow == nullptr)
        return GetCaption();
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLength(HWindow)) + 1);
    GetText(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

void TEdit::SetText(const char* text)
{
    std::string kept = text != nullptr ? text : "";
    if (limit_ != 0 && kept.size() > limit_)
        kept.resize(limit_);
    SetCaption(kept.c_str());
    Invalidate();
    Notify(EN_CHANGE);
}

void TEdit::Paint(TDC& dc, bool, TRect&)
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    int y = 0;
    std::string text = Text();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = IsMultiline() ? text.find("\r\n", start) : std::string::npos;
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        dc.TextOut(2, y + 1, line.c_str());
        if (end == std::string::npos)
            break;
        start = end + 2;
        y += 16;
    }
}

void TEdit::EvChar(UINT key, UINT, UINT)
{
    std::string text = Text();
    if (key == VK_BACK) {
        if (!text.empty())
            text.pop_back();
    } else if (key == VK_RETURN) {
        if (!IsMultiline())
            return;
        text += "\r\n";
    } else if (key >= 32 && key <= 255) {
        if (limit_ != 0 && text.size() >= limit_) {
            MessageBeep(0);
            return;
        }
        text += static_cast<char>(key);
    } else {
        return;
    }
    SetText(text.c_str());
}

void TEdit::EvLButtonDown(UINT, TPoint&)
{
    SetFocus();
}

UINT TEdit::EvGetDlgCode(const MSG*)
{
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiline() ? DLGC_WANTALLKEYS : 0);
}
