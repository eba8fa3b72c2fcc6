/*
 * Checks how a plane and the global colour settings become a bitmap: its depth, row order, channel
 * order and palette. The view number passed to PrepareImage matters as much as the settings, since
 * colour planes apply to view 0 and pseudo-colour to view 1.
 */
#include "workbench/image_dib.h"

#include <gtest/gtest.h>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"

namespace {

class ImageDib : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Iniimage(4), 0);
        modcoul = 0;
        pseudo = 0;
        for (int i = 0; i < 65536; ++i) {
            // The period 251 does not divide 256, so each row starts 5 values further on and a
            // wrong row order shows up.
            image0[i] = static_cast<unsigned char>(i % 251);
            image1[i] = 10;
            image2[i] = 20;
            image3[i] = static_cast<unsigned char>(i / 256);
        }
    }
    // These settings are globals and would carry over into later tests.
    void TearDown() override
    {
        modcoul = 0;
        pseudo = 0;
    }
};

TEST_F(ImageDib, GreyPlaneIsBottomUpWithAGreyPalette)
{
    ImageDIB dib;
    ASSERT_TRUE(PrepareImage(dib, 0, image0));
    EXPECT_EQ(dib.header.biBitCount, 8);
    EXPECT_EQ(dib.header.biWidth, 256);
    EXPECT_EQ(dib.header.biHeight, 256);
    EXPECT_EQ(dib.palette[77].rgbRed, 77);
    EXPECT_EQ(dib.palette[77].rgbBlue, 77);
    // Plane row 3 is bitmap row 252.
    EXPECT_EQ(dib.bits[252 * 256 + 5], image0[3 * 256 + 5]);
    EXPECT_EQ(dib.bits[0], image0[255 * 256]);
}

TEST_F(ImageDib, ColourModeSourceViewTakesTheThreeColourPlanes)
{
    modcoul = 1;
    ImageDIB dib;
    ASSERT_TRUE(PrepareImage(dib, 0, image0));
    EXPECT_EQ(dib.header.biBitCount, 24);
    // Plane row 40 is bitmap row 215, and a row takes 256 * 3 = 768 bytes, already a multiple of
    // four as bitmaps require.
    const BYTE* px = &dib.bits[(255 - 40) * 768 + 9 * 3];
    EXPECT_EQ(px[0], 10);  // blue from image1
    EXPECT_EQ(px[1], 40);  // green from image3
    EXPECT_EQ(px[2], 20);  // red from image2
}

TEST_F(ImageDib, ColourModeDestinationViewStaysGrey)
{
    modcoul = 1;
    ImageDIB dib;
    ASSERT_TRUE(PrepareImage(dib, 1, image0));
    EXPECT_EQ(dib.header.biBitCount, 8);
    EXPECT_EQ(dib.palette[200].rgbGreen, 200);
}

TEST_F(ImageDib, PseudoColourOnlyInTheDestinationView)
{
    pseudo = 2;
    seuinf = 0;
    seusup = 255;
    ImageDIB source_dib, dest_dib;
    ASSERT_TRUE(PrepareImage(source_dib, 0, image0));
    ASSERT_TRUE(PrepareImage(dest_dib, 1, image0));
    // Fills the reference tables after both bitmaps were prepared, so the palette cannot owe its
    // colours to this call. Dividing by 256 brings the table entries to bytes.
    Callut('2', 0, 255);
    bool differs_from_grey = false;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(source_dib.palette[i].rgbRed, i);
        EXPECT_EQ(dest_dib.palette[i].rgbRed, lutr[i] / 256);
        EXPECT_EQ(dest_dib.palette[i].rgbGreen, lutv[i] / 256);
        EXPECT_EQ(dest_dib.palette[i].rgbBlue, lutb[i] / 256);
        differs_from_grey |= dest_dib.palette[i].rgbRed != dest_dib.palette[i].rgbBlue;
    }
    // Without this, a grey table would satisfy the comparisons above.
    EXPECT_TRUE(differs_from_grey);
}

TEST_F(ImageDib, DrawnThroughTheWindowSystemKeepsThePixels)
{
    ImageDIB dib;
    ASSERT_TRUE(PrepareImage(dib, 0, image0));
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 256, 256);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetDIBitsToDevice(dc, 0, 0, 256, 256, 0, 0, 0, 256, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
    const unsigned char v = image0[17 * 256 + 200];
    // Plane index 17 * 256 + 200 = 4552 holds 4552 % 251 = 34, expected at row 17 from the top
    // although the bitmap is stored bottom-up.
    EXPECT_EQ(GetPixel(dc, 200, 17), RGB(v, v, v));
    // A bitmap must be out of the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
