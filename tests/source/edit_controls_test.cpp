/*
 * Drives edit fields with simulated keys on a headless screen and checks what their parent
 * receives, what text remains and which values can be read back. Parent turns commands and middle
 * button messages into strings in order of arrival, so one comparison covers both content and
 * order. Keys take effect when run_until_idle() handles them, so it comes before the checks. The
 * last test sets and reads values without any typing.
 */
#include "headless_screen.h"
#include "source/edit_controls.h"
#include "source/wsysutil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parent that writes down the commands and the message 519 it receives.
class Parent : public TWindow {
public:
    Parent() : TWindow(nullptr, "parent")
    {
        Attr.X = Attr.Y = 0;
        Attr.W = 400;
        Attr.H = 300;
    }
    LRESULT EvCommand(UINT id, HWND, UINT notifyCode) override
    {
        // Edit notifications such as EN_CHANGE have a nonzero code; recording them would add
        // entries for ordinary typing.
        if (notifyCode == 0)
            received.push_back("command " + std::to_string(id));
        return 0;
    }
    // 519 is the number of WM_MBUTTONDOWN, which is why it arrives in this handler.
    void EvMButtonDown(UINT, TPoint&) override { received.push_back("message 519"); }
    std::vector<std::string> received;
};

using Received = std::vector<std::string>;

class EditControlsTest : public ::testing::Test {
protected:
    // The pointer is global and could still name a field of an earlier test.
    void SetUp() override { pFocusedControl = nullptr; }
    // The field must already be attached to the parent, whose creation gives it the window that
    // SetFocus needs.
    template <class Field>
    Field* focused(Field* field)
    {
        EXPECT_TRUE(parent.Create());
        field->SetFocus();
        return field;
    }
    // Declared before parent so that the screen exists first and is destroyed last.
    test_support::HeadlessScreen screen;
    Parent parent;
};

TEST_F(EditControlsTest, OneReturnSendsTheCommandOnceAndTabsAreCommands)
{
    auto* field = focused(new TEditCR(&parent, 77, "", 10, 10, 100, 24, 20));
    screen.type("ab\r");
    screen.key(VK_RETURN);
    screen.key(VK_TAB);
    ASSERT_TRUE(screen.run_until_idle());
    // The "\r" typed as text and the Return key each give one command 77; Tab gives 298 and,
    // below, Shift+Tab gives 299.
    EXPECT_EQ(parent.received, (Received{"command 77", "command 77", "command 298"}));
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(pFocusedControl, field);

    parent.received.clear();
    screen.key(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(parent.received, (Received{"command 299"}));
    screen.key(VK_RETURN);
    ASSERT_TRUE(screen.run_until_idle());
    // After Return the pointer is null, whereas after Tab it still named the field.
    EXPECT_EQ(pFocusedControl, nullptr);
}

TEST_F(EditControlsTest, ReturnAsTextMakesOneNewLineAndNoCommand)
{
    auto* field = focused(new TEditCR(&parent, 77, "", 10, 10, 100, 60, 20, 1));
    // With this set, Return goes into the text as CR LF and the parent is not told.
    field->fRetourTexte = 1;
    screen.type("a\rb");
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(field->Text(), "a\r\nb");
    EXPECT_TRUE(parent.received.empty());
}

TEST_F(EditControlsTest, NumericFieldsRefuseLettersAndDifferOnBlanks)
{
    auto* cr = focused(new TEditNumCR(&parent, 5, fValeurVide, 10, 10, 100, 24, 20));
    EXPECT_EQ(cr->Text(), "");
    // The beep count keeps running, so the checks compare with this starting value.
    int beeps = platform::beep_count();
    // The "x" is refused with one beep; this kind of field accepts the blank.
    screen.type("1x 2");
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(cr->Text(), "1 2");
    EXPECT_EQ(platform::beep_count(), beeps + 1);

    auto* rc = new TEditNumRC(519, &parent, 301, "", 10, 40, 100, 24, 4);
    // The parent's window already exists, so this later field has to be created by itself.
    rc->Create();
    rc->SetFocus();
    // Here the blank is refused as well as the "x": two more beeps, three in total.
    screen.type("-4 0x");
    ASSERT_TRUE(screen.run_until_idle());
    EXPECT_EQ(rc->Text(), "-40");
    EXPECT_EQ(platform::beep_count(), beeps + 3);
}

TEST_F(EditControlsTest, ReturnInTheWorkbenchFieldSendsCommandAndMessageOnPressAndRelease)
{
    focused(new TEditNumRC(519, &parent, 301, "12", 10, 10, 100, 24, 4));
    screen.key(VK_RETURN);
    ASSERT_TRUE(screen.run_until_idle());
    // One Return gives two pairs, for press and release, and the command carries 519, the first
    // constructor argument, not the control's 301.
    EXPECT_EQ(parent.received, (Received{"command 519", "message 519", "command 519", "message 519"}));
}

TEST_F(EditControlsTest, NumericValuesGoInAndComeBack)
{
    auto* field = new TEditNumCR(&parent, 5, 2.5f, 10, 10, 100, 24, 20);
    ASSERT_TRUE(parent.Create());
    EXPECT_EQ(field->Text(), "2.5");
    float f = 0;
    EXPECT_EQ(field->GetValue(&f), 1);
    EXPECT_FLOAT_EQ(f, 2.5f);
    field->SetValue(300);
    unsigned char byte = 0;
    EXPECT_EQ(field->GetValue(&byte), 1);
    EXPECT_EQ(byte, 44);  // the low byte of 300
    char character = 0;
    field->SetValue(321);
    EXPECT_EQ(field->GetValue(&character), 1);
    EXPECT_EQ(character, 'A');  // 65, the low byte of 321
    EXPECT_EQ(field->GetValue(static_cast<char*>(nullptr)), 0);
    field->SetClearValue(0);
    EXPECT_EQ(field->Text(), "");
    field->SetText("abc");
    int i = 0;
    // "abc" holds no number: the result is 0 and -1 replaces the initial 0, so the result must be
    // checked before the value is used.
    EXPECT_EQ(field->GetValue(&i), 0);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(field->GetValue(static_cast<int*>(nullptr)), 0);
}

}  // namespace
