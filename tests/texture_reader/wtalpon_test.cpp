// The texture code reader: its options and menus, its texture maps and
// dialogs, its single predefined command, and the commands that mean
// something else here than in the reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "hostile_inputs.h"
#include "file_bytes.h"
#include "folder_watch.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "programme_vorn.h"
#include "screen_capture.h"
#include "reader/analyse_quad.h"
#include "reader/commandes.h"
#include "reader/detect_lignes.h"
#include "reader/demarrage_vorn.h"
#include "reader/lecture_symbole.h"
#include "reader/parametres_texture.h"
#include "reader/pickup.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"
#include "symbol/scaltool.h"
#include "text_fit.h"
#include "platform/owl/gadgets.h"
#include "workbench/appli.h"
#include "symbol/texture.h"
#include "tests/symbol/symbol_scene.h"
#include "texture_reader/talpon_support.h"
#include "texture_reader/utilitaires_talpon.h"
#include "workbench/fenetre.h"
#include "workbench/vue.h"

namespace {

// Runs the texture code reader inside the ProgrammeVorn harness, to which the overrides give its
// INI name, its start-up steps and its application. A test writes its INI file and images before
// start(), because the options are read during start-up; it then sends commands and looks at the
// global planes, the windows, the message boxes and the INI text.
class Talpon : public reader_test::ProgrammeVorn {
protected:
    std::string ini_name() const override { return "wtalpon.ini"; }
    void initialise() override
    {
        const HINSTANCE instance = platform::application_instance();
        DemarrageProgrammeSymboles(instance);
        InitialiseWtalpon(instance);
        // Loaded after both start-up steps, so that a test finds the values of its INI file in the
        // option globals.
        ChargeOptions();
    }
    std::unique_ptr<TAppVorn> application() override { return std::make_unique<TAppTalponPerso>(); }
    void TearDown() override
    {
        ProgrammeVorn::TearDown();
        // These globals outlive the fixture. Without the reset, a test that records a command or
        // turns the full screen start off would change the start of the next one.
        wCommandePredefinie = 0;
        fSauvegardeAuto = 0;
        fFullScreenStartDef = 1;
        szTexteHorsChamp = nullptr;
        fFormeAnciennePickup = false;
    }
    // The items of a window's floating menu: id and text.
    static std::vector<std::pair<UINT, std::string>> Articles(TPickupPolygone& fenetre)
    {
        TPopupMenu menu;
        fenetre.GenereMenuFlottant(menu);
        std::vector<std::pair<UINT, std::string>> articles;
        for (int k = 0; k < GetMenuItemCount(menu); ++k) {
            char texte[64] = {};
            // Read by position, because separators have no id of their own to ask by. A text
            // beyond 63 characters would be cut to fit the buffer.
            GetMenuString(menu, static_cast<UINT>(k), texte, sizeof texte, MF_BYPOSITION);
            articles.emplace_back(GetMenuItemID(menu, k), texte);
        }
        return articles;
    }
    template <typename W>
    W* Fenetre()
    {
        // Looks at the direct children of the main window and gives the first one of class W, or
        // null when no such window is open. The window stays the property of its parent.
        for (TWindow* fille : pFenetreVorn->Children())
            if (auto* w = dynamic_cast<W*>(fille))
                return w;
        return nullptr;
    }
    // A symbol image loaded as the welcome image.
    void AvecSymbole()
    {
        symbol_test::PrepareReading();
        TDataMatrix symbole;
        symbol_test::MakeSymbol(symbole, 24, 9);
        symbol_test::RenderConditions prise = symbol_test::UprightSquare(50, 40, 24, 6);
        prise.blur_passes = 1;
        prise.noise = 6;
        symbol_test::Render(symbole, prise);
        // Kept as a copy, because the image plane is shared with the program, which starts later
        // and works in the same planes.
        image.assign(symbol_test::ImagePlane(), symbol_test::ImagePlane() + 65536);
        // Named from the working folder: the welcome image's name holds 80 characters.
        ASSERT_EQ(WMN("accueil symbole.img", symbol_test::ImagePlane()), 1);
        // A test that needs further options writes the INI file again and has to repeat this key,
        // as the detect-and-read test does.
        ini({"[localisations]", "accueil=accueil symbole.img"});
    }
    std::vector<unsigned char> image;
};

TEST_F(Talpon, MenusOfTheEarlierForm)
{
    start();
    ASSERT_NE(pCadreTalponPerso, nullptr);
    HMENU bar = GetMenu(*pCadreTalponPerso);
    ASSERT_EQ(GetMenuItemCount(bar), 8);
    EXPECT_EQ(item_text(bar, 4), "V&orn");
    EXPECT_EQ(item_text(bar, 5), "Talpo&n");
    for (int k = 0; k < GetMenuItemCount(bar); ++k)
        EXPECT_NE(item_text(bar, k), "Co&ntours");

    HMENU talpon = GetSubMenu(bar, 5);
    ASSERT_EQ(GetMenuItemCount(talpon), 5);
    EXPECT_EQ(item_text(talpon, 0), "&Texture");
    const UINT suite[] = {CM_TALPON_REDUCTION, CM_TALPON_LOUPE, CM_TALPON_PREVIEW};
    // The three commands start at position 2; position 0 is the Texture submenu, and position 1 is
    // not checked.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(GetMenuItemID(talpon, 2 + k), suite[k]);
    HMENU texture = GetSubMenu(talpon, 0);
    // A 0 stands for a separator, for which GetMenuItemID gives 0.
    const UINT cartes[] = {300, 301, 302, 303, 304, 305, 0, 306, 307, 0, 311};
    ASSERT_EQ(GetMenuItemCount(texture), 11);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(GetMenuItemID(texture, k), cartes[k]) << k;
    char indice[64] = {};
    // The hint of a menu item is the string resource that has the command's own id.
    LoadString(platform::application_instance(), CM_TALPON_PREVIEW, indice, sizeof indice);
    EXPECT_STREQ(indice, "Visualisation des images");

    HMENU vorn = GetSubMenu(bar, 4);
    EXPECT_EQ(item_text(vorn, 0), "&Commande prédéfine");
    EXPECT_EQ(GetMenuItemID(vorn, 10), CM_LAPLACIEN_8);
    EXPECT_EQ(item_text(vorn, 10), "L&aplacien 8");
    EXPECT_EQ(item_text(vorn, 12), "ZC Laplacien &8");
    const int n = GetMenuItemCount(vorn);
    EXPECT_EQ(item_text(vorn, n - 1), "Lecture de &symbole");

    HMENU configuration = GetSubMenu(bar, 6);
    // The submenu is found as the last item of its parent, so this also checks that it is added at
    // the end.
    HMENU config_vorn = GetSubMenu(configuration, GetMenuItemCount(configuration) - 1);
    const UINT options[] = {643, 644, 627, 626, 645, 646, 617};
    ASSERT_EQ(GetMenuItemCount(config_vorn), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(GetMenuItemID(config_vorn, k), options[k]);
    // Nothing joins "&Outils".
    HMENU outils = GetSubMenu(bar, 2);
    for (int k = 0; k < GetMenuItemCount(outils); ++k)
        EXPECT_NE(GetMenuItemID(outils, k), CM_MULTIPLIE);
}

// Here 820 loads a pick-up window's points: the item shows no hint, not the symbol window's for its random matrix.
TEST_F(Talpon, ThePickupLoadItemShowsNoHintOfTheSymbolWindow)
{
    start();
    command(CM_ANALYSE_QUAD);
    TAnalyseQuad* quad = Fenetre<TAnalyseQuad>();
    ASSERT_NE(quad, nullptr);
    const auto articles = Articles(*quad);
    ASSERT_FALSE(articles.empty());
    EXPECT_EQ(articles.front().first, CM_CHARGE_PICKUP_ANCIEN);
    HMENU menu = CreatePopupMenu();
    auto selectionne = [&](UINT id) {
        // Imitates the message Windows sends when the highlight moves to an item: the id in
        // wParam, the flags in the low word of lParam and the menu in its high word. The status
        // bar then holds the hint.
        quad->SendMessage(WM_MENUSELECT, id, MAKELPARAM(MF_HILITE, static_cast<WORD>(handle_number(menu))));
        return std::string(Applicat->sb->GetHintText());
    };
    // An item that has a hint comes first. It shows that the message gets through, and that the
    // empty text after it replaces a hint instead of being the initial state.
    EXPECT_EQ(selectionne(CM_TALPON_REDUCTION), "Réduction d'image");
    EXPECT_EQ(selectionne(CM_CHARGE_PICKUP_ANCIEN), "");
    DestroyMenu(menu);
}

TEST_F(Talpon, OptionsAreTheSixUnaccentedKeysAndTheTwoItWritesAreReadBack)
{
    // The accented key comes last and says the opposite of the plain one, so fTracage = 1 shows
    // that the plain spelling is the one read. The image named here need not exist for its name to
    // be kept.
    ini({"[localisations]", "accueil=absente.img", "repertoire=images", "nom traceur=trace talpon.txt", "[options]",
         "tracage=1", "ruban=0", "commande predefinie=610", "sauvegarde automatique=1", "demarrage plein ecran=0",
         "traçage=0"});
    start();
    EXPECT_STREQ(szImageAccueil, "absente.img");
    EXPECT_STREQ(szRepertoireDepart, "images");
    EXPECT_STREQ(szNomTraceur, "trace talpon.txt");
    EXPECT_EQ(fTracage, 1);
    EXPECT_EQ(fRuban, 0);
    EXPECT_EQ(wCommandePredefinie, 610);
    EXPECT_EQ(fSauvegardeAuto, 1);
    EXPECT_EQ(fDemarrPleinEcr, 0);
    EXPECT_FALSE(IsZoomed(*pCadreTalponPerso));
}

// Saved now (646), the program's own eight keys go into its INI file in one rewrite.
TEST_F(Talpon, OptionsSavedNowAreOneRewriteOfTheIniFile)
{
    ini({"[options]", "commande predefinie=610"});
    start();
    // Watching starts after the program has started, so the single rename counted below belongs to
    // the save.
    test_support::FolderWatch watch(folder.path().string());
    command(CM_SAUVEGARDE_OPTIONS);
    EXPECT_EQ(watch.renamed_onto("wtalpon.ini"), 1);
    // The key already in the file keeps its place, and the missing ones are added behind it in
    // their sections. The values are the defaults, apart from the recorded 610.
    EXPECT_EQ(ini_text(), "[options]\r\ncommande predefinie=610\r\ntracage=0\r\nruban=1\r\ndemarrage plein ecran=1\r\n"
                          "sauvegarde automatique=0\r\n[localisations]\r\naccueil=\r\nrepertoire=.\r\n"
                          "nom traceur=test.tmp\r\n");
}

TEST_F(Talpon, WithoutAnIniFileTheDefaultsHoldAndTheTraceFileIsInTheWorkingFolder)
{
    start();
    EXPECT_STREQ(szImageAccueil, "");
    EXPECT_STREQ(szNomTraceur, "test.tmp");
    EXPECT_EQ(fTracage, 0);
    EXPECT_EQ(fRuban, 1);
    EXPECT_EQ(wCommandePredefinie, 0);
    EXPECT_TRUE(IsZoomed(*pCadreTalponPerso));
    // Tracing is off by default, so the option is set by hand before the trace is opened.
    fTracage = 1;
    EXPECT_EQ(ActiveTracage(1), 1);
    EXPECT_TRUE(std::filesystem::exists("test.tmp"));
    // The trace is closed before its file is removed, so that nothing is left in the working
    // folder for later tests.
    ActiveTracage(0);
    std::filesystem::remove("test.tmp");
}

TEST_F(Talpon, TheOpenDialogStartsInTheWorkingFolderSoAPlainNameIsFound)
{
    plane_file("plan.img", [](int x, int y) { return static_cast<unsigned char>(x + y); });
    start();
    EXPECT_STREQ(szRepertoireDepart, ".");
    // The answer is typed ahead, because the dialog runs inside the command, which does not return
    // until the dialog has been answered.
    screen.type("plan.img\r");
    command(24332);
    EXPECT_TRUE(screen.boxes().empty()) << screen.boxes().front().caption;
    // The file holds x + y in each pixel, so row 3, column 4 must read 7.
    EXPECT_EQ(source[3 * 256 + 4], 7);
}

TEST_F(Talpon, TheSingleWelcomeImageIsLoadedIntoThePlanes)
{
    AvecSymbole();
    start();
    EXPECT_EQ(std::memcmp(source, image.data(), 65536), 0);
    EXPECT_STREQ(TableFich[0], "accueil symbole.img");
}

// A welcome image that is a pipe nobody writes to is no image: the program starts without it, and does not wait.
TEST_F(Talpon, AWelcomeImageThatIsAPipeIsNoImage)
{
    test_support::make_hostile_input("pipe", "accueil.img");
    ini({"[localisations]", "accueil=accueil.img"});
    start();
    ASSERT_NE(pCadreTalponPerso, nullptr);
    EXPECT_STREQ(szImageAccueil, "accueil.img");
    // The option keeps the name it was given, but plane 0 has no title, which shows that nothing
    // was loaded.
    EXPECT_STREQ(TableFich[0], "");
    EXPECT_TRUE(std::filesystem::is_fifo("accueil.img"));
}

TEST_F(Talpon, ARecordedCommandIsReplayedAndSaved)
{
    AvecSymbole();
    start();
    // Arms the recording: the next command is carried out and its id is kept as the predefined
    // one.
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_GRADIENT_RECT);
    EXPECT_EQ(wCommandePredefinie, CM_GRADIENT_RECT);
    // Numeroplan gives the plane's number as a digit character, hence the - '0' where it serves as
    // an index. It is taken after the first gradient, so the replay can be compared with it.
    const char avant = Numeroplan(source);
    command(CM_COMMANDE_PREDEFINIE);
    // The replay puts its result in another plane and makes that the source. Equal titles on the
    // old and the new plane show that the same operation ran twice.
    EXPECT_NE(Numeroplan(source), avant);
    EXPECT_STREQ(TableFich[Numeroplan(source) - '0'], TableFich[avant - '0']);
    command(CM_SAUVEGARDE_OPTIONS);
    // 610 is the number of CM_GRADIENT_RECT, as recorded above.
    EXPECT_NE(ini_text().find("commande predefinie=610"), std::string::npos);
    EXPECT_NE(ini_text().find("demarrage plein ecran=1"), std::string::npos);
    EXPECT_EQ(ini_text().find("Talpon]"), std::string::npos);
    // Recording the replay itself would make it replay without end: it is not taken.
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_COMMANDE_PREDEFINIE);
    EXPECT_EQ(wCommandePredefinie, CM_GRADIENT_RECT);
    // Asking twice in a row records nothing and clears the predefined command to 0.
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_ENREGISTRE_COMMANDE);
    EXPECT_EQ(wCommandePredefinie, 0);
}

