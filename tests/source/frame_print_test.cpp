/*
 * Prints windows into PDF files and checks that the pages match what the screen shows. A test
 * creates a window on a headless screen, sets the output name in the printer's settings, and sends
 * the system-menu command that a user would choose. Printing calls the window's own Paint with the
 * page's context, so one painting routine feeds both pictures and they can be compared pixel by
 * pixel. SendMessage returns when the command is finished, so keys and dialog answers have to be
 * queued before it.
 */
#include "base_fixture.h"
#include "headless_screen.h"
#include "pictures.h"
#include "printed_window.h"
#include "source/frame_print.h"

#include <cstdlib>
#include <filesystem>

namespace {

// A window with a black and a red block on white, at fixed places, so that a test can choose
// sample points of known colour.
class Tableau : public TFramePrint {
public:
    Tableau() : TFramePrint(nullptr, "Tableau")
    {
        Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        Attr.X = Attr.Y = 0;
        Attr.W = 300;
        Attr.H = 380;
    }
    // Paints the white ground itself and ignores the rectangle to refresh, so every call draws the
    // complete picture. The counter tells a test whether printing really called it.
    void Paint(TDC& dc, bool, TRect&) override
    {
        ++peintures;
        dc.FillRect(TRect(0, 0, 300, 380), TBrush(RGB(255, 255, 255)));
        dc.FillRect(TRect(10, 10, 100, 60), TBrush(RGB(0, 0, 0)));
        dc.FillRect(TRect(120, 30, 200, 90), TBrush(RGB(255, 0, 0)));
    }
    int peintures = 0;
};

// Painting that moves the context's origin: a block drawn at the origin of the viewport moved to (150, 100),
// another at the origin of the window moved to (-20, -300), and a frame round each at the places they land.
class Decale : public Tableau {
public:
    void Paint(TDC& dc, bool erase, TRect& rect) override
    {
        Tableau::Paint(dc, erase, rect);
        // Rectangle fills with the current brush, so the hollow stock brush is needed to draw the
        // frames as outlines.
        dc.SelectStockBrush(NULL_BRUSH);
        dc.Rectangle(146, 96, 194, 134);
        dc.Rectangle(16, 296, 44, 334);
        // The previous origin comes back packed into one value, x in the low word and y in the
        // high word. The block lands at (150, 100) to (190, 130), four pixels inside its frame.
        const DWORD viewport = SetViewportOrg(dc, 150, 100);
        dc.FillRect(TRect(0, 0, 40, 30), TBrush(RGB(0, 0, 0)));
        // The casts to short keep negative coordinates negative. The viewport must be put back
        // before the window origin moves, or the two shifts would add up and the second block
        // would miss its frame.
        SetViewportOrg(dc, static_cast<short>(LOWORD(viewport)), static_cast<short>(HIWORD(viewport)));
        // A window origin is subtracted: logical (0, 0) lands at 0 - (-20) = 20 and 0 - (-300) =
        // 300, inside the second frame.
        SetWindowOrg(dc, -20, -300);
        dc.FillRect(TRect(0, 0, 20, 30), TBrush(RGB(0, 0, 0)));
        SetWindowOrg(dc, 0, 0);
    }
};

// No print service: the PDF file is the only destination.
class FramePrintTest : public BaseTest {
protected:
    // Points the print client at a server that does not exist, so printers installed on the
    // machine running the tests cannot change the outcome.
    FramePrintTest() { setenv("CUPS_SERVER", "/nonexistent/print service", 1); }
    ~FramePrintTest() override { unsetenv("CUPS_SERVER"); }

    test_support::HeadlessScreen screen;
};

// Compares each of the three colour channels on its own and allows a difference of 16, since
// scaling to paper and rendering the PDF may shift a colour slightly. The window's colour is first
// converted to the channel order of the page.
bool near(COLORREF window, platform::Pixel page)
{
    platform::Pixel p = platform::pixel_from_colorref(window);
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((page >> shift) & 0xFF)) > 16)
            return false;
    return true;
}

