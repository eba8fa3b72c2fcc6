/*
 * Checks that a combo box keeps each item's value attached to its text through sorting, selection
 * by value and a real mouse click. The first half works on the control before any window is
 * created; the second creates the parent, opens the list and picks a line. Parent records the
 * notification codes so that their order can be compared.
 */
#include "headless_screen.h"
#include "source/combo_items.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Parent : public TWindow {
public:
    Parent() : TWindow(nullptr, "parent")
    {
        Attr.Style |= WS_VISIBLE;
        Attr.X = Attr.Y = 0;
        Attr.W = 400;
        Attr.H = 300;
    }
    bool Find(TEventInfo& info) override
    {
        // Notifications of child 40 go to EvCombo; the rest falls through to the base class.
        static const TResponseTable table{OnChildNotify(40, &Parent::EvCombo)};
        return table.Find(*this, info) || TWindow::Find(info);
    }
    void EvCombo(UINT code) { codes.push_back(code); }
    std::vector<UINT> codes;
};

TEST(ComboBoxItems, ValuesTravelWithSortedItemsAndAMissingValueLeavesTheSelection)
{
    test_support::HeadlessScreen screen;
    Parent parent;
    auto* combo = new TComboBoxItems(&parent, 40, 10, 10, 150, 120, CBS_DROPDOWNLIST | CBS_SORT, 0);
    EXPECT_EQ(combo->SetSelItem(7), -1);
    EXPECT_EQ(combo->GetSelItem(), -1);
    combo->AddItem(30, "Sobel");
    combo->AddItem(10, "Laplacien");
    combo->AddItem(20, "Prewitt");
    EXPECT_EQ(combo->GetString(0), "Laplacien");
    // Sorting gives Laplacien, Prewitt, Sobel, so value 20 is found at index 1 though it was added
    // last.
    EXPECT_EQ(combo->SetSelItem(20), 1);
    EXPECT_EQ(combo->GetSelItem(), 20);
    EXPECT_EQ(combo->SetSelItem(99), -3);
    EXPECT_EQ(combo->GetSelItem(), 20);

    ASSERT_TRUE(parent.Create());
    screen.click_client(combo->HWindow, {5, 5});  // opens the list under the field
    ASSERT_TRUE(screen.run_until_idle());
    ASSERT_TRUE(combo->IsDroppedDown());
    // y is 74: 10 for the control's top, 24 for the field, two lines of 16, and 8 to land in the
    // middle of the third, Sobel with value 30.
    screen.click_client(parent.HWindow, {10 + 5, 10 + 24 + 2 * 16 + 8});  // third line
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(combo->GetSelItem(), 30);
    EXPECT_EQ(parent.codes, (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

}  // namespace
