/*
 * Drives the magnifier window and its parameter dialog through simulated clicks, pointer moves and
 * window messages, then compares their state and the painted pixels with a known picture. The
 * fixture fills the source plane, shows it as view 0 and creates a TLoupe over it. Tests aim the
 * magnifier through a click on that view, or through magnify(), which writes the dialog's fields
 * and the globals posx and posy before asking for a new computation. Origin, index table, pixel
 * buffer and screen are then checked against one another. Pending messages are run with
 * run_until_idle() before results of simulated input are read.
 */
#include "reader/loupe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "screen_capture.h"
#include "source/wsysutil.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

class Loupe : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        DemarrageProgrammeSymboles(platform::application_instance());
        // A fixed seed gives the same noise in each test, so a failing pixel comparison can be
        // repeated.
        std::srand(17);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The wave spans 60 to 180 and the noise adds 0 to 6, so values stay within 60 to
                // 186 and the cast cannot wrap. Neighbouring pixels mostly differ, which lets a
                // cell taken from the wrong place show up.
                const double v = 120 + 60 * std::sin(x / 9.0) * std::cos(y / 13.0) + std::rand() % 7;
                source[y * 256 + x] = static_cast<unsigned char>(v);
            }
        // The view must exist before any test clicks on it: click_source() goes through
        // TAffimPtr[0].
        fen->Visim(fen, 0, source);
        screen.run_until_idle();
        loupe = new TLoupe(fen);
        loupe->Create();
        screen.run_until_idle();
    }

    // Dereferences pAgrandir without a check, so it is valid only once the magnifier has been
    // created and while its dialog lives.
    TAgrandir& dialog() const { return *loupe->pAgrandir; }
    // Sets the size and the action point as the dialog's controls would, then magnifies the point.
    void magnify(int size, std::int8_t mode, int x, int y)
    {
        dialog().vAgTaille = static_cast<std::int16_t>(size);
        dialog().PtActionMode = mode;
        posx = static_cast<std::int16_t>(x);
        posy = static_cast<std::int16_t>(y);
        // Recalcule() works from the four values set above, so it has to come after them.
        dialog().Recalcule();
        screen.run_until_idle();
    }
    // The buffer holds its rows bottom up, while j counts from the top as on the screen. For
    // example shown(6, 3) reads row 124, at index 124 * 128 + 6 = 15878.
    unsigned char shown(int i, int j) const { return dialog().abPixels[(127 - j) * 128 + i]; }
    COLORREF grey(unsigned char v) const { return RGB(v, v, v); }
    void click_source(int x, int y)
    {
        screen.click(screen.to_screen(*TAffimPtr[0], POINT{x, y}));
        screen.run_until_idle();
    }

    TLoupe* loupe = nullptr;
};

TEST_F(Loupe, OpensAtTheTopRightWithItsDialogAndTakesTheImageClicks)
{
    const TRect w = loupe->GetWindowRect();
    // The window rectangle is in screen coordinates; the corner is converted to the client area of
    // fen before it is compared. The expected x leaves room for 128 client pixels and two thin
    // borders, flush with the right edge.
    TPoint corner(w.left, w.top);
    fen->ScreenToClient(corner);
    EXPECT_EQ(corner, TPoint(iLargeurEcran - 2 * uLargeurBordureFine - 128, 0));
    EXPECT_EQ(loupe->GetClientRect().Width(), 128);
    EXPECT_STREQ(loupe->GetCaption(), "Loupe");
    EXPECT_EQ(TLoupePtr, loupe);
    EXPECT_EQ(fLoupeFermee, 0);
    EXPECT_EQ(Indique_Fonction(), loupe);
    ASSERT_NE(loupe->pAgrandir, nullptr);
    EXPECT_STREQ(dialog().GetCaption(), "Paramètres de la loupe");
    EXPECT_EQ(dialog().vAgTaille, 255);
    EXPECT_EQ(dialog().PtActionMode, POINT_CENTRE);

    click_source(100, 120);
    EXPECT_EQ(dialog().newx, 100);
    EXPECT_EQ(dialog().newy, 120);
    // 255 around (100, 120) would start at (-27, -7): clamped, and the cross goes.
    EXPECT_EQ(dialog().AgxOrg, 0);
    EXPECT_EQ(dialog().AgyOrg, 0);
    EXPECT_EQ(loupe->Viseur, 0);
    // With the origin at (0, 0), row and column both equal abIndex[64], so the offset n * 256 + n
    // becomes n * 257. The comparison needs the cross to be hidden, since pixel (64, 64) lies
    // where it would be drawn and would be inverted.
    EXPECT_EQ(screen.client_pixel(*loupe, 64, 64), grey(source[dialog().abIndex[64] * 257]));
    test_support::capture_screen("loupe");
}

