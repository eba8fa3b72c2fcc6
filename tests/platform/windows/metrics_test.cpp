/*
 * Pins the values GetSystemMetrics gives for a 640 x 480 screen and checks that resizing the
 * screen changes the screen entries but not the caption height.
 */
#include "platform/windows/metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemMetrics, WindowsThreeOneVgaTable)
{
    // The last two cases lie outside the table, below and just past its end, and give 0.
    struct Case {
        int index;
        int value;
    } const cases[] = {
        {SM_CXSCREEN, 640},     {SM_CYSCREEN, 480},
        {SM_CYCAPTION, 20},     {SM_CXFRAME, 4},
        {SM_CYFRAME, 4},        {SM_CXBORDER, 1},
        {SM_CYBORDER, 1},       {SM_CYMENU, 18},
        {SM_CXVSCROLL, 17},     {SM_CYHSCROLL, 17},
        {SM_CXSIZE, 18},        {SM_CYSIZE, 18},
        {SM_CYFULLSCREEN, 460}, {-1, 0},
        {SM_CMETRICS, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "index " << c.index;
    EXPECT_EQ(kSystemFontHeight + kSystemFontExternalLeading, 16);
    EXPECT_EQ(kSystemFontAverageWidth, 8);
}

TEST(SystemMetrics, AnEnlargedScreenChangesOnlyTheScreenEntries)
{
    windows::set_screen_size(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    // The full-screen client height is derived: 768 less the caption of 20.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 748);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
    // The screen size is shared by the process, so it goes back to the size the table test
    // expects.
    windows::set_screen_size(640, 480);
}

}  // namespace
