// The symbol generator: its menu bar, the symbol window in its generating form,
// and symbols made at random, from a count, from bytes or text, edited module
// by module, rendered into planes and filed.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "generator/keltivar_support.h"
#include "imaging/planes.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "printed_window.h"
#include "programme_vorn.h"
#include "screen_capture.h"
#include "reader/commandes.h"
#include "reader/demarrage_vorn.h"
#include "reader/detect_lignes.h"
#include "reader/lecture_symbole.h"
#include "reader/wvorn/support.h"
#include "source/frame_print.h"
#include "source/profile.h"
#include "symbol/data_matrix.h"
#include "symbol/line_table.h"
#include "symbol/locate_read.h"
#include "text_fit.h"
#include "symbol/symbol_files.h"
#include "workbench/fenetre.h"

namespace {

// Runs either of two programs on the same test base: the generator by default, the reader once
// lecteur is set. A test can stop one and start the other in the same process, so global settings
// outlive a run and have to be put back by hand.
class Keltivar : public reader_test::ProgrammeVorn {
protected:
    std::string ini_name() const override { return lecteur ? "wvorn.ini" : "keltivar.ini"; }
    void initialise() override
    {
        // An earlier generator run in this process may have left other values in these globals, so
        // they are set before the reader initialises.
        if (lecteur) {
            wProprietesLectureDefaut = kProprietesLectureDefaut;
            fOptionSeuilRaccordement = 1;
            ProgrammeVorn::initialise();
            return;
        }
        const HINSTANCE instance = platform::application_instance();
        DemarrageProgrammeSymboles(instance);
        InitialiseKeltivar(instance);
    }
    std::unique_ptr<TAppVorn> application() override
    {
        return lecteur ? ProgrammeVorn::application() : std::make_unique<TAppVornPerso>();
    }
    void TearDown() override
    {
        // The base is taken down first, then the globals are restored, so that nothing done while
        // closing can carry over to the next test.
        ProgrammeVorn::TearDown();
        wProprietesLectureDefaut = kProprietesLectureDefaut;
        fOptionSeuilRaccordement = 1;
        uSeuilRaccordementCarre = 1;
    }

    // The next start is the reader's.
    bool lecteur = false;

