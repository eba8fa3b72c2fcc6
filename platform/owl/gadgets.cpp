/*
 * Lays out, paints and drives a row of gadgets inside a window. Insert hands a gadget to the
 * window and sets its back pointer; from then on a gadget reports changes through that pointer,
 * either to repaint its own rectangle or to lay the whole row out again. Layout writes the bounds
 * that painting, clicks and hints later read. The window's Paint selects the gadget font first,
 * and text gadgets count on finding it in the device context. Idle time refreshes the buttons'
 * enabled look and drops stale hints.
 */
#include "platform/owl/gadgets.h"

#include "platform/owl/application.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMarge = 2;               // inside a border
// 10 * 96 / 72 is 13.3, cut to 13; the minus sign asks for character height rather than cell
// height.
constexpr int kGadgetFontHeight = -13;  // 10 points on a 96-dot VGA screen

// Plain falls in with Raised: light above and left, dark below and right. LineTo leaves out its
// end point, so for a rectangle 0,0,10,6 the upper pen stops short of (9,0), and the lower pen
// draws that corner and stops short of (0,5), which the upper pen began with.
void DrawBorder(TDC& dc, const TRect& r, TGadget::TBorderStyle style)
{
    if (style == TGadget::None)
        return;
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    bool sunk = style == TGadget::Recessed || style == TGadget::Embossed;
    TPen upper(sunk ? dark : light);
    TPen lower(sunk ? light : dark);
    dc.SelectObject(upper);
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.SelectObject(lower);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
    // The pens must be out of the device context before they are destroyed at the end of the
    // scope.
    dc.RestoreObjects();
}

}  // namespace

void TGadget::Paint(TDC& dc)
{
    DrawBorder(dc, bounds_, border_);
}

void TGadget::Invalidate()
{
    if (window_ != nullptr)
        window_->GadgetChanged(*this);
}

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, unsigned numChars, const char* text)
    : TGadget(id, border), align_(align), chars_(numChars), text_(text != nullptr ? text : "")
{
}

void TTextGadget::SetText(const char* text)
{
    std::string next = text != nullptr ? text : "";
    if (next == text_)
        return;
    text_ = next;
    int width = window_ != nullptr ? window_->TextWidth(text_) : 0;
    // The widest text only grows, so a shorter text later does not make the row jump back.
    if (width > widest_) {
        widest_ = width;
        // With 10 characters of 6 pixels, a text of 50 fits the nominal 60 and is just repainted;
        // one of 75 needs a new layout, which repaints the whole window and makes the early return
        // enough.
        if (width > static_cast<int>(chars_) * window_->FontCharWidth()) {
            window_->GadgetChangedSize();
            return;
        }
    }
    Invalidate();
}

int TTextGadget::DesiredWidth() const
{
    // Until the gadget is inserted there is no font to measure, so 6 pixels a character stands in:
    // 10 characters give 60 + 4 = 64.
    int chars = static_cast<int>(chars_) * (window_ != nullptr ? window_->FontCharWidth() : 6);
    return std::max(chars, widest_) + 2 * kMarge;
}