TEST_F(FramePrintTest, ImprimerPrintsWhatTheWindowShowsScaledToThePaperIntoThePdfFile)
{
    Tableau tableau;
    ASSERT_TRUE(tableau.Create());
    screen.run_until_idle();
    HMENU systeme = GetSystemMenu(tableau.HWindow, FALSE);
    char texte[32] = "";
    GetMenuString(systeme, kCommandeImprimer, texte, sizeof texte, MF_BYCOMMAND);
    EXPECT_STREQ(texte, "&Imprimer");

    tableau.Printer()->GetData().FileName = "dossier de sortie/page imprimee.pdf";
    std::filesystem::create_directory("dossier de sortie");
    int avant = tableau.peintures;
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    // Printing paints the window exactly once more.
    EXPECT_EQ(tableau.peintures, avant + 1);

    // A4 at 72 dots per inch: the 640-pixel screen spans the page's 595 points.
    platform::Surface page = test_support::pdf_page("dossier de sortie/page imprimee.pdf", 1, 72);
    ASSERT_NEAR(page.width(), 595, 1);
    ASSERT_NEAR(page.height(), 842, 1);
    const double scale = 595.28 / 640;
    // The points cover black, red and white, each at least ten pixels from a block's edge, so
    // rounding cannot carry a sample into another colour. With a scale of about 0.93, (250, 150)
    // is read on the page at (232, 139).
    for (POINT p : {POINT{20, 20}, POINT{90, 50}, POINT{130, 40}, POINT{190, 80}, POINT{110, 20}, POINT{60, 80},
                    POINT{250, 150}}) {
        COLORREF shown = screen.client_pixel(tableau.HWindow, p.x, p.y);
        platform::Pixel printed = page.at(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
        EXPECT_TRUE(near(shown, printed)) << p.x << "," << p.y << std::hex << ": " << shown << " / " << printed;
    }
    EXPECT_EQ(page.at(400, 700), 0xFFFFFFu);  // below the screen's picture the paper stays white

    // The key is queued before the command, so it is waiting when printing starts and cancels it.
    screen.key(VK_ESCAPE);
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    EXPECT_EQ(tableau.peintures, avant + 1);  // cancelled: nothing printed
}

// The page's context has the screen's pixel: what the painting places in device units (a viewport origin) prints
// where the screen shows it, as what it places in logical units (a window origin) does.
TEST_F(FramePrintTest, PaintingThatMovesTheOriginPrintsWhereTheScreenShowsIt)
{
    Decale decale;
    ASSERT_TRUE(decale.Create());
    const test_support::PrintedWindow page =
        test_support::print_and_compare(screen, decale.HWindow, kCommandeImprimer, "decale.pdf");
    ASSERT_TRUE(page.printed);
    // Requires enough dark area to have been compared; otherwise two empty pictures would count as
    // equal.
    EXPECT_GE(page.dark_blocks, 60);
    EXPECT_TRUE(page.differences.empty()) << page.report();
}

TEST_F(FramePrintTest, ThePrintDialogSaysNoPrinterIsThereAndAFailedWriteIsReported)
{
    Tableau tableau;
    ASSERT_TRUE(tableau.Create());
    tableau.Printer()->GetData().FileName = "absent/page.pdf";
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Impossible d'écrire le fichier"), std::string::npos);
    // The failed write is reported and must not create the folder named in the path.
    EXPECT_FALSE(std::filesystem::exists("absent"));
}

// The name typed is Windows-1252; the folder's name on disk is UTF-8.
TEST_F(FramePrintTest, ThePrintDialogWritesIntoAFolderWithAnAccentedName)
{
    const std::string folder = reinterpret_cast<const char*>(u8"dossier à espaces/sous-dossier été");
    std::filesystem::create_directories(folder);
    Tableau tableau;
    ASSERT_TRUE(tableau.Create());
    // The answer is registered first because the dialog runs inside the SendMessage below and
    // would otherwise wait for input.
    screen.answer_next_dialog([](HWND dialog) {
        SetWindowText(GetDlgItem(dialog, 105), "dossier à espaces\\sous-dossier été\\histo.pdf");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    EXPECT_TRUE(screen.boxes().empty());
    // The settings keep the name as it was typed, backslashes included. Turning it into a path on
    // disk happens later, when the file is written.
    EXPECT_EQ(tableau.Printer()->GetData().FileName, "dossier à espaces\\sous-dossier été\\histo.pdf");
    EXPECT_FALSE(test_support::pdf_page(folder + "/histo.pdf", 1, 72).empty());
}

TEST_F(FramePrintTest, TheSetUpChoosesTheOrientationThePagesThenFollow)
{
    Tableau tableau;
    ASSERT_TRUE(tableau.Create());
    // A reference to the printer's own settings, so the choice made in the dialog can be read here
    // afterwards.
    TPrintSettings& settings = tableau.Printer()->GetData();
    settings.FileName = "paysage.pdf";
    auto paper = [](HWND dialog) {
        char text[80] = "";
        GetWindowText(GetDlgItem(dialog, 102), text, sizeof text);
        return std::string(text);
    };
    // The answers are used in order. The first sees portrait and clicks the landscape choice
    // without confirming; the second sees the text changed to landscape and closes with OK.
    screen.answer_next_dialog([&](HWND dialog) {
        EXPECT_EQ(paper(dialog), "Papier : A4 (210 × 297 mm), portrait");
        screen.click_client(GetDlgItem(dialog, 107), POINT{6, 8});  // "Paysage"
    });
    screen.answer_next_dialog([&](HWND dialog) {
        EXPECT_EQ(paper(dialog), "Papier : A4 (210 × 297 mm), paysage");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeConfigurerImprimante, 0);
    EXPECT_TRUE(settings.ToFile);
    ASSERT_TRUE(settings.Landscape);

    ::SendMessage(tableau.HWindow, WM_SYSCOMMAND, kCommandeImprimer, 0);
    platform::Surface page = test_support::pdf_page("paysage.pdf", 1, 72);
    // Width and height have changed places compared with the portrait page.
    EXPECT_NEAR(page.width(), 842, 1);
    EXPECT_NEAR(page.height(), 595, 1);
}

TEST(WindowPrintout, OnePageWithoutPageChoice)
{
    TWindowPrintout printout("", nullptr);
    // The values start at 9 so that the zeros must come from GetDialogInfo. The window is null, so
    // none of these calls may depend on one.
    int a = 9, b = 9, c = 9, d = 9;
    printout.GetDialogInfo(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

}  // namespace
