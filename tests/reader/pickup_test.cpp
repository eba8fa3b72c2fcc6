/*
 * Exercises the windows that collect the corners of a polygon or the ends of a line, from typed
 * text, clicks on the source view, the INI file, or another window's export. Two small subclasses
 * count how often the completion hooks run, which is how the tests tell a whole figure from a
 * partial one. Points live in acPoints and the finished figure in qABCD or lgn. The window title
 * doubles as the INI section, so tests write that section before opening the window that reads it.
 * Saving, exchanging and tracing go through menu commands.
 */
#include "reader/pickup.h"

#include <gtest/gtest.h>

#include <string>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/windows/profile.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "screen_capture.h"
#include "source/edit_controls.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "symbol/picking.h"
#include "workbench/registre.h"
#include "workbench/vue.h"

namespace {

// Kept outside the windows so that the hooks can reach them and the counts survive a window's
// closing. SetUp() clears them, and tests clear quads again where only later runs matter.
int quads = 0, lines = 0;

class Quad : public TPickupQuad {
public:
    Quad(TWindow* parent, const char* title) : TPickupQuad(parent, title, 2) {}
    void NouveauQuad() override { ++quads; }
};

// Both ends start as CoordonneeErreur, the undefined point, so the hook has nothing to run on
// until two points have been given.
class Ligne : public TPickupLine {
public:
    explicit Ligne(TWindow* parent) : TPickupLine(parent, "Ligne", 2, CoordonneeErreur, CoordonneeErreur) {}
    void NouvelleLigne() override { ++lines; }
};

class Pickup : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        DemarrageProgrammeSymboles(platform::application_instance());
        strNcpy(szINIFileName, "wvorn.ini", sizeof szINIFileName);
        quads = lines = 0;
        // A horizontal ramp, the same on all rows, from 60 at x = 0 to 187 at x = 255. The left is
        // dark and the right is light, which the test of the temporary sides relies on.
        for (int i = 0; i < 65536; ++i)
            source[i] = static_cast<unsigned char>(60 + (i % 256) / 2);
        fen->Visim(fen, 0, source);
        screen.run_until_idle();
    }
    void TearDown() override
    {
        // The base class goes first, so what it closes still sees the INI name and the menu form
        // used by the test. Both are globals and are then reset for the next one.
        Atelier::TearDown();
        szINIFileName[0] = '\0';
        fFormeAnciennePickup = false;
    }

    // Returns its argument with its own type, so a window can be built, created and kept as a Quad
    // or a Ligne in one expression.
    template <typename W>
    W* open(W* window)
    {
        window->Create();
        screen.run_until_idle();
        return window;
    }
    void close(TWindow* window)
    {
        window->SendMessage(WM_CLOSE);
        screen.run_until_idle();
    }
    std::string ini(const char* section, const char* key) const
    {
        char value[64] = {};
        // The default "?" makes an absent key differ from any stored coordinate.
        GetPrivateString(section, key, "?", value, sizeof value, szINIFileName);
        return value;
    }
    void type_into(TEdit* field, const std::string& text)
    {
        // Clears what the field shows, so that the typed text replaces it; Return then validates
        // the entry.
        field->SetText("");
        field->SetFocus();
        screen.type(text);
        screen.key(VK_RETURN);
        screen.run_until_idle();
    }
    void click_source(int x, int y)
    {
        screen.click(screen.to_screen(*TAffimPtr[0], POINT{x, y}));
        screen.run_until_idle();
    }
};

TEST_F(Pickup, AQuadrilateralInItsSectionRunsTheHookAtSetUpAndOnlyWhenComplete)
{
    for (const char* key : {"ABCD.A", "ABCD.B", "ABCD.C", "ABCD.D"})
        WritePrivateString("Lecture", key, "10,20", szINIFileName);
    // Replaces the common value for B only, so that the check on qABCD.B shows each key goes to
    // its own corner.
    WritePrivateString("Lecture", "ABCD.B", "200,20", szINIFileName);
    Quad* complete = open(new Quad(fen, "Lecture"));
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(complete->qABCD.B, TCoordonnee(200, 20));
    close(complete);

    // With A alone in its section the figure stays incomplete: the count remains at 1 and the
    // other corners are undefined.
    WritePrivateString("Lecture incomplete", "ABCD.A", "10,20", szINIFileName);
    Quad* incomplete = open(new Quad(fen, "Lecture incomplete"));
    EXPECT_EQ(quads, 1);
    EXPECT_FALSE(incomplete->acPoints[1].Existe());
    close(incomplete);
}

