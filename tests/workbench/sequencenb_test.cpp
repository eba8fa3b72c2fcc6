/*
 * Drives the black-and-white sequence player, its editor, the recorder and the numbered image
 * series through the simulated screen, then checks the pictures shown, the boxes raised and the
 * bytes on disk. A test queues its dialog answers with repond and choisit, sends a command digit,
 * and reads the result through global window pointers such as TSequencenbPtr and TCreaseqPtr.
 * Sequence files are a chain: a record begins with two 32-bit links, the size of the record before
 * it and its own size, and the file ends with a last pair whose second link is 0. A raw image
 * takes 65567 bytes, 65536 of them pixels, so n raw images make n * 65567 + 8 bytes.
 */
#include "workbench/sequencenb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "hostile_inputs.h"
#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "imaging/snb_file.h"
#include "platform/board/board.h"
#include "screen_capture.h"
#include "sequences_atelier.h"
#include "workbench/affseq.h"
#include "workbench/anima.h"
#include "workbench/creaseq.h"
#include "workbench/editnb.h"
#include "workbench/vue.h"

namespace {

// Longer texts come back cut at 511 characters, the last byte being kept for the terminator. The
// titles compared below include full paths, so a very deep test folder could make them differ.
std::string Texte(TWindow* window)
{
    char text[512] = {};
    window->GetWindowText(text, sizeof text);
    return text;
}

// Reads a little-endian word whatever the host order: the bytes 1F 00 01 00 give 65536 + 31 =
// 65567. The cast through unsigned char stops a byte above 127 from being sign-extended into the
// higher ones. The caller must make sure that four bytes exist at this offset, which is why file
// sizes are asserted first.
std::uint32_t Mot32(const std::string& bytes, std::size_t at)
{
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

class SequenceNB : public Sequences {
protected:
    // Goes through WM_COMMAND, so the window's own dispatch is tested as well: '0' becomes 303 and
    // '5' becomes 308. Running until idle lets the resulting messages finish before the test looks
    // at anything.
    void commande(TWindow* window, char c)
    {
        window->SendMessage(WM_COMMAND, 303 + (c - '0'));
        screen.run_until_idle();
    }

    // Opens the file by way of the main window and hands back whatever the global pointer then
    // holds; callers check it for null before using it.
    TSequencenb* ouvre(const std::string& name)
    {
        fen->Charge_image(name.c_str());
        screen.run_until_idle();
        return TSequencenbPtr;
    }
};

TEST_F(SequenceNB, TheCommandOpensAnEmptyPlayerThatDoesNothingUntilAFileIsOpened)
{
    command(CM_ANIMASEQ);
    TSequencenb* player = TSequencenbPtr;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(modseq, 1);
    EXPECT_EQ(Texte(player), "Animation de séquence NB");
    Eff(source);
    // The reference is taken after Eff, so a picture drawn by the fileless player would show up as
    // a difference.
    const Plan blank = source_plane();
    // With no file open, none of these commands, the elapsed time or the click may change the
    // picture, open the characteristics window or raise a box.
    for (char c : {'3', '2', '1', '4'})
        commande(player, c);
    screen.advance(20);
    screen.click(screen.to_screen(*player, POINT{300, 20}));
    screen.run_until_idle();
    EXPECT_EQ(source_plane(), blank);
    EXPECT_EQ(TAffseqnbPtr, nullptr);
    EXPECT_TRUE(boites().empty());

    const std::vector<Plan> film{ImageFilm(0), ImageFilm(1)};
    const std::string name = (folder.path() / "deux images.snb").string();
    EcritSnb(name, film, 0);
    // The answer must be queued before the command, because '5' asks for the file name while it
    // runs.
    repond(name);
    commande(player, '5');
    EXPECT_EQ(player->NombreImages(), 2);
    EXPECT_EQ(source_plane(), film[0]);
    EXPECT_EQ(Texte(player->apDroite[1]), "T:2");
    // One raw record: 65536 pixels plus 31 bytes of links and header.
    EXPECT_EQ(Texte(player->apDroite[0]), "C:65567");
}

TEST_F(SequenceNB, TheTextsShowWholeInTheirBoxes)
{
    const std::string name = folder.file("film.snb");
    EcritSnb(name, {ImageFilm(0), ImageFilm(1)}, 0);
    TSequencenb* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    // An empty text would fit in its box trivially, so this one is first required to hold its full
    // ten characters.
    ASSERT_EQ(Texte(player->apDroite[2]).size(), 10u) << Texte(player->apDroite[2]);
    for (TStatic* texte : {player->pNumero, player->pPas, player->apDroite[0], player->apDroite[1],
                           player->apDroite[2], player->apDroite[3]})
        EXPECT_TRUE(TexteEntier(*texte)) << Texte(texte);
}

TEST_F(SequenceNB, PlaybackStopsAtTheEndsAndPARTogglesTheCharacteristics)
{
    std::vector<Plan> film;
    for (int k = 0; k < 8; ++k)
        film.push_back(ImageFilm(k));
    const std::string name = folder.file("film.snb");
    EcritSnb(name, film, 0);
    TSequencenb* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->NombreImages(), 8);
    // From image 6 a step of 6 would reach 12, beyond the last index of an eight-image film, so
    // the move has to end on 7.
    player->Goto(6);
    player->iPas = 6;
    player->Calimsuiv();
    EXPECT_EQ(player->lImage, 7);
    commande(player, '3');
    screen.advance(5);
    EXPECT_EQ(player->lImage, 7);
    EXPECT_EQ(source_plane(), film[7]);
    commande(player, '1');
    commande(player, '0');
    // Command '0' brings the film back from image 7. Twelve ticks are more than the seven images
    // to cross, so the check also shows that it stays at 0 once there.
    for (int tick = 0; tick < 12; ++tick)
        screen.advance(1);
    EXPECT_EQ(player->lImage, 0);
    EXPECT_EQ(source_plane(), film[0]);

    // The same command opens and closes the characteristics window, and closing must also clear
    // the global pointer.
    commande(player, '4');
    ASSERT_NE(TAffseqnbPtr, nullptr);
    screen.run_until_idle();
    test_support::capture_screen("sequence_nb");
    commande(player, '4');
    EXPECT_EQ(TAffseqnbPtr, nullptr);
}

TEST_F(SequenceNB, TheEditorCopiesRawRecordsByteForByteAndAppends)
{
    const std::vector<Plan> film{ImageFilm(0), ImageFilm(1), ImageFilm(2)};
    const std::string name = folder.file("brut.snb");
    EcritSnb(name, film, 0);
    ASSERT_NE(ouvre(name), nullptr);
    const std::string target = (folder.path() / "coupes" / "extrait.snb").string();
    std::filesystem::create_directories(folder.path() / "coupes");
    // The target starts as an empty file and the editor is given 1; the test that extends a filled
    // target passes 0 instead.
    test_support::write_bytes(target, "");
    auto* editor = new TConveditnb(TSequencenbPtr, 1, target.c_str());
    // The test builds the editor itself instead of going through the player's command, so it has
    // to set the global pointer by hand.
    TConveditnbPtr = editor;
    editor->Create();
    // The bounds count from 1 and include both ends: 2 to 3 copies film[1] and film[2]. The second
    // pass, 1 to 1, appends film[0], so the target holds the images in the order 1, 2, 0.
    editor->lDebut = 2;
    editor->lFin = 3;
    editor->EvCommun('2');
    editor->lDebut = 1;
    editor->lFin = 1;
    editor->EvCommun('2');
    screen.run_until_idle();

    const std::string source_bytes = test_support::read_bytes(name);
    const std::size_t record = 65567;
    const std::string copied = test_support::read_bytes(target);
    ASSERT_EQ(copied.size(), 3 * record + 8);
    // Headers and codes as they were, links rewritten for the new chain.
    EXPECT_EQ(copied.substr(8, record - 8), source_bytes.substr(record + 8, record - 8));
    // The third record of the copy is the first of the source. The comparison leaves out the 8
    // link bytes and covers the other 65559.
    EXPECT_EQ(copied.substr(2 * record + 8, record - 8), source_bytes.substr(8, record - 8));
    // Backward links: 0 for the first record, which has none before it, then 65567 at the second
    // record and again in the closing pair. The 0 after that last one marks the end of the chain.
    EXPECT_EQ(Mot32(copied, 0), 0u);
    EXPECT_EQ(Mot32(copied, record), record);
    EXPECT_EQ(Mot32(copied, 3 * record), record);
    EXPECT_EQ(Mot32(copied, 3 * record + 4), 0u);

    std::FILE* f = std::fopen(target.c_str(), "rb");
    caracseqnb c{};
    ASSERT_EQ(Carseqnb(f, &c), 0);
    EXPECT_EQ(c.nbimages, 3);
    Plan plane(65536);
    // Animaseq counts images from 0, unlike the editor's bounds, and returns the size of the
    // record it decoded. Index 2 is therefore the image appended last, film[0].
    ASSERT_EQ(Animaseq(f, 2, plane.data()), static_cast<std::int32_t>(record));
    EXPECT_EQ(plane, film[0]);
    std::fclose(f);
}

TEST_F(SequenceNB, ARecordingKilledMidWritePlaysItsWholeImagesAndSaysTheLastIsCut)
{
    const std::vector<Plan> film{ImageFilm(0), ImageFilm(1), ImageFilm(2)};
    const std::string name = folder.file("prise coupée.snb");
    EcritSnb(name, film, 0);
    // Leaves 132134 bytes: two whole records, then the links and header of the third with only
    // part of its pixels. The third link still announces a full record, so the player has to
    // compare it with the real file length.
    std::filesystem::resize_file(name, 2 * 65567 + 1000);
    TSequencenb* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(boites(), std::vector<std::string>{"Dernière image coupée"});
    EXPECT_EQ(Texte(player), "Animation de : " + name);
    ASSERT_EQ(player->NombreImages(), 2);
    EXPECT_EQ(source_plane(), film[0]);
    player->Goto(1);
    EXPECT_EQ(source_plane(), film[1]);
}

// A pipe nobody writes to, an endless device or a folder is no sequence to play or extend: refused at once, the
// sequence being played stays.
TEST_F(SequenceNB, ANameThatIsNoPlainFileIsNoSequenceToPlayOrExtend)
{
    const std::vector<Plan> film{ImageFilm(0)};
    const std::string name = folder.file("une image.snb");
    EcritSnb(name, film, 0);
    TSequencenb* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    // The same player is kept through the whole loop, so each pass also shows that the refusals
    // before it left the played sequence alone.
    for (const test_support::HostileInput& input :
         test_support::hostile_inputs(folder.path().string(), "film", ".snb")) {
        if (input.kind == "folder")
            continue;  // the file dialog goes into a folder typed in its field
        repond(input.path);
        commande(player, '5');
        EXPECT_EQ(boites().back(), "Impossible d'ouvrir") << input.kind;
        EXPECT_EQ(screen.boxes().back().text, input.path) << input.kind;
        EXPECT_EQ(Texte(player), "Animation de : " + name) << input.kind;
        EXPECT_EQ(player->NombreImages(), 1) << input.kind;
        choisit(1);
        repond(input.path);
        commande(player, '8');
        EXPECT_EQ(boites().back(), "Impossible d'ouvrir") << input.kind;
        EXPECT_EQ(TConveditnbPtr, nullptr) << input.kind;
        // The sequence played is still the one the editor must not change.
        choisit(1);
        repond(name);
        commande(player, '8');
        EXPECT_EQ(boites().back(), "Impossible de modifier la séquence en cours") << input.kind;
        EXPECT_EQ(TConveditnbPtr, nullptr) << input.kind;
    }
}

TEST_F(SequenceNB, AnAppendThatCannotBeWrittenLeavesTheTargetAsItWas)
{
    const std::vector<Plan> film{ImageFilm(0), ImageFilm(1), ImageFilm(2)};
    const std::string name = folder.file("brut.snb");
    EcritSnb(name, film, 0);
    ASSERT_NE(ouvre(name), nullptr);
    const std::string target = folder.file("extrait.snb");
    EcritSnb(target, {ImageFilm(4)}, 0);
    const std::string before = test_support::read_bytes(target);
    auto* editor = new TConveditnb(TSequencenbPtr, 0, target.c_str());
    TConveditnbPtr = editor;
    editor->Create();
    editor->lDebut = 1;
    editor->lFin = 3;
    {
        // Room for the records already there and one more: the second copied image fills the disk.
        test_support::FileSizeLimit full_disk(before.size() + 65567 + 100);
        // The target holds 65575 bytes, so the limit is 131242. The first copied image fits, the
        // file then needing 131142 bytes with its closing links, but the second would need 196709.
        // The failure thus comes after a successful write, and the target must still return to its
        // earlier bytes.
        editor->EvCommun('2');
    }
    screen.run_until_idle();
    EXPECT_EQ(boites(), std::vector<std::string>{"Erreur d'écriture de"});
    EXPECT_EQ(test_support::read_bytes(target), before);
    // The editor must still treat the target as an existing sequence, otherwise the next try would
    // drop the image already in it.
    EXPECT_EQ(editor->iCreation, 0);

    // The limit ended with the block above and the bounds are unchanged, so the same command now
    // adds its three images to the one there, giving 4.
    editor->EvCommun('2');
    std::FILE* f = std::fopen(target.c_str(), "rb");
    caracseqnb c{};
    ASSERT_EQ(Carseqnb(f, &c), 0);
    EXPECT_EQ(c.nbimages, 4);
    std::fclose(f);
}

class Enregistreur : public Sequences {
protected:
    TCreaseq* ouvre()
    {
        command(CM_CREASEQ);
        return TCreaseqPtr;
    }

