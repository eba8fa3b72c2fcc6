/*
 * Binds each context and tool to the handle it holds: Select notes what the first selection
 * displaced, and the derived destructors put that back through RestoreObjects before giving up the
 * handle, while it can still be used.
 */
#include "platform/owl/dc.h"

#include <cstring>

TGdiObject::~TGdiObject()
{
    DeleteObject(handle_);
}

TBrush::TBrush(TColor color) : TGdiObject(CreateSolidBrush(color)) {}

TPen::TPen(TColor color, int width, int style) : TGdiObject(CreatePen(style, width, color)) {}

TDC::~TDC() = default;

void TDC::Select(HGDIOBJ object, HGDIOBJ& original)
{
    HGDIOBJ previous = ::SelectObject(handle_, object);
    // Only the first displaced object is kept: with brush A and then brush B selected, the
    // context's own brush stays recorded and A is not.
    if (original == nullptr)
        original = previous;
}

void TDC::RestoreObjects()
{
    if (original_pen_ != nullptr)
        ::SelectObject(handle_, original_pen_);
    if (original_brush_ != nullptr)
        ::SelectObject(handle_, original_brush_);
    original_pen_ = original_brush_ = nullptr;
}

TSize TDC::GetTextExtent(const char* text, int length) const
{
    SIZE size{};
    ::GetTextExtentPoint(handle_, text, length, &size);
    return size;
}

bool TDC::TextOut(int x, int y, const char* text, int length)
{
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    return ::TextOut(handle_, x, y, text, length) != 0;
}

TClientDC::TClientDC(HWND window) : TDC(GetDC(window)), window_(window) {}

TClientDC::~TClientDC()
{
    RestoreObjects();
    ReleaseDC(window_, handle_);
}

TPaintDC::TPaintDC(HWND window) : TDC(nullptr), window_(window)
{
    // Called in the body because paint_ is initialised after the base class, which therefore
    // starts with a null handle.
    handle_ = BeginPaint(window, &paint_);
}

TPaintDC::~TPaintDC()
{
    RestoreObjects();
    EndPaint(window_, &paint_);
}

TMemoryDC::TMemoryDC(const TDC& compatible) : TDC(CreateCompatibleDC(compatible)) {}

TMemoryDC::~TMemoryDC()
{
    RestoreObjects();
    DeleteDC(handle_);
}
