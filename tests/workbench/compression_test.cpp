/*
 * Drives the DCT compression strip through its commands and checks the decoded plane, the bit
 * count and the windows that show the stages. The fixture paints a synthetic scene into the source
 * plane and resets the quality, the calculation mode and the bit total, globals that the strip
 * reads or updates. Command 412 opens the strip; its buttons then compress, ask for a quality, ask
 * for a mode, show statistics or start the selection of a block. Tests that answer a dialog
 * prepare the answer before pressing the button that opens it.
 */
#include "workbench/compression.h"
#include "workbench/compvis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "imaging/dct_coder.h"
#include "imaging/planes.h"
#include "programme.h"
#include "workbench/choix.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/vue.h"

namespace {

// Fixture whose settings are global, so SetUp puts them back before each test; otherwise a quality
// or bit total left by one test would change the results of the next.
class Compression : public Programme {
protected:
    void SetUp() override
    {
        start(8);
        qualite = 0;
        modcal = '0';
        totbit = 0;
        // A camera-like scene: a soft bright spot on a lit gradient, with a little noise.
        unsigned graine = 7;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The generator starts from a fixed seed, so the scene is the same on every run.
                // Its bits from 16 upwards, modulo 5, add 0 to 4 grey levels.
                graine = graine * 1103515245u + 12345u;
                const double spot = 120 * std::exp(-((x - 110) * (x - 110) + (y - 90) * (y - 90)) / 1800.0);
                // The sum cannot pass 40 + 51 + 120 + 4 = 215, so the cast to a byte never wraps
                // and makes no false edges.
                source[y * 256 + x] = static_cast<unsigned char>(40 + x / 5 + spot + (graine >> 16) % 5);
            }
        Fenetre->Visim(Fenetre, 0, source);
        screen.run_until_idle();
    }
    // Presses a button by sending the command its control would send, then lets the queue drain so
    // that results and windows are ready to check.
    void choix(TWindow* strip, int button)
    {
        strip->SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + button);
        screen.run_until_idle();
    }
    // Mean absolute difference per pixel between source and decoded plane, in grey levels. Both
    // operands are promoted to int, so negative differences are not lost.
    double erreur_moyenne() const
    {
        double sum = 0;
        for (int i = 0; i < 65536; ++i)
            sum += std::abs(source[i] - destin[i]);
        return sum / 65536;
    }
};

TEST_F(Compression, CompressingTheSourceDecodesItIntoTheDestinationWithinTheQualitysError)
{
    EXPECT_FALSE(greyed(412));
    command(412);
    TChoixcomp* c = TChoixcompPtr;
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetCaption(), "COMPRESSION D'IMAGES PAR DCT");
    EXPECT_EQ(c->GetWindowRect(), TRect(0, 351, 640, 458));
    choix(c, 1);
    EXPECT_GT(totbit, 10000);
    // 524288 is 65536 pixels of 8 bits: the coded image must take less room than the plain plane.
    EXPECT_LT(totbit, 524288);
    EXPECT_LT(erreur_moyenne(), 3.0);
    EXPECT_EQ(ptr[1], destin);
    // Kept as the reference for quality 0; the second run overwrites totbit.
    const long standard = totbit;
    answer_input("20");
    choix(c, 2);
    EXPECT_EQ(qualite, 20);
    EXPECT_EQ(Q[0], 21);  // 20 x (0 + 0 + 1) + 1
    choix(c, 1);
    // A higher quality number means coarser steps: fewer bits than the first run, and a larger
    // error that must still stay below 12 levels.
    EXPECT_LT(totbit, standard);
    EXPECT_GT(erreur_moyenne(), 1.0);
    EXPECT_LT(erreur_moyenne(), 12.0);
}

TEST_F(Compression, TheIntegerModeCompressesToo)
{
    command(412);
    modcal = '1';
    choix(TChoixcompPtr, 1);
    EXPECT_GT(totbit, 10000);
    EXPECT_LT(erreur_moyenne(), 3.0);
}

TEST_F(Compression, QualityIsKeptWithinZeroAndTwenty)
{
    command(412);
    const struct {
        // Out-of-range numbers go to the nearest limit, 35 to 20 and -4 to 0, while a word that is
        // no number leaves the earlier value.
        const char* text;
        int before, after;
    } cases[] = {{"35", 0, 20}, {"-4", 5, 0}, {"douze", 7, 7}, {"12", 3, 12}};
    for (const auto& c : cases) {
        qualite = c.before;
        answer_input(c.text);
        choix(TChoixcompPtr, 2);
        EXPECT_EQ(qualite, c.after) << c.text;
    }
    qualite = 9;
    screen.type("5");  // "95", then Escape: nothing changes
    cancel_next_dialog();
    choix(TChoixcompPtr, 2);
    EXPECT_EQ(qualite, 9);
}

