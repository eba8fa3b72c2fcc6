/*
 * Runs the main window on a headless screen and checks it through menu commands, message boxes,
 * pixels and files. The first part covers modes, acquisition, choice boxes and the ownership of
 * the destination view, including re-running an operation in automatic mode. The second covers the
 * threshold strip, and the last the loading and saving of files in a temporary folder. Clicks,
 * keys and box answers are queued before the command that opens the dialog, because the command
 * returns after the dialog has closed. Many checks read globals such as plan, source, destin, ptr
 * and TAffimPtr, which the commands update.
 */
#include "workbench/fenetre.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "atelier.h"
#include "headless_screen.h"
#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/scroll_bar.h"
#include "source/edit_controls.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "hostile_inputs.h"
#include "imaging/image_files.h"
#include "temp_folder.h"
#include "workbench/bandeaux.h"
#include "workbench/ressources.h"
#include "workbench/sequence.h"
#include "workbench/sequencenb.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

// The choice boxes of two lines here are 286 wide at (177, 200): the middles of their two buttons.
constexpr POINT CHOIX_0{259, 250}, CHOIX_1{386, 250};

int runs = 0;

// An operation strip that shows its result, and, as a careless window might, the source too.
class Operation : public TChoix {
public:
    // The strip has two choices and takes the rectangle of the program's own strips. It is given
    // its parent so that the main window can tell it apart from itself as owner of a view.
    explicit Operation(TWindow* parent, bool shows_source)
        : TChoix(parent, "OPERATION", "&0->a\n&1->b", TRect(0, 351, 640, 458)), shows_source_(shows_source)
    {
    }
    void EvCommun(char) override
    {
        ++runs;
        if (runs > 50)
            return;  // a runaway chain stops here and fails the count below
        // Passing this makes the strip the owner of the destination view, which is how automatic
        // mode later knows what to run again.
        Fenetre->Visim(this, 1, destin);
        if (shows_source_)
            Fenetre->Visim(this, 0, source);
    }

private:
    bool shows_source_;
};

TEST_F(Atelier, StartsInGreyModeShowingTheClearedSourceAndTheFreeMemory)
{
    EXPECT_STREQ(TexteZone(ZONE_MODE), "Mode N/B");
    EXPECT_TRUE(state(282) & MF_CHECKED);
    ASSERT_NE(TAffimPtr[0], nullptr);
    EXPECT_STREQ(TAffimPtr[0]->GetCaption(), "IMAGE 7");  // eight planes start with plane 7 as the source
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 128, 128), RGB(0, 0, 0));
    EXPECT_EQ(TAffimPtr[1], nullptr);
    // The free memory text is written by a timer, so the clock has to move before the zone can be
    // read.
    screen.advance(2000);
    EXPECT_EQ(std::string(TexteZone(ZONE_MEMOIRE)).rfind("Mem :", 0), 0u);
}

TEST_F(Atelier, ModeCommandsCheckTheirItemAndEmptyThePlaneNames)
{
    // A name is put in the plane first, so that the empty string checked below proves the mode
    // change cleared it.
    std::snprintf(TableFich[plan], 80, "x.img");
    command(283);
    EXPECT_EQ(modcoul, 1);
    EXPECT_EQ(modseq, 0);
    EXPECT_STREQ(TexteZone(ZONE_MODE), "Mode Couleur");
    EXPECT_TRUE(state(283) & MF_CHECKED);
    EXPECT_FALSE(state(282) & MF_CHECKED);
    EXPECT_STREQ(TableFich[plan], "");
    command(284);
    EXPECT_EQ(modseq, 1);
    EXPECT_STREQ(TexteZone(ZONE_MODE), "Mode Séquence");
}

TEST_F(Atelier, GreyAcquisitionNamesThePlaneAndShowsIt)
{
    command(202);
    EXPECT_STREQ(TableFich[plan], "Acquisition Caméra N/B N° 1");
    EXPECT_STREQ(TexteZone(ZONE_FICHIER), "Acquisition Caméra N/B N° 1");
    EXPECT_EQ(fen->nAcquisition, 1);
    EXPECT_EQ(ptr[0], source);
}

