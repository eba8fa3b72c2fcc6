#pragma once

// Check boxes, radio buttons (checking one unchecks the other radio buttons
// of its group: from a control with WS_GROUP to the next one, the whole
// parent when none has it) and the gauge, drawn by the class library.

#include "platform/owl/controls.h"

#include <vector>

constexpr UINT BF_UNCHECKED = 0;
constexpr UINT BF_CHECKED = 1;

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    UINT GetCheck() const { return state_; }
    virtual void SetCheck(UINT state);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(state_ == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    // With the focus, its text is framed by the dotted focus mark.
    void EvSetFocus(HWND lost) override;
    void EvKillFocus(HWND gained) override;
    UINT EvGetDlgCode(const MSG* msg) override;

protected:
    // A click: the check box toggles, a radio button checks itself.
    virtual void Clicked();
    // The square box, crossed when checked.
    virtual void DrawMark(TDC& dc, const TRect& box, bool checked);

private:
    UINT state_ = BF_UNCHECKED;
};

class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    void SetCheck(UINT state) override;
    // The radio buttons of its group, itself included, in the order they were made.
    std::vector<TRadioButton*> Group() const;
    UINT EvGetDlgCode(const MSG* msg) override;

protected:
    void Clicked() override;
    void DrawMark(TDC& dc, const TRect& box, bool checked) override;
};

// A bar filled in proportion to its value within its range. Its title is the format of the text
// over it: "%d" stands for the percentage and "%%" for a percent sign; an empty title, no text.
class TGauge : public TControl {
public:
    TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool isHorizontal = true,
           int margin = 1, TModule* module = nullptr);
    void SetRange(int min, int max);
    void SetValue(int value);
    int GetValue() const { return value_; }
    void Paint(TDC& dc, bool erase, TRect& rect) override;

private:
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    int margin_;
};
