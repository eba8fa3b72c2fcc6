// The main window's command groups of the symbol tools, as the menus send them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/windows/event_source.h"
#include "platform/windows/message_box.h"
#include "platform/windows/message_box_window.h"
#include "programme_vorn.h"
#include "reader/commandes.h"
#include "reader/lecture_symbole.h"
#include "reader/traceur_courbe.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/trace.h"
#include "symbol/chaining.h"
#include "symbol/edges.h"
#include "symbol/line_table.h"
#include "symbol/locate_read.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/symbol_scene.h"
#include "workbench/fen_regles.h"

namespace {

using reader_test::ProgrammeVorn;

// A dark square of 129 pixels a side, from 61 to 189, on a light ground: a picture with sharp
// edges and flat areas elsewhere.
unsigned char Carre(int x, int y)
{
    return x > 60 && x < 190 && y > 60 && y < 190 ? 30 : 220;
}

TEST_F(ProgrammeVorn, ALaplacianWithTheKernelChosenStepsThePlanesOnce)
{
    start({plane_file("carre.img", Carre)});
    const int avant = plan;
    // Keys and text are queued before the command, because it asks its questions in dialogs and
    // returns only once they are answered. The queued input must follow the order of the
    // questions: the kernel first, then the threshold.
    screen.key(VK_TAB);  // the second choice, "3×3 v-&8"
    screen.key(VK_RETURN);
    screen.type("10\r");
    command(CM_ZC_LAPLACIEN);
    // The result goes to the next of eight planes, which form a ring, so the count wraps from 7 to
    // 0.
    EXPECT_EQ(plan, (avant + 1) % 8);
    EXPECT_STREQ(TableFich[plan], "ZC Laplacien (seuil ZC : 10)");
    // The eight-neighbour kernel made it.
    unsigned char* attendu = PlanSuiv(source, 2);
    // The input is the plane before source, where the original image still is. The expected result
    // is written two planes ahead, so that neither the input nor the command's output is
    // overwritten.
    ASSERT_EQ(CalculeZCLaplacien(PlanSuiv(source, -1), attendu, 8, 10), 1);
    EXPECT_TRUE(std::equal(source, source + 65536, attendu));
    // The four-neighbour kernel has to give a different picture. Otherwise the match above would
    // not show which kernel was chosen.
    ASSERT_EQ(CalculeZCLaplacien(PlanSuiv(source, -1), attendu, 4, 10), 1);
    EXPECT_FALSE(std::equal(source, source + 65536, attendu));
    // Cancelled at its question, a command changes nothing.
    screen.key(VK_ESCAPE);
    // The Escape queued above answers this command's question, so the plane number stays where the
    // Laplacian left it.
    command(CM_GRADIENT_POLAIRE);
    EXPECT_EQ(plan, (avant + 1) % 8);
}

TEST_F(ProgrammeVorn, TheValidationsAnswerInBoxes)
{
    start();
    screen.type("300\r");
    command(CM_VALIDE_CALCUL);
    // The boxes pile up over the whole test: the conversion warning and the answer come first, and
    // the next command adds the third.
    ASSERT_EQ(screen.boxes().size(), 2u);
    EXPECT_NE(screen.boxes()[0].text.find("Conversion hors champ from SCALTOOL.H. (Ref. 343)"), std::string::npos);
    // The value is narrowed to a byte after the warning: 300 - 256 = 44.
    EXPECT_EQ(screen.boxes()[1].text, "non") << "the low byte of 300 is 44";
    screen.type("-3,1\r");
    command(CM_VALIDE_8_CLASSES);
    ASSERT_EQ(screen.boxes().size(), 3u);
    EXPECT_NE(screen.boxes()[2].text.find("Classe "), std::string::npos);
    // Without a quadrilateral in the INI file, the rectification does nothing.
    const int avant = plan;
    command(CM_VALIDE_PREPROGRAMMEE);
    EXPECT_EQ(plan, avant);
}

TEST_F(ProgrammeVorn, ColourModeRefusesThePlaneCommands)
{
    start();
    command(CM_MODECOUL);
    // Noted after the switch to colour, so that only the two refused commands could move it. Each
    // of them reports in its own box, and the boxes come in the order of the commands.
    const int avant = plan;
    command(CM_VALEUR_ABSOLUE);
    command(CM_GRADIENT_RECT);
    EXPECT_EQ(plan, avant);
    ASSERT_EQ(screen.boxes().size(), 2u);
    EXPECT_NE(screen.boxes()[0].text.find("Opération refusée (vérifier couleur) (Ref. 543)"), std::string::npos);
    EXPECT_NE(screen.boxes()[1].text.find("Mauvais mode couleur (Ref. 368)"), std::string::npos);
}

TEST_F(ProgrammeVorn, AFullLineTableIsReportedAndTheProgramGoesOn)
{
    start();
    // 1501 separate dashes of contour, chained into the source plane.
    unsigned char *contour = PlanSuiv(source, 1), *direction = PlanSuiv(source, 2), *chaine = PlanSuiv(source, 3);
    Eff(contour);
    Eff(direction);
    int faits = 0;
    // Dashes start every 8 pixels and are 6 or 7 long, so at least one empty pixel separates
    // neighbours, and an empty row lies between the rows used. A row takes 31 dashes, so 1501 of
    // them end in the 49th row used, well inside the image. The count has to stay above
    // kCapaciteTableLignes for the test to mean anything.
    for (int y = 2; y < 254 && faits < 1501; y += 2)
        for (int x = 2; x + 6 < 254 && faits < 1501; x += 8, ++faits)
            for (int i = 0; i < (faits % 3 == 0 ? 7 : 6); ++i)
                contour[y * 256 + x + i] = 1;
    // Chaining reads the contours and leaves its result three planes ahead. The plane is then
    // changed, because the command works on the current source.
    ChaineurContours(contour, direction, chaine, 1);
    Calsuiv(3 - 128);
    command(CM_COMPOSITION_LIGNES);
    // The table is filled to its capacity and no further, and the excess is reported in a box.
    EXPECT_EQ(wNbl, kCapaciteTableLignes);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Dépassement de la capacité en nombre de lignes (Ref. 773)"),
              std::string::npos);
}

