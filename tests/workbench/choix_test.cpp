/*
 * Checks the parsing and layout functions of the choice strips by calling them directly with
 * literal values, without opening a window. One group covers text: the character tied to a button,
 * how a text is cut into buttons, and how a typed threshold is read. The other covers the
 * rectangles computed from a client size, with the arithmetic written beside the expected numbers.
 */
#include "workbench/choix.h"

#include <gtest/gtest.h>

namespace {

TEST(Choix, ChoiceCharacterFollowsTheLastAmpersandOrIsTheFirst)
{
    const struct {
        // An ampersand with nothing after it marks no character, so "x&" falls back to its first
        // character, x.
        const char* line;
        char c;
    } cases[] = {{"&0->Mirex", '0'}, {"ABC", 'A'}, {"a&b&c", 'c'}, {"x&", 'x'}};
    for (const auto& c : cases)
        EXPECT_EQ(CaractereChoix(c.line), c.c) << c.line;
}

TEST(Choix, TwelveLinesMakeTenButtons)
{
    // Lines past the tenth are dropped: index 9 holds "&9", and "&A" and "&B" get no button.
    const TexteChoix t = DecoupeChoix("&0\n&1\n&2\n&3\n&4\n&5\n&6\n&7\n&8\n&9\n&A\n&B");
    EXPECT_EQ(t.n, 10);
    EXPECT_EQ(t.acChoix[9], '9');
    EXPECT_EQ(t.lignes[9], "&9");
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
    // Sharing the width would give (638 - 20) / 2 = 309, so the limit of 160 applies and the pair
    // is centred over 320.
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
    for (const auto& c : cases)
        EXPECT_EQ(LitSeuil(c.text, -255, 255), c.value) << c.text;
}

}  // namespace