    // Calls EvCommun directly with the digit, without the WM_COMMAND step used for the player.
    void commande(TCreaseq* rec, char c)
    {
        rec->EvCommun(c);
        screen.run_until_idle();
    }

    // The choice is queued first because '5' reads it while running. Choice 1 is the image series,
    // 2 raw, 5 binary; 3 and 4 also ask for a quality, so the test using them queues that answer
    // itself instead of calling this helper.
    void mode(TCreaseq* rec, int k)
    {
        choisit(k);
        commande(rec, '5');
    }
};

TEST_F(Enregistreur, NeedsTheCameraOnChannelZero)
{
    // The mask 0x2 has bit 0 clear, so channel 0 has no camera. The card is started again
    // afterwards so that the recorder meets the new settings.
    board::reset(board::Settings{true, 0x2, true});
    ASSERT_EQ(DemarrageCarte(8), 1);
    command(CM_CREASEQ);
    EXPECT_EQ(TCreaseqPtr, nullptr);
    EXPECT_EQ(last_box(), "Pas de caméra N/B sur la voie 0");
}

TEST_F(Enregistreur, AnImageSeriesStopsAfterItsLastNumber)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 1);
    EXPECT_EQ(Texte(rec), "CREATION DE SUITE D'IMAGES N/B");
    repond("Avion");  // cut to 4 characters
    // First and last number, both included: three files, 10, 11 and 12.
    repond("10 12");
    commande(rec, '6');
    EXPECT_EQ(rec->fArme, 1);
    EXPECT_EQ(rec->szGenerique, "Avio");
    commande(rec, '0');
    std::vector<Plan> taken;
    // Four turns are one more than the series needs, so a recorder that failed to stop by itself
    // would go on to write Avio13.img, which is checked below.
    for (int k = 0; k < 4 && !rec->fArret; ++k) {
        rec->Enregim();
        taken.push_back(source_plane());
    }
    EXPECT_EQ(last_box(), "FIN D'ENREGISTREMENT");
    EXPECT_EQ(rec->fArret, 1);
    for (int n = 10; n <= 12; ++n) {
        const std::string file = folder.file("Avio" + std::to_string(n) + ".img");
        ASSERT_TRUE(test_support::file_exists(file)) << file;
        // An image file is the bare pixels with no header, so its bytes must equal the plane seen
        // on screen when it was taken.
        EXPECT_EQ(test_support::read_bytes(file), std::string(taken[n - 10].begin(), taken[n - 10].end()));
    }
    EXPECT_FALSE(test_support::file_exists(folder.file("Avio13.img")));
    EXPECT_EQ(Texte(rec), "ENREGISTREMENT IMAGE : " + folder.file("Avio12.img"));
}

