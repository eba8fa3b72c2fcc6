// The quadrilateral analyses: the module count measured cut by cut with its
// plots and sampling arrow, and the share of code texture in a quadrilateral.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/controls.h"
#include "programme_vorn.h"
#include "screen_capture.h"
#include "reader/analyse_ligne.h"
#include "reader/analyse_quad.h"
#include "reader/commandes.h"
#include "reader/texture_quad.h"
#include "source/edit_controls.h"
#include "source/trace.h"
#include "symbol/locate_read.h"
#include "tests/symbol/symbol_scene.h"
#include "workbench/fenetre.h"

namespace {

std::string TexteDe(const TStatic* statique)
{
    char texte[64] = {};
    statique->GetText(texte, sizeof texte);
    return texte;
}

class AnalysesQuad : public reader_test::ProgrammeVorn {
protected:
    // An upright 20-module symbol of 8 pixels per module as a camera gives it, slightly blurred and
    // noisy, and the corners its reading finds.
    void Symbole()
    {
        symbol_test::PrepareReading();
        TDataMatrix symbole;
        symbol_test::MakeSymbol(symbole, 20, 3);
        symbol_test::RenderConditions prise = symbol_test::UprightSquare(40, 40, 20, 8);
        prise.blur_passes = 1;
        prise.noise = 6;
        symbol_test::Render(symbole, prise);
        const std::string image = folder.file("symbole carré.img");
        ASSERT_EQ(WMN(image.c_str(), symbol_test::ImagePlane()), 1);
        // The reader's corner order: the L's corner first, bottom-left, then bottom-right, top-right, top-left.
        const TQuadrilatere q = symbol_test::Corners(prise);
        coins = TQuadrilatere(q.D, q.C, q.B, q.A);
        start({image});
    }
    template <class Fenetre>
    Fenetre* Ouvre()
    {
        auto* fenetre = new Fenetre(pFenetreVorn);
        fenetre->Create();
        screen.run_until_idle();
        return fenetre;
    }
    // Whether the main window has a child window of that caption.
    static bool FenetreOuverte(const char* titre)
    {
        for (HWND w = GetWindow(*pFenetreVorn, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char texte[128] = {};
            GetWindowText(w, texte, sizeof texte);
            if (std::strcmp(texte, titre) == 0)
                return true;
        }
        return false;
    }
    TQuadrilatere coins = QuadrilatereErreur;
};

TEST_F(AnalysesQuad, TheModuleCountIsMeasuredAlongTheCutsAndAnArrowShowsTheDirection)
{
    Symbole();
    const std::string image_nom = TableFich[plan];
    const std::vector<unsigned char> image(source, source + 65536);
    command(CM_ANALYSE_QUAD);
    auto* analyse = Ouvre<TAnalyseQuad>();
    EXPECT_EQ(analyse->wNbCoupes, 0);
    analyse->qABCD = coins;
    analyse->NouveauQuad();
    screen.run_until_idle();
    EXPECT_EQ(TexteDe(analyse->pstFreq), "Fréquence : " + std::to_string(analyse->wFreq) + ".");
    EXPECT_NEAR(analyse->wFreq, 20, 2);
    EXPECT_GT(analyse->wNbCoupes, 10);
    EXPECT_EQ(analyse->wProprietes & 0x80, 0x80);
    // The arrow is drawn on a copy of the image, which is the source now and names what it shows.
    EXPECT_EQ(std::string(TableFich[plan]), image_nom.substr(0, 40) + " (avec direction d'échantillonnage)");
    int changes = 0;
    for (int k = 0; k < 65536; ++k)
        changes += source[k] != image[k];
    EXPECT_GT(changes, 20);
    EXPECT_LT(changes, 2000);
    test_support::capture_screen("analyse_frequence_quadrilatere");

    // A cut past the last opens nothing; the first opens its line analysis.
    analyse->peCoupe->SetValue(analyse->wNbCoupes);
    analyse->SendMessage(WM_COMMAND, CM_RECHERCHE_COUPE);
    screen.run_until_idle();
    EXPECT_FALSE(FenetreOuverte("Analyse fréquence ligne"));
    analyse->peCoupe->SetValue(0);
    analyse->SendMessage(WM_COMMAND, CM_RECHERCHE_COUPE);
    screen.run_until_idle();
    EXPECT_TRUE(FenetreOuverte("Analyse fréquence ligne"));

    // A degenerate quadrilateral clears both tables but keeps the count.
    const std::uint16_t frequence = analyse->wFreq;
    analyse->qABCD = TQuadrilatere({10, 10}, {20, 20}, {30, 30}, {40, 40});
    analyse->NouveauQuad();
    EXPECT_EQ(TexteDe(analyse->pstFreq), "Pas de quadrilatère.");
    EXPECT_EQ(analyse->wNbCoupes, 0);
    EXPECT_EQ(analyse->wFreq, frequence);
    EXPECT_FALSE(analyse->qABCD.A.Existe());
    EXPECT_EQ(analyse->auTabFreq[0], 0);
}

TEST_F(AnalysesQuad, TheTablesGoToTheTraceFileAndTracingStaysAsItWas)
{
    Symbole();
    std::snprintf(szNomTraceur, sizeof szNomTraceur, "%s", folder.file("trace.txt").c_str());
    auto* analyse = Ouvre<TAnalyseQuad>();
    analyse->qABCD = coins;
    analyse->NouveauQuad();
    ASSERT_GT(analyse->wNbCoupes, 1);
    const struct {
        UINT commande;
        const char* titre;
        const std::uint8_t* table;
    } cas[] = {{CM_TRACE_FREQUENCES, "Courbe des fréquences. (Ref. 1957).", analyse->auTabFreq},
               {CM_TRACE_CRITERES, "Courbe des critères. (Ref. 1966).", analyse->auTabCrit}};
    for (const auto& c : cas) {
        ASSERT_EQ(fTracage, 0);
        analyse->SendMessage(WM_COMMAND, c.commande);
        EXPECT_EQ(fTracage, 0) << c.titre;
        std::ifstream fichier(folder.file("trace.txt"), std::ios::binary);
        std::stringstream texte;
        texte << fichier.rdbuf();
        // Tracing switched on for the write starts the file again: one table in it.
        EXPECT_NE(texte.str().find(c.titre), std::string::npos) << texte.str();
        EXPECT_EQ(texte.str().find("Courbe des", texte.str().find(c.titre) + 1), std::string::npos) << texte.str();
        const unsigned derniere = analyse->wNbCoupes - 1u;
        for (unsigned i : {0u, derniere}) {
            char ligne[32];
            std::snprintf(ligne, sizeof ligne, "%3u : %d", i, c.table[i]);
            EXPECT_NE(texte.str().find(ligne), std::string::npos) << c.titre << ligne;
        }
        char apres[32];
        std::snprintf(apres, sizeof apres, "%3u : ", derniere + 1);
        EXPECT_EQ(texte.str().find(apres), std::string::npos) << c.titre;
    }
}

TEST_F(AnalysesQuad, TheSecondDirectionIsSavedWithTheWindowsOptions)
{
    ini({"[Analyse fréquence de quadrilatère]", "2e direction=1"});
    start();
    auto* analyse = Ouvre<TAnalyseQuad>();
    EXPECT_EQ(analyse->f2eDirection, 1);
    EXPECT_EQ(analyse->pchk2eDirection->GetCheck(), BF_CHECKED);
    analyse->pchk2eDirection->SetCheck(BF_UNCHECKED);
    analyse->qABCD = TQuadrilatere({10, 200}, {200, 200}, {200, 10}, {10, 10});
    analyse->NouveauQuad();
    analyse->SauvegardeOptions();
    EXPECT_NE(ini_text().find("2e direction=0"), std::string::npos);
}

TEST_F(AnalysesQuad, TextureSharesOfTheRectangleAndOfTheQuadrilateral)
{
    Symbole();
    const std::vector<unsigned char> image(source, source + 65536);
    command(CM_TEXTURE_QUAD);
    auto* texture = Ouvre<TTextureQuad>();
    EXPECT_EQ(texture->pePartSymbole->Text(), "0");
    EXPECT_EQ(texture->peTexelsValides->Text(), "0");
    EXPECT_EQ(texture->prbRectangle->GetCheck(), BF_CHECKED);

    // A diamond inside the symbol: its bounding rectangle holds more texels than itself.
    const std::int16_t cx = 120, cy = 120, r = 70;
    texture->qABCD = TQuadrilatere({cx, static_cast<std::int16_t>(cy + r)}, {static_cast<std::int16_t>(cx + r), cy},
                                   {cx, static_cast<std::int16_t>(cy - r)}, {static_cast<std::int16_t>(cx - r), cy});
    texture->NouveauQuad();
    const std::uint16_t rectangle = texture->wTexelsZone;
    EXPECT_GT(texture->wTexelsValides, 0);
    EXPECT_EQ(texture->pePartSymbole->Text(), std::to_string(100 * texture->wTexelsValides / rectangle));
    texture->prbPolygone->Check();
    std::copy(image.begin(), image.end(), source);
    texture->NouveauQuad();
    EXPECT_EQ(texture->fRectangle, 0);
    EXPECT_LT(texture->wTexelsZone, rectangle);
    EXPECT_GT(texture->wTexelsValides, 0);
    screen.run_until_idle();
    EXPECT_EQ(texture->prbPolygone->GetCheck(), BF_CHECKED);
    EXPECT_EQ(texture->peTexelsValides->Text(), std::to_string(texture->wTexelsValides));
    test_support::capture_screen("analyse_texture_quadrilatere");

    // Inside one cell the zone is at most one texel.
    texture->prbRectangle->Check();
    texture->qABCD = TQuadrilatere({17, 22}, {22, 22}, {22, 17}, {17, 17});
    texture->NouveauQuad();
    EXPECT_LE(texture->wTexelsZone, 1);
}

}  // namespace
