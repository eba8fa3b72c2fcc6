/*
 * Exercises the progress tape in its two builds: dots on the title line for DOS, a window
 * elsewhere. A tape is opened with ActiveRuban, moved with AvanceRuban and closed with FermeRuban,
 * and opening a new one closes the one still open. The tests watch the shared state behind these
 * calls, such as pRuban and the width counters, along with the reported text or the drawn pixels.
 */
#include "base_fixture.h"

#include "source/ruban.h"

#if !SUITE_DOS
#include "headless_screen.h"
#include "source/wsysutil.h"
#endif

namespace {

using Reports = std::vector<std::string>;

class RubanTest : public BaseTest {
#if !SUITE_DOS
protected:
    test_support::HeadlessScreen screen;
#endif
};

TEST_F(RubanTest, WhileDisabledEveryCallIsAcceptedAndIgnored)
{
    fRuban = 0;
    EXPECT_EQ(ActiveRuban("t"), 1);
    EXPECT_EQ(AvanceRuban(40), 1);
    // While disabled, a second close is accepted as well; with the tape enabled in the window
    // build it returns 0 and is reported.
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_TRUE(reports().empty());
}

#if SUITE_DOS

TEST_F(RubanTest, ConsoleTapeFillsTheRestOfTheTitleLine)
{
    ActiveRuban(std::string(40, 't').c_str());
    // The width is 81 less the title's 40 characters. Half of 41 is 20 in whole numbers and 19
    // dots are shown; the repeated 50 adds none.
    EXPECT_EQ(uRubanWidth, 41);
    AvanceRuban(50);
    AvanceRuban(50);
    FermeRuban();
    EXPECT_EQ(reports(), Reports{"\n" + std::string(40, 't') + std::string(19, '.') + "\n"});
    EXPECT_EQ(uRubanPosition, 0);
    EXPECT_EQ(uRubanWidth, 81);
}

TEST_F(RubanTest, OpeningATapeClosesTheOpenOneAndPaintsTheFirstPercentage)
{
    ActiveRuban("a");
    AvanceRuban(100);
    ActiveRuban("b");
    // The same percentage as for the first tape must be drawn again, so the last value may not
    // carry over to a new tape.
    AvanceRuban(100);
    FermeRuban();
    std::string dots(79, '.');
    EXPECT_EQ(reports(), Reports{"\na" + dots + "\n\nb" + dots + "\n"});
}

#else

TEST_F(RubanTest, AnUnchangedPercentagePaintsOnce)
{
    ActiveRuban("Calcul");
    ASSERT_NE(pRuban, nullptr);
    EXPECT_STREQ(pRuban->GetCaption(), "Calcul");
    EXPECT_EQ(pRuban->Pourcentage(), 0);
    // Counts from here because opening the tape may itself paint.
    unsigned opened = pRuban->Affichages();
    AvanceRuban(40);
    AvanceRuban(40);
    EXPECT_EQ(pRuban->Affichages(), opened + 1);
    EXPECT_EQ(pRuban->Pourcentage(), 40);
    EXPECT_EQ(FermeRuban(), 1);
    // The pointer is cleared on closing, so it must not be used after FermeRuban.
    EXPECT_EQ(pRuban, nullptr);
}

TEST_F(RubanTest, ClosingTwiceReportsTheClosedTape)
{
    ActiveRuban("t");
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_EQ(FermeRuban(), 0);
    EXPECT_EQ(reports(), Reports{"Ruban déja fermé. (131)"});
}

TEST_F(RubanTest, OpeningATapeClosesTheOpenOneAndPaintsTheFirstPercentage)
{
    ActiveRuban("a");
    AvanceRuban(40);
    ActiveRuban("b");
    EXPECT_STREQ(pRuban->GetCaption(), "b");
    unsigned opened = pRuban->Affichages();
    AvanceRuban(40);
    EXPECT_EQ(pRuban->Affichages(), opened + 1);
    EXPECT_EQ(pRuban->Pourcentage(), 40);
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(RubanTest, TheBarAndThePercentageAreDrawnToThePixel)
{
    ActiveRuban("Calcul");
    ASSERT_TRUE(screen.run_until_idle());
    AvanceRuban(40);
    ASSERT_NE(pRuban, nullptr);
    HWND tape = pRuban->HWindow;
    // Frame (16, 16)-(184, 33); 40 % of 167 is 66 pixels of bar, then white.
    std::vector<std::string> rows = screen.client_rows(
        tape, {14, 15, 187, 35}, {{RGB(0, 0, 0), '#'}, {RGB(118, 190, 243), 'b'}, {RGB(255, 255, 255), '.'}});
    // The sampled area starts at y 15, so rows[1] is the frame's top edge at y 16 and rows[17] its
    // bottom edge at y 32. Inside the frame are 166 pixels: 66 of bar and 100 of white.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], std::string(173, '.'));
    EXPECT_EQ(rows[1], ".." + std::string(168, '#') + "...");
    EXPECT_EQ(rows[2], "..#" + std::string(66, 'b') + std::string(100, '.') + "#...");
    EXPECT_EQ(rows[17], ".." + std::string(168, '#') + "...");
    EXPECT_EQ(rows[18], std::string(173, '.'));
    // "40 %" centred on x 100 in the white part, bottom on the row above the frame's bottom.
    int ink = 0;
    for (int y = 17; y < 32; ++y)
        for (int x = 84; x < 117; ++x)
            ink += screen.client_pixel(tape, x, y) == RGB(0, 0, 0);
    // A lower bound rather than an exact count, since the shape of the digits depends on the font.
    EXPECT_GT(ink, 20);
    for (int y = 17; y < 32; ++y)
        EXPECT_EQ(screen.client_pixel(tape, 150, y), RGB(255, 255, 255));
    FermeRuban();
}

TEST_F(RubanTest, TheTapeCentresOnItsParentOrOnTheScreen)
{
    ActiveRuban("sans parent");
    RECT placed{};
    GetWindowRect(pRuban->HWindow, &placed);
    // The tape is 200 by 70 and centred on (320, 240), the middle of a 640 by 480 screen. With the
    // 400 by 300 parent below, the centre moves to (200, 150).
    EXPECT_EQ(placed, (RECT{220, 205, 420, 275}));
    FermeRuban();

    TWindow parent(nullptr, "parent");
    parent.Attr.X = parent.Attr.Y = 0;
    parent.Attr.W = 400;
    parent.Attr.H = 300;
    ASSERT_TRUE(parent.Create());
    pFenetreControle = &parent;
    ActiveRuban("avec parent");
    GetWindowRect(pRuban->HWindow, &placed);
    EXPECT_EQ(placed, (RECT{100, 115, 300, 185}));
    FermeRuban();
    // The parent is a local object, so the global pointer has to be cleared before it goes out of
    // scope.
    pFenetreControle = nullptr;
}

#endif

}  // namespace
