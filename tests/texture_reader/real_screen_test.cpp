// The texture code reader at a real screen, scale 2: a person draws the density map of the welcome
// image from the "Talpo&n" menu with the mouse.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/windows/menu_layout.h"
#include "reader/demarrage_vorn.h"
#include "real_screen.h"
#include "source/profile.h"
#include "symbol/texture.h"
#include "temp_folder.h"
#include "texture_reader/talpon_support.h"
#include "workbench/vue.h"

namespace {

POINT Centre(RECT r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void LanceWtalpon()
{
    board::reset(board::Settings{true, 0x1, true});
    board::use_virtual_clock(12 * 360000L, 1);
    if (DemarrageCarte(8) != 1)
        return;
    fDOSIniAccess = 0;
    const HINSTANCE instance = platform::application_instance();
    DemarrageProgrammeSymboles(instance);
    InitialiseWtalpon(instance);
    ChargeOptions();
    TAppTalponPerso application;
    application.Run();
}

TEST(WtalponAtARealScreen, TheDensityMapIsChosenWithTheMouse)
{
    test_support::TempFolder folder;
    // A chequered patch on an unevenly lit ground as the welcome image.
    std::vector<unsigned char> image(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image[y * 256 + x] = static_cast<unsigned char>(
                x > 60 && x < 190 && y > 70 && y < 200 ? ((x / 6 + y / 6 + x * y / 97) % 2 ? 40 : 210) : 120 + x / 8);
    const std::string accueil = folder.file("accueil.img");
    {
        std::ofstream fichier(accueil, std::ios::binary);
        fichier.write(reinterpret_cast<const char*>(image.data()), 65536);
    }
    {
        std::ofstream ini(folder.file("wtalpon.ini"), std::ios::binary);
        ini << "[localisations]\r\naccueil=" << accueil << "\r\n";
    }
    test_support::RealScreen screen(2);
    ASSERT_TRUE(screen.run(LanceWtalpon));
    ASSERT_NE(pCadreTalponPerso, nullptr);
    const HWND cadre = *pCadreTalponPerso;
    EXPECT_EQ(screen.window_unlike_screen(), "");

    // "Talpo&n", then "&Texture", whose popup opens at the right of its item; "&Densité" is its first item.
    screen.click(Centre(platform::menu_bar_item_rect(cadre, 5)));
    const HMENU talpon = GetSubMenu(GetMenu(cadre), 5);
    const POINT origine = platform::menu_bar_popup_origin(cadre, 5);
    screen.click(Centre(platform::popup_item_rect(talpon, origine, 0)));
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.key("Down");
    screen.key("Return");
    std::vector<unsigned char> attendu(65536), travail(65536);
    TTexture::CmTextureSurPlans(pTx, 400, image.data(), attendu.data(), travail.data());
    EXPECT_EQ(ptr[1], destin);
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), destin));
    EXPECT_EQ(screen.window_unlike_screen(), "");
    screen.close();
}

}  // namespace
