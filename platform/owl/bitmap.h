#pragma once

// Bitmaps: TBitmap (a device bitmap, from a resource or of a size), TDib (a
// device-independent bitmap in memory: header, colour table, rows bottom-up
// aligned to four bytes) and TPalette.

#include "platform/owl/dc.h"

#include <cstdint>
#include <vector>

class TBitmap : public TGdiObject {
public:
    TBitmap(HINSTANCE instance, TResId id);
    TBitmap(const TDC& compatible, int width, int height);
    operator HBITMAP() const { return static_cast<HBITMAP>(Handle()); }
    int Width() const;
    int Height() const;
};

class TDib {
public:
    // 8 bits: a 256-entry colour table (grey until set); 24 bits: none.
    TDib(int width, int height, int bitCount = 8);

    int Width() const { return header().biWidth; }
    int Height() const { return header().biHeight; }
    int BitCount() const { return header().biBitCount; }
    int Pitch() const { return (Width() * BitCount() / 8 + 3) & ~3; }
    const BITMAPINFO* GetInfo() const { return reinterpret_cast<const BITMAPINFO*>(info_.data()); }
    std::uint8_t* GetBits() { return bits_.data(); }
    const std::uint8_t* GetBits() const { return bits_.data(); }
    // Row r of the image (r = 0 is the top row; stored bottom-up).
    std::uint8_t* Row(int r) { return bits_.data() + static_cast<std::size_t>(Height() - 1 - r) * Pitch(); }
    void SetColor(int index, TColor color);

private:
    const BITMAPINFOHEADER& header() const { return *reinterpret_cast<const BITMAPINFOHEADER*>(info_.data()); }
    std::vector<std::uint8_t> info_;
    std::vector<std::uint8_t> bits_;
};

// Draws the whole DIB with its top-left corner at `at`, at scale 1.
int SetDIBitsToDevice(TDC& dc, const TPoint& at, const TDib& dib);
// Draws the whole DIB stretched to the rectangle.
int StretchDIBits(TDC& dc, const TRect& dest, const TDib& dib, DWORD rop = SRCCOPY);

class TPalette : public TGdiObject {
public:
    explicit TPalette(const std::vector<PALETTEENTRY>& entries);
    operator HPALETTE() const { return static_cast<HPALETTE>(Handle()); }
};