TEST_F(Pickup, TypedCoordinatesNeedExactlyTwoNumbers)
{
    Quad* quad = open(new Quad(fen, "Saisie"));
    quad->SetAffichagePolygone(SW_SHOW, 8, 8);
    screen.run_until_idle();
    type_into(quad->apCoordonnees[0], "12;40");
    EXPECT_EQ(quad->acPoints[0], TCoordonnee(12, 40));
    EXPECT_EQ(quad->apCoordonnees[0]->Text(), "12;40");
    // A single number is rejected as a whole: the point that was valid becomes undefined again and
    // the field is emptied.
    type_into(quad->apCoordonnees[0], "12");
    EXPECT_FALSE(quad->acPoints[0].Existe());
    EXPECT_EQ(quad->apCoordonnees[0]->Text(), "");
    // A space separates the numbers as well as a semicolon. The corners become (20, 30), (70, 70),
    // (120, 30) and (170, 70). A was undefined just before, so the figure is complete at the
    // fourth entry and the hook runs once.
    for (int i = 0; i < 4; ++i)
        type_into(quad->apCoordonnees[i], std::to_string(20 + 50 * i) + " " + std::to_string(30 + 40 * (i % 2)));
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(quad->qABCD.D, TCoordonnee(170, 70));
    test_support::capture_screen("pickup_quadrilatere");

    quad->CmMenuEnvironnement(CM_SAUVEGARDE_PICKUP);
    EXPECT_EQ(ini("Saisie", "ABCD.A"), "20,30");
    // Invalid text undefines corner B, and an undefined corner is still written to the file, as
    // 32767,32767.
    type_into(quad->apCoordonnees[1], "x");
    quad->CmMenuEnvironnement(CM_SAUVEGARDE_PICKUP);
    EXPECT_EQ(ini("Saisie", "ABCD.B"), "32767,32767");
}

