#pragma once

// Gadget windows: a bar of small parts laid out in a row, written in the
// gadget font (10 points). The status bar has a message area before its text
// gadgets, and a menu or button hint covers the whole bar; the control bar
// holds command buttons and separators, greyed while nothing on the frame's
// command route handles their command.

#include "platform/owl/window.h"

#include <memory>
#include <string>
#include <vector>

class TGadgetWindow;

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle border = None) : id_(id), border_(border) {}
    virtual ~TGadget() = default;

    int GetId() const { return id_; }
    const TRect& GetBounds() const { return bounds_; }
    // The width the gadget wants; 0: whatever is left.
    virtual int DesiredWidth() const = 0;
    virtual void Paint(TDC& dc);
    // A click inside the gadget.
    virtual void Click() {}
    // The hint of the gadget's command when the mouse enters it; 0 for none.
    virtual int HintId() const { return 0; }
    // Command enabling when the queue runs dry: true when the gadget's look changed.
    virtual bool CommandEnable() { return false; }

protected:
    void Invalidate();
    TGadgetWindow* window_ = nullptr;

private:
    friend class TGadgetWindow;
    int id_;
    TBorderStyle border_;
    TRect bounds_;
};

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };

    // The gadget is numChars average characters of the gadget font wide, and wider when a text needs it:
    // a text is never cut (the status bar's message area gives way).
    TTextGadget(int id = 0, TBorderStyle border = Recessed, TAlign align = Left, unsigned numChars = 10,
                const char* text = nullptr);
    void SetText(const char* text);
    const char* GetText() const { return text_.c_str(); }
    int DesiredWidth() const override;
    void Paint(TDC& dc) override;

private:
    TAlign align_;
    unsigned chars_;
    std::string text_;
    int widest_ = 0;  // the widest text shown so far, in pixels
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 6) : size_(size) {}
    int DesiredWidth() const override { return size_; }

private:
    int size_;
};

// A button showing a bitmap of the application; a click sends its command to the frame.
class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };

    TButtonGadget(TResId bitmap, int commandId, TType type = Command, bool enabled = false);
    ~TButtonGadget() override;
    int DesiredWidth() const override;
    void Paint(TDC& dc) override;
    void Click() override;
    int HintId() const override { return GetId(); }
    bool CommandEnable() override;
    bool IsEnabled() const;

private:
    HBITMAP bitmap_;
    SIZE size_{};
    bool enabled_;
    bool shown_enabled_ = false;  // as last painted or asked
};

class TGadgetWindow : public TWindow {
public:
    enum TPlacement { Before, After };
    enum THintMode { PressHints, EnterHints };

    TGadgetWindow(TWindow* parent, int height);
    ~TGadgetWindow() override;
    // The gadget font and its measures.
    HFONT GetFont() const { return font_; }
    int FontCharWidth() const { return char_width_; }
    int TextWidth(const std::string& text) const;
    // Owns the gadget; with a sibling, next to it, else at the end.
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    const std::vector<std::unique_ptr<TGadget>>& Gadgets() const { return gadgets_; }
    void SetHintMode(THintMode mode) { hint_mode_ = mode; }
    void GadgetChanged(TGadget& gadget);
    // A gadget wants another width: the row is laid out again.
    void GadgetChangedSize();

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvSize(UINT sizeType, TSize& size) override;
    void EvLButtonDown(UINT modKeys, TPoint& point) override;
    void EvMouseMove(UINT modKeys, TPoint& point) override;
    // Each gadget's command enabling.
    bool IdleAction(long idleCount) override;

protected:
    // The width of the row before the gadgets (the status bar's message area).
    virtual int LeadingWidth(int available) const { return 0; }
    void LayoutGadgets();

private:
    TGadget* GadgetAt(const TPoint& point) const;
    // Shows the hint of the gadget's command in the frame's status bar; null takes it away.
    void Hint(TGadget* gadget);

    std::vector<std::unique_ptr<TGadget>> gadgets_;
    THintMode hint_mode_ = PressHints;
    TGadget* hinted_ = nullptr;
    HFONT font_;
    int char_width_ = 6;
};

class TControlBar : public TGadgetWindow {
public:
    enum TTileDirection { Horizontal };
    explicit TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal);
};

class TStatusBar : public TGadgetWindow {
public:
    enum TModeIndicator { None = 0 };
    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle border = TGadget::Recessed,
                        unsigned modeIndicators = None);
    // Menu and button hints: a text (empty when the command has none) shown across the whole bar, over the
    // text gadgets, cut at its end; null gives the bar back to the gadgets.
    void SetHintText(const char* text);
    const char* GetHintText() const { return hint_.c_str(); }
    // Where the hint shows: the whole bar while there is one, else the room before the gadgets.
    TRect MessageArea() const;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

protected:
    int LeadingWidth(int available) const override { return available; }

private:
    std::string hint_;
    bool hinting_ = false;
};
