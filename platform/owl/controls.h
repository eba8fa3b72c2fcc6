#pragma once

// The controls the programs use, drawn by the class library itself: a static
// text, a push button and an edit field (statics, buttons and check boxes draw
// their text in the font WM_SETFONT gives them). A control tells its parent through
// WM_COMMAND with its id (and the notification code and its handle in lParam).

#include "platform/owl/edit_text.h"
#include "platform/owl/window.h"

#include <string>

// Button styles (BS_ push-button kinds share numbers with the brush styles of GDI).
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;

constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;

class TControl : public TWindow {
public:
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    int GetId() const { return Attr.Id; }
    // WM_SETFONT and WM_GETFONT: the font the control's text is drawn in, null for the system font.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // WM_COMMAND to the parent with this control's id and the code.
    void Notify(UINT code);
    // Selects the font given by WM_SETFONT, when there is one, before the text is measured and drawn.
    void SelectFont(TDC& dc) const;

private:
    HFONT font_ = nullptr;
};

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit = 0,
            TModule* module = nullptr);
    void SetText(const char* text);
    int GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    UINT EvGetDlgCode(const MSG* msg) override;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false,
            TModule* module = nullptr);
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override { EvLButtonDown(modKeys, point); }
    void EvLButtonUp(UINT modKeys, TPoint& point) override;
    void EvKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void EvSetFocus(HWND lost) override;
    void EvKillFocus(HWND gained) override;
    UINT EvGetDlgCode(const MSG* msg) override;

    // The button Return presses, drawn with the thick border: a push button while it has the focus, else
    // the default push button unless another push button has the focus.
    bool IsDefaultNow() const;

private:
    // The push buttons beside it draw their border again as the default moves.
    void InvalidatePushButtons();

    bool pressed_ = false;
};

// An edit field as Windows 3.1's edit control: a caret, a selection made with
// Shift and the cursor keys or with the mouse, Home and End, Delete and
// Backspace, cut, copy and paste (Ctrl+X, Ctrl+C, Ctrl+V and Shift+Del,
// Ctrl+Ins, Shift+Ins); the text scrolls to keep the caret in view. A
// multi-line field takes Return as a line end and moves between lines with
// the up and down keys. At most textLimit characters (0: no limit). A read-only
// field (ES_READONLY) still selects and copies, but a person's keys change
// nothing there (a beep); the program still sets its text.
class TEdit : public TControl {
public:
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, unsigned textLimit = 0,
          bool multiline = false, TModule* module = nullptr);
    // The text; the caret goes to its start.
    void SetText(const char* text);
    int GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
    std::string Text() const;
    void LimitText(unsigned textLimit) { limit_ = textLimit; }
    bool IsMultiline() const { return (Attr.Style & ES_MULTILINE) != 0; }
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return (Attr.Style & ES_READONLY) != 0; }

    // The selection, from its start to its end (the caret alone when they are equal).
    void GetSelection(UINT& start, UINT& end) const;
    void SetSelection(UINT start, UINT end);
    // Puts text in place of the selection, as typing does.
    void Insert(const char* text);
    void DeleteSelection();
    void Cut();
    void Copy();
    void Paste();
    // The first line and column shown (the field scrolls to keep the caret in view).
    int GetFirstVisibleLine() const { return first_line_; }
    int GetFirstVisibleColumn() const { return first_column_; }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvChar(UINT key, UINT repeatCount, UINT flags) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvLButtonDblClk(UINT modKeys, TPoint& point) override;
    void EvLButtonUp(UINT modKeys, TPoint& point) override;
    void EvMouseMove(UINT modKeys, TPoint& point) override;
    void EvSetFocus(HWND lost) override;
    void EvKillFocus(HWND gained) override;
    UINT EvGetDlgCode(const MSG* msg) override;

protected:
    // EM_GETSEL, EM_SETSEL, EM_REPLACESEL, EM_LIMITTEXT, EM_SETREADONLY, WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    platform::EditText Model() const;
    // Keeps the model's caret and selection, writes its text when it changed (EN_CHANGE), scrolls and repaints.
    void Apply(const platform::EditText& edited);
    std::size_t PlaceAt(const TPoint& point) const;
    // Whether a person may change the text; a read-only field beeps instead.
    bool Editable() const;
    int VisibleColumns() const;
    int VisibleLines() const;

    unsigned limit_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int goal_column_ = -1;
    int first_line_ = 0;
    int first_column_ = 0;
    bool selecting_ = false;
};
