#include "headless_screen.h"
#include "platform/owl/application.h"
#include "platform/owl/dialog.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class OwlDialogTest : public ::testing::Test {
protected:
    test_support::HeadlessScreen screen;
};

TEST_F(OwlDialogTest, AnInputDialogIsFilledAndConfirmedWithKeys)
{
    char buffer[8] = "x";
    screen.key(VK_BACK);
    screen.type("12.5abcdef\r");
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "12.5abc");  // the field holds at most 7 characters
    EXPECT_EQ(dialog.HWindow, nullptr);
}

TEST_F(OwlDialogTest, EscapeCancelsAndLeavesTheBuffer)
{
    char buffer[16] = "avant";
    screen.type("zz");
    screen.key(VK_ESCAPE);
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "avant");
}

TEST_F(OwlDialogTest, WithNoMoreInputTheDefaultButtonAnswers)
{
    char buffer[16] = "42";
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(buffer, "42");
}

TEST_F(OwlDialogTest, TabMovesTheFocusAndSpacePressesTheButton)
{
    char buffer[16] = "";
    screen.type("7");
    screen.key(VK_TAB);  // to OK
    screen.key(VK_TAB);  // to Annuler
    screen.type(" ");
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "");
}

TEST_F(OwlDialogTest, AClickOnCancelCancels)
{
    char buffer[16] = "5";
    TInputDialog dialog(nullptr, "Titre", "Valeur :", buffer, sizeof buffer);
    // The dialog is placed before it runs: the centre of "Annuler" on the screen.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, dialog.Attr.Style, FALSE, dialog.Attr.ExStyle);
    screen.click({dialog.Attr.X - frame.left + 170 + 40, dialog.Attr.Y - frame.top + 62 + 13});
    screen.type("9\r");
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "5");
}

}  // namespace
