#include "base_fixture.h"

#include "source/ruban.h"

namespace {

using Reports = std::vector<std::string>;

class RubanTest : public BaseTest {};

TEST_F(RubanTest, WhileDisabledEveryCallIsAcceptedAndIgnored)
{
    fRuban = 0;
    EXPECT_EQ(ActiveRuban("t"), 1);
    EXPECT_EQ(AvanceRuban(40), 1);
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_TRUE(reports().empty());
}

#if SUITE_DOS

TEST_F(RubanTest, ConsoleTapeFillsTheRestOfTheTitleLine)
{
    ActiveRuban(std::string(40, 't').c_str());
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
    EXPECT_EQ(pRuban->Titre(), "Calcul");
    EXPECT_EQ(pRuban->Pourcentage(), 0);
    unsigned opened = pRuban->Affichages();
    AvanceRuban(40);
    AvanceRuban(40);
    EXPECT_EQ(pRuban->Affichages(), opened + 1);
    EXPECT_EQ(pRuban->Pourcentage(), 40);
    EXPECT_EQ(FermeRuban(), 1);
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
    EXPECT_EQ(pRuban->Titre(), "b");
    unsigned opened = pRuban->Affichages();
    AvanceRuban(40);
    EXPECT_EQ(pRuban->Affichages(), opened + 1);
    EXPECT_EQ(pRuban->Pourcentage(), 40);
    EXPECT_EQ(FermeRuban(), 1);
    EXPECT_TRUE(reports().empty());
}

#endif

}  // namespace