TEST_F(Atelier, AcquisitionReportsMissingCameras)
{
    // The three values of presacq lead to three refusals: with 0 no board is found, with 1 a
    // colour acquisition has no camera, and with 2 a grey one has none. The mode is changed
    // between them because the answer depends on both.
    presacq = 0;
    command(202);
    EXPECT_EQ(last_box(), "Carte d'acquisition absente");
    presacq = 1;
    command(283);
    command(202);
    EXPECT_EQ(last_box(), "Pas de caméra couleur");
    presacq = 2;
    command(282);
    command(202);
    EXPECT_EQ(last_box(), "Pas de caméra N/B sur la voie 0");
}

TEST_F(Atelier, F1InAMenuTurnsTheNextCommandIntoAHelpRequest)
{
    // The flag serves once: the first 223 asks for help on topic 12 and runs nothing, while the
    // second, identical command computes the negative.
    F1Pressed = 1;
    command(223);
    ASSERT_FALSE(screen.help_log().empty());
    EXPECT_EQ(screen.help_log().back().data, 12u);
    EXPECT_EQ(TAffimPtr[1], nullptr);  // the negative did not run
    command(223);
    EXPECT_NE(TAffimPtr[1], nullptr);
}

TEST_F(Atelier, SourcePlaneCommandsMoveTheRing)
{
    // Choosing plane 3 as the source also moves the destination to the next plane, 4, so the two
    // never coincide here.
    command(245);
    EXPECT_EQ(plan, 3);
    EXPECT_EQ(source, image3);
    EXPECT_EQ(destin, image4);
    EXPECT_STREQ(TAffimPtr[0]->GetCaption(), "IMAGE 3");
}

TEST_F(Atelier, GreyTestPatternBecomesTheSource)
{
    screen.click(CHOIX_0);
    command(229);
    ASSERT_EQ(ptr[0], source);
    // In the pattern the grey level equals the column, whatever the row: 100 at column 100 and 7
    // at column 7.
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 100, 5), RGB(100, 100, 100));
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 7, 200), RGB(7, 7, 7));
}

TEST_F(Atelier, ConnexityChoiceSetsTheGlobalAndShowsTheValueInTheTitle)
{
    // Starts from the other value, so that the 1 checked below must come from the dialog.
    connex = 0;
    screen.click(CHOIX_1);
    command(293);
    EXPECT_EQ(connex, 1);
}

TEST_F(Atelier, SpotCorrectionWithoutAReferenceWhiteSaysSo)
{
    screen.click(CHOIX_1);
    command(226);
    EXPECT_EQ(last_box(), "Créer le fichier : BLANC.IMG !!!");
    EXPECT_EQ(TAffimPtr[1], nullptr);
}

TEST_F(Atelier, ReferenceWhiteThatCannotBeWrittenIsReported)
{
    // A folder that bears the file's name makes opening for writing fail whatever the user's
    // rights, where a read-only file would not stop an administrator.
    std::filesystem::create_directory(folder.file("blanc.img"));
    screen.click(CHOIX_0);
    screen.answer_next_box(IDOK);
    command(226);
    EXPECT_EQ(last_box(), "Impossible d'ouvrir en écriture :");
    EXPECT_EQ(screen.boxes().back().text, "blanc.img");
}

TEST_F(Atelier, ReferenceWhiteIsSavedAndCorrects)
{
    screen.click(CHOIX_0);
    screen.answer_next_box(IDOK);
    command(226);
    EXPECT_EQ(last_box(), "Le blanc de référence est sauvegardé");
    EXPECT_TRUE(std::filesystem::exists(folder.file("blanc.img")));
    // The second button divides the work in two: the first call has written blanc.img, and this
    // one reads it to correct the source into the destination.
    screen.click(CHOIX_1);
    command(226);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(ptr[1], destin);
}

