/*
 * Drives the modal dialogs and the profile helpers without a real display. Keys are queued on the
 * headless screen before a dialog is called, because the call returns only once the dialog has
 * been answered. The tests then compare the return value with the target variable, which shows
 * when a cancelled or refused entry leaves its target alone and when it does not. Point values
 * make the trip through a profile file and fall back to a default when the stored text is
 * incomplete.
 */
#include "base_fixture.h"
#include "headless_screen.h"
#include "source/wsystool.h"

#include <cstring>

namespace {

class WsystoolTest : public BaseTest {
protected:
    test_support::HeadlessScreen screen;
};

TEST_F(WsystoolTest, ChoiceDialogIsPlacedFromItsItemsAndTitle)
{
    struct Case {
        const char* title;
        const char* items;
        TRect rect;
        int buttons;
    };
    // The rectangles are all centred on x = 320, the middle of a 640 wide screen: 177 to 463 and
    // 225 to 415 both have that centre. Top and bottom stay at 200 and 300 whatever the number of
    // lines.
    const Case cases[] = {
        {"TYPE DE CONNEXITE (1)", "&0->4-Connexité\n&1->8-Connexité", TRect(177, 200, 463, 300), 2},
        {"", "x", TRect(270, 200, 370, 300), 1},                                     // the title rule wins: 100 wide
        {"t", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl", TRect(225, 200, 415, 300), 10},  // twelve lines, ten buttons
        {"t", "abcdefgh\nabcdefgh\nabcdefgh\nabcdefgh\nabcdefgh\nabcdefgh\nabcdefgh\nabcdefgh\nabcdefgh",
         TRect(0, 200, 640, 300), 9},
    };
    for (const Case& c : cases) {
        // The empty rectangle leaves the placement to the dialog itself.
        TDialChoice dialog(nullptr, c.title, c.items, TRect(0, 0, 0, 0));
        EXPECT_EQ(dialog.Rectangle(), c.rect) << c.items;
        EXPECT_EQ(dialog.Items(), c.buttons) << c.items;
    }
}

TEST_F(WsystoolTest, AChoiceIsMadeWithKeysAndItsCharacterComesBack)
{
    char choice = '?';
    // Tab moves from the first item to the second, and Return confirms it.
    screen.key(VK_TAB);
    screen.key(VK_RETURN);
    EXPECT_EQ(AppelDialChoice(nullptr, "MIRE", "&0->Mirex\n&1->Mi&rey", &choice, TRect()), 1);
    EXPECT_EQ(choice, 'r');  // the character after the last '&'

    // Escape returns 0 and must keep the 'r' of the previous choice.
    screen.key(VK_ESCAPE);
    EXPECT_EQ(AppelDialChoice(nullptr, "MIRE", "&0->Mirex\n&1->Mirey", &choice, TRect()), 0);
    EXPECT_EQ(choice, 'r');

    screen.key(VK_RETURN);  // the first item, whose character is F, reads as closing
    EXPECT_EQ(AppelDialChoice(nullptr, "t", "Fin\nSuite", &choice, TRect()), 0);
    EXPECT_EQ(choice, 'r');
}

TEST_F(WsystoolTest, TheFermerButtonClosesWithoutAChoice)
{
    char choice = '?';
    // Two items take two Tabs to pass, which puts the focus on the closing button.
    screen.key(VK_TAB);
    screen.key(VK_TAB);
    screen.key(VK_RETURN);
    EXPECT_EQ(AppelDialChoice(nullptr, "t", "&0\n&1", &choice, TRect()), 0);
    EXPECT_EQ(choice, '?');
}

TEST_F(WsystoolTest, IntegerInputWrapsToItsTargetAndRefusesText)
{
    // The 9 shows that the target is written: a negative entry is stored as 0 in this unsigned
    // type.
    std::uint16_t u = 9;
    screen.type("-5\r");
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &u), 1);
    EXPECT_EQ(u, 0);

