/*
 * Paints a static text, a push button and an edit field, and turns mouse, key and window messages
 * into state changes and WM_COMMAND to the parent. The edit field keeps its text in the window and
 * its anchor, caret, goal column and scroll position in members. An editing step builds an
 * EditText from these with Model(), changes that copy and passes it to Apply(), which stores it,
 * notifies, scrolls and repaints. Notifications are sent synchronously, so a control's state has
 * to be in order before it calls Notify().
 */
#include "platform/owl/controls.h"

#include "platform/owl/dialog_keys.h"
#include "platform/windows/clipboard.h"

#include <cstring>
#include <algorithm>
#include <vector>

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module)
{
    // This assigns the style outright; the derived constructors run later and add their own bits
    // with |=.
    Attr.Style = WS_CHILD | WS_VISIBLE;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

LRESULT TControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFONT) {
        font_ = handle_from_number<HFONT>(static_cast<std::uintptr_t>(wParam));
        // The low word of lParam is the sender's redraw flag. When it is zero the new font shows
        // at the next repaint.
        if (LOWORD(static_cast<DWORD>(lParam)) != 0)
            Invalidate();
        return 0;
    }
    if (message == WM_GETFONT)
        return static_cast<LRESULT>(handle_number(font_));
    return TWindow::WindowProc(message, wParam, lParam);
}

void TControl::SelectFont(TDC& dc) const
{
    // The control stores the handle without owning it, and with none set the device context keeps
    // the font it already has.
    if (font_ != nullptr)
        ::SelectObject(dc, font_);
}