// One magnification and its expected result. The field viseur tells whether the cross is shown,
// and cross is its position on both axes, which also serves as an index into abIndex.
struct Cas {
    int size;
    std::int8_t mode;
    int x, y;
    int origin_x, origin_y;
    int viseur;
    int cross;
};

TEST_F(Loupe, OriginIndexTableAndCrossFollowTheSizeAndTheActionPoint)
{
    // The origin puts the action point at the chosen place of the magnified square, then is held
    // inside the image. Size 254 centred on (128, 127) starts at (128 - 127, 127 - 127) = (1, 0).
    // Size 20 with its lower right at (60, 70) starts at (60 - 19, 70 - 19) = (41, 51). Size 100
    // from x = 200 would pass the right edge and is moved back to 155; y stays at 10, so one
    // clamped axis is enough to hide the cross.
    const Cas cases[] = {
        {255, POINT_CENTRE, 0, 0, 0, 0, 0, 64},
        {254, POINT_CENTRE, 128, 127, 1, 0, 1, 64},
        {1, POINT_SUPERIEUR_GAUCHE, 77, 66, 77, 66, 1, 64},
        {16, POINT_SUPERIEUR_GAUCHE, 40, 50, 40, 50, 1, 4},
        {100, POINT_SUPERIEUR_GAUCHE, 200, 10, 155, 10, 0, 0},
        {20, POINT_INFERIEUR_DROIT, 60, 70, 41, 51, 1, 124},
        {7, POINT_CENTRE, 255, 255, 249, 249, 0, 64},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " mode " << int(c.mode));
        magnify(c.size, c.mode, c.x, c.y);
        EXPECT_EQ(dialog().AgxOrg, c.origin_x);
        EXPECT_EQ(dialog().AgyOrg, c.origin_y);
        EXPECT_EQ(loupe->Viseur, c.viseur);
        // The position depends on size and mode alone, and is defined even when the cross is
        // hidden. At size 16 a cell is 8 pixels wide, so the top left cell has its middle at 4; at
        // size 1 the single cell fills the view and its middle is 64.
        EXPECT_EQ(PositionViseur(c.size, c.mode), c.cross);
        if (c.viseur) {  // the magnified point lies under the cross
            EXPECT_EQ(dialog().AgxOrg + dialog().abIndex[c.cross], c.x);
            EXPECT_EQ(dialog().AgyOrg + dialog().abIndex[c.cross], c.y);
        }
        // The last table entry gives the rightmost column read, which must stay inside the
        // 256-pixel row.
        EXPECT_LE(dialog().AgxOrg + dialog().abIndex[127], 255);
    }
    // At size 1 the whole view repeats a single source pixel, so the table is all zeros.
    magnify(1, POINT_SUPERIEUR_GAUCHE, 77, 66);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(dialog().abIndex[i], 0);
    // At size 254 there are about two source pixels for one screen pixel, so the second entry
    // already jumps to 2.
    magnify(254, POINT_CENTRE, 128, 127);
    EXPECT_EQ(dialog().abIndex[0], 0);
    EXPECT_EQ(dialog().abIndex[1], 2);
}

