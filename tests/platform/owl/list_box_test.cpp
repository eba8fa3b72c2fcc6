#include "headless_screen.h"
#include "platform/owl/list_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A bordered list 150 x 66 at (10, 10) of a window at the screen's corner, holding the lines "0" to
// "2": 4 lines of 16 show, and a scroll bar would run down screen x 142-158 from y 11 to 75.
class OwlListBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.Attr.Style = WS_POPUP | WS_VISIBLE;
        parent.Attr.X = parent.Attr.Y = 0;
        parent.Attr.W = parent.Attr.H = 300;
        list = new TListBox(&parent, 1, 10, 10, 150, 66);
        for (int i = 0; i < 3; ++i)
            list->AddString(std::to_string(i).c_str());
        ASSERT_TRUE(parent.Create());
    }

    test_support::HeadlessScreen screen;
    TWindow parent{nullptr, "parent"};
    TListBox* list = nullptr;
};

TEST_F(OwlListBox, ItsScrollBarShowsWhenTheLinesDoNotFitAndScrollsThem)
{
    EXPECT_FALSE(GetWindowLong(list->HWindow, GWL_STYLE) & WS_VSCROLL) << "three lines fit";
    EXPECT_EQ(list->GetClientRect().Width(), 148);
    for (int i = 3; i < 10; ++i)
        list->AddString(std::to_string(i).c_str());
    EXPECT_TRUE(GetWindowLong(list->HWindow, GWL_STYLE) & WS_VSCROLL);
    int min = -1, max = -1;
    GetScrollRange(list->HWindow, SB_VERT, &min, &max);
    EXPECT_EQ(max, 6) << "the last top line";
    screen.run_until_idle();
    screen.click({150, 70});  // down arrow
    screen.run_until_idle();
    EXPECT_EQ(list->GetTopIndex(), 1);
    screen.click({150, 50});  // page below the thumb
    screen.run_until_idle();
    EXPECT_EQ(list->GetTopIndex(), 5);
    EXPECT_EQ(GetScrollPos(list->HWindow, SB_VERT), 5);
    list->SetSelIndex(0);
    EXPECT_EQ(list->GetTopIndex(), 0);
    EXPECT_EQ(GetScrollPos(list->HWindow, SB_VERT), 0);
    list->ClearList();
    EXPECT_FALSE(GetWindowLong(list->HWindow, GWL_STYLE) & WS_VSCROLL);
}

// With the focus, the selected line is framed by the dotted focus mark, which shows where Tab went.
TEST_F(OwlListBox, TheFocusMarksTheSelectedLine)
{
    list->SetSelIndex(1);
    screen.run_until_idle();
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(screen.client_pixel(list->HWindow, 0, 16), highlight);
    list->SetFocus();
    screen.run_until_idle();
    EXPECT_EQ(screen.client_pixel(list->HWindow, 0, 16), highlight ^ 0xFFFFFF);
    EXPECT_EQ(screen.client_pixel(list->HWindow, 1, 16), highlight) << "one pixel in two";
    parent.SetFocus();
    screen.run_until_idle();
    EXPECT_EQ(screen.client_pixel(list->HWindow, 0, 16), highlight);
}

}  // namespace