TEST_F(Talpon, TextureMapsGoToTheDestinationView)
{
    AvecSymbole();
    start();
    std::vector<unsigned char> attendu(65536), travail(65536);
    // The expected map comes from the same engine, run on the test's own planes. It needs the
    // program started, since pTx must exist, and it leaves destin for the menu command to fill.
    TTexture::CmTextureSurPlans(pTx, CM_TEXTURE_DENSITE, image.data(), attendu.data(), travail.data());
    command(CM_TALPON_DENSITE);
    EXPECT_EQ(std::memcmp(destin, attendu.data(), 65536), 0);
    EXPECT_EQ(ptr[1], destin);
    test_support::capture_screen("wtalpon_densite");

    // The parameters dialog draws the likelihood at once, and again with a new threshold.
    command(CM_TALPON_PARAMETRES);
    // Opening the dialog has already drawn the likelihood, and this copy serves to show that the
    // new threshold changes it.
    const std::vector<unsigned char> premiere(destin, destin + 65536);
    TParametres* dialogue = nullptr;
    for (TWindow* fille : pFenetreVorn->Children())
        if (auto* d = dynamic_cast<TParametres*>(fille))
            dialogue = d;
    ASSERT_NE(dialogue, nullptr);
    dialogue->iSeuilZC = 200;
    dialogue->SendMessage(WM_COMMAND, ID_APPLIQUER);
    // Lets the pending messages run out, so that the new drawing is finished before the planes are
    // compared.
    screen.run_until_idle();
    EXPECT_NE(std::memcmp(destin, premiere.data(), 65536), 0);
}

