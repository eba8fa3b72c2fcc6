// Every window of the reader that offers "Imprimer" in its system menu, opened
// from the program's menus on a symbol a camera sees, then printed into a PDF
// file: the page shows each thing where the screen shows it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "printed_window.h"
#include "programme_vorn.h"
#include "reader/commandes.h"
#include "screen_capture.h"
#include "source/frame_print.h"
#include "symbol/locate_read.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/symbol_scene.h"

namespace {

struct Cas {
    const char* nom;              // the case's name
    const char* titre;            // the window's caption
    std::vector<UINT> commandes;  // the main window's commands that open it and give it something to show
    int blocs_sombres;            // the least the screen shows of it: blocks of 8 x 8 with ink
};

std::string Nom(const ::testing::TestParamInfo<Cas>& info)
{
    return info.param.nom;
}

class Impression : public reader_test::ProgrammeVorn, public ::testing::WithParamInterface<Cas> {
protected:
    // A 24-module symbol on a label as a camera sees it, the corners its locator finds handed to the reader,
    // and the symbol's file beside the image with two modules changed, for the comparator to mark.
    void SetUp() override
    {
        symbol_test::PrepareReading();
        TDataMatrix symbole;
        symbol_test::MakeSymbol(symbole, 24, 5);
        symbol_test::Render(symbole, symbol_test::CameraScene({.n = 24,
                                                               .turn_degrees = 3,
                                                               .blur_sigma = 0.8,
                                                               .noise_sigma = 0.5,
                                                               .dark = 50,
                                                               .light = 200,
                                                               .seed = 24}));
        const std::string image = folder.file("label 24.img");
        ASSERT_EQ(WMN(image.c_str(), symbol_test::ImagePlane()), 1);
        *symbole.Cellule(5, 7) ^= 0xF0;
        *symbole.Cellule(12, 3) ^= 0xF0;
        ASSERT_EQ(SauvegardeSymbole(&symbole, folder.file("label 24.smb").c_str()), 1);
        TDataMatrix lu;
        const LocateReadResult r = LocateAndReadSymbol(symbol_test::ImagePlane(), {}, &lu);
        ASSERT_EQ(r.status, LocateReadStatus::kRead);
        auto point = [](const TCoordonnee& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
        ini({"[Lecture de symbole]", "ABCD.A=" + point(r.corners.A), "ABCD.B=" + point(r.corners.B),
             "ABCD.C=" + point(r.corners.C), "ABCD.D=" + point(r.corners.D)});
        start({image});
    }
};

TEST_P(Impression, ThePrintedPageShowsEachThingWhereTheScreenDoes)
{
    const Cas& f = GetParam();
    for (UINT id : f.commandes)
        command(id);
    const HWND fenetre = test_support::window_captioned(f.titre);
    ASSERT_NE(fenetre, nullptr);
    BringWindowToTop(fenetre);
    screen.run_until_idle();
    test_support::capture_screen(std::string("impression ") + f.titre);
    const test_support::PrintedWindow page =
        test_support::print_and_compare(screen, fenetre, kCommandeImprimer, "page imprimee.pdf");
    ASSERT_TRUE(page.printed);
    EXPECT_GE(page.dark_blocks, f.blocs_sombres);
    EXPECT_TRUE(page.differences.empty()) << page.report();
}

const Cas kFenetres[] = {
    {"LectureDeSymbole", "Lecture de symbole", {CM_LECTEUR_SYMBOLE}, 40},
    {"Comparateur", "Comparateur de symboles", {CM_LECTEUR_SYMBOLE, CM_COMPARATEUR}, 40},
    {"Loupe", "Loupe", {CM_LOUPE}, 40},
    // Its contents are controls, which a printout never draws: the page stays blank where the screen shows no ink.
    {"Reduction", "Réduction", {CM_REDUCTION}, 0},
    {"Courbe", "Courbe", {CM_VALIDE_COURBE}, 20},
    {"ChercheurDeLignes", "Chercheur de lignes", {CM_CHERCHEUR_LIGNES, CM_RECHERCHE_LIGNES}, 20},
    {"AnalyseLigne", "Analyse fréquence ligne", {CM_FREQUENCE_LIGNE}, 10},
    {"AnalyseQuadrilatere", "Analyse fréquence de quadrilatère", {CM_ANALYSE_QUAD}, 10},
    {"TextureQuadrilatere", "Analyse de texture de quadrilatère", {CM_TEXTURE_QUAD}, 4},
    {"DetecteurDeCoin", "Détecteur de coin", {CM_POINTAGE_COIN}, 1},
};

INSTANTIATE_TEST_SUITE_P(FenetresDuLecteur, Impression, ::testing::ValuesIn(kFenetres), Nom);

}  // namespace
