/*
 * Drives the detection thresholds dialog and the display options dialog with simulated clicks, on
 * a synthetic picture shown in the main window. Both dialogs edit global variables, which SetUp
 * resets before each test, but at different moments: the thresholds change only on Apply, the
 * options at each click. The tests therefore compare the controls with the globals after each
 * step.
 */
#include "reader/options_texture.h"
#include "reader/parametres_texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/scroll_bar.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "screen_capture.h"
#include "symbol/texture.h"
#include "workbench/vue.h"

namespace {

class Textures : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        DemarrageProgrammeSymboles(platform::application_instance());
        seuilzc = 60;
        seuil1 = 70;
        seuil2 = 140;
        seuil3 = 140;
        const std::uint8_t defaults[5] = {0, 0, 0, 2, 2};
        std::copy(defaults, defaults + 5, abVisuTexture);
        FondVisu = 1;
        // A chequered symbol-like patch on a noisy, unevenly lit background.
        std::srand(31);
        // The fixed seed gives the same noise on each run with a given C library, so that a
        // failure can be reproduced.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const bool patch = x > 60 && x < 190 && y > 70 && y < 200;
                const bool dark = ((x / 6) + (y / 6) + (x * y / 97)) % 2 == 0;
                const int v = patch ? (dark ? 40 : 210) : 120 + x / 8;
                // The noise runs from -6 to 6. The background, 120 to 151 before it, stays within
                // 114 to 157, clear of the dark cells (34 to 46) and the light ones (204 to 216).
                source[y * 256 + x] = static_cast<unsigned char>(std::clamp(v + std::rand() % 13 - 6, 0, 255));
            }
        fen->Visim(fen, 0, source);
        screen.run_until_idle();
    }
    void click(TWindow* control, POINT at)
    {
        screen.click(screen.to_screen(*control, at));
        screen.run_until_idle();
    }
};

TEST_F(Textures, OpeningTheThresholdsShowsThemAndDrawsTheLikelihood)
{
    // A uniform fill makes drawing visible: if a single pixel differs from 77 afterwards, the
    // count falls below 65536.
    std::fill(destin, destin + 65536, 77);
    auto* dialog = new TParametres(fen);
    dialog->Create();
    screen.run_until_idle();
    EXPECT_STREQ(dialog->GetCaption(), "Paramètres de détection");
    const char* shown[4] = {"70", "140", "140", "60"};
    const int positions[4] = {70, 140, 140, 60};
    // The rows follow seuil1, seuil2, seuil3, then seuilzc, and the identifiers of the values and
    // the scroll bars run consecutively in that same order.
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(dialog->apValeurs[i]->GetCaption(), shown[i]) << i;
        EXPECT_EQ(dialog->apAscenseurs[i]->GetPosition(), positions[i]) << i;
        EXPECT_EQ(dialog->apValeurs[i]->Attr.Id, ID_VALEUR_CONTINUITE + i);
        EXPECT_EQ(dialog->apAscenseurs[i]->Attr.Id, ID_CONTINUITE + i);
    }
    EXPECT_NE(std::count(destin, destin + 65536, 77), 65536);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(ptr[1], destin);
    test_support::capture_screen("parametres_de_detection");
}

TEST_F(Textures, ScrollBarsChangeTheThresholdsOnlyWhenApplied)
{
    auto* dialog = new TParametres(fen);
    dialog->Create();
    screen.run_until_idle();
    const TRect bar = dialog->apAscenseurs[0]->GetClientRect();
    // Four pixels from an end falls on the arrow there, which moves the value by one: 70 becomes
    // 71 on the right, 60 becomes 59 on the left.
    click(dialog->apAscenseurs[0], POINT{bar.right - 4, 4});  // continuity, one step up
    click(dialog->apAscenseurs[3], POINT{4, 4});              // ZC threshold, one step down
    EXPECT_STREQ(dialog->apValeurs[0]->GetCaption(), "71");
    EXPECT_STREQ(dialog->apValeurs[3]->GetCaption(), "59");
    EXPECT_EQ(seuil1, 70);
    EXPECT_EQ(seuilzc, 60);
    dialog->SendMessage(WM_COMMAND, ID_APPLIQUER);
    EXPECT_EQ(seuil1, 71);
    EXPECT_EQ(seuil2, 140);
    EXPECT_EQ(seuil3, 140);
    EXPECT_EQ(seuilzc, 59);

    // A change that is never applied: closing the dialog must drop it and leave seuil2 at 140. The
    // click reuses the width measured on the first bar.
    click(dialog->apAscenseurs[1], POINT{bar.right - 4, 4});
    // The handle is taken before the close, since the dialog object may not outlive its window.
    // For the same reason the loop stops right after the click instead of going on through the
    // children.
    const HWND window = dialog->HWindow;
    for (TWindow* child : dialog->Children())
        if (child->Attr.Id == ID_FERMER_PARAMETRES) {
            click(child, POINT{10, 10});
            break;
        }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(seuil2, 140);
}

TEST_F(Textures, OptionsTakeEachClickAtOnceRowByRow)
{
    auto* dialog = new TOptions(fen);
    dialog->Create();
    screen.run_until_idle();
    EXPECT_STREQ(dialog->GetCaption(), "Option");
    // The buttons are stored row by row, three to a row: row r, column c is at 3 * r + c, so row
    // 2, column 2 is button 8. In each row only the button matching the global is checked.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dialog->apRadios[3 * r + c]->GetCheck(), c == abVisuTexture[r] ? BF_CHECKED : BF_UNCHECKED);
    EXPECT_EQ(dialog->pFond->GetSelIndex(), 1);
    EXPECT_EQ(dialog->pFond->GetString(2), "Blanc");
    test_support::capture_screen("option");

    click(dialog->apRadios[3 * 2 + 2], POINT{4, 8});  // "Quadrilatère approximé": "Destination"
    EXPECT_EQ(abVisuTexture[2], 2);
    EXPECT_EQ(abVisuTexture[3], 2);  // the other rows keep their choice
    EXPECT_EQ(dialog->apRadios[3 * 3 + 2]->GetCheck(), BF_CHECKED);
    EXPECT_EQ(dialog->apRadios[3 * 2 + 0]->GetCheck(), BF_UNCHECKED);
    click(dialog->apRadios[3 * 4 + 0], POINT{4, 8});
    EXPECT_EQ(abVisuTexture[4], 0);

    // The drop-down list opens under the field: its third line is "Blanc".
    const TRect field = dialog->pFond->GetWindowRect();
    screen.click(POINT{field.left + 10, field.top + 5});
    screen.run_until_idle();
    screen.click(POINT{field.left + 10, field.bottom + 1 + 2 * 16 + 8});
    screen.run_until_idle();
    EXPECT_EQ(FondVisu, 2);
    const HWND window = dialog->HWindow;
    for (TWindow* child : dialog->Children())
        if (child->Attr.Id == ID_OK_OPTIONS) {
            click(child, POINT{10, 10});
            break;
        }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(abVisuTexture[2], 2);
}

}  // namespace
