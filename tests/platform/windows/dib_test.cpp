/*
 * Checks how SetDIBitsToDevice and StretchDIBits turn rows of packed pixels into colours on a
 * memory device context. Each test describes its pixels in an Info, draws them onto a fresh Memory
 * bitmap and reads points back with GetPixel. In the grey table index n gives RGB(n, n, n), so a
 * colour read back tells which source byte it came from.
 */
#include "platform/windows/gdi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A BITMAPINFO with room for a full colour table.
struct Info {
    BITMAPINFOHEADER header{};
    // Must directly follow the header: get() passes both off as one BITMAPINFO, whose colour table
    // starts where the header ends.
    RGBQUAD colors[256]{};
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// A positive height means rows stored bottom first, a negative one top first. The zero in
// biClrUsed stands for the full table of 256.
Info grey_info(int width, int height)
{
    Info info;
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i)
        info.colors[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    return info;
}

struct Memory {
    // Declared first because members are initialised in this order, and both the bitmap and the
    // selection need the context.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    Memory(int w, int h) : bitmap(CreateCompatibleBitmap(dc, w, h)), old(SelectObject(dc, bitmap)) {}
    ~Memory()
    {
        // The old object goes back first, as a bitmap must not be deleted while it is selected
        // into a context.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

}  // namespace

TEST(Dib, BottomUpRowsAreFlippedOntoTheDevice)
{
    // Stored rows: row 0 (bottom) = 10, 11, 12, 13 (padded to 4 bytes), row 1 (top) = 20, ...
    std::vector<BYTE> bits = {10, 11, 12, 0, 20, 21, 22, 0};
    Info info = grey_info(3, 2);
    Memory m(3, 2);
    // The result is the number of rows drawn. The second stored row, 20 to 22, lands at y = 0.
    EXPECT_EQ(SetDIBitsToDevice(m.dc, 0, 0, 3, 2, 0, 0, 0, 2, bits.data(), info.get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(20, 20, 20));
    EXPECT_EQ(GetPixel(m.dc, 2, 0), RGB(22, 22, 22));
    EXPECT_EQ(GetPixel(m.dc, 1, 1), RGB(11, 11, 11));
}

TEST(Dib, TopDownRowsKeepTheirOrder)
{
    std::vector<BYTE> bits = {10, 11, 12, 0, 20, 21, 22, 0};
    Info info = grey_info(3, -2);
    Memory m(3, 2);
    StretchDIBits(m.dc, 0, 0, 3, 2, 0, 0, 3, 2, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(10, 10, 10));
    EXPECT_EQ(GetPixel(m.dc, 0, 1), RGB(20, 20, 20));
}

TEST(Dib, PaletteEntriesGiveTheColours)
{
    Info info = grey_info(2, 1);
    info.colors[1] = RGBQUAD{0x30, 0x20, 0x10, 0};  // blue, green, red
    info.colors[2] = RGBQUAD{0xFF, 0x00, 0x00, 0};
    std::vector<BYTE> bits = {1, 2, 0, 0};
    Memory m(2, 1);
    StretchDIBits(m.dc, 0, 0, 2, 1, 0, 0, 2, 1, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
    // RGBQUAD starts with blue and RGB() with red, so the bytes 0x30, 0x20, 0x10 come back in
    // reverse.
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(GetPixel(m.dc, 1, 0), RGB(0x00, 0x00, 0xFF));
}

TEST(Dib, IndexBeyondAShortColourTableIsBlack)
{
    Info info = grey_info(2, 1);
    // Only entries 0 and 1 count now. Entry 200 still holds a grey in memory, so black shows that
    // the declared length is obeyed.
    info.header.biClrUsed = 2;
    std::vector<BYTE> bits = {1, 200, 0, 0};
    Memory m(2, 1);
    StretchDIBits(m.dc, 0, 0, 2, 1, 0, 0, 2, 1, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(1, 1, 1));
    EXPECT_EQ(GetPixel(m.dc, 1, 0), RGB(0, 0, 0));
}

TEST(Dib, TwentyFourBitsAreBlueGreenRed)
{
    Info info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 1, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Bottom row then top row, each padded to 4 bytes.
    std::vector<BYTE> bits = {0x01, 0x02, 0x03, 0, 0x0A, 0x0B, 0x0C, 0};
    Memory m(1, 2);
    StretchDIBits(m.dc, 0, 0, 1, 2, 0, 0, 1, 2, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(0x0C, 0x0B, 0x0A));
    EXPECT_EQ(GetPixel(m.dc, 0, 1), RGB(0x03, 0x02, 0x01));
}

TEST(Dib, StretchingDoublesEachPixel)
{
    std::vector<BYTE> bits = {50, 100, 0, 0};
    Info info = grey_info(2, 1);
    Memory m(4, 2);
    StretchDIBits(m.dc, 0, 0, 4, 2, 0, 0, 2, 1, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
    // Each source pixel covers a 2 by 2 block: x = 0 and 1 show 50, x = 2 and 3 show 100.
    EXPECT_EQ(GetPixel(m.dc, 1, 1), RGB(50, 50, 50));
    EXPECT_EQ(GetPixel(m.dc, 2, 0), RGB(100, 100, 100));
}

TEST(Dib, UnsupportedFormatsDrawNothing)
{
    Info info = grey_info(2, 1);
    info.header.biCompression = 1;  // run-length coded
    std::vector<BYTE> bits = {1, 2, 0, 0};
    Memory m(2, 1);
    EXPECT_EQ(StretchDIBits(m.dc, 0, 0, 2, 1, 0, 0, 2, 1, bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY), 0);
    // Index 1 would have given RGB(1, 1, 1), so black means the bitmap was left untouched.
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(0, 0, 0));
}