TEST_F(Enregistreur, ARawRecordingPlaysBackFrameForFrame)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 2);
    const std::string name = (folder.path() / "prises de vue" / "essai 1.snb").string();
    std::filesystem::create_directories(folder.path() / "prises de vue");
    repond(name);
    commande(rec, '6');
    ASSERT_EQ(rec->fArme, 1);
    commande(rec, '0');
    std::vector<Plan> taken;
    for (int k = 0; k < 4; ++k) {
        rec->Enregim();
        taken.push_back(source_plane());
    }
    EXPECT_EQ(Texte(rec), "ENREGISTREMENT DE : " + name + " type_codage : 0");
    EXPECT_EQ(Texte(rec->pTaille), "C:65567");
    // 4 * 65567 = 262268. The total leaves out the closing pair of links, so the finished file is
    // 8 bytes longer.
    EXPECT_EQ(Texte(rec->pTotal), "T:262268");
    EXPECT_NE(taken[0], taken[1]);  // the camera's picture moves
    // The recording must be ended before the file is read: this writes the closing links and puts
    // the file under its final name.
    commande(rec, '1');
    EXPECT_EQ(rec->fArme, 0);

    const std::string bytes = test_support::read_bytes(name);
    ASSERT_EQ(bytes.size(), 4u * 65567 + 8);
    EXPECT_EQ(Mot32(bytes, 4), 65567u);
    // The two-byte coding type in the first record's header, 0 for raw images, as in the window
    // title.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8 + 13]) | static_cast<unsigned char>(bytes[8 + 14]) << 8, 0);
    EXPECT_EQ(Mot32(bytes, 4 * 65567), 65567u);
    EXPECT_EQ(Mot32(bytes, 4 * 65567 + 4), 0u);

    fen->Charge_image(name.c_str());
    screen.run_until_idle();
    TSequencenb* player = TSequencenbPtr;
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->NombreImages(), 4);
    for (int k = 0; k < 4; ++k) {
        player->Goto(k);
        EXPECT_EQ(source_plane(), taken[k]) << k;
    }
}