TEST_F(Pickup, ExportAndImportHandTheCornersFromOneWindowToAnother)
{
    Quad* first = open(new Quad(fen, "Premier"));
    const TCoordonnee corners[4] = {{30, 40}, {120, 35}, {125, 140}, {28, 150}};
    // Corners are written straight into acPoints, which does not run the hook; the export reads
    // them from there.
    for (int i = 0; i < 4; ++i)
        first->acPoints[i] = corners[i];
    first->CmMenuEnvironnement(CM_EXPORTE_PICKUP);
    // The export goes to a section shared by the windows, not to the one named after the title,
    // which is what lets a window with another title import it.
    EXPECT_EQ(ini("general data", "ABCD.C"), "125,140");
    Quad* second = open(new Quad(fen, "Second"));
    quads = 0;
    // As a user: the floating menu's last item, "&Importe ABCD".
    screen.click(screen.to_screen(*second, POINT{150, 150}), 1);
    // The first Down selects position 0, so five of them reach position 4. The end of the test
    // confirms that this position holds the import item.
    for (int i = 0; i < 5; ++i)
        screen.key(VK_DOWN);
    screen.key(VK_RETURN);
    screen.run_until_idle();
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(second->qABCD, TQuadrilatere(corners[0], corners[1], corners[2], corners[3]));
    TPopupMenu menu;
    second->GenereMenuFlottant(menu);
    char text[40] = {};
    GetMenuString(menu, 4, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Importe ABCD");
}

TEST_F(Pickup, TheEarlierFormLoadsSavesAndTracesWithItsOwnIdsAndLoadsOnlyWholePolygonsIntoTheHook)
{
    // Set before the window is opened; TearDown() puts the flag back.
    fFormeAnciennePickup = true;
    Quad* quad = open(new Quad(fen, "Ancien"));
    TPopupMenu menu;
    quad->GenereMenuFlottant(menu);
    const int n = GetMenuItemCount(menu);
    // The three items of this form come last in the menu, at positions n - 3 to n - 1, so a
    // shorter menu would give negative positions below.
    ASSERT_GE(n, 3);
    const char* textes[] = {"&Charge ABCD", "&Sauvegarde ABCD", "&Trace ABCD"};
    for (int k = 0; k < 3; ++k) {
        char text[40] = {};
        GetMenuString(menu, static_cast<UINT>(n - 3 + k), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, textes[k]);
        EXPECT_EQ(GetMenuItemID(menu, n - 3 + k), CM_CHARGE_PICKUP_ANCIEN + static_cast<UINT>(k));
    }

    // Saved by 821; a load of an incomplete quadrilateral shows its corners but runs no hook.
    const TCoordonnee corners[4] = {{30, 40}, {120, 35}, {125, 140}, {28, 150}};
    for (int i = 0; i < 4; ++i)
        quad->acPoints[i] = corners[i];
    quad->SendMessage(WM_COMMAND, CM_SAUVEGARDE_PICKUP_ANCIEN);
    EXPECT_EQ(ini("Ancien", "ABCD.B"), "120,35");
    // A null value removes the key. Corner D is still set in memory at this point, so the load has
    // to undefine it and not merely skip it.
    WritePrivateString("Ancien", "ABCD.D", nullptr, szINIFileName);
    quads = 0;
    quad->SendMessage(WM_COMMAND, CM_CHARGE_PICKUP_ANCIEN);
    EXPECT_EQ(quads, 0);
    EXPECT_FALSE(quad->acPoints[3].Existe());
    // The field separates the numbers with a semicolon, while the INI file uses a comma.
    EXPECT_EQ(quad->apCoordonnees[1]->Text(), "120;35");
    WritePrivateString("Ancien", "ABCD.D", "28,150", szINIFileName);
    quad->SendMessage(WM_COMMAND, CM_CHARGE_PICKUP_ANCIEN);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(quad->qABCD.D, TCoordonnee(28, 150));

    const int avant = plan;
    quad->SendMessage(WM_COMMAND, CM_TRACE_PICKUP_ANCIEN);
    // Tracing goes on to the next plane, and from the last one back to plane 0.
    EXPECT_EQ(plan, (avant + 1) % nbplan);
}

TEST_F(Pickup, ClicksOnTheSourceViewAddPointsButDragsAndReleasesDoNot)
{
    Ligne* line = open(new Ligne(fen));
    EXPECT_EQ(Indique_Fonction(), line);
    // Segment picking alternates its ends for the whole run: bring it back to the first end.
    TLigne scratch;
    // The end that gets filled tells where the alternation stands. If B was set, the next pick is
    // a first end; if A was set, one more pick uses up B. The scratch line keeps these picks away
    // from the window under test.
    AcquisitionLigne(&scratch, TCoordonnee(250, 250));
    if (!scratch.B.Existe())
        AcquisitionLigne(&scratch, TCoordonnee(240, 240));
    click_source(30, 40);
    EXPECT_EQ(line->acPoints[0], TCoordonnee(30, 40));
    EXPECT_FALSE(line->acPoints[1].Existe());
    screen.drag(screen.to_screen(*TAffimPtr[0], POINT{100, 100}), screen.to_screen(*TAffimPtr[0], POINT{150, 120}));
    screen.run_until_idle();
    EXPECT_EQ(line->acPoints[1], TCoordonnee(100, 100));  // the press counts, the drag and the release do not
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(line->lgn.B, TCoordonnee(100, 100));

    // With picking off, a click leaves the points alone, but typed coordinates are still accepted
    // and reach lgn.
    line->fPickupActif = 0;
    click_source(200, 200);
    EXPECT_EQ(line->acPoints[0], TCoordonnee(30, 40));
    line->SetAffichagePolygone(SW_SHOW, 8, 8);
    type_into(line->apCoordonnees[0], "5;6");
    EXPECT_EQ(line->lgn.A, TCoordonnee(5, 6));
    close(line);
    EXPECT_NE(Indique_Fonction(), line);
}

TEST_F(Pickup, ClickedCornersShowTheirSidesOnTheSourceViewUntilTheQuadrilateralIsComplete)
{
    Quad* quad = open(new Quad(fen, "Coins"));
    quad->SetAffichagePolygone(SW_SHOW, 8, 8);
    screen.run_until_idle();
    // The probes below are the midpoints of two sides: (120, 55) for AB and (195, 135) for BC. The
    // ramp is 120 at the first and 157 at the second, so one side shows white and the other black.
    const TCoordonnee corners[4] = {{40, 50}, {200, 60}, {190, 210}, {50, 190}};
    auto view_at = [&](int x, int y) { return screen.client_pixel(*TAffimPtr[0], x, y); };
    // Taken before any corner is clicked, to prove at the end that the picture has been restored.
    const COLORREF plain = view_at(120, 55);
    click_source(corners[0].x, corners[0].y);
    click_source(corners[1].x, corners[1].y);
    EXPECT_EQ(view_at(120, 55), RGB(255, 255, 255));  // the side AB, light over the dark part
    click_source(corners[2].x, corners[2].y);
    EXPECT_EQ(view_at(195, 135), RGB(0, 0, 0));  // and BC, dark over the light part of the picture
    click_source(corners[3].x, corners[3].y);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(quad->qABCD, TQuadrilatere(corners[0], corners[1], corners[2], corners[3]));
    EXPECT_EQ(view_at(120, 55), plain);  // the temporary sides are gone
    EXPECT_EQ(quad->apCoordonnees[2]->Text(), "190;210");
    // The letters stand left of their fields.
    int ink = 0;
    // Counts the black pixels in a box 16 wide and 24 high at (8, 8), where the display was
    // placed; a drawn letter gives more than ten.
    for (int y = 8; y < 8 + 24; ++y)
        for (int x = 8; x < 24; ++x)
            ink += screen.client_pixel(*quad, x, y) == RGB(0, 0, 0);
    EXPECT_GT(ink, 10);
}

TEST_F(Pickup, TraceDrawsTheFigureIntoTheNextPlaneAndNamesIt)
{
    command(249);  // source plane 7: the drawing lands in plane 0
    strNcpy(TableFich[7], "photo.img", sizeof TableFich[7]);
    Ligne* line = open(new Ligne(fen));
    line->acPoints[0] = {20, 30};
    line->acPoints[1] = {220, 30};
    line->CmMenuEnvironnement(CM_TRACE_PICKUP);
    EXPECT_EQ(plan, 0);
    EXPECT_STREQ(TableFich[0], "photo.img (avec ligne)");
    // The line runs along y = 30 from x = 20 to 220, so (100, 30) must change, while (100, 100) is
    // a plain copy of the source plane.
    EXPECT_NE(image0[30 * 256 + 100], image7[30 * 256 + 100]);
    EXPECT_EQ(image0[100 * 256 + 100], image7[100 * 256 + 100]);
    // View 0 now shows the traced plane, which becomes the source of the next trace; that is why
    // the names add up below.
    EXPECT_EQ(ptr[0], image0);

    // A closed quadrilateral, with an object name longer than its field: the
    // field keeps what fits, and the whole of it reaches the plane's name.
    Quad* quad = open(new Quad(fen, "Trace"));
    const TCoordonnee corners[4] = {{30, 40}, {120, 35}, {125, 140}, {28, 150}};
    for (int i = 0; i < 4; ++i)
        quad->acPoints[i] = corners[i];
    std::string long_name(300, 'n');
    // The copy is cut to the field's size less one for the terminator, and the expected plane name
    // is built from that same length.
    strNcpy(quad->szNomObjet, long_name.c_str(), sizeof quad->szNomObjet);
    quad->CmMenuEnvironnement(CM_TRACE_PICKUP);
    EXPECT_EQ(plan, 1);
    // D is (28, 150) and A is (30, 40), so the middle of the closing side is (29, 95).
    EXPECT_NE(image1[95 * 256 + 29], image0[95 * 256 + 29]);  // the closing side D-A
    const std::string name = TableFich[1];
    EXPECT_EQ(name, "photo.img (avec ligne) (avec " + std::string(sizeof quad->szNomObjet - 1, 'n') + ")");

    // A line with an undefined end draws nothing: nothing moves.
    line->acPoints[1] = CoordonneeErreur;
    line->CmMenuEnvironnement(CM_TRACE_PICKUP);
    EXPECT_EQ(plan, 1);
}

TEST_F(Pickup, AWindowOfNoPointClosesAtOnce)
{
    auto* none = new TPickupPolygone(fen, "Vide", 0, "rien", 2);
    none->Create();
    // The handle is read before the message loop runs, because the window closes itself there and
    // the object should not be used afterwards.
    const HWND window = none->HWindow;
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
