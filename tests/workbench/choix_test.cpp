#include "workbench/choix.h"

#include <gtest/gtest.h>

namespace {

TEST(Choix, ChoiceCharacterFollowsTheLastAmpersandOrIsTheFirst)
{
    const struct {
        const char* line;
        char c;
    } cases[] = {{"&0->Mirex", '0'}, {"ABC", 'A'}, {"a&b&c", 'c'}, {"x&", 'x'}};
    for (const auto& c : cases) EXPECT_EQ(CaractereChoix(c.line), c.c) << c.line;
}

TEST(Choix, TwelveLinesMakeTenButtons)
{
    const TexteChoix t = DecoupeChoix("&0\n&1\n&2\n&3\n&4\n&5\n&6\n&7\n&8\n&9\n&A\n&B");
    EXPECT_EQ(t.n, 10);
    EXPECT_EQ(t.acChoix[9], '9');
    EXPECT_EQ(t.lignes[9], "&9");
}

TEST(Choix, ConnexityBoxIsCentredAt200AndHundredHigh)
{
    const TexteChoix t = DecoupeChoix("&0->4-Connexité\n&1->8-Connexité");
    ASSERT_EQ(t.n, 2);
    const RECT r = RectChoixAuto("TYPE DE CONNEXITE (0)", t);
    // m = 15: (8 x 15 + 8) x 2 + 30 = 286 against 8 x 21 + 100 = 268.
    EXPECT_EQ(r.left, 320 - 143);
    EXPECT_EQ(r.right, 320 + 143);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.bottom, 300);
}

TEST(Choix, WideBoxIsCutByTheScreen)
{
    const TexteChoix t = DecoupeChoix("&0 a very long choice line\n&1 a very long choice line\n&2 a very long line");
    const RECT r = RectChoixAuto("T", t);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 640);
}

TEST(Choix, ButtonsShareTheWidthAndCloseSpansThemAll)
{
    const DispositionChoix d = DisposeBoutons(284, 64, 2, 30);
    // b = (284 - 30) / 2 = 127, x0 = (284 - 254) / 2 = 15, y0 = (64 - 50) / 2 = 7.
    EXPECT_EQ(d.boutons[0].left, 15);
    EXPECT_EQ(d.boutons[0].right - d.boutons[0].left, 126);
    EXPECT_EQ(d.boutons[1].left, 142);
    EXPECT_EQ(d.boutons[0].top, 7);
    EXPECT_EQ(d.boutons[0].bottom - d.boutons[0].top, 24);
    EXPECT_EQ(d.fermer.left, 15);
    EXPECT_EQ(d.fermer.top, 32);
    EXPECT_EQ(d.fermer.right - d.fermer.left, 2 * 127 - 1);
}

TEST(Choix, ButtonWidthIsAtMost160)
{
    const DispositionChoix d = DisposeBoutons(638, 86, 2, 20);
    EXPECT_EQ(d.boutons[0].right - d.boutons[0].left, 159);
    EXPECT_EQ(d.boutons[0].left, (638 - 320) / 2);
}

TEST(Choix, ThresholdFieldIsReadAndClamped)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"300", 255}, {"-40", -40}, {"abc", 0}, {"", 0}, {"-99999999999", -255}, {"12x", 12}};
    for (const auto& c : cases) EXPECT_EQ(LitSeuil(c.text, -255, 255), c.value) << c.text;
}

}  // namespace