TEST_F(Compression, TheModeDialogShowsTheTestModesAsTwoAndThree)
{
    // The mode is held either as a character ('0', '1') or as a small integer (1, 2), and the
    // integers are displayed as '2' and '3'. ModeChoisi does the reverse, and for a character it
    // does not know, such as 'F', returns the current mode given as its second argument.
    EXPECT_EQ(CaractereMode('0'), '0');
    EXPECT_EQ(CaractereMode(1), '2');
    EXPECT_EQ(CaractereMode(2), '3');
    EXPECT_EQ(ModeChoisi('3', '0'), 2);
    EXPECT_EQ(ModeChoisi('1', 2), '1');
    EXPECT_EQ(ModeChoisi('F', 1), 1);
    command(412);
    modcal = 2;
    // The box of four choices is 446 wide at (97, 200): the middle of its button "&1->entier".
    screen.click({271, 250});
    choix(TChoixcompPtr, 3);
    EXPECT_EQ(modcal, '1');
}

TEST_F(Compression, StatisticsBeforeAnyCompressionShowNoRate)
{
    command(412);
    choix(TChoixcompPtr, 4);
    ASSERT_NE(TCompvisPtr, nullptr);
    EXPECT_STREQ(TCompvisPtr->GetCaption(), "STATISTIQUE COMPRESSION PAR DCT");
    EXPECT_EQ(TCompvisPtr->type, TYPE_STATISTIQUE);
    EXPECT_EQ(TCompvisPtr->GetWindowRect(), TRect(264, 69, 640, 352));
    // Rectangles of the statistics window where text is expected: the bit total on the upper line,
    // the rate on the lower. With totbit at 0 the lower one must stay blank.
    EXPECT_TRUE(inked(*TCompvisPtr, {260, 10, 276, 26}));   // "0"
    EXPECT_FALSE(inked(*TCompvisPtr, {260, 30, 340, 46}));  // no rate
    choix(TChoixcompPtr, 1);
    choix(TChoixcompPtr, 4);
    EXPECT_TRUE(inked(*TCompvisPtr, {260, 30, 340, 46}));
}

TEST_F(Compression, AClickedBlockIsShownStepByStep)
{
    command(412);
    choix(TChoixcompPtr, 0);
    TConvcomp* b = TConvcompPtr;
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetCaption(), "SELECTION BLOC 8*8 : CLICK PLAN SOURCE");
    EXPECT_EQ(Indique_Fonction(), b);
    EXPECT_EQ(TAB_CURSEUR[iFonction - 1], 4);
    // The click at x = 252 would leave four columns of the block outside the plane, so the corner
    // is pulled back to 256 - 8 = 248. The row stays at 3: blocks are not aligned on multiples of
    // 8.
    click(*TAffimPtr[0], {252, 3});
    ASSERT_NE(TCompvisPtr, nullptr);
    EXPECT_STREQ(TCompvisPtr->GetCaption(), "COMPRESSION PAR DCT");
    EXPECT_EQ(TCompvisPtr->type, 0);
    EXPECT_EQ(CoinBloc(posx, posy), TPoint(248, 3));
    // Samples are centred by subtracting 128 before the transform. Element 63 is the last of the
    // block, at row 3 + 7 = 10 and column 248 + 7 = 255.
    EXPECT_FLOAT_EQ(TCompvisPtr->bloc[0], source[3 * 256 + 248] - 128.0f);
    EXPECT_EQ(TCompvisPtr->blocint[63], source[10 * 256 + 255] - 128);
    for (int step = 1; step <= 7; ++step) {
        choix(b, step);
        EXPECT_EQ(TCompvisPtr->type, step);
        EXPECT_TRUE(inked(*TCompvisPtr, {0, 165, 60, 181})) << step;
    }
}

TEST_F(Compression, AUniformBlockHasOnlyItsDcCoefficient)
{
    // The patch covers exactly the block whose corner is clicked below; centred, its samples are
    // all 200 - 128 = 72, so there is no variation for an AC coefficient to carry.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            source[(40 + y) * 256 + 40 + x] = 200;
    command(412);
    choix(TChoixcompPtr, 0);
    click(*TAffimPtr[0], {40, 40});
    choix(TConvcompPtr, 6);  // the statistics of this block alone
    int ac = 0;
    for (int r = 0; r < 16; ++r)
        for (int s = 1; s < 16; ++s)
            ac += Statac[r][s];
    EXPECT_EQ(ac, 0);
    // One block gives one DC coefficient, so the whole DC table must add up to a single count,
    // whichever class it falls in.
    int dc = 0;
    for (int c = 0; c < 16; ++c)
        dc += Statdc[c];
    EXPECT_EQ(dc, 1);
}

}  // namespace