TEST_F(ProgrammeVorn, TheSymbolSearchSuspendsTracingWithoutLosingTheTrace)
{
    // The settings must be written before start, which is when the program takes them up.
    ini({"[localisations]", "nom traceur=trace.txt", "[options]", "traçage=1"});
    start({plane_file("carre.img", Carre)});
    ASSERT_EQ(fTracage, 1);
    Trace("avant la recherche");
    command(CM_RECHERCHE_SYMBOLE);
    // The flag alone is not enough: switching tracing on afresh can start the file again and lose
    // what it held. The line written before the search must therefore still be there beside the
    // one written after it.
    EXPECT_EQ(fTracage, 1);
    Trace("après la recherche");
    // The file is read while tracing is still on, so each line has to be on disk when Trace
    // returns. At most 8192 bytes are read, and a line beyond that would not be found.
    std::FILE* f = std::fopen(folder.file("trace.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string trace(8192, '\0');
    trace.resize(std::fread(trace.data(), 1, trace.size(), f));
    std::fclose(f);
    EXPECT_NE(trace.find("avant la recherche"), std::string::npos) << trace;
    EXPECT_NE(trace.find("après la recherche"), std::string::npos) << trace;
}

TEST_F(ProgrammeVorn, TheCurveCheckPlotsTenSamplesOfASine)
{
    start();
    command(CM_VALIDE_COURBE);
    TTraceurCourbe* traceur = nullptr;
    // The command hands nothing back, so the plotter is looked up by type among the children of
    // the main window.
    for (TWindow* enfant : pFenetreVorn->Children())
        if (auto* t = dynamic_cast<TTraceurCourbe*>(enfant))
            traceur = t;
    ASSERT_NE(traceur, nullptr);
    ASSERT_EQ(traceur->wNbElements, 10);
    // The samples are 72 degrees apart and scaled to 255, with negative values cut to 0: sin 72° =
    // 0.951 gives 243, sin 144° = 0.588 gives 150, and the next two are negative. Five samples
    // make a full turn, so the row repeats once.
    EXPECT_EQ(std::vector<std::uint8_t>(traceur->pbCourbe, traceur->pbCourbe + 10),
              (std::vector<std::uint8_t>{0, 243, 150, 0, 0, 0, 243, 150, 0, 0}));
    EXPECT_STREQ(traceur->szLegendeY, "sin(theta)");
}

TEST_F(ProgrammeVorn, LocateReadCompareAndReportInOneCommand)
{
    symbol_test::PrepareReading();
    TDataMatrix symbole;
    symbol_test::MakeSymbol(symbole, 21, 9);
    // A printed label as a camera sees it.
    symbol_test::Render(symbole, symbol_test::CameraScene({.n = 21,
                                                           .turn_degrees = -20,
                                                           .blur_sigma = 0.8,
                                                           .noise_sigma = 0.5,
                                                           .dark = 50,
                                                           .light = 200,
                                                           .seed = 9}));
    // The image and the symbol share a base name, and the report names both files by it. Both must
    // exist before the command runs.
    ASSERT_EQ(WMN(folder.file("a1n03x21.img").c_str(), symbol_test::ImagePlane()), 1);
    ASSERT_EQ(SauvegardeSymbole(&symbole, folder.file("a1n03x21.smb").c_str()), 1);
    ini({"[options]", "ruban=0"});
    start({folder.file("a1n03x21.img")});
    command(CM_DETECTE_LIT_COMPARE);
    // The reader window is created by the command, so the pointer is checked before anything is
    // read through it.
    ASSERT_NE(pLectureSymbole, nullptr);
    EXPECT_EQ(pLectureSymbole->Symbole.uTaille, 21);
    char ligne[1024];
    // The line is composed again from the reader's state and must match, with its line ending,
    // what the command wrote to the report. Nothing may change that state in between.
    pLectureSymbole->RedigeLigneRapport(ligne, sizeof ligne);
    EXPECT_NE(std::string(ligne).find("Img. a1n03x21  f= 21 "), std::string::npos) << ligne;
    EXPECT_NE(std::string(ligne).find("smb. a1n03x21. Symboles identiques. Durée "), std::string::npos) << ligne;
    // If the report cannot be opened, the text stays a block of zero bytes, and the search below
    // fails with a message instead of crashing. Binary mode keeps the "\r\n" as written.
    const std::string rapport = [&] {
        std::vector<char> texte(4096, 0);
        std::FILE* f = std::fopen(folder.file("report.txt").c_str(), "rb");
        if (f) {
            texte.resize(std::fread(texte.data(), 1, texte.size(), f));
            std::fclose(f);
        }
        return std::string(texte.begin(), texte.end());
    }();
    EXPECT_NE(rapport.find(std::string(ligne) + "\r\n"), std::string::npos) << rapport;
}

// The combined command does not stop at the refused search. The refusal is shown first and the
// plane stays put, yet the comparison and the report still run.
TEST_F(ProgrammeVorn, TheComparisonAndTheReportFollowASearchThatWasRefused)
{
    start({plane_file("carre.img", Carre)});
    command(CM_MODECOUL);
    const int avant = plan;
    command(CM_DETECTE_LIT_COMPARE);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes()[0].text.find("Mauvais mode couleur (Ref. 657)"), std::string::npos);
    EXPECT_EQ(plan, avant);
    // The comparison opened the reader, and the report received its line.
    ASSERT_NE(pLectureSymbole, nullptr);
    // No symbol was read here, so the line is composed from the reader as the comparison left it.
    // The report must hold that same text.
    char ligne[1024];
    pLectureSymbole->RedigeLigneRapport(ligne, sizeof ligne);
    std::FILE* f = std::fopen(folder.file("report.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string rapport(4096, '\0');
    rapport.resize(std::fread(rapport.data(), 1, rapport.size(), f));
    std::fclose(f);
    EXPECT_NE(rapport.find(std::string(ligne) + "\r\n"), std::string::npos) << rapport;
}

TEST_F(ProgrammeVorn, TheReadingTimeLeavesOutTheTimeTheUserTookToAnswer)
{
    symbol_test::PrepareReading();
    TDataMatrix symbole;
    symbol_test::MakeSymbol(symbole, 21, 11);
    // Without its clock track the count cannot be measured: the reader asks for it, proposing the name's.
    for (unsigned k = 0; k + 1 < 21; ++k) {
        *symbole.Cellule(0, k + 1) = kModuleBlanc;
        *symbole.Cellule(k, 20) = kModuleBlanc;
    }
    // Rendered after the cells are whitened, so the picture lacks the clock track. The loop covers
    // cells (0, 1) to (0, 20) and (0, 20) to (19, 20), so (0, 0) and (20, 20) stay as they were.
    symbol_test::Render(symbole, symbol_test::CameraScene({.n = 21,
                                                           .turn_degrees = 2,
                                                           .blur_sigma = 0.8,
                                                           .noise_sigma = 0.5,
                                                           .dark = 50,
                                                           .light = 200,
                                                           .seed = 21}));
    ASSERT_EQ(WMN(folder.file("b2n07q21.img").c_str(), symbol_test::ImagePlane()), 1);
    ini({"[options]", "ruban=0"});
    start({folder.file("b2n07q21.img")});
    // The user types a count too large: the box that says so stays open a minute.
    screen.type("99\r");
    // Stands in for the user at the box: it moves the program's clock on by 60000 ms and answers
    // OK at once, so the test itself does not wait. A reading time that included the box would
    // come out at 60 s or more, far from the limit of 1 s below.
    windows::set_message_box_presenter([](const windows::MessageBoxRecord&) {
        platform::advance_clock(60000);
        return IDOK;
    });
    command(CM_DETECTE_LIT);
    // The presenter is global, so the usual message box windows are put back before anything can
    // fail and leave the test early.
    platform::use_message_box_windows();
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Matrice trop grande"), std::string::npos) << screen.boxes().back().text;
    char duree[32] = {};
    GetPrivateString("Lecture de symbole", "durée (s)", "", duree, sizeof duree, szINIFileName);
    // A missing entry comes back as the empty default, which atof would turn into 0 and let pass
    // the limit below. The text is therefore checked first.
    ASSERT_NE(duree[0], '\0');
    EXPECT_LT(std::atof(duree), 1.0) << duree;
}

}  // namespace