    unsigned char byte = 0;
    // 300 does not fit in a byte; 300 - 256 leaves 44.
    screen.type("300\r");
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &byte), 1);
    EXPECT_EQ(byte, 44);

    int i = 3;
    // Unreadable text returns 0 but still overwrites the target with -1, so a caller must test the
    // result before using the value.
    screen.type("abc\r");
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &i), 0);
    EXPECT_EQ(i, -1);

    // Reset so that 17 can come from nothing but the default text.
    i = 3;
    screen.key(VK_RETURN);  // the default text confirmed as it is
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &i, "17"), 1);
    EXPECT_EQ(i, 17);

    // The character form keeps the low byte, with or without a default text.
    char c = 'x';
    // 321 - 256 = 65.
    screen.type("321\r");
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &c), 1);
    EXPECT_EQ(c, static_cast<char>(65));
    screen.key(VK_RETURN);
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &c, "66"), 1);
    EXPECT_EQ(c, 'B');
    screen.key(VK_ESCAPE);
    EXPECT_EQ(GetIntValue(nullptr, "t", "p", &c, "67"), 0);
    EXPECT_EQ(c, 'B');

    float f = 0;
    screen.key(VK_ESCAPE);
    EXPECT_EQ(GetFloatValue(nullptr, "t", "p", &f), 0);
    screen.type("2.5\r");
    EXPECT_EQ(GetFloatValue(nullptr, "t", "p", &f), 1);
    EXPECT_FLOAT_EQ(f, 2.5f);

    // A buffer of size 0 is refused at once; no key is queued for this call.
    char buffer[4] = "ab";
    EXPECT_EQ(GetText(nullptr, "t", "p", buffer, 0), 0);
}

TEST_F(WsystoolTest, PointsGoToTheProfileAndComeBackOnlyWhole)
{
    EXPECT_NE(WritePrivatePoint("s", "a", TPoint(12, -3), "points.ini"), 0);
    // Supplies one key with a whole point, one with a single number and one with three numbers.
    write_profile("points.ini", "[s]\r\na=12,-3\r\nun=5\r\ntrois=1,2,3\r\n");
    TPoint defaut(7, 7);
    EXPECT_EQ(GetPrivatePoint("s", "a", defaut, "points.ini"), TPoint(12, -3));
    // One number is not a point, so the default comes back whole rather than half replaced.
    EXPECT_EQ(GetPrivatePoint("s", "un", defaut, "points.ini"), defaut);
    // The third number is ignored.
    EXPECT_EQ(GetPrivatePoint("s", "trois", defaut, "points.ini"), TPoint(1, 2));
    EXPECT_EQ(GetPrivatePoint("s", nullptr, defaut, "points.ini"), defaut);
    // The short names are the same functions.
    EXPECT_NE(WritePrivate("s", "b", TPoint(-8, 40), "points.ini"), 0);
    EXPECT_EQ(GetPrivate("s", "b", defaut, "points.ini"), TPoint(-8, 40));
    EXPECT_EQ(GetPrivate("s", "un", defaut, "points.ini"), defaut);

    TPoint p;
    char* rest = nullptr;
    EXPECT_EQ(ExtractPointValue("4,5 reste", &p, &rest), 1);
    EXPECT_EQ(p, TPoint(4, 5));
    EXPECT_EQ(ExtractPointValue(nullptr, &p, &rest), 0);
    EXPECT_EQ(IsPoint(TRect(3, 4, 3, 4)), 1);
    // Zero height alone is not enough; the width must be zero as well.
    EXPECT_EQ(IsPoint(TRect(3, 4, 5, 4)), 0);
    EXPECT_EQ(IsPoint(TPoint(3, 4), TPoint(3, 4)), 1);
    EXPECT_EQ(IsPoint(TPoint(3, 4), TPoint(4, 3)), 0);
}

}  // namespace
