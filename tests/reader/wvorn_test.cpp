// The symbol reader WVORN as a program: its menus, its options in its INI
// file, the recorder and the replay of predefined commands, the welcome images,
// the environment commands and its frame.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/windows/event_source.h"
#include "platform/windows/kernel.h"
#include "platform/windows/menu.h"
#include "platform/windows/profile.h"
#include "platform/windows/scroll_bars.h"
#include "file_bytes.h"
#include "folder_watch.h"
#include "programme_vorn.h"
#include "reader/wvorn/support.h"
#include "reader/fichiers.h"
#include "reader/options_texture.h"
#include "reader/parametres_texture.h"
#include "reader/commandes.h"
#include "reader/echec.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/association.h"
#include "symbol/texture.h"
#include "workbench/vue.h"

namespace {

using reader_test::ProgrammeVorn;

// Bytes wrap modulo 256. The value at column 10, row 3 is 10 + 2 * 3 = 16, which the tests look up
// as index 10 + 256 * 3 to tell whether this plane was loaded or is still intact.
unsigned char Rampe(int x, int y)
{
    return static_cast<unsigned char>(x + 2 * y);
}

// The same value everywhere, so a single byte of a plane is enough to recognise it.
unsigned char Gris(int, int)
{
    return 77;
}

// Copies the list out of the main window as a half-open range of the array, so an empty list gives
// an empty vector. The window must exist: call it after start() and not once the program has
// closed.
std::vector<std::int16_t> Liste()
{
    return {pFenetreVorn->awCommandesPredefinies,
            pFenetreVorn->awCommandesPredefinies + pFenetreVorn->wNbCommandesPredefinies};
}

TEST_F(ProgrammeVorn, TheSymbolMenusJoinTheWorkbenchMenus)
{
    start();
    ASSERT_NE(pCadreVornSupport, nullptr);
    EXPECT_TRUE(IsZoomed(*pCadreVornSupport));
    HMENU bar = GetMenu(*pCadreVornSupport);
    // Fatal on purpose: the submenus below are fetched by position, and with another number of
    // entries those positions would point at other menus.
    ASSERT_EQ(GetMenuItemCount(bar), 8);
    EXPECT_EQ(item_text(bar, 4), "Co&ntours");
    EXPECT_EQ(item_text(bar, 5), "V&orn");
    EXPECT_EQ(item_text(bar, 6), "&Configuration");

    HMENU vorn = GetSubMenu(bar, 5);
    // The added entries are found by counting back from the end, so the number of workbench
    // entries before them does not matter. The minimum of 3 keeps n - 3 from going negative.
    const int n = GetMenuItemCount(vorn);
    ASSERT_GE(n, 3);
    EXPECT_EQ(GetMenuState(vorn, static_cast<UINT>(n - 3), MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    EXPECT_EQ(item_text(vorn, n - 2), "Te&xtures");
    EXPECT_EQ(item_text(vorn, n - 1), "&Validations");
    EXPECT_EQ(item_text(vorn, 0), "&Commande prédéfine");

    HMENU configuration = GetSubMenu(bar, 6);
    const int c = GetMenuItemCount(configuration);
    EXPECT_EQ(item_text(configuration, c - 1), "&Vorn");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(configuration, c - 1), 0), CM_TRACAGE);

    // The symbol tools follow a separator at the end of "&Outils".
    HMENU outils = GetSubMenu(bar, 2);
    // Six entries count from the end: the separator at o - 6, then the five tools at o - 5 to o -
    // 1 in the order of the array below.
    const int o = GetMenuItemCount(outils);
    EXPECT_EQ(GetMenuState(outils, static_cast<UINT>(o - 6), MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    const UINT outils_vorn[] = {CM_MULTIPLIE, CM_MULTIPLIE_128, CM_SEUILLAGE_AUTO, CM_VALEUR_ABSOLUE, CM_MORPHO_MULTI};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(GetMenuItemID(outils, o - 5 + k), outils_vorn[k]);
    EXPECT_EQ(item_text(outils, o - 1), "Morphologie multi-niveaux");

    // FALSE asks for the window's own copy of the system menu. TRUE would put the default menu
    // back and lose the entry that was appended to it.
    HMENU system = GetSystemMenu(*pCadreVornSupport, FALSE);
    const int s = GetMenuItemCount(system);
    EXPECT_EQ(GetMenuItemID(system, s - 1), CM_ASCENSEURS);
    EXPECT_EQ(item_text(system, s - 1), "Ascenseurs");
}

// The check marks are brought up to date when the popup is about to open. The test sends that
// message itself, and sends it again after changing an option, because the menu is never really
// pulled down.
TEST_F(ProgrammeVorn, TheConfigurationPopupShowsTheOptionsChecked)
{
    ini({"[options]", "traçage=0", "ruban=1", "démarrage commande=1", "[localisations]", "accueil=absent*.img"});
    start();
    HMENU config = *pFenetreVorn->pmnuConfigVorn;
    pCadreVornSupport->SendMessage(WM_INITMENUPOPUP, menu_id(config), 0);
    EXPECT_EQ(GetMenuState(config, CM_TRACAGE, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(config, CM_RUBANS, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    // No key was given for this one or for saving on exit: the marks show their defaults, full
    // screen on and automatic saving off.
    EXPECT_EQ(GetMenuState(config, CM_PLEIN_ECRAN, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(config, CM_DEMARRAGE_COMMANDE, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    // The pattern alone is enough for the mark: the test creates no file that matches absent*.img.
    EXPECT_EQ(GetMenuState(config, CM_IMAGE_ACCUEIL, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(config, CM_SAUVEGARDE_EN_QUITTANT, MF_BYCOMMAND) & MF_CHECKED, 0u);
    command(CM_TRACAGE);
    pCadreVornSupport->SendMessage(WM_INITMENUPOPUP, menu_id(config), 0);
    EXPECT_EQ(GetMenuState(config, CM_TRACAGE, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
}

// A round trip in three steps: values from a handwritten INI file reach the variables, the
// variables are written to a fresh file, and a second run reads that file. Most values differ from
// the defaults, so a key that was ignored shows up.
TEST_F(ProgrammeVorn, OptionsSavedAreReadBackKeyByKey)
{
    const std::string symboles = "données/mes symboles";
    ini({"[localisations]",
         "rapports=rapport.txt",
         "accueil=accueil*.img",
         "répertoire=images",
         "nom traceur=trace.txt",
         "symboles=" + symboles,
         "images=/donnees/images",
         "scripts=scripts\\lots",
         "nom copie physique=copie.img",
         "[options]",
         "traçage=1",
         "ruban=0",
         "sauvegarde automatique=1",
         "commandes prédéfinies=661, 603",
         "démarrage commande=0",
         "copie physique=1",
         "démarrage plein écran=0",
         "[Talpon]",
         "Résultat de la détection=1",
         "Seuil densité=120"});
    start();
    EXPECT_STREQ(szFichierRapport, "rapport.txt");
    EXPECT_STREQ(szImageAccueil, "accueil*.img");
    EXPECT_STREQ(szRepertoireDepart, "images");
    EXPECT_STREQ(szNomTraceur, "trace.txt");
    EXPECT_EQ(std::string(szRepertoireSymboles), symboles);
    EXPECT_STREQ(szRepertoireImages, "/donnees/images");
    EXPECT_STREQ(szRepertoireScripts, "scripts\\lots");
    EXPECT_EQ(fTracage, 1);
    EXPECT_EQ(fRuban, 0);
    EXPECT_EQ(fSauvegardeAuto, 1);
    EXPECT_EQ(Liste(), (std::vector<std::int16_t>{661, 603}));
    EXPECT_EQ(fDemarrPleinEcr, 0);
    EXPECT_FALSE(IsZoomed(*pCadreVornSupport));
    EXPECT_EQ(abVisuTexture[4], 1);
    // No line above gives a 2, nor the 60 expected of seuilzc below: a section filled in partly
    // keeps the defaults for its other settings.
    EXPECT_EQ(abVisuTexture[3], 2);
    EXPECT_EQ(seuil2, 120);
    EXPECT_EQ(seuilzc, 60);

    // Everything written back and read again by a second run gives the same values.
    std::filesystem::remove(folder.file("wvorn.ini"));
    // With the old file removed just before, whatever is found in the text below was written by
    // this call and not left over from the input.
    ASSERT_EQ(pFenetreVorn->SauvegardeOptions(), 1);
    const std::string written = ini_text();
    // The order is that of the program, not of the input: accueil now comes before rapports, which
    // was given first.
    EXPECT_NE(written.find("[localisations]\r\naccueil=accueil*.img\r\nrapports=rapport.txt\r\nrépertoire=images\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("commandes prédéfinies=661, 603\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[Talpon]\r\nContour de l'objet basse résolution=0\r\n"), std::string::npos) << written;
    // This key was not in the input, so saving writes the settings left at their defaults too.
    EXPECT_NE(written.find("Seuil proximité=140\r\n"), std::string::npos) << written;
    stop();
    // The options are globals that outlive a run. The tape flag is set against its saved value and
    // the symbol folder emptied, so the values checked after the second start have to come from
    // the file.
    fTracage = fRuban = 1;
    szRepertoireSymboles[0] = '\0';
    start();
    EXPECT_STREQ(szFichierRapport, "rapport.txt");
    EXPECT_EQ(std::string(szRepertoireSymboles), symboles);
    EXPECT_STREQ(szRepertoireScripts, "scripts\\lots");
    EXPECT_EQ(fTracage, 1);
    EXPECT_EQ(fRuban, 0);
    EXPECT_EQ(Liste(), (std::vector<std::int16_t>{661, 603}));
    EXPECT_EQ(seuil2, 120);
}

TEST_F(ProgrammeVorn, MissingOptionsTakeTheirDefaults)
{
    start();
    EXPECT_STREQ(szFichierRapport, "report.txt");
    EXPECT_STREQ(szImageAccueil, "");
    EXPECT_STREQ(szRepertoireDepart, ".");
    EXPECT_STREQ(szNomTraceur, "vorn.tmp");
    EXPECT_STREQ(szRepertoireImages, ".");
    EXPECT_EQ(fTracage, 0);
    EXPECT_EQ(fRuban, 1);
    EXPECT_EQ(fSauvegardeAuto, 0);
    EXPECT_EQ(pFenetreVorn->wNbCommandesPredefinies, 0);
    EXPECT_EQ(pFenetreVorn->fDemarrageCommande, 0);
}

// The value is 604 characters long. Cutting it would yield another, valid-looking file name, so
// the default is kept and a box names the key at fault.
TEST_F(ProgrammeVorn, AnEntryTooLongForItsVariableIsRefusedNotCut)
{
    ini({"[localisations]", "rapports=" + std::string(600, 'r') + ".txt"});
    start();
    EXPECT_STREQ(szFichierRapport, "report.txt");
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes()[0].text.find("rapports"), std::string::npos);
}

// Arming the recorder empties the list, and the next command of the window becomes its single
// entry. The steps below run in one session, so each depends on the recorder state left by the one
// before.
TEST_F(ProgrammeVorn, TheRecorderTakesTheNextCommandOfTheWindow)
{
    start();
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_RUBANS);
    EXPECT_EQ(Liste(), (std::vector<std::int16_t>{CM_RUBANS}));
    // Pressed twice in a row, the command does not record itself: the list stays empty and the
    // earlier entry is gone.
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_ENREGISTRE_COMMANDE);
    EXPECT_TRUE(Liste().empty());
    // A workbench command leaves the recorder armed; replaying is never recorded.
    command(CM_COMMANDE_PREDEFINIE);
    command(CM_TRACAGE);
    EXPECT_TRUE(Liste().empty()) << "the replay disarmed the recorder";
    command(CM_ENREGISTRE_COMMANDE);
    // The workbench command in between is neither recorded nor uses up the recorder, so the list
    // holds the tracing command that follows it.
    command(CM_NEGAT);
    command(CM_TRACAGE);
    EXPECT_EQ(Liste(), (std::vector<std::int16_t>{CM_TRACAGE}));
    // The texture commands pass the recorder by: it waits for the next command of the window.
    command(CM_ENREGISTRE_COMMANDE);
    for (UINT texture : {CM_TEXTURE_QUAD, CM_TEXTURE_DENSITE, CM_TEXTURE_OPTIONS})
        command(texture);
    command(CM_RUBANS);
    EXPECT_EQ(Liste(), (std::vector<std::int16_t>{CM_RUBANS}));
}

TEST_F(ProgrammeVorn, TheCommandLineReplacesTheListAndKeepsItsFirst256)
{
    ini({"[options]", "commandes prédéfinies=644, 644"});
    std::string ids = "/cp=";
    // Builds 300 numbers, 256 times 644 and then 44 times 643, with a comma after each but the
    // last. A single 643 in the list would mean that it went past its limit.
    for (int k = 0; k < 300; ++k)
        ids += std::to_string(k < 256 ? 644 : 643) + (k < 299 ? "," : "");
    start({ids, "/dc+"});
    const std::vector<std::int16_t> list = Liste();
    EXPECT_EQ(list, std::vector<std::int16_t>(256, 644));
    EXPECT_EQ(pFenetreVorn->fDemarrageCommande, 1);
    EXPECT_EQ(fTracage, 0) << "the welcome branch replayed 256 toggles of the tape, none of tracing";
    // The tape starts at 1 and an even number of switches, 256, brings it back to 1.
    EXPECT_EQ(fRuban, 1);
}

TEST_F(ProgrammeVorn, WithAnImageOnTheCommandLineTheListRunsOnceAfterItIsShown)
{
    const std::string image = plane_file("essai.img", Rampe);
    start({image, "/cp=644", "/dc+"});
    // The switch goes from its default 1 to 0. A second run of the list would have brought it back
    // to 1, so this value also shows that the list ran once.
    EXPECT_EQ(fRuban, 0);
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_EQ(source[10 + 256 * 3], 16);
    EXPECT_EQ(std::string(TableFich[plan]), image);
    stop();
    start({image, "/cp=644", "/dc-"});
    EXPECT_EQ(fRuban, 1) << "no replay without the start-command flag";
}

TEST_F(ProgrammeVorn, EachWelcomeImageIsFollowedByTheList)
{
    plane_file("accueil1.img", Rampe);
    // The upper-case name checks that the pattern is matched without regard to case, and that the
    // file still takes its place between accueil1 and accueil3.
    plane_file("ACCUEIL2.IMG", Gris);
    {
        std::vector<unsigned char> plane(65536, 200);
        Ecr_bmp(folder.file("accueil3.bmp").c_str(), plane.data());
    }
    std::ofstream(folder.file("accueil4.img")) << "court";  // reads as a short plane file
    ini({"[localisations]", "accueil=accueil*.*", "[options]", "commandes prédéfinies=644", "démarrage commande=1"});
    start();
    // Four images, four switches: 1, 0, 1, 0, 1. An odd number of replays, from one image skipped
    // or shown twice, would leave 0.
    EXPECT_EQ(fRuban, 1) << "four replays of the tape switch";
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_STREQ(TableFich[plan], "accueil4.img");
    // The planes form a ring of eight, and adding 7 modulo 8 steps back by one without going
    // negative: from plane 0 it gives 7. The last image shown is in the current plane and the
    // earlier ones lie behind it.
    EXPECT_STREQ(TableFich[(plan + 7) % 8], "accueil3.bmp");
    EXPECT_EQ(PlanSuiv(source, -1)[0], 200);
    EXPECT_STREQ(TableFich[(plan + 6) % 8], "ACCUEIL2.IMG");
    EXPECT_EQ(PlanSuiv(source, -2)[0], 77);
}

// A list that holds the replay command would recurse without end if the replay were not guarded.
// The tape switch counts the passes: each pass runs 644 once, so the value goes 1, 0, 1, 0 over
// the start and the two commands.
TEST_F(ProgrammeVorn, AReplayNeverReplaysItself)
{
    const std::string image = plane_file("essai.img", Rampe);
    start({image, "/cp=630,624,644,630", "/dc+"});
    EXPECT_EQ(fRuban, 0) << "the tape switched once";
    command(CM_COMMANDE_PREDEFINIE);
    EXPECT_EQ(fRuban, 1);
    command(CM_DEMARRAGE);
    EXPECT_EQ(fRuban, 0) << "the start branch replays the list once more";
}

TEST_F(ProgrammeVorn, CommandCloseFromTheListEndsTheProgramAfterTheReplay)
{
    const std::string image = plane_file("essai.img", Rampe);
    // The first 644 takes the tape from 1 to 0, then 603 closes the window while the list is still
    // being replayed. Had the last 644 found a window, the tape would be back at 1.
    start({image, "/cp=644,603,644", "/dc+"});
    EXPECT_EQ(pFenetreVorn, nullptr);
    EXPECT_EQ(fRuban, 0) << "the commands after the close find no window";
    // The frame object is still there after the close and only its window is gone, so the pointer
    // is checked before it is used.
    ASSERT_NE(pCadreVornSupport, nullptr);
    EXPECT_FALSE(pCadreVornSupport->IsWindow());
}

TEST_F(ProgrammeVorn, PlaneFilesNeverWriteOverAnImageWithoutAsking)
{
    const std::string image = plane_file("essai.img", Rampe);
    start({image});
    // The plane in memory is emptied while the file keeps the ramp, so a byte read back tells
    // which of the two was written.
    Eff(source);
    command(CM_SAUVE_BMP);
    // Filled with 1 so that the 0 checked below has to come from the file. The ramp would give 46
    // there: index 300 is column 44, row 1.
    std::vector<unsigned char> read(65536, 1);
    ASSERT_EQ(Lec_bmp(folder.file("essai.bmp").c_str(), read.data()), 1);
    EXPECT_EQ(read[300], 0);
    EXPECT_TRUE(screen.boxes().empty());

    command(CM_SAUVE_IMG);  // the box is answered by its default button: no
    ASSERT_EQ(screen.boxes().size(), 1u);
    EXPECT_EQ(screen.boxes()[0].caption, "Le fichier existe déjà. Le remplacer ?");
    EXPECT_EQ(screen.boxes()[0].text, image);
    ASSERT_EQ(RMN(image.c_str(), read.data()), 1);
    EXPECT_EQ(read[10 + 256 * 3], 16) << "the image is intact";

    screen.answer_next_box(IDYES);
    command(CM_SAUVE_IMG);
    ASSERT_EQ(RMN(image.c_str(), read.data()), 1);
    EXPECT_EQ(read[10 + 256 * 3], 0);
}

TEST_F(ProgrammeVorn, TheReportOpensInTheViewerWithItsNameAsOneArgument)
{
    // The semicolon and the spaces would split the name if it were passed on as a command line to
    // be cut up. The first argument is the program, the second the whole name.
    ini({"[localisations]", "rapports=rapport; de lecture.txt"});
    start();
    platform::reset_kernel_logs();
    command(CM_EDITION_RAPPORT);
    ASSERT_EQ(screen.exec_log().size(), 1u);
    const std::vector<std::string>& args = screen.exec_log()[0].arguments;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], "rapport; de lecture.txt");
}

TEST_F(ProgrammeVorn, EachStartBeginsANewReportAndRemovesNothingElse)
{
    // A file is taken for an earlier report by its contents, not its name: these lines have the
    // form of one and are deleted at start, while the single word used further down is kept.
    std::ofstream(folder.file("report.txt"))
        << "17/12/1997 10:00:00\nLgn:part=8\nLec:redress=N,suppH=Y,parité= \nImg. a1n01x21 XXXXXXXXXXXXXX\n";
    start();
    EXPECT_FALSE(std::filesystem::exists(folder.file("report.txt")));
    stop();
    // Not a report: it stays, and the program says why it will write none there.
    std::ofstream(folder.file("report.txt")) << "ancien";
    start();
    EXPECT_EQ(test_support::read_bytes(folder.file("report.txt")), "ancien");
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_EQ(screen.boxes().back().text, "Fichier de rapport incorrect : report.txt (Ref. 1316).");
}

TEST_F(ProgrammeVorn, AReportNameThatIsNoReportIsSaidOnceForTheRun)
{
    // Looked at when the run starts and before each line: one fault, one box, however many readings.
    std::ofstream(folder.file("report.txt")) << "ancien";
    start({std::string(SUITE_SAMPLES_DIR) + "/a1n06c23.img"});
    command(CM_DETECTE_LIT_COMPARE);
    command(CM_RAPPORT_COMPARAISON);
    // The start and the two commands all meet the same unusable name, yet one box is expected. The
    // failure flag checked below is set all the same.
    EXPECT_EQ(std::count_if(screen.boxes().begin(), screen.boxes().end(),
                            [](const windows::MessageBoxRecord& box) {
                                return box.text == "Fichier de rapport incorrect : report.txt (Ref. 1316).";
                            }),
              1);
    EXPECT_EQ(test_support::read_bytes(folder.file("report.txt")), "ancien");
    EXPECT_TRUE(fEchecTache);
}

TEST_F(ProgrammeVorn, SwitchingTracingOnRestartsTheTrace)
{
    ini({"[localisations]", "nom traceur=trace.txt"});
    start();
    // Three switches from the default 0: on, off, on. The second opening empties the file, so the
    // line traced during the first is gone and a new opening line stands in it.
    command(CM_TRACAGE);
    Trace("ligne un");
    command(CM_TRACAGE);
    EXPECT_EQ(fTracage, 0);
    command(CM_TRACAGE);
    std::ifstream trace(folder.file("trace.txt"));
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function instead of a string.
    std::string all((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("ligne un"), std::string::npos);
    EXPECT_NE(all.find("Ouverture du traceur"), std::string::npos);
}

TEST_F(ProgrammeVorn, ARestoredFrameTakesItsScrollBarsBackOnlyAfterMaximising)
{
    ini({"[options]", "démarrage plein écran=0"});
    start();
    const TRect frame = pCadreVornSupport->GetWindowRect();
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
    EXPECT_EQ(frame.Width(), iLargeurEcran);
    EXPECT_EQ(frame.Height(), iHauteurEcran / 2);
    EXPECT_EQ(pFenetreVorn->fAscenseurs, 0);
    ShowWindow(*pCadreVornSupport, SW_SHOWMAXIMIZED);
    // Lets the queued messages be handled before the state is checked; the same goes for the
    // restore below.
    screen.run_until_idle();
    EXPECT_EQ(pFenetreVorn->fAscenseurs, 0);
    ShowWindow(*pCadreVornSupport, SW_RESTORE);
    screen.run_until_idle();
    EXPECT_EQ(pFenetreVorn->fAscenseurs, 1);
    pCadreVornSupport->SendMessage(WM_SYSCOMMAND, CM_ASCENSEURS);
    EXPECT_EQ(pFenetreVorn->fAscenseurs, 0);
}

TEST_F(ProgrammeVorn, ATextureCommandWritesTheDestinationWithThePlaneAfterAsItsWorkPlane)
{
    start({std::string(SUITE_SAMPLES_DIR) + "/a1n06c23.img"});
    Copie_plan(source, image2);
    // The command numbers follow the plane numbers, so adding 2 selects plane 2, where the sample
    // was just copied. The result then goes to image3 and the work plane is image4.
    command(CM_SOURCE0 + 2);
    ASSERT_EQ(plan, 2);
    // Both planes are emptied first, so any byte other than 0 found after the command was written
    // by it.
    Eff(image3);
    Eff(image4);
    command(CM_TEXTURE_GRANULOSITE);
    EXPECT_EQ(plan, 2) << "the planes do not step";
    EXPECT_NE(std::count(image3, image3 + 65536, 0), 65536) << "the map is in plane 3";
    EXPECT_NE(std::count(image4, image4 + 65536, 0), 65536) << "plane 4 was the work plane";
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_STREQ(TAffimPtr[1]->GetCaption(), "IMAGE 3");
}

TEST_F(ProgrammeVorn, TheTextureDialogsOpenFromTheMainWindow)
{
    start();
    command(CM_TEXTURE_PARAMETRES);
    command(CM_TEXTURE_OPTIONS);
    std::vector<std::string> titres;
    // The children also include windows that are not dialogs, so they are filtered by type, and
    // objects without a window are passed over. The expected list is in opening order and shows
    // that the second dialog leaves the first one open.
    for (TWindow* enfant : pFenetreVorn->Children())
        if (enfant->HWindow && (dynamic_cast<TParametres*>(enfant) || dynamic_cast<TOptions*>(enfant)))
            titres.push_back(enfant->GetCaption());
    EXPECT_EQ(titres, (std::vector<std::string>{"Paramètres de détection", "Option"}));
}

}  // namespace

namespace {

// Asked from outside to end (the close request SIGTERM and SIGINT turn into), the reader closes at once, its
// options saved on the way: nothing on its path to the end waits on the clock or for a timer, and the options
// go into the INI file in one rewrite, not one (each synced to the disk) for every entry.
TEST_F(ProgrammeVorn, AnEndRequestClosesTheReaderWithoutWaiting)
{
    ini({"[options]", "sauvegarde automatique=1"});
    start();
    ASSERT_NE(pFenetreVorn, nullptr);
    // The handle is taken before the request, because the window object can no longer be asked for
    // it once the program has closed.
    const HWND frame = pFenetreVorn->GetParentO()->HWindow;
    test_support::FolderWatch watch(folder.path().string());
    // The comparison after stop() is exact: not a single tick may pass between the request and the
    // end of the program.
    const DWORD asked = GetTickCount();
    platform::InputEvent close;
    close.kind = platform::InputEvent::Kind::close_request;
    platform::push_input(close);
    screen.run_until_idle();
    EXPECT_FALSE(IsWindow(frame));
    stop();  // the program's end: its application and windows deleted
    EXPECT_EQ(GetTickCount(), asked);
    // Saving replaces the file by a rename, so the number of renames is the number of rewrites.
    // The watch was set after the start, so it counts those of the closing alone.
    EXPECT_EQ(watch.renamed_onto("wvorn.ini"), 1);
    // Every entry of the options table is in it: 8 places, 7 options and the 9 texture settings.
    const struct {
        const char* section;
        int entries;
    } sections[] = {{"localisations", 8}, {"options", 7}, {"Talpon", 9}};
    for (const auto& s : sections) {
        char keys[1024];
        // Without a key name the call returns all the key names of the section, each ended by a
        // zero byte, and its length leaves out the final extra zero. Counting zeros therefore
        // counts keys: "a", "b" gives length 4 and two zeros. The buffer must hold the whole list,
        // or the count would come out short.
        const int length = GetPrivateProfileString(s.section, nullptr, "", keys, sizeof keys, "wvorn.ini");
        EXPECT_EQ(std::count(keys, keys + length, '\0'), s.entries) << s.section << "\n" << ini_text();
    }
}

}  // namespace