    // The generator's symbol window, opened by its menu.
    TLectureSymbole& Editeur()
    {
        // The command opens the window, or switches the one already open to its generating form;
        // either way pLectureSymbole points to it afterwards.
        command(CM_SYMBOLE_GENERATEUR);
        EXPECT_NE(pLectureSymbole, nullptr);
        return *pLectureSymbole;
    }
    // Types a value into a field and presses Return in it.
    void Saisit(TEdit* champ, const std::string& texte)
    {
        champ->SetText(texte.c_str());
        // The key goes to whatever has the focus, so the field must have it before Return is
        // pressed.
        champ->SetFocus();
        screen.key(VK_RETURN);
        screen.run_until_idle();
    }
    void Appuie(UINT id)
    {
        // Sends the command straight to the symbol window, which must already be open, then lets
        // pending messages run so that the views are up to date when the test reads them.
        pLectureSymbole->SendMessage(WM_COMMAND, id);
        screen.run_until_idle();
    }
    static std::string Texte(const TEdit* champ) { return champ->Text(); }
};

TEST_F(Keltivar, SymbolsReplaceTheContourAndProcessingPopups)
{
    start();
    ASSERT_NE(pCadreVornPerso, nullptr);
    HMENU bar = GetMenu(*pCadreVornPerso);
    ASSERT_EQ(GetMenuItemCount(bar), 7);
    EXPECT_EQ(item_text(bar, 4), "&Symboles");
    EXPECT_EQ(item_text(bar, 5), "&Configuration");
    for (int k = 0; k < 7; ++k) {
        EXPECT_NE(item_text(bar, k), "Co&ntours");
        EXPECT_NE(item_text(bar, k), "V&orn");
    }
    HMENU symboles = GetSubMenu(bar, 4);
    ASSERT_EQ(GetMenuItemCount(symboles), 1);
    EXPECT_EQ(GetMenuItemID(symboles, 0), CM_SYMBOLE_GENERATEUR);
    EXPECT_EQ(item_text(symboles, 0), "Symbole");
    char indice[64] = {};
    // The hint is a string resource that bears the same number as the command.
    LoadString(platform::application_instance(), CM_SYMBOLE_GENERATEUR, indice, sizeof indice);
    EXPECT_STREQ(indice, "Traitement de symboles");
    // The configuration popup stays.
    HMENU configuration = GetSubMenu(bar, 5);
    EXPECT_EQ(item_text(configuration, GetMenuItemCount(configuration) - 1), "&Vorn");
    test_support::capture_screen("keltivar");
}

TEST_F(Keltivar, TheSymbolWindowOpensInItsGeneratingFormWithTheWord112)
{
    start();
    // Opened first in its reading form by the replayable 631, then switched by the menu.
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    TLectureSymbole* lecteur = pLectureSymbole;
    EXPECT_EQ(lecteur->wProprietes, 112);
    EXPECT_TRUE(IsWindowVisible(*lecteur->apCoordonnees[0]));
    TLectureSymbole& editeur = Editeur();
    // The menu must reuse the open window, not make a second one: the address is the same, while
    // the pickup, coordinates and options are now off.
    EXPECT_EQ(&editeur, lecteur);
    EXPECT_EQ(editeur.fPickupActif, 0);
    EXPECT_EQ(editeur.fMenuPickup, 0);
    EXPECT_EQ(editeur.fAfficheCoordonnees, 0);
    EXPECT_EQ(editeur.fAffichageOptions, 0);
    for (TEditCR* champ : editeur.apCoordonnees)
        EXPECT_FALSE(IsWindowVisible(*champ));
    EXPECT_FALSE(IsWindowVisible(*editeur.pchkRedressement));
    TPopupMenu flottant;
    // The floating menu is built afresh for the present form, so the reading commands must be
    // absent from it, not just greyed.
    editeur.GenereMenuFlottant(flottant);
    for (int k = 0; k < GetMenuItemCount(flottant); ++k) {
        EXPECT_NE(GetMenuItemID(flottant, k), CM_LECTURE);
        EXPECT_NE(GetMenuItemID(flottant, k), CM_CHARGE_PICKUP);
        EXPECT_NE(GetMenuItemID(flottant, k), CM_RECADRAGE);
    }
}

TEST_F(Keltivar, AnIniWordTakesPrecedenceOverTheGeneratorsDefault)
{
    ini({"[Lecture de symbole]", "Propriétés de lecture de symbole (bit-wise)=216"});
    start();
    // Without the ini line the word would be 112, as the test above finds.
    EXPECT_EQ(Editeur().wProprietes, 216);
}

TEST_F(Keltivar, ByteValuesMakeTheSymbolOfTheirText)
{
    start();
    TLectureSymbole& e = Editeur();
    e.peNumSmb->SetText("65 66 0 0");
    Appuie(ID_MODIF_OCTETS);
    // Two bytes are 16 bits, a square of 4 by 4 modules; the border adds one on each side, hence
    // 6. The two zeros typed at the end are dropped from the bytes, the text and the count.
    ASSERT_EQ(e.Symbole.uTaille, 6);
    EXPECT_EQ(e.fSymbolePresent, 1);
    EXPECT_EQ(Texte(e.peTxtSmb), "AB");
    EXPECT_EQ(Texte(e.peNumSmb), "65 66 ");
    EXPECT_EQ(Texte(e.peFreq), "6");
    EXPECT_EQ(Texte(e.peNbOct), "2");

    // The same two letters as text give the same matrix.
    TDataMatrix octets;
    // A copy is needed because the next command rebuilds the window's own symbol.
    octets.Copie(&e.Symbole);
    e.peTxtSmb->SetText("AB");
    Appuie(ID_MODIF_TEXTE);
    // Must stop the test on failure: the comparison below reads 36 cells, 6 by 6 with the border,
    // from both matrices.
    ASSERT_EQ(e.Symbole.uTaille, 6);
    EXPECT_EQ(std::memcmp(e.Symbole.pCellules, octets.pCellules, 36), 0);

    // An empty field changes nothing.
    e.peNumSmb->SetText("");
    Appuie(ID_MODIF_OCTETS);
    EXPECT_EQ(e.Symbole.uTaille, 6);
}

TEST_F(Keltivar, AByteCountGivesTheModuleCountOfARandomSymbol)
{
    start();
    TLectureSymbole& e = Editeur();
    struct Cas {
        const char* octets;
        unsigned taille;
    };
    // 1 byte: ceil(sqrt(8)) + 2 = 5; 30 bytes: ceil(sqrt(240)) + 2 = 18; a negative count is 0.
    for (const Cas& c : {Cas{"1", 5}, Cas{"30", 18}, Cas{"0", 18}, Cas{"-4", 18}}) {
        SCOPED_TRACE(c.octets);
        // The order of the cases matters: the last two expect the 18 that the count of 30 left
        // behind.
        Saisit(e.peNbOct, c.octets);
        EXPECT_EQ(e.Symbole.uTaille, c.taille);
        EXPECT_STREQ(e.szSymboleAssocie, ">random");
    }
    // 0 leaves the module count field at 2, which makes no matrix: the views show the last one.
    EXPECT_EQ(Texte(e.peFreq), "18");
}

TEST_F(Keltivar, ATypedModuleCountTooLargeForAMatrixFailsThereAndLeavesTheSymbolEmpty)
{
    start();
    TLectureSymbole& e = Editeur();
    // With a size of 2 the border takes everything and no inner module is left, so there is no
    // matrix.
    Saisit(e.peFreq, "2");
    EXPECT_EQ(e.Symbole.uTaille, 0);
    struct Cas {
        const char* taille;
        const char* rapport;
    };
    // 60000 - 2 inner modules cannot be allocated; 256 - 2 can, but not their border.
    for (const Cas& c : {Cas{"60000", "Erreur d'allocation (Ref. 95)"}, Cas{"256", "Erreur d'allocation (Ref. 1426)"}}) {
        SCOPED_TRACE(c.taille);
        // Each case starts from a good symbol of 24, so the empty one found afterwards is the work
        // of the failed request and not a leftover.
        Saisit(e.peFreq, "24");
        ASSERT_EQ(e.Symbole.uTaille, 24);
        // Counted beforehand to show that the failure raises exactly one message box.
        const std::size_t boites = screen.boxes().size();
        Saisit(e.peFreq, c.taille);
        ASSERT_EQ(screen.boxes().size(), boites + 1);
        EXPECT_NE(screen.boxes().back().text.find(c.rapport), std::string::npos) << screen.boxes().back().text;
        EXPECT_EQ(e.Symbole.uTaille, 0);
        EXPECT_EQ(e.Symbole.pCellules, nullptr);
        EXPECT_EQ(Texte(e.peNumSmb), "");
    }
}

TEST_F(Keltivar, ItsLineFinderNeitherReadsNorWritesTheJoiningDistance)
{
    ini({"[Chercheur de lignes]", "Seuil raccordement=5", "seuil ZC=3"});
    start();
    command(CM_CHERCHEUR_LIGNES);
    ASSERT_NE(pDetectLignes, nullptr);
    // Shows that the section was read at all; otherwise the joining distance could stay at 1
    // merely because the file was missed.
    EXPECT_EQ(pDetectLignes->uSeuilZC, 3);
    EXPECT_EQ(uSeuilRaccordementCarre, 1);
    // The ini is emptied first, so whatever is found in it afterwards was written by the save.
    ini({});
    pDetectLignes->SauvegardeOptions();
    EXPECT_NE(ini_text().find("seuil ZC=3"), std::string::npos);
    EXPECT_EQ(ini_text().find("Seuil raccordement"), std::string::npos) << ini_text();

    // The reader's line finder takes it.
    stop();
    // Must be set before the ini is prepared and the program started, since ini_name(),
    // initialise() and application() each look at it.
    lecteur = true;
    ini({"[Chercheur de lignes]", "Seuil raccordement=5"});
    start();
    command(CM_CHERCHEUR_LIGNES);
    EXPECT_EQ(uSeuilRaccordementCarre, 5);
}

TEST_F(Keltivar, TwoQuickGenerationsDifferAndKeepTheSize)
{
    start();
    TLectureSymbole& e = Editeur();
    // On an empty matrix "Génération" only refreshes the views.
    Appuie(CM_GENERATION);
    EXPECT_EQ(e.Symbole.uTaille, 0);
    Saisit(e.peFreq, "24");
    const std::string premier = Texte(e.peNumSmb);
    Appuie(CM_GENERATION);
    EXPECT_EQ(e.Symbole.uTaille, 24);
    // This command names the symbol «random», while a typed byte count names it ">random".
    EXPECT_STREQ(e.szSymboleAssocie, "«random»");
    // A generator seeded anew from a clock in whole seconds could give the same bytes twice here.
    EXPECT_NE(Texte(e.peNumSmb), premier);
}

// "Imprimer" of the symbol window's system menu: the matrix, whose drawing moves the context's origin to
// its zone, prints where the screen shows it, as the labels and the frame do.
TEST_F(Keltivar, APrintedSymbolWindowShowsEachThingWhereTheScreenDoes)
{
    start();
    TLectureSymbole& e = Editeur();
    Saisit(e.peFreq, "14");
    ASSERT_EQ(e.Symbole.uTaille, 14);
    const test_support::PrintedWindow page =
        test_support::print_and_compare(screen, e.HWindow, kCommandeImprimer, "symbole imprime.pdf");
    ASSERT_TRUE(page.printed);
    // A blank page would say little about positions, so a minimum of dark blocks is asked for as
    // well.
    EXPECT_GE(page.dark_blocks, 40);
    EXPECT_TRUE(page.differences.empty()) << page.report();
}

TEST_F(Keltivar, ADoubleClickTogglesOneModuleAndTheViewsFollow)
{
    start();
    TLectureSymbole& e = Editeur();
    e.peTxtSmb->SetText("AB");
    Appuie(ID_MODIF_TEXTE);
    ASSERT_EQ(e.Symbole.uTaille, 6);
    // Module (1, 1), the first bit of "A" (0x41): light.
    const TRect& r = e.rSymbole;
    // The matrix is 6 modules wide, so a twelfth is half a module: module 1 runs from 2/12 to 4/12
    // and its centre is at 3/12.
    const POINT centre{r.left + r.Width() * 3 / 12, r.top + r.Height() * 3 / 12};
    // Two clicks at the same point with no idle run between them make the double click.
    screen.click_client(e.HWindow, centre);
    screen.click_client(e.HWindow, centre);
    screen.run_until_idle();
    EXPECT_EQ(*e.Symbole.Cellule(1, 1), kModuleNoir);
    // The module is the highest bit of the first byte: 65 + 128 = 193. The second byte keeps its
    // 66.
    EXPECT_EQ(Texte(e.peNumSmb), "193 66 ");
    test_support::capture_screen("keltivar_editeur");
    screen.click_client(e.HWindow, centre);
    screen.click_client(e.HWindow, centre);
    screen.run_until_idle();
    EXPECT_EQ(*e.Symbole.Cellule(1, 1), kModuleBlanc);
    EXPECT_EQ(Texte(e.peTxtSmb), "AB");
}

TEST_F(Keltivar, TheRenderedMatrixGoesToTheDestinationAndBecomesTheSource)
{
    start();
    TLectureSymbole& e = Editeur();
    Saisit(e.peFreq, "16");
    // Taken before the transfer, which makes this plane the source. Numeroplan gives a digit as a
    // character, hence the subtraction.
    const int destination = Numeroplan(destin) - '0';
    Appuie(CM_TRANSFERT_PLAN);
    EXPECT_EQ(Numeroplan(source) - '0', destination);
    EXPECT_STREQ(TableFich[destination], "Symbole (fréquence 16)");
    std::vector<unsigned char> attendu(65536);
    // The expected picture is rendered from the same symbol into a separate buffer, then compared
    // with the whole source plane.
    ASSERT_EQ(e.Symbole.TransfertVisu(attendu.data()), 1);
    EXPECT_EQ(std::memcmp(source, attendu.data(), 65536), 0);
}

// A symbol made in the generator, saved, then loaded in the reader and read back from the plane it renders.
TEST_F(Keltivar, ASymbolMadeAndSavedIsReadBackIdenticalByTheReader)
{
    start();
    TLectureSymbole& e = Editeur();
    Saisit(e.peFreq, "22");
    TDataMatrix fait;
    // The copy outlives stop(), which closes the window and its symbol.
    fait.Copie(&e.Symbole);
    const std::string fichier = folder.file("dossier à symboles/fait main.smb");
    std::filesystem::create_directories(folder.file("dossier à symboles"));
    // The name is typed ahead because Appuie sends its command synchronously and comes back only
    // when the file dialog has been answered.
    screen.type(fichier + "\r");
    Appuie(CM_SAUVEGARDE_SMB);
    stop();
    // Gone with the generator: the reader's run must not reach them.
    EXPECT_EQ(pApplicationVornPerso, nullptr);
    EXPECT_EQ(pCadreVornPerso, nullptr);
    EXPECT_EQ(pFenetreVornPerso, nullptr);

    lecteur = true;
    start();
    command(CM_LECTEUR_SYMBOLE);
    ASSERT_NE(pLectureSymbole, nullptr);
    screen.type(fichier + "\r");
    Appuie(CM_CHARGE_SMB);
    ASSERT_EQ(pLectureSymbole->Symbole.uTaille, 22);
    Appuie(CM_TRANSFERT_PLAN);
    // Empties the symbol, so the 22 found next can only have been read from the plane and not left
    // over from the loaded file.
    pLectureSymbole->Symbole.Set(0);
    Appuie(CM_CONTENU_PLAN);
    ASSERT_EQ(pLectureSymbole->Symbole.uTaille, 22);
    // Only the four high bits of each cell have to agree; the four low ones may differ between a
    // symbol made and one read.
    for (unsigned k = 0; k < 22 * 22; ++k)
        ASSERT_EQ(pLectureSymbole->Symbole.pCellules[k] & 0xF0, fait.pCellules[k] & 0xF0) << k;
}


// The byte count's label and field lie between the module count and the matrix, which repaint
// together after a module count is typed.
TEST_F(Keltivar, TheByteCountLabelAndFieldStayWholeWhenAModuleCountIsTyped)
{
    start();
    TLectureSymbole& e = Editeur();
    HWND label = nullptr;
    // The label is found by its caption, as the test has no pointer to it. A child without a
    // caption counts as empty, since a std::string cannot be built from null.
    for (TWindow* fille : e.Children())
        if (std::string(fille->GetCaption() ? fille->GetCaption() : "") == "Nb. oct.:")
            label = *fille;
    ASSERT_NE(label, nullptr);
    // Counts the purely black pixels of the label, a measure that drops if a repaint wipes part of
    // its text.
    auto ink = [&] {
        RECT r;
        GetClientRect(label, &r);
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x)
                n += screen.client_pixel(label, x, y) == RGB(0, 0, 0);
        return n;
    };
    const int before = ink();
    ASSERT_GT(before, 0);
    Saisit(e.peFreq, "20");
    // A size of 20 leaves 18 by 18 = 324 inner modules, which is 40.5 bytes, rounded up to 41.
    EXPECT_EQ(Texte(e.peNbOct), "41");
    EXPECT_EQ(ink(), before);
    EXPECT_EQ(screen.window_pixel(*e.peNbOct, 0, 5), RGB(0, 0, 0));  // the field's frame
}

