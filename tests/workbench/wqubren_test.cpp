/*
 * Runs the whole program on a headless screen and checks its frame: menus, control bar, status
 * bar, files from the command line or dropped, colour modes and context help. Each test starts the
 * program with a number of planes and sometimes file arguments, sends keys, messages or commands,
 * lets the queue drain, then reads windows and globals. Two tests call TearDown themselves and
 * start the program again, to compare two runs within one test.
 */
#include "workbench/wqubren/perso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "imaging/board.h"
#include "imaging/grey_tables.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/menu.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "programme.h"
#include "workbench/image_dib.h"
#include "workbench/ressources.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

class Wqubren : public Programme {
protected:
    // Separators are given as -1, so that the tests compare grouping and spacing as well as the
    // order of the buttons.
    std::vector<int> bar_ids() const
    {
        std::vector<int> ids;
        for (const auto& gadget : Applicat->cb->Gadgets())
            ids.push_back(dynamic_cast<TSeparatorGadget*>(gadget.get()) ? -1 : gadget->GetId());
        return ids;
    }
};

TEST_F(Wqubren, StartsMaximisedWithTheApplicationsPopupBeforeConfiguration)
{
    start(8);
    ASSERT_NE(CadrePerso, nullptr);
    EXPECT_TRUE(IsZoomed(*CadrePerso));
    const TRect frame = CadrePerso->GetWindowRect();  // maximised: the borders lie beyond the screen
    EXPECT_EQ(frame.left, -4);
    // The frame goes 4 pixels past each side of a screen 640 wide: 640 + 2 * 4 = 648.
    EXPECT_EQ(frame.Width(), 648);
    HMENU bar = GetMenu(*CadrePerso);
    ASSERT_EQ(GetMenuItemCount(bar), 7);
    char text[40] = {};
    // Positions count from 0, so 4 and 5 are the fifth and sixth of the seven entries.
    GetMenuString(bar, 4, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Applications");
    GetMenuString(bar, 5, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Configuration");
    EXPECT_STREQ(pZ2->GetText(), "Mode N/B");
}

TEST_F(Wqubren, ImagesExitClosesTheFrameAndEndsTheProgram)
{
    start(8);
    // The handle is copied first because closing may leave CadrePerso unusable, while IsWindow can
    // still be asked about the old handle.
    HWND frame = *CadrePerso;
    screen.key('I', {VK_MENU});
    screen.type("x");
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(frame));
    MSG quit{};
    // The quit message must still be in the queue: destroying the frame alone would not end the
    // program's message loop.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The run of ids from 242 has one button for each plane, up to 249 with eight planes and up to 245
// with four. The other buttons are the same in both lists.
TEST_F(Wqubren, ControlBarWithEightAndFourPlanes)
{
    start(8);
    EXPECT_EQ(bar_ids(),
              (std::vector<int>{202, 24332, 24334, 205, -1,  -1,  212, 213, 214, 215, 216, 222, -1, -1, 242,
                                243, 244,   245,   246, 247, 248, 249, -1,  -1,  282, 283, 284, -1, -1, 304}));
    // Every button shows whole, its right edge too, in the maximised frame's bar.
    const TRect bar = Applicat->cb->GetClientRect();
    for (const auto& gadget : Applicat->cb->Gadgets())
        EXPECT_LE(gadget->GetBounds().right, bar.right) << gadget->GetId();
    // The first run has to end before start is called again, since both share the program's
    // globals.
    TearDown();
    start(4);
    EXPECT_EQ(bar_ids(), (std::vector<int>{202, 24332, 24334, 205, -1,  -1, 212, 213, 214, 215, 216, 222, -1,
                                           -1,  242,   243,   244, 245, -1, -1,  282, 283, 284, -1,  -1,  304}));
}

TEST_F(Wqubren, CommandLineImageIsShownWithItsNameInTheStatusBar)
{
    const std::string path = grey_file("essai.img");
    start(8, {path});
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_EQ(source, image0);
    EXPECT_STREQ(TAffimPtr[0]->GetCaption(), "IMAGE 0");
    // The two expected greys, 16 at (10, 3) and 253 at (255, 255), both fit x + 2y modulo 256.
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 3), RGB(16, 16, 16));
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 255, 255), RGB(253, 253, 253));
    EXPECT_EQ(std::string(pZ0->GetText()), path);
}

TEST_F(Wqubren, MissingOrUnknownCommandLineFiles)
{
    start(8, {folder.file("absent.img")});
    ASSERT_NE(TAffimPtr[0], nullptr);  // the cleared source, and no box
    EXPECT_TRUE(screen.boxes().empty());
    TearDown();
    const std::string other = folder.file("notes.txt");
    // The file really is written, so it is its extension, and not its absence, that keeps a view
    // from opening.
    grey_file("notes.txt");
    start(8, {other});
    EXPECT_EQ(TAffimPtr[0], nullptr);
}