void TTextGadget::Paint(TDC& dc)
{
    TGadget::Paint(dc);
    const TRect& r = GetBounds();
    TSize extent = dc.GetTextExtent(text_.c_str(), static_cast<int>(text_.size()));
    int x = r.left + kMarge;
    if (align_ == Center)
        x = r.left + (r.Width() - extent.cx) / 2;
    else if (align_ == Right)
        x = r.right - kMarge - extent.cx;
    // The saved state takes back the clipping, background mode and text colour, so the next gadget
    // starts from a clean context.
    dc.SaveDC();
    IntersectClipRect(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.TextOut(x, r.top + (r.Height() - extent.cy) / 2, text_.c_str());
    dc.RestoreDC();
}

TButtonGadget::TButtonGadget(TResId bitmap, int commandId, TType, bool enabled)
    : TGadget(commandId, Raised), bitmap_(LoadBitmap(platform::application_instance(), bitmap)), enabled_(enabled)
{
    BITMAP info{};
    // Without a readable bitmap the button still gets a 20 by 20 face, so it keeps a place in the
    // row and can be clicked.
    if (bitmap_ != nullptr && GetObject(bitmap_, sizeof info, &info) != 0)
        size_ = SIZE{info.bmWidth, info.bmHeight};
    else
        size_ = SIZE{20, 20};
}

TButtonGadget::~TButtonGadget()
{
    if (bitmap_ != nullptr)
        DeleteObject(bitmap_);
}

// The bitmap, a pixel of face round it and the border: the whole bar of a frame fits the screen's width.
int TButtonGadget::DesiredWidth() const
{
    // Two pixels on each side, matching the offset of 2 at which Paint copies the bitmap.
    return size_.cx + 4;
}

// Command enabling: greyed while the frame's command route has no handler for it; asked when the queue runs
// dry, when painting and when clicking.
bool TButtonGadget::IsEnabled() const
{
    // A button made enabled skips the route and stays enabled.
    if (enabled_)
        return true;
    TApplication* application = TApplication::Current();
    TFrameWindow* frame = application != nullptr ? application->GetMainWindow() : nullptr;
    return frame != nullptr && frame->RouteHandlesCommand(static_cast<UINT>(GetId()));
}

bool TButtonGadget::CommandEnable()
{
    bool enabled = IsEnabled();
    // Compared with what was last painted, so idle time repaints a button only when its look
    // really changes.
    if (enabled == shown_enabled_)
        return false;
    shown_enabled_ = enabled;
    Invalidate();
    return true;
}

void TButtonGadget::Paint(TDC& dc)
{
    // Recorded here too, so that the next idle check compares with what is on the screen.
    shown_enabled_ = IsEnabled();
    TGadget::Paint(dc);
    const TRect& r = GetBounds();
    if (bitmap_ != nullptr) {
        TMemoryDC memory(dc);
        HGDIOBJ old = SelectObject(memory, bitmap_);
        BitBlt(dc, r.left + 2, r.top + (r.Height() - size_.cy) / 2, size_.cx, size_.cy, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory context before that context goes; a bitmap can be
        // selected into only one at a time.
        SelectObject(memory, old);
    }
    if (!shown_enabled_) {
        // Greyed: every other pixel of the face in the shadow colour.
        COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        // Odd rows start one pixel further right, which makes a chequered pattern instead of
        // stripes.
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1 + (y & 1); x < r.right - 1; x += 2)
                dc.SetPixel(x, y, shadow);
    }
}

void TButtonGadget::Click()
{
    TApplication* application = TApplication::Current();
    TFrameWindow* frame = application != nullptr ? application->GetMainWindow() : nullptr;
    // Asked afresh, since the route may have changed after the last paint. Posting lets the mouse
    // handler return before the command runs.
    if (frame != nullptr && frame->HWindow != nullptr && IsEnabled())
        frame->PostMessage(WM_COMMAND, static_cast<WPARAM>(GetId()), 0);
}

TGadgetWindow::TGadgetWindow(TWindow* parent, int height)
    : TWindow(parent),
      font_(CreateFont(kGadgetFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif"))
{
    Attr.H = height;
    SetBkgndColor(GetSysColor(COLOR_BTNFACE));
    // A memory context measures the font before the window has a handle. If it fails, the default
    // character width stays.
    HDC measure = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(measure, font_);
    TEXTMETRIC metrics{};
    if (GetTextMetrics(measure, &metrics))
        char_width_ = metrics.tmAveCharWidth;
    SelectObject(measure, old);
    DeleteDC(measure);
}

TGadgetWindow::~TGadgetWindow()
{
    DeleteObject(font_);
}

int TGadgetWindow::TextWidth(const std::string& text) const
{
    HDC measure = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(measure, font_);
    SIZE size{};
    GetTextExtentPoint(measure, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(measure, old);
    DeleteDC(measure);
    return size.cx;
}

// The gadget must come from new and be inserted once, because the vector will delete it. A sibling
// that is not in the row means the end.
void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling)
{
    // Set before the layout below, which asks the gadget for its width in this window's font.
    gadget.window_ = this;
    auto at = gadgets_.end();
    if (sibling != nullptr) {
        at = std::find_if(gadgets_.begin(), gadgets_.end(), [&](const auto& g) { return g.get() == sibling; });
        if (at != gadgets_.end() && placement == After)
            ++at;
    }
    gadgets_.insert(at, std::unique_ptr<TGadget>(&gadget));
    LayoutGadgets();
}

void TGadgetWindow::LayoutGadgets()
{
    int width = HWindow != nullptr ? GetClientRect().Width() : Attr.W;
    int height = HWindow != nullptr ? GetClientRect().Height() : Attr.H;
    int wanted = 0;
    for (const auto& g : gadgets_)
        wanted += g->DesiredWidth();
    // A status bar 400 wide with gadgets wanting 100 leaves 400 - 4 - 100 = 296, so they start at
    // 298 and end at 398. A control bar leads with 0 and starts at 2. When the gadgets want too
    // much, the clamp keeps the start at 2 and they run past the right edge.
    int x = kMarge + std::max(0, LeadingWidth(width - 2 * kMarge - wanted));
    for (const auto& g : gadgets_) {
        g->bounds_ = TRect(x, kMarge, x + g->DesiredWidth(), height - kMarge);
        x += g->DesiredWidth();
    }
    Invalidate();
}

void TGadgetWindow::GadgetChanged(TGadget& gadget)
{
    if (HWindow != nullptr)
        InvalidateRect(gadget.GetBounds(), true);
}

bool TGadgetWindow::IdleAction(long idleCount)
{
    bool changed = false;
    // The call stands before the || so that each gadget is asked even after one has changed.
    for (const auto& g : gadgets_)
        changed = g->CommandEnable() || changed;
    // A button's hint goes once the mouse has left the bar, whichever window it moved over.
    if (hinted_ != nullptr) {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        // Mouse moves stop arriving once the pointer is over another window, so leaving has to be
        // polled.
        if (::WindowFromPoint(cursor) != HWindow) {
            Hint(nullptr);
            changed = true;
        }
    }
    return TWindow::IdleAction(idleCount) || changed;
}

void TGadgetWindow::GadgetChangedSize()
{
    LayoutGadgets();
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect&)
{
    HGDIOBJ old = SelectObject(dc, font_);
    for (const auto& g : gadgets_)
        g->Paint(dc);
    SelectObject(dc, old);
}

void TGadgetWindow::EvSize(UINT sizeType, TSize& size)
{
    TWindow::EvSize(sizeType, size);
    LayoutGadgets();
}

TGadget* TGadgetWindow::GadgetAt(const TPoint& point) const
{
    for (const auto& g : gadgets_)
        if (g->GetBounds().Contains(point))
            return g.get();
    return nullptr;
}

void TGadgetWindow::EvLButtonDown(UINT, TPoint& point)
{
    if (TGadget* gadget = GadgetAt(point))
        gadget->Click();
}

void TGadgetWindow::EvMouseMove(UINT, TPoint& point)
{
    if (hint_mode_ != EnterHints)
        return;
    TGadget* gadget = GadgetAt(point);
    // A gadget without a hint, such as a separator, takes the previous hint away.
    Hint(gadget != nullptr && gadget->HintId() != 0 ? gadget : nullptr);
}

void TGadgetWindow::Hint(TGadget* gadget)
{
    // Moves within one gadget end here, without loading the string again.
    if (gadget == hinted_)
        return;
    hinted_ = gadget;
    auto* frame = dynamic_cast<TDecoratedFrame*>(GetParentO());
    if (frame == nullptr)
        return;
    if (gadget == nullptr) {
        frame->SetHintText(nullptr);
        return;
    }
    // If the string is missing the hint stays empty but not null, so it still covers the status
    // bar.
    char hint[256] = "";
    LoadString(platform::application_instance(), static_cast<UINT>(gadget->HintId()), hint, sizeof hint);
    frame->SetHintText(hint);
}

// 20 + 4 + 4 = 28; the layout takes off the margins and leaves gadgets 24 high, room for a
// 20-pixel bitmap with 2 above and below.
TControlBar::TControlBar(TWindow* parent, TTileDirection) : TGadgetWindow(parent, 20 + 2 * kMarge + 4) {}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle, unsigned) : TGadgetWindow(parent, 16 + 2 * kMarge + 4) {}

void TStatusBar::SetHintText(const char* text)
{
    const bool hinting = text != nullptr;
    const std::string next = hinting ? text : "";
    // The flag is compared as well as the text: null and an empty hint both store "", yet only the
    // latter hides the gadgets.
    if (hinting == hinting_ && next == hint_)
        return;
    hint_ = next;
    hinting_ = hinting;
    if (HWindow != nullptr)
        Invalidate();
}

// A hint, even an empty one, takes the whole bar over the text gadgets until it is taken away.
TRect TStatusBar::MessageArea() const
{
    const TRect client = GetClientRect();
    // In a bar 400 wide whose first gadget starts at 298, the area runs from 2 to 298, and to 398
    // while hinting.
    const int right = hinting_ || Gadgets().empty() ? client.right - kMarge : Gadgets().front()->GetBounds().left;
    return TRect(kMarge, kMarge, right, client.bottom - kMarge);
}

void TStatusBar::Paint(TDC& dc, bool erase, TRect& rect)
{
    TRect message = MessageArea();
    DrawBorder(dc, message, TGadget::Recessed);
    // Selected here because the base Paint, which selects the font for the gadgets, runs only when
    // no hint is shown.
    HGDIOBJ old = SelectObject(dc, GetFont());
    TSize extent = dc.GetTextExtent(hint_.c_str(), static_cast<int>(hint_.size()));
    dc.SaveDC();
    IntersectClipRect(dc, message.left + 1, message.top + 1, message.right - 1, message.bottom - 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.TextOut(message.left + kMarge, message.top + (message.Height() - extent.cy) / 2, hint_.c_str());
    dc.RestoreDC();
    SelectObject(dc, old);
    if (!hinting_)
        TGadgetWindow::Paint(dc, erase, rect);
}