TEST_F(Keltivar, ASaveOnAFullDiskSaysSoAndLeavesTheLastSaveWhole)
{
    start();
    TLectureSymbole& e = Editeur();
    Saisit(e.peFreq, "12");
    const std::string fichier = folder.file("symbole.smb");
    screen.type(fichier + "\r");
    Appuie(CM_SAUVEGARDE_SMB);
    // The first save, made with no limit, is the reference for the comparison after the failed
    // one.
    const std::string avant = test_support::read_bytes(fichier);
    ASSERT_NE(avant.find("taille=12"), std::string::npos);
    Saisit(e.peFreq, "60");
    {
        // The limit leaves 100 bytes beyond the first file, too little for a symbol of 60 by 60
        // modules instead of 12 by 12. It lasts for this block only.
        const test_support::FileSizeLimit disque(avant.size() + 100);
        screen.type(fichier + "\r");
        // Like the name, this answer is prepared before the command that will raise the question.
        screen.answer_next_box(IDYES);  // written over, as the user asked
        Appuie(CM_SAUVEGARDE_SMB);
    }
    // The file must match byte for byte: a save that wrote straight over it would have cut or
    // mixed its contents by the time the disk was full.
    EXPECT_EQ(test_support::read_bytes(fichier), avant);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("Echec à la sauvegarde"), std::string::npos)
        << screen.boxes().back().text;
}

TEST_F(Keltivar, EveryTextOfItsWindowsAndDialogsShowsWhole)
{
    start();
    // Gathers the texts that do not fit, starting from the main window and its commands; an empty
    // list is a pass, and a failure prints the list.
    const auto cuts = test_support::cut_texts_of_commands(*pCadreVorn, {24310, CM_FERMETURE}, reader_test::CommandesFlottantes);
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

}  // namespace
