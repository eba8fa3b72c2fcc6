// The texture code reader: its options and menus, its texture maps and
// dialogs, its single predefined command, and the commands that mean
// something else here than in the reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "programme_vorn.h"
#include "screen_capture.h"
#include "reader/commandes.h"
#include "reader/demarrage_vorn.h"
#include "reader/lecture_symbole.h"
#include "reader/parametres_texture.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"
#include "symbol/texture.h"
#include "tests/symbol/symbol_scene.h"
#include "texture_reader/talpon_support.h"
#include "texture_reader/utilitaires_talpon.h"
#include "workbench/fenetre.h"
#include "workbench/vue.h"

namespace {

class Talpon : public reader_test::ProgrammeVorn {
protected:
    std::string ini_name() const override { return "wtalpon.ini"; }
    void initialise() override
    {
        const HINSTANCE instance = platform::application_instance();
        DemarrageProgrammeSymboles(instance);
        InitialiseWtalpon(instance);
        ChargeOptions();
    }
    std::unique_ptr<TAppVorn> application() override { return std::make_unique<TAppTalponPerso>(); }
    void TearDown() override
    {
        ProgrammeVorn::TearDown();
        wCommandePredefinie = 0;
        fSauvegardeAuto = 0;
        fFullScreenStartDef = 1;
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
        image.assign(symbol_test::ImagePlane(), symbol_test::ImagePlane() + 65536);
        // Named from the working folder: the welcome image's name holds 80 characters.
        ASSERT_EQ(WMN("accueil symbole.img", symbol_test::ImagePlane()), 1);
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
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(GetMenuItemID(talpon, 2 + k), suite[k]);
    HMENU texture = GetSubMenu(talpon, 0);
    const UINT cartes[] = {300, 301, 302, 303, 304, 305, 0, 306, 307, 0, 311};
    ASSERT_EQ(GetMenuItemCount(texture), 11);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(GetMenuItemID(texture, k), cartes[k]) << k;
    char indice[64] = {};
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

TEST_F(Talpon, OptionsAreTheSixUnaccentedKeysAndTheTwoItWritesAreReadBack)
{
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

TEST_F(Talpon, WithoutAnIniFileTheDefaultsHoldAndTheTraceFileIsInTheWorkingFolder)
{
    start();
    EXPECT_STREQ(szImageAccueil, "");
    EXPECT_STREQ(szNomTraceur, "test.tmp");
    EXPECT_EQ(fTracage, 0);
    EXPECT_EQ(fRuban, 1);
    EXPECT_EQ(wCommandePredefinie, 0);
    EXPECT_TRUE(IsZoomed(*pCadreTalponPerso));
    fTracage = 1;
    EXPECT_EQ(ActiveTracage(1), 1);
    EXPECT_TRUE(std::filesystem::exists("test.tmp"));
    ActiveTracage(0);
    std::filesystem::remove("test.tmp");
}

TEST_F(Talpon, TheSingleWelcomeImageIsLoadedIntoThePlanes)
{
    AvecSymbole();
    start();
    EXPECT_EQ(std::memcmp(source, image.data(), 65536), 0);
    EXPECT_STREQ(TableFich[0], "accueil symbole.img");
}

TEST_F(Talpon, ARecordedCommandIsReplayedAndSaved)
{
    AvecSymbole();
    start();
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_GRADIENT_RECT);
    EXPECT_EQ(wCommandePredefinie, CM_GRADIENT_RECT);
    const char avant = Numeroplan(source);
    command(CM_COMMANDE_PREDEFINIE);
    EXPECT_NE(Numeroplan(source), avant);
    EXPECT_STREQ(TableFich[Numeroplan(source) - '0'], TableFich[avant - '0']);
    command(CM_SAUVEGARDE_OPTIONS);
    EXPECT_NE(ini_text().find("commande predefinie=610"), std::string::npos);
    EXPECT_NE(ini_text().find("demarrage plein ecran=1"), std::string::npos);
    EXPECT_EQ(ini_text().find("Talpon]"), std::string::npos);
    // Recording the replay itself would make it replay without end: it is not taken.
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_COMMANDE_PREDEFINIE);
    EXPECT_EQ(wCommandePredefinie, CM_GRADIENT_RECT);
    command(CM_ENREGISTRE_COMMANDE);
    command(CM_ENREGISTRE_COMMANDE);
    EXPECT_EQ(wCommandePredefinie, 0);
}

TEST_F(Talpon, TextureMapsGoToTheDestinationView)
{
    AvecSymbole();
    start();
    std::vector<unsigned char> attendu(65536), travail(65536);
    TTexture::CmTextureSurPlans(pTx, CM_TEXTURE_DENSITE, image.data(), attendu.data(), travail.data());
    command(CM_TALPON_DENSITE);
    EXPECT_EQ(std::memcmp(destin, attendu.data(), 65536), 0);
    EXPECT_EQ(ptr[1], destin);
    test_support::capture_screen("wtalpon_densite");

    // The parameters dialog draws the likelihood at once, and again with a new threshold.
    command(CM_TALPON_PARAMETRES);
    const std::vector<unsigned char> premiere(destin, destin + 65536);
    TParametres* dialogue = nullptr;
    for (TWindow* fille : pFenetreVorn->Children())
        if (auto* d = dynamic_cast<TParametres*>(fille))
            dialogue = d;
    ASSERT_NE(dialogue, nullptr);
    dialogue->iSeuilZC = 200;
    dialogue->SendMessage(WM_COMMAND, ID_APPLIQUER);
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
        screen.type("12\r");
        command(c.id);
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
    EXPECT_EQ(screen.boxes().back().text, "Commande non définie (VORN) (Ref. 353).");
    // The reader's own commands do not exist here.
    command(CM_DETECTE_LIT_COMPARE);
    EXPECT_EQ(pLectureSymbole, nullptr);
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
        EXPECT_EQ(c.signale("Valeur hors limites", 12), 0) << c.module;
        ASSERT_FALSE(screen.boxes().empty());
        EXPECT_EQ(screen.boxes().back().text, std::string("Valeur hors limites (") + c.module + ") (Ref. 12).");
    }

    // The line finder's report goes to the trace, its value appended when there is one.
    const std::size_t boites = screen.boxes().size();
    std::strcpy(szNomTraceur, "trace analyse.txt");
    ASSERT_EQ(ActiveTracage(1), 1);
    EXPECT_EQ(Twanallec("Seuil", 2.5f, 40), 1);
    EXPECT_EQ(Twanallec("Seuil", 0.0f, 41), 1);
    ActiveTracage(0);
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
    EXPECT_FALSE(NumericInt('.'));
    EXPECT_TRUE(NumericFloat('.'));
    EXPECT_FALSE(NumericFloat('e'));
}

}  // namespace
