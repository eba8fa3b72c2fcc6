// The generator at a real screen, scale 2: a person opens the symbol editor from the menu bar with
// the mouse, types byte values, makes the symbol and toggles a module with a double click.

#include <gtest/gtest.h>

#include "generator/keltivar_support.h"
#include "imaging/board.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/menu_layout.h"
#include "reader/demarrage_vorn.h"
#include "reader/lecture_symbole.h"
#include "real_screen.h"
#include "source/profile.h"
#include "temp_folder.h"

namespace {

POINT Centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

RECT Place(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

void LanceKeltivar()
{
    board::reset(board::Settings{true, 0x1, true});
    board::use_virtual_clock(12 * 360000L, 1);
    if (DemarrageCarte(8) != 1)
        return;
    fDOSIniAccess = 0;
    const HINSTANCE instance = platform::application_instance();
    DemarrageProgrammeSymboles(instance);
    InitialiseKeltivar(instance);
    TAppVornPerso application;
    application.Run();
}

TEST(KeltivarAtARealScreen, TheEditorIsUsedWithTheMouse)
{
    test_support::TempFolder folder;
    test_support::RealScreen screen(2);
    ASSERT_TRUE(screen.run(LanceKeltivar));
    ASSERT_NE(pCadreVornPerso, nullptr);
    const HWND cadre = *pCadreVornPerso;
    screen.click(Centre(platform::menu_bar_item_rect(cadre, 4)));
    const HMENU symboles = GetSubMenu(GetMenu(cadre), 4);
    screen.click(Centre(platform::popup_item_rect(symboles, platform::menu_bar_popup_origin(cadre, 4), 0)));
    ASSERT_NE(pLectureSymbole, nullptr);
    TLectureSymbole& editeur = *pLectureSymbole;
    EXPECT_EQ(editeur.fPickupActif, 0);
    EXPECT_EQ(screen.window_unlike_screen(), "");

    screen.click(Centre(Place(*editeur.peNumSmb)));
    screen.type("65 66 0 0");
    screen.click(Centre(Place(*editeur.pbModifNum)));
    ASSERT_EQ(editeur.Symbole.uTaille, 6);
    EXPECT_EQ(editeur.peTxtSmb->Text(), "AB");

    // Module (1, 1): the first bit of "A", light; a double click darkens it.
    RECT zone = editeur.rSymbole;
    MapWindowPoints(editeur.HWindow, nullptr, reinterpret_cast<POINT*>(&zone), 2);
    const POINT module{zone.left + (zone.right - zone.left) * 3 / 12, zone.top + (zone.bottom - zone.top) * 3 / 12};
    screen.click(module);
    screen.click(module);
    EXPECT_EQ(*editeur.Symbole.Cellule(1, 1), kModuleNoir);
    EXPECT_EQ(editeur.peNumSmb->Text(), "193 66 ");
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.close();
}

}  // namespace
