/*
 * Draws on small in-memory bitmaps and compares the pixels, mapped points or text sizes with
 * values worked out by hand. Most drawing tests make a Canvas, select pens, brushes or modes into
 * its DC, draw, and read back either single pixels or the whole picture as rows of characters. A
 * new Canvas starts white with the DC's default state, which the expected pictures rely on.
 * Objects a test creates are deselected before they are deleted, because a DC still holding one
 * would keep using it.
 */
#include "platform/windows/bitmap_font.h"
#include "platform/windows/gdi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);

// A memory DC on a white bitmap, read back as rows of characters.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height)
    {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, width, height);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        // The bitmap has to leave the DC first: DeleteObject refuses one that is still selected.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

    // Row y becomes one string with a character per column. A colour outside the legend comes out
    // as '?', and so does a pixel outside the clip region, where GetPixel gives CLR_INVALID, so
    // neither can pass for background.
    std::vector<std::string> rows(const std::map<COLORREF, char>& legend = {
                                      {white, '.'}, {black, '#'}, {red, 'r'}}) const
    {
        std::vector<std::string> out;
        for (int y = 0; y < height_; ++y) {
            std::string row;
            for (int x = 0; x < width_; ++x) {
                auto found = legend.find(GetPixel(dc_, x, y));
                row += found == legend.end() ? '?' : found->second;
            }
            out.push_back(row);
        }
        return out;
    }

private:
    int width_, height_;
    // The DC and the bitmap are owned here and freed in the destructor, so a copied Canvas would
    // free them twice.
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

using Rows = std::vector<std::string>;

}  // namespace

TEST(Lines, LeaveOutTheirLastPixel)
{
    Canvas c(6, 5);
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 4, 0);  // horizontal: x 0 to 3
    MoveTo(c.dc(), 5, 0);
    LineTo(c.dc(), 5, 3);  // vertical: y 0 to 2
    MoveTo(c.dc(), 0, 1);
    LineTo(c.dc(), 3, 4);  // diagonal: (0,1) (1,2) (2,3)
    EXPECT_EQ(c.rows(), (Rows{"####.#", "#....#", ".#...#", "..#...", "......"}));
    // The current position moves to the end point (3, 4) although that pixel stays white; x is in
    // the low word.
    EXPECT_EQ(GetCurrentPosition(c.dc()), MAKELONG(3, 4));
}

// Each side leaves its last pixel to the next side, which starts there, and the closing side stops
// short of (0, 0).
TEST(Lines, XorPolylineDrawsEachCornerOnce)
{
    Canvas c(5, 5);
    SetROP2(c.dc(), R2_XORPEN);
    HPEN pen = CreatePen(PS_SOLID, 1, white);
    HGDIOBJ old = SelectObject(c.dc(), pen);
    POINT square[5] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};
    Polyline(c.dc(), square, 5);
    // White XOR white is black: a corner drawn twice would come back white.
    EXPECT_EQ(c.rows(), (Rows{"####.", "#..#.", "#..#.", "####.", "....."}));
    SelectObject(c.dc(), old);
    DeleteObject(pen);
}

