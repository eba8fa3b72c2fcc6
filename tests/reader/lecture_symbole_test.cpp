// The symbol reader window: the reading with its fallbacks for the module
// count, the derived views of the matrix, the symbol files, the comparator.

#include "reader/lecture_symbole.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/owl/gadgets.h"
#include "platform/windows/menu_layout.h"
#include "programme_vorn.h"
#include "reader/commandes.h"
#include "reader/comparateur.h"
#include "source/erreur.h"
#include "symbol/locate_read.h"
#include "symbol/symbol_files.h"
#include "tests/symbol/symbol_scene.h"
#include "text_fit.h"
#include "workbench/appli.h"

namespace {

using reader_test::ProgrammeVorn;

class Lecteur : public ProgrammeVorn {
protected:
    // An n-module symbol printed on a label as a camera sees it, saved as an image under that name;
    // `coins` receives the corners the line finder's chain locates in it.
    std::string Image(const std::string& nom, unsigned n)
    {
        symbol_test::PrepareReading();
        symbol_test::MakeSymbol(symbole, n, 5);
        symbol_test::Render(symbole, symbol_test::CameraScene({.n = n,
                                                               .turn_degrees = 3,
                                                               .blur_sigma = 0.8,
                                                               .noise_sigma = 0.5,
                                                               .dark = 50,
                                                               .light = 200,
                                                               .seed = n}));
        const std::string path = folder.file(nom);
        EXPECT_EQ(WMN(path.c_str(), symbol_test::ImagePlane()), 1);
        TDataMatrix lu;
        const LocateReadResult r = LocateAndReadSymbol(symbol_test::ImagePlane(), {}, &lu);
        EXPECT_EQ(r.status, LocateReadStatus::kRead);
        coins = r.corners;
        return path;
    }
    // The corners handed to the reader through its INI section, as the line finder writes them.
    static std::vector<std::string> Coins(const TQuadrilatere& q)
    {
        auto point = [](const TCoordonnee& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
        return {"[Lecture de symbole]", "ABCD.A=" + point(q.A), "ABCD.B=" + point(q.B), "ABCD.C=" + point(q.C),
                "ABCD.D=" + point(q.D)};
    }
    static TQuadrilatere Carre(int gauche, int haut, int cote)
    {
        const auto g = static_cast<std::int16_t>(gauche), h = static_cast<std::int16_t>(haut),
                   d = static_cast<std::int16_t>(gauche + cote), b = static_cast<std::int16_t>(haut + cote);
        return TQuadrilatere({g, b}, {d, b}, {d, h}, {g, h});
    }
    TDataMatrix symbole;
    TQuadrilatere coins = QuadrilatereErreur;
};

bool Identiques(const TDataMatrix& a, const TDataMatrix& b)
{
    if (a.uTaille != b.uTaille || !a.pCellules || !b.pCellules)
        return false;
    for (unsigned k = 0; k < a.uTaille * a.uTaille; ++k)
        if ((a.pCellules[k] & 0xF0) != (b.pCellules[k] & 0xF0))
            return false;
    return true;
}

TEST_F(Lecteur, ReadsTheQuadrilateralHandedOverAndShowsItThreeWays)
{
    const std::string image = Image("nette.img", 30);
    ini(Coins(coins));
    start({image});
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    EXPECT_TRUE(Identiques(pLectureSymbole->Symbole, symbole));
    EXPECT_EQ(pLectureSymbole->wFreqForcee, 0);
    char texte[64] = {};
    pLectureSymbole->peFreq->GetText(texte, sizeof texte);
    EXPECT_STREQ(texte, "30");
    pLectureSymbole->peNbOct->GetText(texte, sizeof texte);
    EXPECT_STREQ(texte, "98");
    // All 98 values, wrapped into lines, and the matrix painted in its zone.
    std::string liste = pLectureSymbole->peNumSmb->Text();
    EXPECT_GT(liste.find("\r\n"), 0u);
    int valeurs = 0;
    for (std::size_t k = 0; k < liste.size(); ++k)
        valeurs += liste[k] == ' ' ? 1 : 0;
    EXPECT_EQ(valeurs, 98);
    const TRect& zone = pLectureSymbole->rSymbole;
    EXPECT_EQ(screen.client_pixel(*pLectureSymbole, zone.left + 1, zone.bottom - 2), RGB(0, 0, 0)) << "the L";
    EXPECT_STREQ(pLectureSymbole->szImageUtilisee, image.c_str());
}

TEST_F(Lecteur, ACountMeasuredNowhereIsTakenFromTheCodedNameWithNobodyToAsk)
{
    const std::string image = plane_file("a1n01x16.img", [](int, int) -> unsigned char { return 128; });
    ini(Coins(Carre(30, 30, 160)));
    start({image});
    wMessOK = 0;
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    EXPECT_EQ(pLectureSymbole->wFreqForcee, 16);
    EXPECT_EQ(pLectureSymbole->Symbole.uTaille, 16);
    EXPECT_TRUE(screen.boxes().empty());
}

TEST_F(Lecteur, ACountTypedTooLargeIsRefusedAnd55IsRead)
{
    const std::string image = plane_file("plat.img", [](int, int) -> unsigned char { return 128; });
    ini(Coins(Carre(10, 10, 220)));
    start({image});
    screen.type("56\r");
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    EXPECT_EQ(pLectureSymbole->Symbole.uTaille, 0);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Matrice trop grande (limité à 55) f=56"), std::string::npos);
    screen.type("55\r");
    pLectureSymbole->SendMessage(WM_COMMAND, CM_LECTURE);
    EXPECT_EQ(pLectureSymbole->Symbole.uTaille, 55);
    EXPECT_EQ(pLectureSymbole->wFreqForcee, 55);
}

TEST_F(Lecteur, AnIncompleteQuadrilateralEmptiesTheMatrix)
{
    const std::string image = Image("nette.img", 16);
    std::vector<std::string> incomplet = Coins(coins);
    incomplet.pop_back();
    ini(incomplet);
    start({image});
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    pLectureSymbole->SendMessage(WM_COMMAND, CM_LECTURE);
    EXPECT_EQ(pLectureSymbole->Symbole.uTaille, 0);
    EXPECT_EQ(pLectureSymbole->fSymbolePresent, 0);
    EXPECT_EQ(pLectureSymbole->peFreq->Text(), "");
}

TEST_F(Lecteur, SymbolFilesLoadAndSaveWithTheFlagsOfEachForm)
{
    const std::string image = Image("nette.img", 16);
    ASSERT_EQ(SauvegardeSymbole(&symbole, folder.file("lu.smb").c_str()), 1);
    ini(Coins(coins));
    start({image});
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    // The dialog's first use is a load.
    pLectureSymbole->Symbole.Set(0);
    screen.type("lu.smb\r");
    pLectureSymbole->SendMessage(WM_COMMAND, CM_CHARGE_SMB);
    EXPECT_TRUE(Identiques(pLectureSymbole->Symbole, symbole));
    EXPECT_STREQ(pLectureSymbole->szImageUtilisee, "");
    EXPECT_STREQ(pLectureSymbole->szSymboleAssocie, "lu");

    // A save after it still asks before writing over a file; the answer is no.
    pLectureSymbole->Symbole.GenerationSpontanee(12);
    screen.type("lu.smb\r");
    screen.answer_next_box(IDNO);
    screen.answer_next_box(IDNO);
    pLectureSymbole->SendMessage(WM_COMMAND, CM_SAUVEGARDE_SMB);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("existe déjà"), std::string::npos);
    TDataMatrix relu;
    ASSERT_EQ(ChargeSymbole(folder.file("lu.smb").c_str(), &relu), 1);
    EXPECT_EQ(relu.uTaille, 16);
    // And it may name a new file.
    screen.type("nouveau.smb\r");
    pLectureSymbole->SendMessage(WM_COMMAND, CM_SAUVEGARDE_SMB);
    ASSERT_EQ(ChargeSymbole(folder.file("nouveau.smb").c_str(), &relu), 1);
    EXPECT_EQ(relu.uTaille, 12);
    EXPECT_STREQ(pLectureSymbole->szSymboleAssocie, "nouveau");
}

TEST_F(Lecteur, TheComparatorCountsTheDifferencesWithoutMarkingTheMatrix)
{
    const std::string image = Image("nette.img", 12);
    ini(Coins(coins));
    start({image});
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    ASSERT_EQ(pLectureSymbole->Symbole.uTaille, 12);
    auto* reference = new TDataMatrix;
    reference->Copie(&pLectureSymbole->Symbole);
    TComparateurSymbole* c = OuvreComparateurSymbole(pFenetreVorn, reference, &pLectureSymbole->Symbole, 1, 0);
    screen.run_until_idle();
    char texte[128];
    c->RedigeComparaison(texte, sizeof texte);
    EXPECT_STREQ(texte, "Symboles identiques");
    for (unsigned k : {13u, 14u, 40u, 77u, 100u})
        reference->pCellules[k] ^= 0xF0;
    std::vector<unsigned char> avant(pLectureSymbole->Symbole.pCellules, pLectureSymbole->Symbole.pCellules + 144);
    c->Compare();
    c->RedigeComparaison(texte, sizeof texte);
    EXPECT_STREQ(texte, "Distance: 5 (5%)");
    EXPECT_EQ(std::vector<unsigned char>(pLectureSymbole->Symbole.pCellules, pLectureSymbole->Symbole.pCellules + 144),
              avant);
    screen.run_until_idle();
    // The differing module shows dark red or pink in the reader's matrix zone.
    const TRect& zone = pLectureSymbole->rSymbole;
    const int x = zone.left + (13 % 12) * zone.Width() / 12 + 2, y = zone.top + (13 / 12) * zone.Height() / 12 + 2;
    const COLORREF marque = screen.client_pixel(*pLectureSymbole, x, y);
    EXPECT_TRUE(marque == RGB(113, 0, 0) || marque == RGB(255, 172, 172)) << std::hex << marque;

    auto* petite = new TDataMatrix(10);
    OuvreComparateurSymbole(pFenetreVorn, petite, &pLectureSymbole->Symbole, 1, 0);
    c->RedigeComparaison(texte, sizeof texte);
    EXPECT_STREQ(texte, "Fréquences incompatibles: 10 - 12");
    // The reader takes the comparator with it.
    pLectureSymbole->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(pComparateurSymbole, nullptr);
}

// The share of the pixels of two planes that agree.
double Accord(const unsigned char* a, const unsigned char* b)
{
    int egaux = 0;
    for (int k = 0; k < 65536; ++k)
        egaux += (a[k] >= 128) == (b[k] >= 128);
    return egaux / 65536.0;
}

TEST_F(Lecteur, EnlargingMapsTheParallelogramOntoThePlaneAndRectifyingMeetsTheMatrix)
{
    const std::string image = Image("oblique.img", 14);
    ini(Coins(coins));
    start({image});
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    ASSERT_TRUE(Identiques(pLectureSymbole->Symbole, symbole));
    std::vector<unsigned char> photo(source, source + 65536);
    const TQuadrilatere avant = pLectureSymbole->qABCD;

    // Enlarging: plane point (x, y) shows the image at B + x (C - B) / 256 + y (A - B) / 256.
    pLectureSymbole->SendMessage(WM_COMMAND, CM_AGRANDISSEMENT);
    screen.run_until_idle();
    TQuadrilatere q = avant;
    q.FlipParcoursTrigo();
    std::vector<unsigned char> attendu(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double px = q.B.x + (x * (q.C.x - q.B.x) + y * (q.A.x - q.B.x)) / 256.0;
            const double py = q.B.y + (x * (q.C.y - q.B.y) + y * (q.A.y - q.B.y)) / 256.0;
            const int ix = std::clamp(static_cast<int>(std::lround(px)), 0, 255);
            const int iy = std::clamp(static_cast<int>(std::lround(py)), 0, 255);
            attendu[y * 256 + x] = photo[iy * 256 + ix];
        }
    EXPECT_GT(Accord(source, attendu.data()), 0.9);
    const TQuadrilatere& apres = pLectureSymbole->qABCD;
    EXPECT_TRUE(apres.A == avant.A && apres.B == avant.B && apres.C == avant.C && apres.D == avant.D);

    // Rectifying the same corners on the photo gives the matrix as it renders.
    Copie_plan(photo.data(), source);
    pLectureSymbole->SendMessage(WM_COMMAND, CM_RECADRAGE);
    screen.run_until_idle();
    std::vector<unsigned char> rendu(65536);
    ASSERT_EQ(symbole.TransfertVisu(rendu.data()), 1);
    EXPECT_GT(Accord(source, rendu.data()), 0.9);

    // The comparison: rectified, rendered and their difference, 0 where they agree.
    Copie_plan(photo.data(), source);
    pLectureSymbole->SendMessage(WM_COMMAND, CM_COMPARAISON_PLANS);
    screen.run_until_idle();
    const unsigned char* difference = source;
    const unsigned char* redresse = PlanSuiv(source, 1);
    const unsigned char* matrice = PlanSuiv(source, 2);
    EXPECT_EQ(std::memcmp(matrice, rendu.data(), 65536), 0);
    int nuls = 0;
    for (int k = 0; k < 65536; ++k) {
        ASSERT_EQ(difference[k], std::abs(redresse[k] - matrice[k]));
        nuls += difference[k] < 128;
    }
    EXPECT_GT(nuls, 0.9 * 65536);
}

TEST_F(Lecteur, EveryTextOfTheWindowShowsWhole)
{
    start();
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    const auto cuts = test_support::cut_texts(*pLectureSymbole);
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

// The floating menu of the window, opened with the right button, the mouse over each of its items in turn: the
// status bar of the main frame shows the hint of the item under the mouse, and nothing for an item without one.
TEST_F(Lecteur, TheFloatingMenuShowsTheHintOfEachItemInTheStatusBar)
{
    start();
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    // Near the window's left, so that the sub-menu opens on the right of the menu.
    const TRect& zone = pLectureSymbole->rPoint;
    const POINT clic = screen.to_screen(*pLectureSymbole, {zone.left + 4, zone.top + 4});
    // The same menu, to know where its items show: the real one opens at the click.
    TPopupMenu copie;
    pLectureSymbole->GenereMenuFlottant(copie);
    struct Pas {
        POINT ou;
        std::string indice;
    };
    std::vector<Pas> pas;
    auto centre = [](RECT r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    auto indice = [](UINT id) -> std::string {
        switch (id) {
        case CM_GENERATION: return "Génère une matrice aléatoirement";
        case CM_SAUVEGARDE_SMB: return "Sauvegarde le symbole";
        case CM_CONTENU_PLAN: return "Récupère un symbole inscrit dans un plan";
        default: return "";
        }
    };
    HMENU matrices = nullptr;
    RECT article_matrices{};
    for (int k = 0; k < GetMenuItemCount(copie); ++k) {
        const RECT article = platform::popup_item_rect(copie, clic, k);
        pas.push_back({centre(article), indice(GetMenuItemID(copie, k))});
        if (HMENU sous = GetSubMenu(copie, k)) {
            matrices = sous;
            article_matrices = article;
        }
    }
    ASSERT_NE(matrices, nullptr);
    // The sub-menu opens beside its item, on the right.
    const RECT dernier = platform::popup_item_rect(matrices, {0, 0}, GetMenuItemCount(matrices) - 1);
    const POINT origine{article_matrices.right + 1 - 4, article_matrices.top - 1};
    ASSERT_LE(origine.x + dernier.right + 1, GetSystemMetrics(SM_CXSCREEN));
    for (int k = 0; k < GetMenuItemCount(matrices); ++k)
        pas.push_back({centre(platform::popup_item_rect(matrices, origine, k)), indice(GetMenuItemID(matrices, k))});

    // Each time the open menu waits, the hint of the last move is read and the mouse moves on.
    std::vector<std::string> vus;
    std::size_t suivant = 0;
    platform::set_idle_action([&] {
        if (suivant > 0 && vus.size() < suivant)
            vus.emplace_back(Applicat->sb->GetHintText());
        if (suivant == pas.size())
            return false;
        screen.move(pas[suivant++].ou);
        return true;
    });
    screen.click(clic, 1);
    screen.run_until_idle();
    platform::set_idle_action([this] { return app->IdleAction(0); });
    ASSERT_EQ(vus.size(), pas.size());
    for (std::size_t k = 0; k < pas.size(); ++k)
        EXPECT_EQ(vus[k], pas[k].indice) << "item " << k;
    EXPECT_STREQ(Applicat->sb->GetHintText(), "") << "the menu closed";
}

}  // namespace