// The length is split between a folder of 200 characters and a file name of 104, because file
// systems commonly limit a single name to 255. Only the full path goes past 300.
TEST_F(Wqubren, LongCommandLineNameIsReadWhole)
{
    // Longer than the dialog data's usual 260 characters.
    const std::string dir = folder.file(std::string(200, 'd'));
    std::filesystem::create_directory(dir);
    const std::string path = grey_file((std::string(200, 'd') + "/" + std::string(100, 'n') + ".img").c_str());
    ASSERT_GT(path.size(), 300u);
    start(8, {path});
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 3), RGB(16, 16, 16));
}

TEST_F(Wqubren, ColourImageShowsInColour)
{
    // The file holds the planes in the order green, red, blue. The three different values make a
    // swapped pair show up in the pixel check.
    std::vector<unsigned char> planes(3 * 65536);
    for (int i = 0; i < 65536; ++i) {
        planes[i] = 40;              // image3, green
        planes[65536 + i] = 200;     // image2, red
        planes[2 * 65536 + i] = 90;  // image1, blue
    }
    const std::string path = folder.file("couleur.rvb");
    {
        // The file is closed before the program starts, so that all the buffered data is on disk
        // when it is read.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(planes.data(), 1, planes.size(), f);
        std::fclose(f);
    }
    start(8, {path});
    EXPECT_EQ(modcoul, 1);
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_STREQ(TAffimPtr[0]->GetCaption(), "IMAGE COULEUR");
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 30, 30), RGB(200, 40, 90));
    EXPECT_STREQ(pZ0->GetText(), "");
    EXPECT_STREQ(pZ2->GetText(), "Mode Couleur");
}

TEST_F(Wqubren, PseudoColourPaintsOnlyTheDestinationView)
{
    start(8, {grey_file("essai.img")});
    // The mode and its limits must be set before Visim paints the destination. The source view
    // shows the same samples and has to stay grey.
    pseudo = 3;
    seuinf = 0;
    seusup = 255;
    Copie_plan(source, destin);
    FenetrePerso->Visim(FenetrePerso, 1, destin);
    screen.run_until_idle();
    // Fills the tables with the same mode and limits so that the expected colour can be read from
    // them. Their entries are divided by 256 to get 8-bit components; 16 is the sample at (10, 3).
    Callut('3', 0, 255);
    const int v = 16;
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], 10, 3), RGB(lutr[v] / 256, lutv[v] / 256, lutb[v] / 256));
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 3), RGB(v, v, v));
}

TEST_F(Wqubren, DroppedFileLoadsOnlyTheFirst)
{
    start(8);
    const std::string first = grey_file("premier.img");
    // Only the first file is created. The recorded name and the pixel both have to come from it.
    screen.drop(POINT{400, 300}, {first, folder.file("second.img")});
    screen.run_until_idle();
    EXPECT_STREQ(TableFich[plan], first.c_str());
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 3), RGB(16, 16, 16));
}

TEST_F(Wqubren, ColourItemsAreGreyedOutsideColourMode)
{
    start(8);
    HMENU popup = *FenetrePerso->pmnuApplications;
    // The message is sent directly, without opening the menu. Its 4 is the position of the
    // Applications popup in the menu bar, and the greying is done in answer to it.
    CadrePerso->SendMessage(WM_INITMENUPOPUP, handle_number(popup), 4);
    EXPECT_TRUE(GetMenuState(popup, CM_COLOR, MF_BYCOMMAND) & MF_GRAYED);
}

// The idle message sent while F1 is down sets F1Pressed, which outlasts the key's release. The
// next command then opens help at topic 14 and does not run, so modcoul stays 0; sent once more,
// the same command works as usual.
TEST_F(Wqubren, F1HeldInAMenuMarksTheNextCommandAsAHelpRequest)
{
    start(8);
    screen.key_down(VK_F1);
    screen.run_until_idle();
    CadrePerso->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    screen.key_up(VK_F1);
    screen.run_until_idle();
    EXPECT_EQ(F1Pressed, 1);
    CadrePerso->SendMessage(WM_COMMAND, 283);
    screen.run_until_idle();
    ASSERT_FALSE(screen.help_log().empty());
    EXPECT_EQ(screen.help_log().back().file, "WQUBREN.HLP");
    EXPECT_EQ(screen.help_log().back().data, 14u);
    EXPECT_EQ(modcoul, 0);
    CadrePerso->SendMessage(WM_COMMAND, 283);
    EXPECT_EQ(modcoul, 1);
}

}  // namespace

namespace {

// The first list is checked in black and white, the second after command 283 has switched to
// colour mode. 212 is in both, as it must be offered in either mode.
TEST_F(Wqubren, ToolWindowItemsAreOffered)
{
    start(8);
    for (UINT id : {212u, 213u, 214u, 215u, 216u, 217u, 218u, 219u, 225u, 227u, 230u, 262u, 266u, 272u, 402u, 412u})
        EXPECT_FALSE(greyed(id)) << id;
    CadrePerso->SendMessage(WM_COMMAND, 283);
    for (UINT id : {212u, 422u, 432u, 442u})
        EXPECT_FALSE(greyed(id)) << id;
}

}  // namespace
