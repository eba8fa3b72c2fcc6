// The line finder window of the reader: its options between the INI file and
// its controls, the hand-over of its quadrilateral, the saved line list.

#include "reader/detect_lignes.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "programme_vorn.h"
#include "reader/commandes.h"
#include "reader/polices.h"
#include "screen_capture.h"
#include "source/trace.h"
#include "symbol/line_table.h"

namespace {

using reader_test::ProgrammeVorn;

// The finder must be open, since its pointer is dereferenced first. A missing control ends only
// this helper: the calling test is marked failed but runs on.
void Champ(UINT id, const char* texte)
{
    HWND champ = GetDlgItem(*pDetectLignes, static_cast<int>(id));
    ASSERT_NE(champ, nullptr) << id;
    SetWindowText(champ, texte);
}

TEST_F(ProgrammeVorn, TheLineFinderTakesItsOptionsFromTheIniFileAsItsRulesSay)
{
    // Nearly every value breaks a rule: 6 lies midway between 4 and 8 and goes up, 5 and 300 are
    // brought down to 2 and 255, and -40 loses its sign.
    ini({"[Chercheur de lignes]", "partitions=6", "Type recalage=5", "seuil ZC=300", "Seuil des coins=-40",
         "Seuil E.A. Raccordement //=90", "Validation texel=0"});
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    EXPECT_EQ(pDetectLignes->iPartition, 8) << "the nearest power of two";
    EXPECT_EQ(pDetectLignes->iTypeRecalage, 2);
    EXPECT_EQ(pDetectLignes->uSeuilZC, 255);
    EXPECT_EQ(pDetectLignes->iCoinsSeuil, 40);
    EXPECT_EQ(pDetectLignes->fValidationTexel, 0);
    EXPECT_EQ(pDetectLignes->cTypeLaplacien, 4);
    // The tangent of 90 degrees has no finite value, so the threshold holds a marker instead of a
    // number.
    EXPECT_EQ(xSeuil_tanEcartAngulaireRaccordementParallele, kFlottantIndefini);
    // The INI text above gives no angle for L, so this is the tangent of the starting value, 65
    // degrees.
    EXPECT_NEAR(xSeuil_tanEcartAngulaireRaccordementOrthogonal, std::tan(65 * 3.14159265 / 180), 1e-4);

    // Typed values are read back from the fields; a 6 typed stays 6 until the next load.
    Champ(821, "6");
    Champ(822, "12");
    Champ(827, "-70");
    Champ(826, "60");
    pDetectLignes->SendMessage(WM_COMMAND, 821);
    // Button down and up on the control itself make a click, after which the Laplacian type is
    // expected to be 8 instead of 4.
    SendMessage(GetDlgItem(*pDetectLignes, 811), WM_LBUTTONDOWN, 0, 0);
    SendMessage(GetDlgItem(*pDetectLignes, 811), WM_LBUTTONUP, 0, 0);
    screen.run_until_idle();
    EXPECT_EQ(pDetectLignes->iPartition, 6);
    EXPECT_EQ(pDetectLignes->uSeuilZC, 12);
    EXPECT_EQ(pDetectLignes->iCoinsSeuil, 70);
    EXPECT_EQ(pDetectLignes->cTypeLaplacien, 8);
    EXPECT_NEAR(xSeuil_tanEcartAngulaireRaccordementOrthogonal, std::tan(60 * 3.14159265 / 180), 1e-4);
    // An unreadable field falls back to its own value.
    Champ(821, "");
    pDetectLignes->SendMessage(WM_COMMAND, 821);
    // The fallback is neither the 6 held just before nor the 8 loaded from the INI file.
    EXPECT_EQ(pDetectLignes->iPartition, 256);
    test_support::capture_screen("chercheur_de_lignes");

    pDetectLignes->SendMessage(WM_SYSCOMMAND, 301);
    const std::string texte = ini_text();
    // The file keeps angles in degrees, not tangents, so 90 survives although its tangent is held
    // as undefined.
    EXPECT_NE(texte.find("Seuil E.A. Raccordement //=90\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Seuil E.A. Raccordement L=60\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("laplacien=8\r\n"), std::string::npos) << texte;
}

TEST_F(ProgrammeVorn, TheHandOverCarriesTheCornersTheImageAndThePresentState)
{
    const std::string image = plane_file("image.img", [](int, int) -> unsigned char { return 128; });
    start({image});
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    pDetectLignes->SendMessage(WM_COMMAND, CM_EXPORTE_QUAD);
    const std::string texte = ini_text();
    // No search has been asked for, so there is no quadrilateral to hand over; the four keys are
    // still written, with 32767, the largest signed 16-bit value, for both coordinates.
    for (const char* cle : {"ABCD.A=32767,32767", "ABCD.B=32767,32767", "ABCD.C=32767,32767", "ABCD.D=32767,32767"})
        EXPECT_NE(texte.find(cle), std::string::npos) << cle;
    EXPECT_NE(texte.find("present state=Lgn:part=8,ZC=1,Lapl=4,//=25,L=65,Coins=128,Chaîn=4,noyau=3,recal=R,Tex=Y"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("image utilisée=" + image), std::string::npos) << texte;
}

// "Lignes.img": the count, then the entries of 6 bytes.
void EcritListe(const std::string& path, std::uint16_t nombre)
{
    // The list occupies a whole 65536-byte plane, count first with its low byte leading. Entry k
    // starts at 2 + 6k: for k = 2, byte 14 gets the length 12, byte 16 gets A.x = 2 and byte 19
    // gets B.y = 9.
    std::vector<unsigned char> plan(65536, 0);
    plan[0] = static_cast<unsigned char>(nombre & 0xFF);
    plan[1] = static_cast<unsigned char>(nombre >> 8);
    // The second condition stops before an entry would run past the plane, so a large count may
    // announce more entries than are written.
    for (unsigned k = 0; k < nombre && 2 + 6 * k + 5 < plan.size(); ++k) {
        plan[2 + 6 * k] = static_cast<unsigned char>(k % 200 + 10);
        plan[2 + 6 * k + 2] = static_cast<unsigned char>(k);
        plan[2 + 6 * k + 5] = 9;
    }
    ASSERT_EQ(WMN(path.c_str(), plan.data()), 1);
}

TEST_F(ProgrammeVorn, TheSavedLineListComesBackAndAnOverlongOneIsRefused)
{
    // Written before the program starts, because opening the finder is what brings the list back.
    EcritListe(folder.file("Lignes.img"), 3);
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    ASSERT_EQ(wNbl, 3);
    EXPECT_EQ(algnTableLignes[2].lg, 12);
    EXPECT_EQ(algnTableLignes[2].A.x, 2);
    EXPECT_EQ(algnTableLignes[2].B.y, 9);
    // Closed by the user, the finder keeps its list in the file.
    pDetectLignes->SendMessage(WM_CLOSE);
    // The window goes away while the messages are processed; only then are the null pointer and
    // the saved file checked.
    screen.run_until_idle();
    EXPECT_EQ(pDetectLignes, nullptr);
    std::vector<unsigned char> plan(65536);
    ASSERT_EQ(RMN(folder.file("Lignes.img").c_str(), plan.data()), 1);
    EXPECT_EQ(plan[0], 3);
    // Entry 2 starts 12 bytes after the two-byte count, and its first byte is the length 12 seen
    // above.
    EXPECT_EQ(plan[2 + 12], 12);
    stop();

    // One line more than the table holds: the list is refused as a whole, leaving a count of 0
    // rather than a full table.
    EcritListe(folder.file("Lignes.img"), kCapaciteTableLignes + 1);
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    EXPECT_EQ(wNbl, 0);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Dépassement de la capacité en nombre de lignes (Ref. 773)"),
              std::string::npos);
}

TEST_F(ProgrammeVorn, WithTracingTheLinesAreDrawnAndThePlanesStep)
{
    // A dark square from 61 to 189 on a light ground: its four sides are the reason for expecting
    // more than 3 lines.
    const std::string image = plane_file(
        "carre.img", [](int x, int y) -> unsigned char { return x > 60 && x < 190 && y > 60 && y < 190 ? 30 : 220; });
    start({image});
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    const int avant = plan;
    pDetectLignes->SendMessage(WM_COMMAND, CM_RECHERCHE_RESTAURATION);
    EXPECT_EQ(plan, avant) << "without tracing nothing is shown";
    EXPECT_GT(wNbl, 3);
    // The result's name goes to the plane after the current one even when that plane is not shown.
    // Planes form a ring of eight, so plane 7 is followed by plane 0.
    EXPECT_EQ(std::string(TableFich[(avant + 1) % 8]), std::to_string(wNbl) + " lignes");
    fTracage = 1;
    pDetectLignes->SendMessage(WM_COMMAND, CM_RECHERCHE_RESTAURATION);
    // The flag is global, so it is cleared before the checks and does not stay set for later
    // tests.
    fTracage = 0;
    EXPECT_EQ(plan, (avant + 1) % 8);
    // Planes are numbered 0 to 7, so 255 names none of them: the amplitude plane no longer exists
    // as such.
    EXPECT_EQ(pDetectLignes->uNoPlanAmpl, 255) << "the lines are drawn over the amplitude plane";
}

TEST_F(ProgrammeVorn, EachRepairOfTheLinesNamesThePlaneItDrawsThemIn)
{
    const std::string image = plane_file(
        "carre.img", [](int x, int y) -> unsigned char { return x > 60 && x < 190 && y > 60 && y < 190 ? 30 : 220; });
    start({image});
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    const struct {
        UINT commande;
        const char* nom;
    } cas[] = {{CM_RACCORDEMENT, " lignes restaurées"},
               {CM_UNIFICATION, " lignes unifiées"},
               {CM_RESTAURATION, " lignes restaurées et unifiées"}};
    for (const auto& c : cas) {
        // A new search before each repair gives every case fresh lines instead of those the
        // previous case has already altered.
        pDetectLignes->SendMessage(WM_COMMAND, CM_RECHERCHE_DE_LIGNES);
        ASSERT_GT(wNbl, 3) << c.nom;
        // Read after the search, so that the expected plane is counted from where the repair
        // itself starts.
        const int avant = plan;
        pDetectLignes->SendMessage(WM_COMMAND, c.commande);
        EXPECT_EQ(std::string(TableFich[(avant + 1) % 8]), std::to_string(wNbl) + c.nom);
    }
    // The streamed text is evaluated only when the check fails, and then there is at least one box
    // for back() to return.
    EXPECT_TRUE(screen.boxes().empty()) << screen.boxes().back().text;
}

TEST_F(ProgrammeVorn, EachBitPlaneButtonOpensItsDialogInTheSharedFont)
{
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    const auto police = static_cast<LRESULT>(handle_number(hPoliceFenetre));
    // A control that was never given a font answers WM_GETFONT with 0, so a null shared font would
    // let the comparison below pass for nothing.
    ASSERT_NE(police, 0);
    const struct {
        UINT bouton;
        const char* titre;
        std::size_t choix;
    } cas[] = {{813, "Plan des contours", 8}, {814, "Plan des textures", 4}};
    for (const auto& c : cas) {
        pDetectLignes->SendMessage(WM_COMMAND, c.bouton);
        TWindow* dialogue = nullptr;
        // The command returns no pointer to the dialog, so it is looked up by caption among the
        // finder's children.
        for (TWindow* fenetre : pDetectLignes->Children()) {
            char titre[64] = {};
            GetWindowText(fenetre->HWindow, titre, sizeof titre);
            if (std::strcmp(titre, c.titre) == 0)
                dialogue = fenetre;
        }
        ASSERT_NE(dialogue, nullptr) << c.titre;
        std::size_t boutons = 0;
        for (TWindow* bouton : dialogue->Children()) {
            ++boutons;
            EXPECT_EQ(bouton->SendMessage(WM_GETFONT), police) << c.titre;
        }
        // A lower bound, because the dialog may hold other controls besides its choices.
        EXPECT_GE(boutons, c.choix) << c.titre;
    }
}

// The painted status text ends inside its frame: no letter reaches the two columns inside the frame's border,
// where a line cut by the frame would leave its ink.
TEST_F(ProgrammeVorn, TheLineFindersPaintedTextShowsWholeInItsFrame)
{
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    const TRect& zone = pDetectLignes->rTexte;
    // A RECT leaves out its right edge: with zone.right at 200, columns 197 and 198 are read and
    // the border at 199 is not. Only pure black counts as ink.
    const std::vector<std::string> rows = screen.client_rows(
        *pDetectLignes, RECT{zone.right - 3, zone.top + 1, zone.right - 1, zone.bottom - 1}, {{RGB(0, 0, 0), '#'}});
    int inked = 0;
    for (const std::string& row : rows)
        inked += row.find('#') != std::string::npos ? 1 : 0;
    EXPECT_EQ(inked, 0);
}

}  // namespace