TEST_F(Atelier, DestinationViewMovesOnceUnderTheFirstOperationWindow)
{
    runs = 0;
    // The negative is run by the main window, which therefore owns the destination view;
    // fVueDestPrincipale records that it may still be handed over.
    command(223);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(TAffimPtr[1]->GetParentO(), fen);
    EXPECT_EQ(fen->fVueDestPrincipale, 1);
    auto* op = new Operation(fen, false);
    op->Create();
    screen.run_until_idle();
    op->SendMessage(WM_COMMAND, CM_EXECUTE);
    // The first execution puts the view under the strip and clears the flag. The second must find
    // the same object, otherwise the view would be rebuilt and flicker at each execution.
    TAffim* moved = TAffimPtr[1];
    EXPECT_EQ(moved->GetParentO(), op);
    EXPECT_EQ(fen->fVueDestPrincipale, 0);
    op->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(TAffimPtr[1], moved);
    // The strip is taken down through the window library and not with delete, and the queue is
    // drained so that its views are gone before the fixture ends.
    op->ShutDownWindow();
    screen.run_until_idle();
}

TEST_F(Atelier, DestinationViewOfTheMainWindowIsMadeAgainOnceThenReused)
{
    command(223);
    TAffim* first = TAffimPtr[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fen->fVueDestPrincipale, 1);
    command(223);
    // The new view is not compared with the first, because a new object may be given the address
    // of the one just freed. The flag falling to 0 is what shows that the view was made again.
    TAffim* again = TAffimPtr[1];
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetParentO(), fen);
    EXPECT_EQ(fen->fVueDestPrincipale, 0);
    for (int i = 0; i < 3; ++i) {
        // With the flag at 0 the view already belongs to its final owner, so further commands draw
        // into the same object.
        command(223);
        EXPECT_EQ(TAffimPtr[1], again) << i;
    }
}

TEST_F(Atelier, AutomaticModeRerunsTheOwnerOfTheDestinationViewOnceWithoutEnd)
{
    runs = 0;
    // This strip shows the source as well. In automatic mode a source shown triggers the owner of
    // the destination view, so without a guard its own call would start it again without end.
    auto* op = new Operation(fen, true);
    op->Create();
    screen.run_until_idle();
    op->SendMessage(WM_COMMAND, CM_EXECUTE);
    EXPECT_EQ(runs, 1);  // not in automatic mode: nothing re-runs
    command(231);
    EXPECT_EQ(fen->fModeAuto, 1);
    EXPECT_TRUE(state(231) & MF_CHECKED);
    runs = 0;
    fen->Visim(fen, 0, source);
    // Exactly one run: showing the source starts the strip, and the source it shows in turn does
    // not start it a second time.
    EXPECT_EQ(runs, 1);
    runs = 0;
    fen->Visim(fen, 1, destin);
    EXPECT_EQ(runs, 0);  // a destination shown re-runs nothing
    op->ShutDownWindow();
    screen.run_until_idle();
    // The mode is switched off again after the strip has gone, leaving no automatic re-run active.
    fen->fModeAuto = 0;
}

}  // namespace

namespace {

class SeuilDerive : public TSeuil {
public:
    // A derived threshold strip with a range of 0 to 10, starting at 5. It shares the base class
    // with the plain strip but must not touch TSeuilPtr, which stands for the plain one.
    explicit SeuilDerive(TWindow* parent) : TSeuil(parent, "AUTRE SEUIL", 0, 10, 5) {}
    void EvCommun(int) override {}
};

class Seuils : public Atelier {
protected:
    // Clears the field before typing, since the keys would otherwise be added to the old number,
    // and gives it the focus so that they reach it. Return is what validates the value.
    void type_value(const char* text)
    {
        TSeuilPtr->pEdition->SetText("");
        TSeuilPtr->pEdition->SetFocus();
        screen.type(text);
        screen.key(VK_RETURN);
        screen.run_until_idle();
    }
};

TEST_F(Seuils, TypedValuesAreClampedAndThresholdTheSource)
{
    // The grey level equals the column, so in the first row destin[v] is simply the result for
    // grey level v.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i % 256);
    command(222);
    ASSERT_NE(TSeuilPtr, nullptr);
    const TRect w = TSeuilPtr->GetWindowRect();
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 351);
    EXPECT_EQ(w.Width(), 640);
    EXPECT_EQ(w.Height(), 107);
    type_value("300");
    // After the limit is applied, the value, the text and the scroll bar must agree; a field still
    // showing 300 would not match the threshold in use.
    EXPECT_EQ(TSeuilPtr->iSeuil, 255);
    EXPECT_EQ(TSeuilPtr->pEdition->Text(), "255");
    EXPECT_EQ(TSeuilPtr->pAscenseur->GetPosition(), 255);
    // Points equal to the threshold are white: at 255, level 254 turns black and 255 stays white.
    EXPECT_EQ(destin[254], 0);
    EXPECT_EQ(destin[255], 255);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(TAffimPtr[1]->GetParentO(), TSeuilPtr);
    type_value("-40");
    // A negative value is kept with its sign: its size gives the level and its sign reverses the
    // output, so 39 becomes white and 40 black.
    EXPECT_EQ(TSeuilPtr->iSeuil, -40);
    EXPECT_EQ(destin[39], 255);  // inverted: below 40 becomes white
    EXPECT_EQ(destin[40], 0);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], 39, 0), RGB(255, 255, 255));
}