void TControl::Notify(UINT code)
{
    // The message has the 16-bit layout: the id alone in wParam, the handle's low 16 bits in the
    // low word of lParam and the code in the high word. SendMessage returns after the parent has
    // handled it. Without a parent window the notification is dropped.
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
    SelectFont(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(metrics);
    // Each line of the text under the last, as a static's text breaks at its line feeds.
    const std::string text = GetCaption();
    int y = 0;
    // With "ab\ncd" the lines are 0 to 2 and 3 to 5; start then becomes 6, past the size of 5, and
    // the loop ends. The <= lets an empty text take one pass, and min turns a failed find into the
    // end of the text.
    for (std::size_t start = 0; start <= text.size(); y += metrics.tmHeight) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const int length = static_cast<int>(end - start);
        int x = 0;
        if ((Attr.Style & (SS_CENTER | SS_RIGHT)) != 0) {
            // In a field 100 pixels wide a line of 40 leaves 60: x is 60 for right and 30 for
            // centred. A line wider than the field gives a negative x and loses its left part.
            // SS_RIGHT wins when both bits are set.
            const int room = GetClientRect().Width() - dc.GetTextExtent(text.c_str() + start, length).cx;
            x = (Attr.Style & SS_RIGHT) != 0 ? room : room / 2;
        }
        dc.TextOut(x, y, text.c_str() + start, length);
        start = end + 1;
    }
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
    SelectFont(dc);
    TRect face = GetClientRect();
    TBrush outline(GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(face, outline);
    if (IsDefaultNow())
        dc.FrameRect(TRect(face.left + 1, face.top + 1, face.right - 1, face.bottom - 1), outline);
    // The caption without its '&' marks, centred.
    std::string caption;
    // A mark is kept when another follows it, so "&OK" becomes "OK" and "A&&B" becomes "A&B".
    // Looking at c[1] stays within the string, as the terminator is there at the latest.
    for (const char* c = GetCaption(); *c != '\0'; ++c)
        if (*c != '&' || c[1] == '&')
            caption += *c;
    TSize extent = dc.GetTextExtent(caption.c_str(), static_cast<int>(caption.size()));
    int shift = pressed_ ? 1 : 0;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const int x = (face.Width() - extent.cx) / 2 + shift, y = (face.Height() - extent.cy) / 2 + shift;
    dc.TextOut(x, y, caption.c_str());
    if (::GetFocus() == HWindow) {
        const RECT around{x - 2, y, x + extent.cx + 2, y + extent.cy};
        DrawFocusRect(dc, &around);
    }
}

namespace {

// Asks the window itself through WM_GETDLGCODE, so a push button of another class is recognised
// too.
bool is_push_button(HWND window)
{
    return window != nullptr &&
           (SendMessage(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

// Works from the present focus instead of a stored flag, so the answer changes without any call to
// the button. The default button yields only to a push button under the same parent; focus in an
// edit field or in another window leaves it the default.
bool TButton::IsDefaultNow() const
{
    const HWND focus = ::GetFocus();
    if (focus == HWindow)
        return true;
    if ((Attr.Style & BS_DEFPUSHBUTTON) == 0)
        return false;
    return focus == nullptr || ::GetParent(focus) != ::GetParent(HWindow) || !is_push_button(focus);
}

// A focus change can take the thick border from a sibling that gets no focus message itself, so
// the siblings are repainted as well. Those without a window yet are passed over.
void TButton::InvalidatePushButtons()
{
    if (GetParentO() == nullptr)
        return;
    for (TWindow* sibling : GetParentO()->Children())
        if (auto* button = dynamic_cast<TButton*>(sibling); button != nullptr && button->HWindow != nullptr)
            button->Invalidate();
}

void TButton::EvSetFocus(HWND lost)
{
    TControl::EvSetFocus(lost);
    InvalidatePushButtons();
}

void TButton::EvKillFocus(HWND gained)
{
    TControl::EvKillFocus(gained);
    InvalidatePushButtons();
}

void TButton::EvLButtonDown(UINT, TPoint&)
{
    pressed_ = true;
    SetFocus();
    // The capture brings the release here even when the mouse has left the button, so pressed_ is
    // cleared again.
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
    // A release outside the button cancels the click. Notify comes last because the parent's
    // handler runs inside it and should find the button up and the mouse free.
    if (GetClientRect().Contains(point))
        Notify(BN_CLICKED);
}

void TButton::EvKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    // Acting on the release gives one click however long Space is held, since a held key repeats
    // its key-down.
    if (key == VK_SPACE)
        Notify(BN_CLICKED);
    else
        TControl::EvKeyUp(key, repeatCount, flags);
}

UINT TButton::EvGetDlgCode(const MSG*)
{
    return DLGC_BUTTON | ((Attr.Style & BS_DEFPUSHBUTTON) != 0 ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

namespace {

// The edit field's text is in the system font: 8 pixels a character, 16 a line, from 2 pixels in and 1 down.
constexpr int kEditCharWidth = 8;
constexpr int kEditLineHeight = 16;
constexpr int kEditLeft = 2;
constexpr int kEditTop = 1;

// Rounds down for negative values too, where C++ division rounds towards zero: -1 by 16 gives -1
// instead of 0, and -17 gives -2. A drag above or left of the field therefore lands before the
// first line or column shown. The divisor must be positive.
int floor_div(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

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
    // One more than the length, for the terminating null.
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLength(HWindow)) + 1);
    GetText(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

// The model is a separate copy: changes to it are lost unless it is given to Apply().
platform::EditText TEdit::Model() const
{
    platform::EditText model(Text(), limit_, IsMultiline());
    model.select(anchor_, caret_);
    model.keep_goal_column(goal_column_);
    return model;
}

void TEdit::Apply(const platform::EditText& edited)
{
    // The selection is stored before the text is written, so that an EN_CHANGE handler asking for
    // it gets the one belonging to the new text.
    anchor_ = edited.anchor();
    caret_ = edited.caret();
    goal_column_ = edited.goal_column();
    // Comparing first keeps caret moves and selections from sending EN_CHANGE.
    if (edited.text() != Text()) {
        SetCaption(edited.text().c_str());
        Notify(EN_CHANGE);
    }
    int line = edited.line_of(caret_);
    int column = edited.column_of(caret_);
    if (line < first_line_)
        first_line_ = line;
    else if (line >= first_line_ + VisibleLines())
        first_line_ = line - VisibleLines() + 1;
    if (column < first_column_)
        first_column_ = column;
    else if (column > first_column_ + VisibleColumns())
        first_column_ = column - VisibleColumns();
    Invalidate();
}

// Unlike Apply(), this sends EN_CHANGE even when the text is the same, and it resets the scroll
// position. Null counts as an empty text.
void TEdit::SetText(const char* text)
{
    platform::EditText model(text != nullptr ? text : "", limit_, IsMultiline());
    anchor_ = caret_ = 0;
    goal_column_ = -1;
    first_line_ = first_column_ = 0;
    SetCaption(model.text().c_str());
    Invalidate();
    Notify(EN_CHANGE);
}

void TEdit::SetReadOnly(bool readOnly)
{
    Attr.Style = readOnly ? (Attr.Style | ES_READONLY) : (Attr.Style & ~ES_READONLY);
    // Before the window is created, changing Attr.Style is enough; afterwards the window's own
    // copy has to follow.
    if (HWindow != nullptr)
        SetWindowLong(HWindow, GWL_STYLE, static_cast<LONG>(Attr.Style));
}

// Beeps as a side effect, so call it just when an edit is being attempted, not as a plain query;
// IsReadOnly() serves for that.
bool TEdit::Editable() const
{
    if (!IsReadOnly())
        return true;
    MessageBeep(0);
    return false;
}

int TEdit::VisibleColumns() const
{
    // A client width of 84 gives (84 - 4) / 8 = 10 columns. The minimum of 1 keeps the scrolling
    // in Apply() meaningful in a tiny field.
    return std::max(1, (GetClientRect().Width() - 2 * kEditLeft) / kEditCharWidth);
}

int TEdit::VisibleLines() const
{
    return IsMultiline() ? std::max(1, (GetClientRect().Height() - kEditTop) / kEditLineHeight) : 1;
}

// Adding half a character rounds to the nearest gap: 3 pixels into a character gives the gap
// before it, 5 the gap after. The scroll position is part of the result, so take the place before
// Apply() may scroll.
std::size_t TEdit::PlaceAt(const TPoint& point) const
{
    int line = IsMultiline() ? first_line_ + floor_div(point.y - kEditTop, kEditLineHeight) : 0;
    // The gap between two characters nearest the point.
    int column = first_column_ + floor_div(point.x - kEditLeft + kEditCharWidth / 2, kEditCharWidth);
    return Model().place_at(line, column);
}

void TEdit::GetSelection(UINT& start, UINT& end) const
{
    platform::EditText model = Model();
    start = static_cast<UINT>(model.selection_start());
    end = static_cast<UINT>(model.selection_end());
}

// The start becomes the anchor and the end the caret, so it is the end that is scrolled into view.
void TEdit::SetSelection(UINT start, UINT end)
{
    platform::EditText model = Model();
    model.select(start, end);
    Apply(model);
}

// Does not look at the read-only style: typing and Paste() ask Editable() first, while
// EM_REPLACESEL comes straight here and so still works on a read-only field.
void TEdit::Insert(const char* text)
{
    platform::EditText model = Model();
    if (!model.insert(text != nullptr ? text : ""))
        MessageBeep(0);
    Apply(model);
}

void TEdit::DeleteSelection()
{
    platform::EditText model = Model();
    model.insert(std::string());
    Apply(model);
}

void TEdit::Copy()
{
    platform::EditText model = Model();
    // With nothing selected the clipboard keeps what it holds.
    if (model.has_selection())
        platform::set_clipboard_text(model.selected());
}

void TEdit::Cut()
{
    // Copying precedes the check, so a read-only field still copies before it beeps, and it
    // precedes the deletion, which removes the selection.
    Copy();
    if (Editable())
        DeleteSelection();
}

void TEdit::Paste()
{
    if (Editable())
        Insert(platform::clipboard_text().c_str());
}

void TEdit::Paint(TDC& dc, bool, TRect&)
{
    platform::EditText model = Model();
    bool focused = ::GetFocus() == HWindow;
    // Without the focus the range is empty, so no character counts as selected, though the
    // selection itself is kept.
    std::size_t from = focused ? model.selection_start() : 0;
    std::size_t to = focused ? model.selection_end() : 0;
    // One line beyond the full ones, for a line partly visible at the bottom.
    int last = std::min(model.line_count(), first_line_ + VisibleLines() + 1);
    for (int line = first_line_; line < last; ++line) {
        int y = kEditTop + (line - first_line_) * kEditLineHeight;
        std::size_t start = model.line_start(line);
        std::size_t end = model.line_end(line);
        // Each run of the line, plain or selected, from the first column shown.
        for (std::size_t at = start + static_cast<std::size_t>(first_column_); at < end;) {
            bool selected = at >= from && at < to;
            // A run ends where the selection begins or ends: for a line from 0 to 10 with 3 to 6
            // selected, the runs are 0 to 3, 3 to 6 and 6 to 10.
            std::size_t stop = selected ? std::min(end, to) : (at < from ? std::min(end, from) : end);
            std::string run = model.text().substr(at, stop - at);
            int x = kEditLeft + (static_cast<int>(at - start) - first_column_) * kEditCharWidth;
            dc.SetBkMode(selected ? OPAQUE : TRANSPARENT);
            dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            dc.TextOut(x, y, run.c_str());
            at = stop;
        }
    }
    // The caret is a bar one pixel wide drawn with the text, so it moves only by repainting;
    // Apply() therefore invalidates even when the text is unchanged.
    if (focused) {
        int x = kEditLeft + (model.column_of(model.caret()) - first_column_) * kEditCharWidth;
        int y = kEditTop + (model.line_of(model.caret()) - first_line_) * kEditLineHeight;
        TBrush caret(GetSysColor(COLOR_WINDOWTEXT));
        TRect bar(x, y, x + 1, y + kEditLineHeight);
        dc.FillRect(bar, caret);
    }
}

void TEdit::EvChar(UINT key, UINT, UINT)
{
    switch (key) {
    case 0x18: Cut(); return;    // Ctrl+X
    case 0x03: Copy(); return;   // Ctrl+C
    case 0x16: Paste(); return;  // Ctrl+V
    default: break;
    }
    // Other control characters, such as Tab or Escape, are dropped before Editable() is asked, so
    // they cause no beep in a read-only field.
    bool typed = key == VK_BACK || (key == VK_RETURN && IsMultiline()) || (key >= 32 && key <= 255);
    if (!typed || !Editable())
        return;
    platform::EditText model = Model();
    if (key == VK_BACK)
        model.erase_backward();
    else if (!model.insert(key == VK_RETURN ? std::string("\r\n") : std::string(1, static_cast<char>(key))))
        MessageBeep(0);
    Apply(model);
}

void TEdit::EvKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    using Move = platform::EditText::Move;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    // Cases that break have this model applied at the end. Cut, copy and paste return instead,
    // because they apply a model of their own and this older one would put the former text back.
    platform::EditText model = Model();
    switch (key) {
    case VK_LEFT: model.move(control ? Move::word_left : Move::left, shift); break;
    case VK_RIGHT: model.move(control ? Move::word_right : Move::right, shift); break;
    case VK_UP: model.move(IsMultiline() ? Move::up : Move::left, shift); break;
    case VK_DOWN: model.move(IsMultiline() ? Move::down : Move::right, shift); break;
    case VK_HOME: model.move(control ? Move::text_start : Move::line_start, shift); break;
    case VK_END: model.move(control ? Move::text_end : Move::line_end, shift); break;
    case VK_DELETE:
        if (shift)
            return Cut();
        if (!Editable())
            return;
        model.erase_forward();
        break;
    case VK_INSERT:
        if (control)
            Copy();
        else if (shift)
            Paste();
        return;
    default: TControl::EvKeyDown(key, repeatCount, flags); return;
    }
    Apply(model);
}

void TEdit::EvLButtonDown(UINT modKeys, TPoint& point)
{
    SetFocus();
    platform::EditText model = Model();
    std::size_t at = PlaceAt(point);
    // With Shift the old anchor stays and the selection stretches to the click; otherwise both
    // ends meet there.
    model.select((modKeys & MK_SHIFT) != 0 ? model.anchor() : at, at);
    selecting_ = true;
    SetCapture(HWindow);
    Apply(model);
}

void TEdit::EvLButtonDblClk(UINT, TPoint& point)
{
    platform::EditText model = Model();
    model.select_word(PlaceAt(point));
    Apply(model);
}

void TEdit::EvMouseMove(UINT modKeys, TPoint& point)
{
    // Needs the button still down as well as a drag begun here. A point beyond the edge yields a
    // place out of view, which Apply() scrolls to.
    if (!selecting_ || (modKeys & MK_LBUTTON) == 0)
        return;
    platform::EditText model = Model();
    model.select(model.anchor(), PlaceAt(point));
    Apply(model);
}

void TEdit::EvLButtonUp(UINT, TPoint&)
{
    if (!selecting_)
        return;
    selecting_ = false;
    ReleaseCapture();
}

void TEdit::EvSetFocus(HWND lost)
{
    // The caret and the highlight show only with the focus, so gaining or losing it needs a
    // repaint.
    Invalidate();
    TControl::EvSetFocus(lost);
}

void TEdit::EvKillFocus(HWND gained)
{
    Invalidate();
    TControl::EvKillFocus(gained);
}

UINT TEdit::EvGetDlgCode(const MSG*)
{
    // Claims characters and arrows from the dialog's keyboard handling; a multi-line field claims
    // all keys, so Return reaches it as a line end.
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiline() ? DLGC_WANTALLKEYS : 0);
}

LRESULT TEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_GETSEL: {
        UINT start = 0, end = 0;
        GetSelection(start, end);
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_SETSEL: {
        // Both ends come packed in lParam, the start in the low word. An end of 0xFFFF stands for
        // the end of the text, so 0 and 0xFFFF select everything.
        UINT start = LOWORD(static_cast<DWORD>(lParam));
        UINT end = HIWORD(static_cast<DWORD>(lParam));
        SetSelection(start, end == 0xFFFF ? static_cast<UINT>(Text().size()) : end);
        return 0;
    }
    case EM_REPLACESEL: Insert(reinterpret_cast<const char*>(lParam)); return 0;
    case EM_LIMITTEXT: LimitText(static_cast<unsigned>(wParam)); return 0;
    case WM_CUT: Cut(); return 0;
    case WM_COPY: Copy(); return 0;
    case WM_PASTE: Paste(); return 0;
    case EM_SETREADONLY: SetReadOnly(wParam != 0); return TRUE;
    case WM_CLEAR:
        // Tests the style directly, so a program's WM_CLEAR on a read-only field is ignored
        // without a beep.
        if (!IsReadOnly())
            DeleteSelection();
        return 0;
    default: return TControl::WindowProc(message, wParam, lParam);
    }
}