TEST_F(Enregistreur, GoAgainEndsTheFirstFileAndHaltLeavesAnEndLink)
{
    // A fixed picture replaces the moving one, so the binary image expected at the end can be
    // computed from ImageFilm(3).
    board::set_channel_plane(0, ImageFilm(3));
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 5);
    const std::string name = folder.file("binaire.snb");
    repond(name);
    commande(rec, '6');
    commande(rec, '0');
    rec->Enregim();
    rec->Enregim();
    commande(rec, '0');  // created anew
    rec->Enregim();
    commande(rec, '1');
    std::FILE* f = std::fopen(name.c_str(), "rb");
    caracseqnb c{};
    ASSERT_EQ(Carseqnb(f, &c), 0);
    EXPECT_EQ(c.nbimages, 1);
    Plan plane(65536);
    // The size of a coded image depends on its content, so the expected file length and closing
    // links are worked out from the size Animaseq returns.
    const std::int32_t size = Animaseq(f, 0, plane.data());
    std::fclose(f);
    EXPECT_EQ(plane, Binarise(ImageFilm(3)));
    const std::string bytes = test_support::read_bytes(name);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(size) + 8);
    EXPECT_EQ(Mot32(bytes, static_cast<std::size_t>(size)), static_cast<std::uint32_t>(size));
    EXPECT_EQ(Mot32(bytes, static_cast<std::size_t>(size) + 4), 0u);
}

