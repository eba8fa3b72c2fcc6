/*
 * Draws through a window system handle and pairs each acquired handle with its release. TGdiObject
 * deletes its own handle, while TDC leaves the release to its derived classes, since each way of
 * opening a context has its own way of closing it. Pens and brushes are selected through Select,
 * which records what they displace; bitmaps, palettes and drawing modes go straight to the window
 * system and are not recorded. A selected tool must stay alive until it is replaced or
 * RestoreObjects has run.
 */
#pragma once

// Device contexts and drawing tools of the class library: thin owners of the
// window system's DCs, pens and brushes. A context restores what it selected
// when it goes.

#include "platform/owl/geometry.h"

class TWindow;

// A GDI object owned by the wrapper and deleted with it.
class TGdiObject {
public:
    // A copy would delete the same handle a second time.
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;
    virtual ~TGdiObject();
    HGDIOBJ Handle() const { return handle_; }

protected:
    explicit TGdiObject(HGDIOBJ handle) : handle_(handle) {}

private:
    HGDIOBJ handle_;
};

class TBrush : public TGdiObject {
public:
    explicit TBrush(TColor color);
    operator HBRUSH() const { return static_cast<HBRUSH>(Handle()); }
};

class TPen : public TGdiObject {
public:
    TPen(TColor color, int width = 1, int style = PS_SOLID);
    operator HPEN() const { return static_cast<HPEN>(Handle()); }
};

class TDC {
public:
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;
    virtual ~TDC();
    operator HDC() const { return handle_; }
    HDC GetHDC() const { return handle_; }

    void SelectObject(const TBrush& brush) { Select(brush.Handle(), original_brush_); }
    void SelectObject(const TPen& pen) { Select(pen.Handle(), original_pen_); }
    // Stock objects belong to the system, so no wrapper owns them and nothing here deletes them.
    void SelectStockBrush(int index) { Select(GetStockObject(index), original_brush_); }
    void SelectStockPen(int index) { Select(GetStockObject(index), original_pen_); }
    // Puts back the objects selected since the context was opened.
    void RestoreObjects();

    bool GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(handle_, &metrics) != 0; }
    TSize GetTextExtent(const char* text, int length) const;
    int SetBkMode(int mode) { return ::SetBkMode(handle_, mode); }
    TColor SetBkColor(TColor color) { return ::SetBkColor(handle_, color); }
    TColor SetTextColor(TColor color) { return ::SetTextColor(handle_, color); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(handle_, align); }
    int SetROP2(int mode) { return ::SetROP2(handle_, mode); }

    bool TextOut(int x, int y, const char* text, int length = -1);
    bool TextOut(const TPoint& p, const char* text, int length = -1) { return TextOut(p.x, p.y, text, length); }
    bool Rectangle(int l, int t, int r, int b) { return ::Rectangle(handle_, l, t, r, b) != 0; }
    bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(const TRect& r) { return ::Ellipse(handle_, r.left, r.top, r.right, r.bottom) != 0; }
    // The brush is passed directly, so the selected one is neither used nor changed.
    bool FillRect(const TRect& r, const TBrush& brush) { return ::FillRect(handle_, &r, brush) != 0; }
    bool FrameRect(const TRect& r, const TBrush& brush) { return ::FrameRect(handle_, &r, brush) != 0; }
    bool MoveTo(int x, int y) { return ::MoveToEx(handle_, x, y, nullptr) != 0; }
    // The end point itself is not drawn, but the current position moves there.
    bool LineTo(int x, int y) { return ::LineTo(handle_, x, y) != 0; }
    TColor SetPixel(int x, int y, TColor color) { return ::SetPixel(handle_, x, y, color); }
    TColor GetPixel(int x, int y) const { return ::GetPixel(handle_, x, y); }
    // dest gives both the place and the size, from just the top left corner in the source, so
    // nothing is stretched.
    bool BitBlt(const TRect& dest, const TDC& source, const TPoint& from, DWORD rop = SRCCOPY)
    {
        return ::BitBlt(handle_, dest.left, dest.top, dest.Width(), dest.Height(), source, from.x, from.y, rop) != 0;
    }
    // Returns the displaced bitmap, which RestoreObjects does not know of: the caller selects it
    // back before deleting its own bitmap.
    HGDIOBJ SelectBitmap(HBITMAP bitmap) { return ::SelectObject(handle_, bitmap); }
    HPALETTE SelectPalette(HPALETTE palette, bool background = false)
    {
        return ::SelectPalette(handle_, palette, background);
    }
    UINT RealizePalette() { return ::RealizePalette(handle_); }
    int SaveDC() { return ::SaveDC(handle_); }
    // -1 takes the most recently saved state; a positive value is one that SaveDC returned.
    bool RestoreDC(int saved = -1) { return ::RestoreDC(handle_, saved) != 0; }

protected:
    explicit TDC(HDC handle) : handle_(handle) {}
    HDC handle_;

private:
    void Select(HGDIOBJ object, HGDIOBJ& original);
    // Null until a first pen is selected, and again after RestoreObjects, so the next selection is
    // recorded afresh.
    HGDIOBJ original_pen_ = nullptr;
    HGDIOBJ original_brush_ = nullptr;
};

// The client area of a window, released when it goes.
class TClientDC : public TDC {
public:
    explicit TClientDC(HWND window);
    ~TClientDC() override;

private:
    HWND window_;
};

// The context of one WM_PAINT: BeginPaint/EndPaint.
class TPaintDC : public TDC {
public:
    explicit TPaintDC(HWND window);
    ~TPaintDC() override;
    const PAINTSTRUCT& Ps() const { return paint_; }

private:
    HWND window_;
    // Filled by BeginPaint and handed back to EndPaint, so it has to live as long as the context.
    PAINTSTRUCT paint_{};
};

// An off-screen context compatible with another one.
class TMemoryDC : public TDC {
public:
    explicit TMemoryDC(const TDC& compatible);
    ~TMemoryDC() override;
};
