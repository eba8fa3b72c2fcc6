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

struct Fenetre {
    const char* nom;                  // the case's name
    const char* titre;                // the window's caption
    std::vector<UINT> commandes;      // the main window's commands that open it and give it something to show
    int blocs_sombres;                // the least the screen shows of it, in dark blocks of 8 x 8
};

std::string Nom(const ::testing::TestParamInfo<Fenetre>& info)
{
    return info.param.nom;
}

class Impression : public reader_test::ProgrammeVorn, public ::testing::WithParamInterface<Fenetre> {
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

// The window with that caption, the last opened first.
HWND Captioned(HWND first, const std::string& caption)
{
    for (HWND w = first; w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        char text[128] = "";
        GetWindowText(w, text, sizeof text);
        if (IsWindowVisible(w) && caption == text)
            return w;
        if (HWND inside = Captioned(GetWindow(w, GW_CHILD), caption))
            return inside;
    }
    return nullptr;
}

TEST_P(Impression, ThePrintedPageShowsEachThingWhereTheScreenDoes)
{
    const Fenetre& f = GetParam();
    for (UINT id : f.commandes)
        command(id);
    const HWND fenetre = Captioned(GetTopWindow(nullptr), f.titre);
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

INSTANTIATE_TEST_SUITE_P(
    FenetresDuLecteur, Impression,
    ::testing::Values(Fenetre{"LectureDeSymbole", "Lecture de symbole", {CM_LECTEUR_SYMBOLE}, 40},
                      Fenetre{"Comparateur", "Comparateur de symboles", {CM_LECTEUR_SYMBOLE, CM_COMPARATEUR}, 40},
                      Fenetre{"Loupe", "Loupe", {CM_LOUPE}, 40},
                      Fenetre{"Reduction", "Réduction", {CM_REDUCTION}, 0},
                      Fenetre{"Courbe", "Courbe", {CM_VALIDE_COURBE}, 20},
                      Fenetre{"ChercheurDeLignes", "Chercheur de lignes", {CM_CHERCHEUR_LIGNES, CM_RECHERCHE_LIGNES},
                              20},
                      Fenetre{"AnalyseLigne", "Analyse fréquence ligne", {CM_FREQUENCE_LIGNE}, 10},
                      Fenetre{"AnalyseQuadrilatere", "Analyse fréquence de quadrilatère", {CM_ANALYSE_QUAD}, 10},
                      Fenetre{"TextureQuadrilatere", "Analyse de texture de quadrilatère", {CM_TEXTURE_QUAD}, 4},
                      Fenetre{"DetecteurDeCoin", "Détecteur de coin", {CM_POINTAGE_COIN}, 1}),
    Nom);

}  // namespace
