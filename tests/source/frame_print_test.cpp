#include "base_fixture.h"
#include "file_bytes.h"
#include "headless_screen.h"
#include "source/frame_print.h"

#include <filesystem>

namespace {

class Tableau : public TFramePrint {
public:
    Tableau() : TFramePrint(nullptr, "Tableau")
    {
        Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        Attr.X = Attr.Y = 0;
        Attr.W = 300;
        Attr.H = 200;
    }
    void Paint(TDC& dc, bool, TRect&) override
    {
        ++peintures;
        TBrush noir(RGB(0, 0, 0));
        dc.FillRect(TRect(0, 0, 320, 480), noir);
    }
    int peintures = 0;
};

class FramePrintTest : public BaseTest {
protected:
    test_support::HeadlessScreen screen;
};

TEST_F(FramePrintTest, ImprimerInTheSystemMenuWritesThePageToTheFileNamedInTheDialog)
{
    Tableau tableau;
    ASSERT_TRUE(tableau.Create());
    HMENU systeme = GetSystemMenu(tableau.HWindow, FALSE);
    char texte[32] = "";
    GetMenuString(systeme, kCommandeImprimer, texte, sizeof texte, MF_BYCOMMAND);
    EXPECT_STREQ(texte, "&Imprimer");

    int avant = tableau.peintures;
    for (int i = 0; i < 20; ++i)
        screen.key(VK_BACK);
    screen.type("page.png\r");
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    EXPECT_EQ(tableau.peintures, avant + 1);
    ASSERT_TRUE(std::filesystem::exists("page.png"));
    std::string octets = test_support::read_bytes("page.png");
    ASSERT_GT(octets.size(), 8u);
    EXPECT_EQ(octets.substr(1, 3), "PNG");

    screen.key(VK_ESCAPE);
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    EXPECT_EQ(tableau.peintures, avant + 1);  // cancelled: nothing printed
}

TEST(WindowPrintout, OnePageWithoutPageChoice)
{
    TWindowPrintout printout("", nullptr);
    int a = 9, b = 9, c = 9, d = 9;
    printout.GetDialogInfo(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

}  // namespace