TEST_F(Enregistreur, ASequenceFileThatCannotBeCreatedStopsTheRecording)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 2);
    // The folder has to exist while the name is accepted and must be gone before '0'. The failure
    // then falls on the start of the recording and not on the choice of the name.
    std::filesystem::create_directories(folder.path() / "disque");
    const std::string name = (folder.path() / "disque" / "perdu.snb").string();
    repond(name);
    commande(rec, '6');
    ASSERT_EQ(rec->fArme, 1);
    std::filesystem::remove_all(folder.path() / "disque");
    commande(rec, '0');
    rec->Enregim();
    EXPECT_EQ(last_box(), "Erreur d'écriture de");
    EXPECT_EQ(rec->fArret, 1);
    EXPECT_EQ(rec->lPris, 0);
    // No file may stay open after the failure, and the image just taken is not counted.
    EXPECT_EQ(rec->pSequence, nullptr);
}

TEST_F(Enregistreur, UntilARecordingEndsTheEarlierFileStaysWhole)
{
    const std::string name = folder.file("essai.snb");
    EcritSnb(name, {ImageFilm(5)}, 0);
    const std::string before = test_support::read_bytes(name);
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 2);
    repond(name);
    commande(rec, '6');
    commande(rec, '0');
    rec->Enregim();
    rec->Enregim();
    // Killed now, the recorder would leave the earlier file as it was.
    EXPECT_EQ(test_support::read_bytes(name), before);
    // Only the end of the recording replaces the earlier file, with two raw images: 2 * 65567 + 8
    // = 131142 bytes.
    commande(rec, '1');
    EXPECT_EQ(test_support::read_bytes(name).size(), 2u * 65567 + 8);
    // The one box comes from choosing a name that already exists; replacing the file at the end
    // raises no other.
    EXPECT_EQ(boites(), std::vector<std::string>{"Enregistrer sous"});
}