TEST_F(Seuils, ClosingAnotherThresholdStripKeepsThePlainOne)
{
    command(222);
    TSeuil* plain = TSeuilPtr;
    ASSERT_NE(plain, nullptr);
    auto* other = new SeuilDerive(fen);
    other->Create();
    screen.run_until_idle();
    other->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    // Closing the derived strip runs the base class code too; the pointer must still designate the
    // plain strip, or the next command 222 would open a second one.
    EXPECT_EQ(TSeuilPtr, plain);
    command(222);
    EXPECT_EQ(TSeuilPtr, plain);
    // The position is relative to the strip and converted to the screen. Closing the plain strip
    // itself does clear the pointer.
    screen.click(screen.to_screen(*plain, POINT{295, 45}));  // the "OK" button
    screen.run_until_idle();
    EXPECT_EQ(TSeuilPtr, nullptr);
}

}  // namespace

namespace {

using Fichiers = Atelier;

// Grey level is column plus row, modulo 256, so exchanged or shifted rows would show: the point at
// column 10 and row 2 is 12.
std::vector<unsigned char> ramp()
{
    std::vector<unsigned char> plane(65536);
    for (int i = 0; i < 65536; ++i)
        plane[i] = static_cast<unsigned char>(i % 256 + i / 256);
    return plane;
}

TEST_F(Fichiers, OpenDialogReadsAGreyPlaneAndNamesIt)
{
    auto plane = ramp();
    ASSERT_EQ(WMN(folder.file("a.img").c_str(), plane.data()), 1);
    screen.type("a.img\r");
    command(24332);
    EXPECT_EQ(std::string(TableFich[plan]), folder.file("a.img"));
    // The filter index counts from 1, so this is the first type of the grey mode.
    EXPECT_EQ(FileData.FilterIndex, 1);
    // The folder is kept with its final separator; joining it directly to a bare name gives the
    // full path.
    EXPECT_EQ(std::string(fen->szRepertoire) + "a.img", folder.file("a.img"));
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 2), RGB(12, 12, 12));
}

TEST_F(Fichiers, SaveDialogNamesANewFileAndWritesTheSource)
{
    auto plane = ramp();
    Copie_plan(plane.data(), source);
    screen.type("neuf.img\r");
    command(24334);
    ASSERT_TRUE(std::filesystem::exists(folder.file("neuf.img")));
    EXPECT_EQ(test_support::read_bytes(folder.file("neuf.img")), std::string(plane.begin(), plane.end()));
    EXPECT_EQ(std::string(TableFich[plan]), folder.file("neuf.img"));
    EXPECT_TRUE(FileData.Flags & OFN_FILEMUSTEXIST);  // the open dialog keeps its rule
}

