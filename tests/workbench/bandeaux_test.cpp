/*
 * Checks strips of choice buttons: their layout, how a choice is run, how width is shared when a
 * text is cut, and the box that returns one character. Essai appends the character of each choice
 * it runs to ran, so the order of runs reads as a string, and the fixture empties that string
 * before each test. Messages are pumped after a strip is created or adjusted, before its
 * rectangles are read.
 */
#include "workbench/bandeaux.h"

#include <gtest/gtest.h>

#include <string>

#include "headless_screen.h"
#include "text_fit.h"

namespace {

std::string ran;

class Essai : public TChoix {
public:
    // Each line of the text makes one choice, known by its first character after an optional '&':
    // here '0', '1' and 'A'.
    Essai(TRect rect) : TChoix(nullptr, "ESSAI", "&0->un\n&1->deux\nABC", rect) {}
    void EvCommun(char c) override { ran += c; }
};

class Bandeaux : public ::testing::Test {
protected:
    void SetUp() override { ran.clear(); }
    test_support::HeadlessScreen screen;
};

TEST_F(Bandeaux, ChoiceStripPlacesItsButtonsAndRunsTheChoices)
{
    auto* strip = new Essai(TRect(0, 351, 640, 458));
    strip->Create();
    screen.run_until_idle();
    // Copied while the strip is open, so that the last check need not go through the object once
    // it has been closed.
    const HWND strip_handle = *strip;
    const TRect w = strip->GetWindowRect();
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 351);
    EXPECT_EQ(w.Width(), 640);
    EXPECT_EQ(w.Height(), 107);
    ASSERT_EQ(strip->nChoix, 3);
    EXPECT_EQ(strip->acChoix[2], 'A');
    // cw = 638, b = (638 - 20) / 3 = 206 -> 160; x0 = (638 - 480) / 2 = 79.
    const TRect b1 = strip->apBoutons[1]->GetWindowRect();
    // A button is one pixel narrower than its share of 160, which leaves a gap; the closing button
    // spans the row, 3 * 160 - 1 = 479.
    EXPECT_EQ(b1.Width(), 159);
    EXPECT_EQ(b1.left - strip->apBoutons[0]->GetWindowRect().left, 160);
    EXPECT_EQ(strip->pBoutonFermer->GetWindowRect().Width(), 479);

    strip->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(ran, "0");  // a fresh strip runs '0'
    // The click runs '1' at once and makes it the current choice, so the command after it runs '1'
    // again: "0", "01", "011".
    screen.click(screen.to_screen(*strip->apBoutons[1], POINT{5, 5}));
    screen.run_until_idle();
    strip->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(ran, "011");
    screen.click(screen.to_screen(*strip->pBoutonFermer, POINT{5, 5}));
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(strip_handle));
}

TEST_F(Bandeaux, AChoiceWhoseTextItsShareCutsIsWidenedAndTheOthersShareTheRest)
{
    // Eight choices in the strip's standard place: equal shares of 77 pixels.
    TChoixMenu* strip = new TChoixMenu(
        nullptr, "Plan des contours",
        "&7. Préd.\n&6. Préd.#2\n&5. Préd.#1\n&4. Préd.#0\n&3. Succ.\n&2. Succ.#2\n&1. Succ.#1\n&0. Succ.#0 (Explo)");
    strip->Create();
    screen.run_until_idle();
    const TRect first = strip->apBoutons[0]->GetWindowRect(), last = strip->apBoutons[7]->GetWindowRect();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(strip->apBoutons[i]->GetWindowRect().Width(), 76) << "the system font's texts cannot all fit " << i;
    // A narrower font, as a window gives its buttons, then the last text is the widest.
    HFONT small = CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // Slots of apBoutons without a button are null.
    for (TButton* button : strip->apBoutons)
        if (button != nullptr)
            button->SendMessage(WM_SETFONT, static_cast<WPARAM>(handle_number(small)));
    // Without a cut text at this point, the checks after AjusteBoutons would prove nothing.
    ASSERT_FALSE(test_support::cut_texts(*strip).empty());
    strip->AjusteBoutons();
    screen.run_until_idle();
    EXPECT_TRUE(test_support::cut_texts(*strip).empty()) << ::testing::PrintToString(test_support::cut_texts(*strip));
    EXPECT_EQ(strip->apBoutons[0]->GetWindowRect().left, first.left) << "the row keeps its place";
    EXPECT_EQ(strip->apBoutons[7]->GetWindowRect().right, last.right);
    EXPECT_GT(strip->apBoutons[7]->GetWindowRect().Width(), 76);
    // Neighbours stay exactly one pixel apart, so the widened button has pushed the others aside
    // without covering them.
    for (int i = 0; i + 1 < 8; ++i)
        EXPECT_EQ(strip->apBoutons[i]->GetWindowRect().right + 1, strip->apBoutons[i + 1]->GetWindowRect().left) << i;
    strip->Destroy();
    delete strip;
    // The font is freed last, once the buttons that use it are gone.
    DeleteObject(small);
}

TEST_F(Bandeaux, ChoiceBoxReturnsTheChosenCharacterOrNothing)
{
    const char* choices = "&0->4-Connexité\n&1->8-Connexité";
    char result = '?';
    // Nobody answers: the box closes without a choice.
    EXPECT_EQ(AppelChoixDial(nullptr, "TYPE DE CONNEXITE (0)", choices, &result, TRect(0, 0, 0, 0)), 0);
    // The '?' set beforehand is still there: closing without a choice leaves the result unwritten.
    EXPECT_EQ(result, '?');
    // The box is 286 wide at (177, 200); the second button's middle lies near (386, 250).
    screen.click(POINT{386, 250});
    // The click is queued beforehand because this call returns only when the box has closed.
    EXPECT_EQ(AppelChoixDial(nullptr, "TYPE DE CONNEXITE (0)", choices, &result, TRect(0, 0, 0, 0)), 1);
    EXPECT_EQ(result, '1');
    EXPECT_EQ(AppelChoixDial(nullptr, "T", "&0", nullptr, TRect(0, 0, 0, 0)), 0);
}

}  // namespace