TEST_F(Enregistreur, AFullDiskStopsTheRecordingWhichKeepsItsWholeImages)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    mode(rec, 2);
    const std::string name = folder.file("plein.snb");
    repond(name);
    commande(rec, '6');
    commande(rec, '0');
    {
        // The limit is 131234 bytes. Two records and the closing links take 131142, so they fit,
        // while the third record cannot. Without the spare 100 bytes the links would have no room
        // and the kept images could not be closed into a valid chain.
        test_support::FileSizeLimit full_disk(2 * 65567 + 100);
        for (int k = 0; k < 3; ++k)
            rec->Enregim();
    }
    EXPECT_EQ(boites(), std::vector<std::string>{"Erreur d'écriture de"});
    EXPECT_EQ(rec->fArret, 1);
    EXPECT_EQ(rec->lPris, 2);
    // Ending a recording that has already stopped on an error must still leave a readable file,
    // without a second box.
    commande(rec, '1');
    EXPECT_EQ(boites().size(), 1u);
    std::FILE* f = std::fopen(name.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    caracseqnb c{};
    EXPECT_EQ(Carseqnb(f, &c), 0);
    EXPECT_EQ(c.nbimages, 2);
    std::fclose(f);
}

TEST_F(Enregistreur, AcquisitionWhileArmedDoesNothingAndTestGoesOff)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    choisit(3);
    repond("7");  // quality
    commande(rec, '5');
    EXPECT_EQ(rec->EnTete.qualite, 7);
    choisit(4);
    repond("abc");  // no number: the quality stays
    commande(rec, '5');
    EXPECT_EQ(rec->EnTete.qualite, 7);
    // The coding type follows the new choice even though the quality typed with it was refused.
    EXPECT_EQ(rec->EnTete.type, 2);
    choisit(3);
    repond("35");
    commande(rec, '5');
    // A quality above the range is brought down to 20 and not refused: 35 gives 20.
    EXPECT_EQ(rec->EnTete.qualite, 20);
    EXPECT_EQ(Texte(rec), "CREATION DE SEQUENCE D'IMAGES N/B type_codage : 1");
    commande(rec, '4');
    EXPECT_EQ(rec->fTest, 1);
    commande(rec, '3');  // one image taken, coded, decoded into the destination view
    EXPECT_EQ(rec->lPris, 1);
    ASSERT_NE(TAffimPtr[1], nullptr);
    test_support::capture_screen("enregistreur");
    repond(folder.file("dct.snb"));
    commande(rec, '6');
    ASSERT_EQ(rec->fArme, 1);
    // The count is saved after arming, so the test doesn't depend on whether arming resets it.
    const long taken = rec->lPris;
    commande(rec, '3');
    EXPECT_EQ(rec->lPris, taken);
    // Leaving test mode also closes the destination view and clears its pointer.
    commande(rec, '4');
    EXPECT_EQ(rec->fTest, 0);
    EXPECT_EQ(TAffimPtr[1], nullptr);
}

TEST_F(Enregistreur, TheTimerTakesThreeImagesATick)
{
    TCreaseq* rec = ouvre();
    ASSERT_NE(rec, nullptr);
    commande(rec, '0');
    screen.advance(1);
    // One advance may cover more than one timer tick, so the test asks for a multiple of three and
    // not for exactly three.
    EXPECT_GE(rec->lPris, 3);
    EXPECT_EQ(rec->lPris % 3, 0);
    commande(rec, '1');
    EXPECT_EQ(rec->lPris, 0);
}

class Animation : public Sequences {
protected:
    // Sends straight to TAnimaPtr, so the series window must already have been opened with
    // CM_ANIMA.
    void commande(char c)
    {
        TAnimaPtr->SendMessage(WM_COMMAND, 303 + (c - '0'));
        screen.run_until_idle();
    }
};

