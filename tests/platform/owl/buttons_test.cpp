#include "headless_screen.h"
#include "platform/owl/buttons.h"

#include <gtest/gtest.h>

namespace {

TEST(OwlButtons, ACheckBoxTogglesAndARadioButtonUnchecksItsSiblings)
{
    test_support::HeadlessScreen screen;
    TWindow parent(nullptr, "parent");
    parent.Attr.Style |= WS_VISIBLE;
    parent.Attr.X = parent.Attr.Y = 0;
    parent.Attr.W = 300;
    parent.Attr.H = 200;
    auto* box = new TCheckBox(&parent, 10, "&Sauvegarde", 10, 10, 120, 20);
    auto* first = new TRadioButton(&parent, 11, "4", 10, 40, 60, 20);
    auto* second = new TRadioButton(&parent, 12, "8", 10, 70, 60, 20);
    auto* gauge = new TGauge(&parent, "", 13, 10, 100, 200, 20);
    ASSERT_TRUE(parent.Create());
    first->Check();
    screen.click_client(box->HWindow, {5, 10});
    screen.click_client(second->HWindow, {5, 10});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(box->GetCheck(), BF_CHECKED);
    EXPECT_EQ(first->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(second->GetCheck(), BF_CHECKED);
    screen.click_client(box->HWindow, {5, 10});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(box->GetCheck(), BF_UNCHECKED);

    gauge->SetRange(0, 200);
    gauge->SetValue(250);
    EXPECT_EQ(gauge->GetValue(), 200);
}

}  // namespace