// Draws a line of two pixels in each mode over a known destination and compares the first pixel
// with a model of the mode, applied to each colour byte. For R2_XORPEN the red byte is 0xF0 ^ 0xAA
// = 0x5A.
TEST(RasterOperations, EachOfTheSixteenOnKnownPixels)
{
    // Pen colour P and destination D chosen so that every bit pair occurs: P = 0x00FF00FF... per channel.
    const COLORREF pen_color = RGB(0xF0, 0xCC, 0x0F);
    // Each channel alone holds all four bit pairs: in red, both the set and the clear half of 0xF0
    // meet the bits 1010.
    const COLORREF destination = RGB(0xAA, 0x0F, 0x3C);
    struct Case {
        int rop;
        // The operators work on int, so ~ sets the upper bits too; returning a BYTE cuts them off,
        // and ~(0xF0 | 0xAA) becomes 0x05.
        BYTE (*f)(BYTE p, BYTE d);
    };
    const Case cases[] = {
        {R2_BLACK, [](BYTE, BYTE) -> BYTE { return 0; }},
        {R2_NOTMERGEPEN, [](BYTE p, BYTE d) -> BYTE { return ~(p | d); }},
        {R2_MASKNOTPEN, [](BYTE p, BYTE d) -> BYTE { return ~p & d; }},
        {R2_NOTCOPYPEN, [](BYTE p, BYTE) -> BYTE { return ~p; }},
        {R2_MASKPENNOT, [](BYTE p, BYTE d) -> BYTE { return p & ~d; }},
        {R2_NOT, [](BYTE, BYTE d) -> BYTE { return ~d; }},
        {R2_XORPEN, [](BYTE p, BYTE d) -> BYTE { return p ^ d; }},
        {R2_NOTMASKPEN, [](BYTE p, BYTE d) -> BYTE { return ~(p & d); }},
        {R2_MASKPEN, [](BYTE p, BYTE d) -> BYTE { return p & d; }},
        {R2_NOTXORPEN, [](BYTE p, BYTE d) -> BYTE { return ~(p ^ d); }},
        {R2_NOP, [](BYTE, BYTE d) -> BYTE { return d; }},
        {R2_MERGENOTPEN, [](BYTE p, BYTE d) -> BYTE { return ~p | d; }},
        {R2_COPYPEN, [](BYTE p, BYTE) -> BYTE { return p; }},
        {R2_MERGEPENNOT, [](BYTE p, BYTE d) -> BYTE { return p | ~d; }},
        {R2_MERGEPEN, [](BYTE p, BYTE d) -> BYTE { return p | d; }},
        {R2_WHITE, [](BYTE, BYTE) -> BYTE { return 0xFF; }},
    };
    for (const Case& k : cases) {
        // A new canvas per mode brings back the default R2_COPYPEN, which SetROP2 must return as
        // the previous mode.
        Canvas c(3, 1);
        SetPixel(c.dc(), 0, 0, destination);
        SetPixel(c.dc(), 1, 0, destination);
        HPEN pen = CreatePen(PS_SOLID, 1, pen_color);
        HGDIOBJ old = SelectObject(c.dc(), pen);
        EXPECT_EQ(SetROP2(c.dc(), k.rop), R2_COPYPEN);
        MoveTo(c.dc(), 0, 0);
        LineTo(c.dc(), 2, 0);
        COLORREF expected =
            RGB(k.f(GetRValue(pen_color), GetRValue(destination)), k.f(GetGValue(pen_color), GetGValue(destination)),
                k.f(GetBValue(pen_color), GetBValue(destination)));
        EXPECT_EQ(GetPixel(c.dc(), 0, 0), expected) << "ROP2 " << k.rop;
        EXPECT_EQ(GetPixel(c.dc(), 2, 0), white) << "the end pixel is never touched";
        SelectObject(c.dc(), old);
        DeleteObject(pen);
    }
}

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    Canvas c(6, 5);
    HBRUSH brush = CreateSolidBrush(red);
    HGDIOBJ old = SelectObject(c.dc(), brush);
    // Right and bottom are exclusive: the outline takes columns 0 to 4 and rows 0 to 3, the brush
    // the 3 by 2 pixels inside.
    Rectangle(c.dc(), 0, 0, 5, 4);
    EXPECT_EQ(c.rows(), (Rows{"#####.", "#rrr#.", "#rrr#.", "#####.", "......"}));
    SelectObject(c.dc(), old);
    DeleteObject(brush);
}

TEST(Shapes, RectangleWithNullPenIsOnePixelSmallerAndNullBrushLeavesTheInside)
{
    Canvas c(5, 4);
    HBRUSH brush = CreateSolidBrush(red);
    HGDIOBJ old_brush = SelectObject(c.dc(), brush);
    HGDIOBJ old_pen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
    // Without a pen the fill covers columns 0 to 2 and rows 0 to 1, where an outline would have
    // reached column 3 and row 2.
    Rectangle(c.dc(), 0, 0, 4, 3);
    SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    // Covers columns 1 to 4 and rows 1 to 3, so it overwrites two red pixels of row 1; the two
    // pixels it encloses stay white.
    Rectangle(c.dc(), 1, 1, 5, 4);
    EXPECT_EQ(c.rows(), (Rows{"rrr..", "r####", ".#..#", ".####"}));
    SelectObject(c.dc(), old_pen);
    SelectObject(c.dc(), old_brush);
    DeleteObject(brush);
}