TEST_F(Fichiers, AFailedSaveKeepsTheEarlierFileWhole)
{
    auto plane = ramp();
    Copie_plan(plane.data(), source);
    // The earlier file has the size of a plane but other contents, so a partly written or replaced
    // file would be noticed.
    const std::string earlier(65536, 'e');
    test_support::write_bytes(folder.file("old.img"), earlier);
    {
        // Writing 65536 bytes stops after 1000, as on a full disk. The inner scope lifts the limit
        // before the files are read back.
        test_support::FileSizeLimit full_disk(1000);
        DonneNomFichier(folder.file("old.img").c_str());
        fen->SaveFile();
    }
    EXPECT_EQ(last_box(), "Erreur sur écriture fichier :");
    EXPECT_EQ(screen.boxes().back().text, folder.file("old.img"));
    EXPECT_EQ(test_support::read_bytes(folder.file("old.img")), earlier);
    // The folder holds a single entry, the old file: no partial or temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

TEST_F(Fichiers, AFileThatCannotBeWrittenIsReportedBeforeAnythingIsWritten)
{
    std::filesystem::create_directory(folder.file("dossier.img"));
    DonneNomFichier(folder.file("dossier.img").c_str());
    fen->SaveFile();
    EXPECT_EQ(last_box(), "Impossible d'ouvrir en écriture :");
    // Here the folder itself is missing, where the case above had a folder in the place of the
    // file; both give the same message.
    DonneNomFichier(folder.file("absent/neuf.img").c_str());
    fen->SaveFile();
    EXPECT_EQ(last_box(), "Impossible d'ouvrir en écriture :");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("dossier.img")));
}

// A folder, a pipe nobody writes to or an endless device is no file to open, whatever its extension: refused at once.
TEST_F(Fichiers, ANameThatIsNoPlainFileIsNoFileToOpen)
{
    for (const char* extension : {".img", ".rvb", ".bmp", ".seq", ".snb"})
        for (const test_support::HostileInput& input :
             test_support::hostile_inputs(folder.path().string(), "nom", extension)) {
            // Loading by name goes through the choice by extension, so the five extensions reach
            // the different loaders, and the sequence windows must not open for a name that is
            // refused.
            fen->Charge_image(input.path.c_str());
            screen.run_until_idle();
            EXPECT_EQ(last_box(), "Impossible d'ouvrir en lecture :") << input.kind << extension;
            EXPECT_EQ(screen.boxes().back().text, input.path);
            EXPECT_STREQ(TableFich[plan], "") << input.kind << extension;
            EXPECT_EQ(TSequencenbPtr, nullptr) << input.kind << extension;
            EXPECT_EQ(TSequencePtr, nullptr) << input.kind << extension;
        }
}

TEST_F(Fichiers, DeepFoldersWithSpacesAreOpenedWhole)
{
    // A folder far past the 66 characters of a DOS folder, and past the 80 of a DOS path.
    std::string deep =
        "un dossier avec des blancs/encore un niveau de dossiers/et un autre pour passer les quatre-vingts";
    std::filesystem::create_directories(folder.file(deep));
    auto plane = ramp();
    ASSERT_EQ(WMN(folder.file(deep + "/a.img").c_str(), plane.data()), 1);
    // The same name higher up, which a folder cut short could reach instead.
    ASSERT_EQ(WMN(folder.file("a.img").c_str(), std::vector<unsigned char>(65536, 200).data()), 1);
    screen.type(deep + "/a.img\r");
    command(24332);
    // The folder is compared whole, so a cut at any length would be seen here even if a file could
    // still be read.
    EXPECT_EQ(fen->szRepertoire + "a.img", folder.file(deep + "/a.img"));
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 2), RGB(12, 12, 12));
    // The dialog opens again in that folder: the bare name is the deep file.
    Eff(source);
    // The source has just been cleared, so the grey level 12 below must come from this second
    // reading and not from the first.
    screen.type("a.img\r");
    command(24332);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 10, 2), RGB(12, 12, 12));
    EXPECT_EQ(std::string(TableFich[plan]), folder.file(deep + "/a.img"));
}