TEST_F(Talpon, LaplaciansNameTheirKernel)
{
    AvecSymbole();
    start();
    struct Cas {
        UINT id;
        const char* nom;
    };
    for (const Cas& c : {Cas{CM_LAPLACIEN_4, "Laplacien 4"}, Cas{CM_LAPLACIEN_8, "Laplacien 8"},
                         Cas{CM_ZC_LAPLACIEN_8, "ZC Laplacien 8 (seuil ZC : 12)"}}) {
        SCOPED_TRACE(c.nom);
        // Typed ahead for the threshold question. The 12 turns up in the title of the zero
        // crossing map, while the two plain Laplacians carry no threshold in theirs.
        screen.type("12\r");
        command(c.id);
        // The title is looked up under the plane that source points to after the command, since
        // the result becomes the new source.
        EXPECT_STREQ(TableFich[Numeroplan(source) - '0'], c.nom);
    }
    // Neither the hard copy nor the start command answers here.
    EXPECT_EQ(fHardCopy, 0);
}

TEST_F(Talpon, ReadingByPositionIsReportedInThisProgramsFormat)
{
    start();
    command(CM_LIT_POSITION);
    ASSERT_FALSE(screen.boxes().empty());
    // In this program's format the module stands in brackets after the text, before the reference.
    EXPECT_EQ(screen.boxes().back().text, "Commande non définie (VORN) (Ref. 353).");
    // The reader's own commands do not exist here.
    command(CM_DETECTE_LIT_COMPARE);
    EXPECT_EQ(pLectureSymbole, nullptr);
}