TEST_F(Loupe, CellsShowTheSourceAndTheCrossInvertsThem)
{
    magnify(16, POINT_SUPERIEUR_GAUCHE, 40, 50);
    // Cells are 128 / 16 = 8 pixels wide. The samples at 8k + 6 and 8m + 3 fall inside a cell and
    // can never land on row or column 4, where the cross inverts pixels.
    for (int m = 0; m < 16; m += 5)
        for (int k = 0; k < 15; k += 3) {  // the fixture's frame puts the last column off the screen
            const unsigned char v = source[(50 + m) * 256 + 40 + k];
            ASSERT_EQ(shown(8 * k + 6, 8 * m + 3), v);
            ASSERT_EQ(screen.client_pixel(*loupe, 8 * k + 6, 8 * m + 3), grey(v)) << k << "," << m;
        }
    // The cross on row and column 4, dotted: its dots are the inverse of the cell under them.
    const unsigned char corner = source[50 * 256 + 40];
    // Pixels (1, 4), (4, 1) and (1, 3) all belong to the first cell, which covers 0 to 7 both
    // ways. The first two are on the cross and the third is just beside it.
    EXPECT_EQ(screen.client_pixel(*loupe, 1, 4), grey(255 - corner));
    EXPECT_EQ(screen.client_pixel(*loupe, 4, 1), grey(255 - corner));
    EXPECT_EQ(screen.client_pixel(*loupe, 1, 3), grey(corner));
}

TEST_F(Loupe, TheStatusBarShowsImageCoordinatesEvenBeyondTheTable)
{
    magnify(16, POINT_SUPERIEUR_GAUCHE, 40, 50);
    // At 8 pixels a cell, (20, 30) is in cell (2, 3), hence X = 40 + 2 and Y = 50 + 3.
    screen.move(screen.to_screen(*loupe, POINT{20, 30}));
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=42   Y=53");
    // Sent straight to the window because the point is outside its 128 pixels. Both coordinates
    // are held at the last cell, 15, which gives 40 + 15 = 55 and 50 + 15 = 65.
    loupe->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 300));
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=55   Y=65");
}

TEST_F(Loupe, DialogControlsChangeTheSizeAndTheActionPoint)
{
    TScrollBar* size_bar = nullptr;
    TRadioButton* top_left = nullptr;
    // Controls are found by identifier. A control of an unexpected type leaves its pointer null,
    // and the assertions below stop the test before it is used.
    for (TWindow* child : dialog().Children()) {
        if (child->Attr.Id == ID_ASCENSEUR_TAILLE)
            size_bar = dynamic_cast<TScrollBar*>(child);
        if (child->Attr.Id == ID_RADIO_SUPERIEUR_GAUCHE)
            top_left = dynamic_cast<TRadioButton*>(child);
    }
    ASSERT_NE(size_bar, nullptr);
    ASSERT_NE(top_left, nullptr);
    screen.click(screen.to_screen(*size_bar, POINT{4, 4}));  // the left arrow
    screen.run_until_idle();
    EXPECT_EQ(dialog().vAgTaille, 254);
    screen.click(screen.to_screen(*top_left, POINT{4, 6}));
    screen.run_until_idle();
    EXPECT_EQ(dialog().PtActionMode, POINT_SUPERIEUR_GAUCHE);
    EXPECT_EQ(top_left->GetCheck(), BF_CHECKED);
    test_support::capture_screen("parametres_de_la_loupe");
}

TEST_F(Loupe, TheDialogStaysWhileItsMagnifierLivesAndANewMagnifierReplacesTheOld)
{
    // The handle is kept aside because the dialog object may no longer be reached once its
    // magnifier has gone.
    const HWND dialog_window = dialog().HWindow;
    // A close request to the dialog alone must be refused: its life is tied to the magnifier.
    dialog().SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_TRUE(IsWindow(dialog_window));

    loupe->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    screen.run_until_idle();
    EXPECT_FALSE(IsWindowVisible(dialog_window));
    loupe->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    screen.run_until_idle();
    EXPECT_TRUE(IsWindowVisible(dialog_window));

    // Creating a second magnifier closes the first and its dialog. The closing of the old one must
    // not clear TLoupePtr or raise fLoupeFermee for the new one, hence the checks below; from here
    // the test works through second.
    auto* second = new TLoupe(fen);
    second->Create();
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(dialog_window));
    EXPECT_EQ(TLoupePtr, second);
    EXPECT_EQ(fLoupeFermee, 0);
    EXPECT_EQ(Indique_Fonction(), second);
    // Counts the table slots that hold the new window: exactly one, so replacement leaves no
    // duplicate registration.
    int entries = 0;
    for (int i = 0; i < NB_FONCTIONS; ++i)
        entries += TAB_FENETRE[i] == second;
    EXPECT_EQ(entries, 1);

    second->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(TLoupePtr, nullptr);
    EXPECT_EQ(fLoupeFermee, 1);
    EXPECT_NE(Indique_Fonction(), second);
}

}  // namespace