TEST_F(Animation, AnAutoExtendingSeriesEndsAtTheFirstMissingFile)
{
    const std::filesystem::path dir = folder.path() / "série du jour";
    std::filesystem::create_directories(dir);
    std::vector<Plan> planes;
    for (int n = 5; n <= 9; ++n) {
        planes.push_back(ImageFilm(n));
        ASSERT_EQ(WMN((dir / ("vue" + std::to_string(n) + ".img")).string().c_str(), planes.back().data()), 1);
    }
    command(CM_ANIMA);
    ASSERT_NE(TAnimaPtr, nullptr);
    repond((dir / "vue5.img").string());
    commande('7');
    // The first number is read from the name chosen, vue5.img. The series starts with a count of 2
    // and grows as playback finds further files, up to 5 for the numbers 5 to 9.
    EXPECT_EQ(TAnimaPtr->lPremier, 5);
    EXPECT_EQ(TAnimaPtr->lNombre, 2);
    EXPECT_EQ(source_plane(), planes[0]);
    commande('3');
    for (int n = 6; n <= 9; ++n) {
        screen.advance(40);
        EXPECT_EQ(source_plane(), planes[n - 5]) << n;
    }
    screen.advance(40);  // no file 10: nothing shown, the series ends at 9
    EXPECT_EQ(source_plane(), planes[4]);
    EXPECT_EQ(TAnimaPtr->lDernier, 9);
    EXPECT_EQ(TAnimaPtr->lNombre, 5);
    // The step after the missing file shows planes[1], which is file 6, not file 5.
    screen.advance(40);
    EXPECT_EQ(source_plane(), planes[1]);
    test_support::capture_screen("animation");

    commande('1');
    // With five images, a click near the right end of the bar selects index 4 and one near the
    // left end index 0. Positions are indexes into the series, not file numbers.
    screen.click(screen.to_screen(*TAnimaPtr, POINT{561, 20}));
    screen.run_until_idle();
    EXPECT_EQ(TAnimaPtr->lPosition, 4);
    screen.click(screen.to_screen(*TAnimaPtr, POINT{50, 20}));
    screen.run_until_idle();
    EXPECT_EQ(TAnimaPtr->lPosition, 0);
    EXPECT_EQ(source_plane(), planes[0]);
}

TEST_F(Animation, ANameThatIsNoPlainFileIsNoImageOfASeries)
{
    command(CM_ANIMA);
    ASSERT_NE(TAnimaPtr, nullptr);
    for (const test_support::HostileInput& input :
         test_support::hostile_inputs(folder.path().string(), "vue", ".img")) {
        if (input.kind == "folder")
            continue;  // the file dialog goes into a folder typed in its field
        repond(input.path);
        commande('5');
        EXPECT_EQ(boites().back(), "Impossible d'ouvrir") << input.kind;
        EXPECT_EQ(screen.boxes().back().text, input.path) << input.kind;
    }
}

TEST_F(Animation, ASeriesByHandChecksItsNumbersAndANameWithoutDigitsStartsAtZero)
{
    Plan plane = ImageFilm(0);
    ASSERT_EQ(WMN(folder.file("fond.img").c_str(), plane.data()), 1);
    command(CM_ANIMA);
    ASSERT_NE(TAnimaPtr, nullptr);
    repond(folder.file("fond.img"));
    commande('5');
    // With no digits in the name, the whole stem becomes the base and numbering starts at 0.
    EXPECT_EQ(TAnimaPtr->szBase, "fond");
    EXPECT_EQ(TAnimaPtr->lPremier, 0);

    const long count = TAnimaPtr->lNombre;
    // The base keeps only the first word, "un". The numbers are a separate answer, queued after
    // the name because they are asked for second.
    repond("un nom bien plus long que onze caracteres");
    repond("7 3");
    commande('4');
    EXPECT_EQ(last_box(), "Valeurs incorrectes");
    EXPECT_EQ(TAnimaPtr->lNombre, count);
    EXPECT_EQ(TAnimaPtr->szBase, "un");
    // The bounds take the typed values even when refused, here because 7 is above 3; only the
    // image count keeps its earlier value.
    EXPECT_EQ(TAnimaPtr->lPremier, 7);
    EXPECT_EQ(TAnimaPtr->lDernier, 3);
}

}  // namespace