TEST(Shapes, EllipseStaysInsideItsBoxAndIsSymmetric)
{
    Canvas c(9, 7);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    // The box is columns 1 to 7 and rows 1 to 5, which leaves a white margin of one pixel. The
    // middle row 3 must fill all 7 columns, and the top row must reach its centre column 4.
    Ellipse(c.dc(), 1, 1, 8, 6);
    Rows rows = c.rows();
    EXPECT_EQ(rows[0], ".........");
    EXPECT_EQ(rows[6], ".........");
    for (const std::string& row : rows) {
        EXPECT_EQ(row[0], '.');
        EXPECT_EQ(row[8], '.');
        EXPECT_EQ(row, std::string(row.rbegin(), row.rend()));
    }
    EXPECT_EQ(rows[3], ".#######.");
    EXPECT_EQ(rows[1][4], '#');
}

TEST(Pixels, OutsideTheSurfaceOrClipIsInvalid)
{
    Canvas c(4, 4);
    EXPECT_EQ(GetPixel(c.dc(), 4, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc(), -1, 2), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc(), 0, 9, red), CLR_INVALID);
    // Only columns and rows 1 and 2 remain, so (0, 0) is on the bitmap but can no longer be read.
    IntersectClipRect(c.dc(), 1, 1, 3, 3);
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc(), 2, 2, red), red);
    EXPECT_EQ(GetPixel(c.dc(), 2, 2), red);
}

TEST(DeviceContext, SaveAndRestoreBringBackTheState)
{
    Canvas c(4, 4);
    int saved = SaveDC(c.dc());
    SetROP2(c.dc(), R2_XORPEN);
    SetWindowOrg(c.dc(), 2, 2);
    IntersectClipRect(c.dc(), 2, 2, 3, 3);
    ASSERT_TRUE(RestoreDC(c.dc(), saved));
    EXPECT_EQ(GetROP2(c.dc()), R2_COPYPEN);
    // Had the window origin stayed at (2, 2), logical (0, 0) would be device (-2, -2), off the
    // bitmap, and SetPixel would give CLR_INVALID.
    EXPECT_EQ(SetPixel(c.dc(), 0, 0, red), red) << "origin and clip are back";
    // Restoring also discards the saved state, so its number works once.
    EXPECT_FALSE(RestoreDC(c.dc(), saved));
}

TEST(DeviceContext, WindowOriginAndScalingMapLogicalToDevice)
{
    Canvas c(8, 8);
    // The mode comes first, because extents set in the default MM_TEXT mode are ignored.
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExt(c.dc(), 100, 100);
    SetViewportExt(c.dc(), 4, 4);
    SetViewportOrg(c.dc(), 2, 2);
    POINT p{50, 75};
    LPtoDP(c.dc(), &p, 1);
    // 50 * 4 / 100 + 2 = 4 and 75 * 4 / 100 + 2 = 5. Both divide evenly, so the way back is exact.
    EXPECT_EQ(p, (POINT{4, 5}));
    DPtoLP(c.dc(), &p, 1);
    EXPECT_EQ(p, (POINT{50, 75}));
}

TEST(Mapping, TheIsotropicModeKeepsOneScaleOnBothAxes)
{
    // A 640 x 480 screen onto an A4 page at 150 dots per inch: the height follows the width's scale.
    Canvas c(8, 8);
    SetMapMode(c.dc(), MM_ISOTROPIC);
    SetWindowExt(c.dc(), 640, 480);
    SetViewportExt(c.dc(), 1240, 1754);
    POINT p{640, 480};
    LPtoDP(c.dc(), &p, 1);
    // The two scales would be 1240 / 640 = 1.9375 and 1754 / 480 = 3.65. The smaller serves both
    // axes: 480 * 1.9375 = 930.
    EXPECT_EQ(p, (POINT{1240, 930}));
    // A wide viewport narrows instead, keeping its direction.
    SetViewportExt(c.dc(), 2000, -480);
    p = POINT{640, 480};
    LPtoDP(c.dc(), &p, 1);
    // Now the height limits: 2000 / 640 = 3.125 against 480 / 480 = 1, so x keeps 640 and y only
    // changes sign.
    EXPECT_EQ(p, (POINT{640, -480}));
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    // Set again, since the viewport still holds the extents of the isotropic case; here each axis
    // follows its own.
    SetViewportExt(c.dc(), 1240, 1754);
    p = POINT{640, 480};
    LPtoDP(c.dc(), &p, 1);
    EXPECT_EQ(p, (POINT{1240, 1754}));
}