TEST_F(Talpon, PickUpWindowsLoadSaveAndTraceOnly)
{
    start();
    command(CM_ANALYSE_QUAD);
    auto* analyse = Fenetre<TAnalyseQuad>();
    ASSERT_NE(analyse, nullptr);
    const auto articles = Articles(*analyse);
    ASSERT_GE(articles.size(), 3u);
    // The pick-up items close the menu, so the last three are compared whole, ids and order
    // included.
    const std::vector<std::pair<UINT, std::string>> fin(articles.end() - 3, articles.end());
    EXPECT_EQ(fin, (std::vector<std::pair<UINT, std::string>>{
                       {820, "&Charge ABCD"}, {821, "&Sauvegarde ABCD"}, {822, "&Trace ABCD"}}));
    for (const auto& article : articles)
        EXPECT_EQ(article.second.find("porte "), std::string::npos) << article.second;
    const TCoordonnee coins[4] = {{30, 40}, {120, 35}, {125, 140}, {28, 150}};
    for (int i = 0; i < 4; ++i)
        analyse->acPoints[i] = coins[i];
    analyse->SendMessage(WM_COMMAND, CM_SAUVEGARDE_PICKUP_ANCIEN);
    // The points are saved in the order A, B, C, D, so C is coins[2], (125, 140).
    EXPECT_NE(ini_text().find("ABCD.C=125,140"), std::string::npos) << ini_text();

    // The symbol window's own commands hold 820 to 822: its pick-up items keep 700 to 702.
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    const auto lecteur = Articles(*pLectureSymbole);
    ASSERT_GE(lecteur.size(), 4u);
    const auto charge = std::find(lecteur.begin(), lecteur.end(), std::pair<UINT, std::string>{700, "&Charge ABCD"});
    // On failure the message lists the whole menu, id and text, to show what stands in place of
    // the item.
    ASSERT_NE(charge, lecteur.end()) << [&] {
        std::string liste;
        for (const auto& article : lecteur)
            liste += std::to_string(article.first) + " " + article.second + "\n";
        return liste;
    }();
    // Positions are counted from the load item, so items placed before it do not disturb the
    // check.
    EXPECT_EQ(*(charge + 2), (std::pair<UINT, std::string>{702, "&Trace ABCD"}));
    EXPECT_NE(*(charge + 3), (std::pair<UINT, std::string>{703, "&Exporte ABCD"}));
}