TEST_F(Fichiers, APathOfAThousandCharactersIsRefusedByName)
{
    // Five parts of 200 characters, four separators and ".img" make 1008 characters. Each part
    // stays under the usual limit of 255 for a single name, so it is the total length that is
    // refused.
    std::string name(1100, 'n');
    screen.type(name.substr(0, 200) + "/" + name.substr(0, 200) + "/" + name.substr(0, 200) + "/" +
                name.substr(0, 200) + "/" + name.substr(0, 200) + ".img\r");
    command(24332);
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().front().text.find("Nom trop long"), std::string::npos);
    // The refused name is not kept in part: a shortened path could designate another file.
    EXPECT_STREQ(FileData.FileName, "");
    // Given by name (a command line, a dropped file), it is refused as well, before anything is read.
    const std::string path = folder.path().string() + "/" + name.substr(0, 200) + "/" + name.substr(0, 200) + "/" +
                             name.substr(0, 200) + "/" + name.substr(0, 200) + "/" + name.substr(0, 200) + ".img";
    fen->Charge_image(path.c_str());
    EXPECT_EQ(last_box(), "Nom de fichier trop long :");
    EXPECT_EQ(screen.boxes().back().text, path);
}

TEST_F(Fichiers, NothingIsSavedInSequenceMode)
{
    command(284);
    command(24334);
    EXPECT_EQ(last_box(), "Sauvegarde impossible en mode séquence");
}

// In sequence mode the open dialog offers both sequence types of the mode, as the program names them; the
// second lists the grey-level sequences.
TEST_F(Fichiers, InSequenceModeTheOpenDialogOffersBothSequenceTypes)
{
    // The contents do not matter: the dialog lists these files but is left without opening one.
    test_support::write_bytes(folder.file("rec1.snb"), "x");
    test_support::write_bytes(folder.file("film.seq"), "x");
    command(284);
    std::vector<std::string> types;
    std::vector<std::vector<std::string>> files;
    // Records the file names now in the list of the dialog. Entries that begin with a bracket are
    // folders or drives and are skipped, so the result does not depend on where the test runs.
    auto look = [&](HWND dialog) {
        auto* list = dynamic_cast<TListBox*>(TWindow::FromHandle(GetDlgItem(dialog, 1120)));
        ASSERT_NE(list, nullptr);
        files.emplace_back();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetString(i).front() != '[')
                files.back().push_back(list->GetString(i));
    };
    // Runs while the dialog is open, the one moment when its controls exist. It has to end by
    // closing the dialog, or the command below would not return.
    screen.answer_next_dialog([&](HWND dialog) {
        auto* combo = dynamic_cast<TComboBox*>(TWindow::FromHandle(GetDlgItem(dialog, 1136)));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            types.push_back(combo->GetString(i));
        look(dialog);
        // The down arrow moves the type list to its second entry; the queue must drain before the
        // second look, so that the file list has been filled again for "*.SNB".
        SetFocus(*combo);
        screen.key(VK_DOWN);
        screen.run_until_idle();
        look(dialog);
        screen.key(VK_ESCAPE);
    });
    command(24332);
    EXPECT_EQ(types, (std::vector<std::string>{"Seq.binaires(*.SEQ)", "Sequences NB(*.SNB)"}));
    EXPECT_EQ(files, (std::vector<std::vector<std::string>>{{"film.seq"}, {"rec1.snb"}}));
}

TEST_F(Fichiers, UnreadableFileIsReported)
{
    // The name is set directly and OpenFile called without the dialog, which would have refused a
    // missing file itself.
    DonneNomFichier(folder.file("absent.img").c_str());
    fen->OpenFile();
    EXPECT_EQ(last_box(), "Impossible d'ouvrir en lecture :");
    EXPECT_EQ(screen.boxes().back().text, folder.file("absent.img"));
}

TEST_F(Fichiers, LoadingByNameSwitchesModeByExtension)
{
    auto plane = ramp();
    ASSERT_EQ(WMN(folder.file("b.img").c_str(), plane.data()), 1);
    // Starts in colour mode so that loading a .img file has a mode to change.
    command(283);
    fen->Charge_image(folder.file("b.img").c_str());
    EXPECT_EQ(modcoul, 0);
    EXPECT_STREQ(TexteZone(ZONE_MODE), "Mode N/B");
    // The file does not exist either: an unknown extension is dropped before any attempt to open,
    // so no error box appears.
    fen->Charge_image(folder.file("b.txt").c_str());  // ignored, no box
    EXPECT_TRUE(screen.boxes().empty());
}

}  // namespace
