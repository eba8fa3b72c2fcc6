/*
 * Draws a small 8-bit DIB into a window and reads the screen back, which checks row padding, row
 * order and colour table together.
 */
#include "headless_screen.h"
#include "platform/owl/bitmap.h"
#include "platform/owl/window.h"

#include <gtest/gtest.h>

namespace {

TEST(OwlDib, RowsGoBottomUpAndTheColourTableColoursThem)
{
    test_support::HeadlessScreen screen;
    TWindow view(nullptr, "vue");
    view.Attr.Style = WS_POPUP | WS_VISIBLE;
    view.Attr.X = view.Attr.Y = 0;
    view.Attr.W = view.Attr.H = 64;
    ASSERT_TRUE(view.Create());
    TDib dib(5, 2);  // a pitch of 8 bytes
    EXPECT_EQ(dib.Pitch(), 8);
    for (int x = 0; x < 5; ++x) {
        dib.Row(0)[x] = static_cast<std::uint8_t>(x * 50);
        dib.Row(1)[x] = 7;
    }
    dib.SetColor(7, TColor(255, 0, 0));
    TClientDC dc(view.HWindow);
    EXPECT_EQ(SetDIBitsToDevice(dc, TPoint(10, 20), dib), 2);
    // Row 0 lands on top, at y = 20. Its fifth byte is 4 * 50 = 200, still grey because only entry
    // 7 was changed.
    EXPECT_EQ(screen.client_pixel(view.HWindow, 10, 20), RGB(0, 0, 0));
    EXPECT_EQ(screen.client_pixel(view.HWindow, 14, 20), RGB(200, 200, 200));
    EXPECT_EQ(screen.client_pixel(view.HWindow, 12, 21), RGB(255, 0, 0));
}

}  // namespace