TEST_F(Talpon, TheStraightCornerMapOf611IsTheWiredEstimatorAndRangeErrorsNameMathdiv)
{
    AvecSymbole();
    start();
    const int avant = Numeroplan(source) - '0';
    command(CM_GRADIENT_XY);
    // The command spreads its maps over the eight planes, counted from the source before it and
    // wrapping round. With the source in plane 3 these two would be planes 1 and 0.
    EXPECT_STREQ(TableFich[(avant + 6) % 8], "Estimateur câblé");
    EXPECT_STREQ(TableFich[(avant + 5) % 8], "Somme V.A. gradients");

    // 300 is out of range for the value this command asks for, and the refusal must name
    // MATHDIV.H.
    screen.type("300\r");
    command(CM_VALIDE_CALCUL);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes()[0].text.find("Conversion hors champ (MATHDIV.H). (Ref. 343)"), std::string::npos)
        << screen.boxes()[0].text;
    // The caller passes WSCALMAT as its module, yet the report names MATHDIV.H here too.
    ArrondiEntier(1e6, "WSCALMAT");
    EXPECT_NE(screen.boxes().back().text.find("Conversion hors champ (MATHDIV.H). (Ref. 291)"), std::string::npos)
        << screen.boxes().back().text;
}

TEST_F(Talpon, DetectionAndReadingHandsOverTheCornersAndTheImageOnly)
{
    AvecSymbole();
    // Replaces the INI file written by AvecSymbole, so the welcome image is named again beside the
    // new option.
    ini({"[localisations]", "accueil=accueil symbole.img", "[options]", "ruban=0"});
    start();
    command(CM_DETECTE_LIT);
    // The line finder's window is gone once the reading has taken over, and the symbol window is
    // the one left open.
    EXPECT_EQ(pDetectLignes, nullptr);
    ASSERT_NE(pLectureSymbole, nullptr);
    const std::string texte = ini_text();
    // The section is written in capitals and read below as "Lecture de symbole", because section
    // names are compared without regard to case.
    EXPECT_NE(texte.find("[LECTURE DE SYMBOLE]"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ABCD.A="), std::string::npos) << texte;
    EXPECT_NE(texte.find("image utilis"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("present state"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("durée"), std::string::npos) << texte;
    // The reader took the corners handed over.
    char a[32] = {};
    GetPrivateString("Lecture de symbole", "ABCD.A", "", a, sizeof a, szINIFileName);
    char attendu[32];
    std::snprintf(attendu, sizeof attendu, "%d,%d", pLectureSymbole->acPoints[0].x, pLectureSymbole->acPoints[0].y);
    // The file and the window must agree on corner A. This compares the two with each other and
    // not with the true corner of the symbol.
    EXPECT_STREQ(a, attendu);
}

TEST_F(Talpon, EachModuleReportPutsItsModuleAfterTheText)
{
    start();
    struct Cas {
        std::uint16_t (*signale)(const char*, int);
        const char* module;
    } const cas[] = {
        {Ewfilutil, "WTLPNTFC"}, {Ewscalmat, "WSCALMAT"}, {Ewgeometr, "WGEOMETR"}, {Ewintrac, "WASSOWIN"},
        {Ewstrutil, "WTLPNTFC"}, {Ewanallec, "WANALLEC"}, {Ewanlfreq, "WANALFREQ"}, {Ewsymbole, "WSYMBOLE"},
        {Evorn, "VORN"},         {Evrnoutil, "VRNOUTILS"}, {Ewcontour, "WCONTOUR"}, {Ewpiadiv, "WPIADIV"},
    };
    for (const Cas& c : cas) {
        // A report returns 0, which a caller can pass on as its own failure result.
        EXPECT_EQ(c.signale("Valeur hors limites", 12), 0) << c.module;
        ASSERT_FALSE(screen.boxes().empty());
        EXPECT_EQ(screen.boxes().back().text, std::string("Valeur hors limites (") + c.module + ") (Ref. 12).");
    }

    // The line finder's report goes to the trace, its value appended when there is one.
    const std::size_t boites = screen.boxes().size();
    // The name has to be set before the trace is opened, since ActiveTracage opens the file it
    // names.
    std::strcpy(szNomTraceur, "trace analyse.txt");
    ASSERT_EQ(ActiveTracage(1), 1);
    EXPECT_EQ(Twanallec("Seuil", 2.5f, 40), 1);
    // The value 0 counts as no value, so the line ends with the module and the reference. A real
    // zero cannot be told from a missing value in the trace.
    EXPECT_EQ(Twanallec("Seuil", 0.0f, 41), 1);
    ActiveTracage(0);
    // The number of boxes is the same as before the two calls, so the reports went to the trace
    // alone.
    EXPECT_EQ(screen.boxes().size(), boites);
    const std::string trace = test_support::read_bytes("trace analyse.txt");
    EXPECT_NE(trace.find("\r\nSeuil (WANALLEC)2.5 (Ref. 40).\r\nSeuil (WANALLEC) (Ref. 41).\r\n"), std::string::npos)
        << trace;
}

TEST(UtilitairesTalpon, CharacterTests)
{
    EXPECT_TRUE(Digit('7'));
    EXPECT_FALSE(Digit('+'));
    EXPECT_TRUE(NumericInt('-'));
    // The integer test takes a sign but no decimal point. The float test adds the point but not an
    // exponent, so the e of 1e6 is refused.
    EXPECT_FALSE(NumericInt('.'));
    EXPECT_TRUE(NumericFloat('.'));
    EXPECT_FALSE(NumericFloat('e'));
}

TEST_F(Talpon, EveryTextOfItsWindowsAndDialogsShowsWhole)
{
    start();
    const auto cuts = test_support::cut_texts_of_commands(*pCadreVorn, {24310, CM_FERMETURE}, reader_test::CommandesFlottantes);
    // Texts that do not fit come back in the list, and a failure prints them.
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

}  // namespace