TEST(Text, MetricsAreThoseOfTheEightBySixteenSystemFont)
{
    Canvas c(1, 1);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(c.dc(), &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
    // Five characters of 8 columns make 40 in the low word; the height is in the high word.
    EXPECT_EQ(GetTextExtent(c.dc(), "Mem :", 5), MAKELONG(40, 16));
}

TEST(Text, RendersTheFontGlyphsInTextAndBackgroundColours)
{
    Canvas c(20, 18);
    SetTextColor(c.dc(), red);
    SetBkColor(c.dc(), black);
    // The literal is split because A is a hexadecimal digit and would otherwise join the escape
    // before it. The two cells cover columns 2 to 17 and rows 1 to 16.
    TextOut(c.dc(), 2, 1,
            "\xE9"
            "A",
            2);  // é then A
    const platform::BitmapFont& font = platform::system_font();
    for (int ch = 0; ch < 2; ++ch) {
        const auto& glyph = font.glyph(ch == 0 ? 0xE9 : 'A');
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                // Bit 7 of a glyph row is its leftmost pixel.
                bool on = (glyph[y] >> (7 - x)) & 1;
                ASSERT_EQ(GetPixel(c.dc(), 2 + ch * 8 + x, 1 + y), on ? red : black) << ch << " " << x << "," << y;
            }
    }
    EXPECT_EQ(GetPixel(c.dc(), 1, 1), white);
    EXPECT_EQ(GetPixel(c.dc(), 18, 1), white);
}

TEST(Text, AlignmentMovesTheReferencePointAndTransparentKeepsTheBackground)
{
    Canvas c(40, 40);
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextAlign(c.dc(), TA_RIGHT | TA_BOTTOM);
    SetTextColor(c.dc(), red);
    // (24, 20) is the exclusive lower right corner: 24 - 2 * 8 = 8 and 20 - 16 = 4 give the upper
    // left one.
    TextOut(c.dc(), 24, 20, "||", 2);
    // The two cells span x 8 to 23 and y 4 to 19; outside them nothing changed, and blanks stay white.
    int reds = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            COLORREF p = GetPixel(c.dc(), x, y);
            if (p == red) {
                ++reds;
                EXPECT_TRUE(x >= 8 && x < 24 && y >= 4 && y < 20) << x << "," << y;
            } else {
                EXPECT_EQ(p, white);
            }
        }
    // Needed because a TextOut that drew nothing would pass the loop above.
    EXPECT_GT(reds, 0);
}

TEST(Blit, SourceInvertAndBrushPatterns)
{
    Canvas from(2, 1), to(3, 1);
    SetPixel(from.dc(), 0, 0, RGB(0x0F, 0x0F, 0x0F));
    SetPixel(from.dc(), 1, 0, black);
    SetPixel(to.dc(), 0, 0, RGB(0xFF, 0x00, 0x0F));
    BitBlt(to.dc(), 0, 0, 2, 1, from.dc(), 0, 0, SRCINVERT);
    // Channel by channel: FF ^ 0F = F0, 00 ^ 0F = 0F, 0F ^ 0F = 00.
    EXPECT_EQ(GetPixel(to.dc(), 0, 0), RGB(0xF0, 0x0F, 0x00));
    EXPECT_EQ(GetPixel(to.dc(), 1, 0), white);
    SelectObject(to.dc(), GetStockObject(BLACK_BRUSH));
    // Blackens pixels 1 and 2, so that the inversion of pixel 2 below has a known start.
    PatBlt(to.dc(), 1, 0, 2, 1, PATCOPY);
    EXPECT_EQ(GetPixel(to.dc(), 1, 0), black);
    PatBlt(to.dc(), 2, 0, 1, 1, DSTINVERT);
    EXPECT_EQ(GetPixel(to.dc(), 2, 0), white) << "black from the brush, inverted";
}

TEST(Objects, StockObjectsCannotBeDeletedAndSelectedBitmapsStay)
{
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    Canvas c(2, 2);
    HBITMAP other = CreateBitmap(2, 2, 1, 32, nullptr);
    HDC dc2 = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc2, other);
    EXPECT_NE(old, nullptr);
    EXPECT_FALSE(DeleteObject(other)) << "a bitmap selected into a DC is kept";
    // Putting the DC's first bitmap back releases the other one, and the same DeleteObject then
    // succeeds.
    SelectObject(dc2, old);
    EXPECT_TRUE(DeleteObject(other));
    DeleteDC(dc2);
    BITMAP info{};
    HBITMAP b = CreateBitmap(7, 3, 1, 32, nullptr);
    EXPECT_EQ(GetObject(b, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 3);
    DeleteObject(b);
}
