// The workbench at a real screen: an X server of its own, the program at scale 1 and 2, a person using it
// with the mouse and the keyboard.

#include "workbench/wqubren/perso.h"

#include <gtest/gtest.h>

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/owl/gadgets.h"
#include "platform/windows/menu_layout.h"
#include "platform/windows/screen.h"
#include "real_screen.h"
#include "temp_folder.h"
#include "workbench/appli.h"
#include "workbench/image_dib.h"
#include "workbench/ressources.h"

namespace {

POINT centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string hint_of(UINT command)
{
    char text[256] = "";
    LoadString(platform::application_instance(), command, text, sizeof text);
    return text;
}

std::string caption_of(HWND window)
{
    char text[80] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

// The file name field of the open and save dialogs.
std::string name_in(HWND dialog)
{
    char text[260] = "";
    GetWindowText(GetDlgItem(dialog, 1152), text, sizeof text);
    return text;
}

// The program as its start runs it, on the real screen's program thread.
void run_wqubren()
{
    board::reset(board::Settings{true, 0x1, true});
    board::use_virtual_clock(12 * 360000L, 1);
    modcoul = modseq = 0;
    pseudo = 0;
    if (DemarrageCarte(8) != 1)
        return;
    InitialiseTextesProgramme();
    DefinitRessourcesAtelier(platform::application_instance());
    DefinitRessourcesProgramme(platform::application_instance());
    static char name[] = "wqubren";
    static char* arguments[] = {name, nullptr};
    argc_ = 1;
    argv_ = arguments;
    TAppPerso application;
    application.Run();
    argc_ = 0;
    argv_ = nullptr;
}

class WqubrenAtARealScreen : public ::testing::TestWithParam<int> {
protected:
    test_support::TempFolder folder;
};

TEST_P(WqubrenAtARealScreen, MenuDialogAndBoxShowAsOnTheScreenAndIdleCostsNothing)
{
    test_support::RealScreen screen(GetParam());
    ASSERT_TRUE(screen.run(run_wqubren));
    ASSERT_NE(CadrePerso, nullptr);
    HWND frame = *CadrePerso;
    EXPECT_EQ(screen.window_unlike_screen(), "");

    // A click on "Images" opens "Images", at its place.
    screen.click(centre(platform::menu_bar_item_rect(frame, 0)));
    HMENU images = GetSubMenu(GetMenu(frame), 0);
    POINT origin = platform::menu_bar_popup_origin(frame, 0);
    HWND popup = WindowFromPoint(centre(platform::popup_item_rect(images, origin, 0)));
    RECT placed{};
    GetWindowRect(popup, &placed);
    EXPECT_EQ((POINT{placed.left, placed.top}), origin);
    EXPECT_EQ(screen.window_unlike_screen(), "");
    // The hint follows the keyboard's selection, in the status bar's message area.
    screen.key("Down");
    EXPECT_EQ(std::string(Applicat->sb->GetHintText()), hint_of(202));
    screen.key("Down");
    EXPECT_EQ(std::string(Applicat->sb->GetHintText()), hint_of(24332));
    EXPECT_EQ(screen.window_unlike_screen(), "") << "the selection moved twice";

    // "Lecture": the file dialog, what is typed in its name field, and the box about a missing file.
    screen.key("Return");
    HWND dialog = GetActiveWindow();
    EXPECT_EQ(caption_of(dialog), "Ouvrir");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.type("absent.img");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    // The name field as a person edits it: the caret moved back, a selection made with Shift and typed over,
    // then the whole name cut and pasted back.
    for (int i = 0; i < 4; ++i)
        screen.key("Left");
    screen.key("Home", {"Shift_L"});
    screen.type("manque");
    EXPECT_EQ(name_in(dialog), "manque.img");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("End");
    screen.key("Home", {"Shift_L"});
    screen.key("x", {"Control_L"});
    EXPECT_EQ(name_in(dialog), "");
    screen.key("v", {"Control_L"});
    screen.key("Left");
    screen.key("Delete");
    EXPECT_EQ(name_in(dialog), "manque.im");
    screen.type("g");
    EXPECT_EQ(name_in(dialog), "manque.img");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Return");
    EXPECT_NE(GetActiveWindow(), dialog) << "a box about the missing file";
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Return");
    EXPECT_EQ(GetActiveWindow(), dialog);
    screen.key("Escape");
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(screen.window_unlike_screen(), "");
    RECT title = platform::menu_bar_item_rect(frame, 0);
    EXPECT_EQ(platform::screen_as_composed().at(title.left + 1, title.top + 1),
              platform::pixel_from_colorref(GetSysColor(COLOR_MENU)))
        << "the menu title is plain again";

    // Idle: once the free memory shows, the pointer wanders over the empty client area while five seconds
    // go by, the timer writing the same figure again; the window is not drawn once.
    screen.advance(2000);
    long frames = screen.presenter().frames();
    for (int i = 0; i < 10; ++i) {
        screen.move(POINT{400 + 10 * i, 300});
        screen.advance(500);
    }
    EXPECT_EQ(screen.presenter().frames(), frames);

    // "Images", "Exit" from the keyboard: the frame closes and the program ends.
    screen.key("i", {"Alt_L"});
    screen.key("x");
    EXPECT_TRUE(screen.program_ended());
    screen.close();
}

INSTANTIATE_TEST_SUITE_P(Scales, WqubrenAtARealScreen, ::testing::Values(1, 2));

}  // namespace
