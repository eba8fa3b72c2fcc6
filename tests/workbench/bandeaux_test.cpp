#include "workbench/bandeaux.h"

#include <gtest/gtest.h>

#include <string>

#include "headless_screen.h"

namespace {

std::string ran;

class Essai : public TChoix {
public:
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
    EXPECT_EQ(b1.Width(), 159);
    EXPECT_EQ(b1.left - strip->apBoutons[0]->GetWindowRect().left, 160);
    EXPECT_EQ(strip->pBoutonFermer->GetWindowRect().Width(), 479);

    strip->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(ran, "0");  // a fresh strip runs '0'
    screen.click(screen.to_screen(*strip->apBoutons[1], POINT{5, 5}));
    screen.run_until_idle();
    strip->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(ran, "011");
    screen.click(screen.to_screen(*strip->pBoutonFermer, POINT{5, 5}));
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(strip_handle));
}

TEST_F(Bandeaux, ChoiceBoxReturnsTheChosenCharacterOrNothing)
{
    const char* choices = "&0->4-Connexité\n&1->8-Connexité";
    char result = '?';
    // Nobody answers: the box closes without a choice.
    EXPECT_EQ(AppelChoixDial(nullptr, "TYPE DE CONNEXITE (0)", choices, &result, TRect(0, 0, 0, 0)), 0);
    EXPECT_EQ(result, '?');
    // The box is 286 wide at (177, 200); the second button's middle lies near (386, 250).
    screen.click(POINT{386, 250});
    EXPECT_EQ(AppelChoixDial(nullptr, "TYPE DE CONNEXITE (0)", choices, &result, TRect(0, 0, 0, 0)), 1);
    EXPECT_EQ(result, '1');
    EXPECT_EQ(AppelChoixDial(nullptr, "T", "&0", nullptr, TRect(0, 0, 0, 0)), 0);
}

}  // namespace
