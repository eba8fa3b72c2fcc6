/*
 * Wraps GDI bitmaps and palettes as objects and keeps device-independent bitmaps in plain memory.
 * A TDib holds two blocks, one with the header and colour table and one with the rows, and its
 * size queries read the header in the first. The drawing functions hand both blocks to the GDI
 * calls of the same name.
 */
#include "platform/owl/bitmap.h"

#include <cstddef>
#include <cstring>

TBitmap::TBitmap(HINSTANCE instance, TResId id) : TGdiObject(LoadBitmap(instance, id)) {}

TBitmap::TBitmap(const TDC& compatible, int width, int height)
    : TGdiObject(CreateCompatibleBitmap(compatible, width, height))
{
}

int TBitmap::Width() const
{
    BITMAP info{};
    // A failed query gives 0 as the width.
    return GetObject(Handle(), sizeof info, &info) != 0 ? info.bmWidth : 0;
}

int TBitmap::Height() const
{
    BITMAP info{};
    return GetObject(Handle(), sizeof info, &info) != 0 ? info.bmHeight : 0;
}

TDib::TDib(int width, int height, int bitCount)
{
    int colours = bitCount == 8 ? 256 : 0;
    info_.assign(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<std::size_t>(colours), 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(colours);
    std::memcpy(info_.data(), &header, sizeof header);
    // Pitch reads width and depth from the stored header, so the copy above must come first. A
    // width of 5 gives rows of 8 bytes at 8 bits and 16 at 24 bits.
    bits_.assign(static_cast<std::size_t>(Pitch()) * static_cast<std::size_t>(height), 0);
    for (int i = 0; i < colours; ++i)
        SetColor(i, TColor(i, i, i));
}

void TDib::SetColor(int index, TColor color)
{
    // A 24-bit image has biClrUsed 0, so setting a colour there does nothing.
    if (index < 0 || index >= static_cast<int>(header().biClrUsed))
        return;
    // RGBQUAD stores blue first, the reverse of the order in which TColor takes its components.
    RGBQUAD quad{color.Blue(), color.Green(), color.Red(), 0};
    std::memcpy(info_.data() + sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<std::size_t>(index), &quad,
                sizeof quad);
}

int SetDIBitsToDevice(TDC& dc, const TPoint& at, const TDib& dib)
{
    return ::SetDIBitsToDevice(dc, at.x, at.y, dib.Width(), dib.Height(), 0, 0, 0, static_cast<UINT>(dib.Height()),
                               dib.GetBits(), dib.GetInfo(), DIB_RGB_COLORS);
}

int StretchDIBits(TDC& dc, const TRect& dest, const TDib& dib, DWORD rop)
{
    return ::StretchDIBits(dc, dest.left, dest.top, dest.Width(), dest.Height(), 0, 0, dib.Width(), dib.Height(),
                           dib.GetBits(), dib.GetInfo(), DIB_RGB_COLORS, rop);
}

namespace {

HGDIOBJ make_palette(const std::vector<PALETTEENTRY>& entries)
{
    // LOGPALETTE already contains one entry, so the block has room to spare and is not empty even
    // for an empty list.
    std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * entries.size());
    auto* palette = reinterpret_cast<LOGPALETTE*>(block.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), entries.data(),
                sizeof(PALETTEENTRY) * entries.size());
    return CreatePalette(palette);
}

}  // namespace

TPalette::TPalette(const std::vector<PALETTEENTRY>& entries) : TGdiObject(make_palette(entries)) {}
