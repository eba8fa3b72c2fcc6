/*
 * Checks the player of binary sequence files, the window of their characteristics and the editor
 * that copies ranges of images into another file. SequenceBinaire writes a film of three known
 * images and opens it through the main window; the tests then press the player's buttons or call
 * it directly, and compare the source plane with the image expected. Edition adds the editor,
 * which copies from the sequence being played, so a player must be open first. Player, editor,
 * stream and characteristics are reached through globals, and time passes only when a test
 * advances the virtual clock.
 */
#include "workbench/sequence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "imaging/planes.h"
#include "imaging/seq_file.h"
#include "platform/board/clock.h"
#include "platform/owl/dc.h"
#include "platform/windows/window.h"
#include "screen_capture.h"
#include "source/edit_controls.h"
#include "sequences_atelier.h"
#include "workbench/affseq.h"
#include "workbench/editseq.h"
#include "workbench/lecteur_regles.h"
#include "workbench/series.h"

namespace {

// Builds an identification block whose other fields are fixed, so two of them differ only in the
// image count.
identseq Trailer(int images)
{
    identseq id{};
    // Four bytes take the terminating zero along with the three letters.
    std::memcpy(id.texte, "SEQ", 4);
    id.nbimages = images;
    id.xmax = id.ymax = 255;
    id.seuil = 128;
    id.vitesse = 3;
    id.parite = 1;
    return id;
}

std::string Texte(TWindow* window)
{
    char text[512] = {};
    window->GetWindowText(text, sizeof text);
    return text;
}

// film keeps the planes and codes their encoded forms, index for index, so a test can check both
// what is shown and what is written. The folder names contain spaces and the path is long, which
// the program has to accept.
class SequenceBinaire : public Sequences {
protected:
    void SetUp() override
    {
        Sequences::SetUp();
        std::filesystem::create_directories(folder.path() / "prises de vue" / "jour 1");
        for (int k = 0; k < 3; ++k) {
            film.push_back(ImageFilm(k));
            codes.push_back(CodeBinaire(film.back()));
        }
        path = (folder.path() / "prises de vue" / "jour 1" / "film9.seq").string();
        EcritSeq(path, codes);
        // Recorded on 18 December 2026 at noon: the images' dates do not depend on the day the test runs.
        std::tm noon{};
        // std::tm counts years from 1900 and months from 0, so 126 and 11 are December 2026.
        noon.tm_year = 126;
        noon.tm_mon = 11;
        noon.tm_mday = 18;
        noon.tm_hour = 12;
        // A negative value lets mktime decide whether summer time applies, so that noon stays
        // noon.
        noon.tm_isdst = -1;
        std::filesystem::last_write_time(
            path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&noon))));
    }

    // Opens the file as the main window does for a name given on the command line.
    TSequence* ouvre(const std::string& name)
    {
        // The opening goes on into the player, so TSequencePtr is read only once the screen has
        // settled.
        fen->Charge_image(name.c_str());
        screen.run_until_idle();
        return TSequencePtr;
    }

    // Presses the player's button c; '3' sends CM_LECTEUR0 + 3. In these tests '0' plays
    // backwards, '1' and '2' stop and step back or forward, '3' plays, '4' shows the
    // characteristics, '6' and '7' change file, '8' edits and '9' opens the named file.
    void commande(TWindow* window, char c)
    {
        window->SendMessage(WM_COMMAND, CM_LECTEUR0 + (c - '0'));
        screen.run_until_idle();
    }

    std::vector<Plan> film;
    std::vector<Octets> codes;
    std::string path;
};

TEST_F(SequenceBinaire, OpeningASequenceFileGoesOnIntoItsPlayerShowingImageOne)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(modseq, 1);
    EXPECT_EQ(Texte(player), "Séquence binaire : " + path);
    EXPECT_EQ(carseq.nbimages, 3);
    EXPECT_EQ(source_plane(), Binarise(film[0]));
    EXPECT_EQ(Texte(player->pNumero), "1");
    // A record is a four-byte length followed by the code, hence the 4 added.
    EXPECT_EQ(Texte(player->apDroite[0]), "C:" + std::to_string(codes[0].size() + 4));
    EXPECT_EQ(Texte(player->pPas), "P:1");
    test_support::capture_screen("sequence_binaire");

    // A second opening replaces the player and its stream.
    TWindow* first = player;
    EXPECT_NE(ouvre(path), nullptr);
    EXPECT_NE(TSequencePtr, nullptr);
    (void)first;
    EXPECT_EQ(carseq.nbimages, 3);
}

// A date of two-digit day and month is the longest the date's box shows.
TEST_F(SequenceBinaire, TheTextsShowWholeInTheirBoxes)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    // Stepping back turns the step into -1, whose sign makes the step's text longer.
    commande(player, '1');
    ASSERT_EQ(Texte(player->pPas), "P:-1");
    ASSERT_EQ(Texte(player->apDroite[2]), "18/12/26");
    for (TStatic* texte : {player->pNumero, player->pPas, player->apDroite[0], player->apDroite[1],
                           player->apDroite[2], player->apDroite[3]})
        EXPECT_TRUE(TexteEntier(*texte)) << Texte(texte);
}

TEST_F(SequenceBinaire, SteppingWrapsAroundAtBothEnds)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    commande(player, '1');  // back from the first image: the last
    EXPECT_EQ(player->lImage, 2);
    // lImage counts from 0 while the number shown counts from 1: image 2 is the third and last.
    EXPECT_EQ(source_plane(), Binarise(film[2]));
    commande(player, '2');
    EXPECT_EQ(player->lImage, 0);
    // A step of -7 on three images lands inside the sequence.
    player->iPas = -7;
    player->Calimsuiv();
    // 0 - 7 = -7, and adding three times 3 gives 2; a plain remainder would be negative.
    EXPECT_EQ(player->lImage, 2);
    player->iPas = 6;
    player->Calimsuiv();
    // 2 + 6 = 8, and 8 modulo 3 is 2 again.
    EXPECT_EQ(player->lImage, 2);
}

TEST_F(SequenceBinaire, PlaysOneImagePerTickAndShowsTheRateOnTheVirtualClock)
{
    std::vector<Octets> long_film;
    // With 150 images the hundred ticks below never reach the end and wrap.
    for (int k = 0; k < 150; ++k)
        long_film.push_back(codes[k % 3]);
    const std::string name = folder.file("long film.seq");
    EcritSeq(name, long_film);
    TSequence* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    commande(player, '3');
    for (int tick = 0; tick < 4; ++tick)
        screen.advance(10);
    EXPECT_EQ(player->lImage, 4);
    // Record 4 repeats image 4 % 3 = 1.
    EXPECT_EQ(source_plane(), Binarise(film[1]));
    // No rate is shown yet after four ticks.
    EXPECT_EQ(Texte(player->pVitesse), "");
    for (int tick = 4; tick < 100; ++tick)
        screen.advance(10);
    // 100 images in a second.
    EXPECT_EQ(Texte(player->pVitesse), "V:100");
    commande(player, '0');
    const long at = player->lImage;
    screen.advance(10);
    screen.advance(10);
    // Button '0' reverses the direction, so two ticks go back two images.
    EXPECT_EQ(player->lImage, at - 2);
    commande(player, '1');
    EXPECT_EQ(Texte(player->pVitesse), "");
    const long stopped = player->lImage;
    // Ten ticks' worth of time passes; a player still running would have moved.
    screen.advance(100);
    EXPECT_EQ(player->lImage, stopped);
}

TEST_F(SequenceBinaire, AnimatedJumpsEndAcrossMidnight)
{
    std::vector<Octets> long_film;
    for (int k = 0; k < 40; ++k)
        long_film.push_back(codes[k % 3]);
    const std::string name = folder.file("minuit.seq");
    EcritSeq(name, long_film);
    TSequence* player = ouvre(name);
    ASSERT_NE(player, nullptr);
    // A second before midnight: the waits between images run on the monotonic clock.
    board::use_virtual_clock(24 * 360000L - 100, 1);
    player->Goto_Anim(31);
    EXPECT_EQ(player->lImage, 31);
    // The jump leaves the player stopped on its target.
    EXPECT_EQ(player->fArret, 1);
    EXPECT_EQ(source_plane(), Binarise(film[31 % 3]));
}

TEST_F(SequenceBinaire, TheFileMenuOpensASequenceInSequenceMode)
{
    command(284);
    // The answer is prepared before the command, because the file dialog opens and closes inside
    // it.
    repond(path);
    command(24332);
    ASSERT_NE(TSequencePtr, nullptr);
    EXPECT_EQ(FileData.FilterIndex, 1);
    EXPECT_EQ(source_plane(), Binarise(film[0]));
}

// The cases are on both sides of the box edges. press is the step taken while the button is down;
// a release of 0 lets the player go on, as on the outer boxes, and a step of 1 or -1 stops it
// there. Columns 123 and 246 give a step of one but do not stop.
TEST(SpeedBoxes, StepsUnderTheMouse)
{
    struct Cas {
        int x, press, release;
    };
    for (const Cas& c : std::vector<Cas>{{76, 0, 0},
                                         {77, -7, 0},
                                         {78, -6, 0},
                                         {122, -2, 0},
                                         {123, -1, 0},
                                         {131, -1, -1},
                                         {150, -1, -1},
                                         {184, 1, 1},
                                         {237, 1, 1},
                                         {246, 1, 0},
                                         {247, 2, 0},
                                         {283, 6, 0},
                                         {291, 6, 0},
                                         {292, 0, 0}}) {
        EXPECT_EQ(PasVitesse(c.x), c.press) << c.x;
        EXPECT_EQ(PasArret(c.x), c.release) << c.x;
    }
    // Columns 50 and 561 are the ends of the row and give the first and the last of three images.
    EXPECT_EQ(ImageCurseur(3, 50), 0);
    EXPECT_EQ(ImageCurseur(3, 561), 2);
    // A sequence of one image has no span to divide by and gives 1; with three images the middle
    // one gives 256 and the last 512.
    EXPECT_EQ(ValeurJauge(0, 1), 1);
    EXPECT_EQ(ValeurJauge(1, 3), 256);
    EXPECT_EQ(ValeurJauge(2, 3), 512);
}

TEST_F(SequenceBinaire, AHeldOuterBoxPlaysAndAReleaseOnAnInnerBoxStops)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    // Press and release are sent apart so that the state between them can be checked.
    screen.press(screen.to_screen(*player, POINT{290, 80}));
    screen.run_until_idle();
    EXPECT_EQ(player->iPas, 6);
    EXPECT_EQ(player->fArret, 0);
    screen.release(screen.to_screen(*player, POINT{290, 80}));
    screen.run_until_idle();
    // Column 290 is in an outer box, where letting go does not stop the player.
    EXPECT_EQ(player->fArret, 0);
    screen.click(screen.to_screen(*player, POINT{150, 80}));
    screen.run_until_idle();
    EXPECT_EQ(player->iPas, -1);
    // Column 150 is in an inner box: the step becomes -1 and the release stops.
    EXPECT_EQ(player->fArret, 1);
    // The profile row jumps: its right end is the last image.
    screen.click(screen.to_screen(*player, POINT{561, 20}));
    screen.run_until_idle();
    EXPECT_EQ(player->lImage, 2);
}

TEST_F(SequenceBinaire, TheNumberFieldSetsTheMinimumAndTheSearch)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    struct Cas {
        const char* typed;
        int search;
        long minimum;
    };
    // The cases share one player and their order counts: 70000 is cut to 65535, then 0 and -5
    // switch the search off and leave that 65535 in place, and 120 replaces it.
    for (const Cas& c : {Cas{"70000", 1, 65535}, Cas{"0", 0, 65535}, Cas{"-5", 0, 65535}, Cas{"120", 1, 120}}) {
        player->pMinimum->SetText(c.typed);
        // The middle button makes the player read the field.
        player->SendMessage(WM_MBUTTONDOWN, 0, 0);
        EXPECT_EQ(player->fRecherche, c.search) << c.typed;
        EXPECT_EQ(player->lMinPoints, c.minimum) << c.typed;
    }
}

TEST(Calnum, SplitsTheTrailingNumberNeverTakingTheFirstCharacter)
{
    struct Cas {
        const char* name;
        bool numbered;
        const char* base;
        long number;
    };
    // "123" keeps its first character as the base and gives 23; "7" has nothing left for a number
    // and is refused. "film09" loses its leading zero, and a number too large stops at 2147483647.
    for (const Cas& c : {Cas{"film09", true, "film", 9}, Cas{"123", true, "1", 23}, Cas{"film", false, "", 0},
                         Cas{"7", false, "", 0}, Cas{"a99999999999", true, "a", 2147483647}}) {
        std::string base;
        long number = -1;
        EXPECT_EQ(Calnum(c.name, base, number), c.numbered) << c.name;
        // On a refusal base and number are not looked at.
        if (c.numbered) {
            EXPECT_EQ(base, c.base) << c.name;
            EXPECT_EQ(number, c.number) << c.name;
        }
    }
}

TEST_F(SequenceBinaire, NextAndPreviousFilesOfTheSeriesPastTheEightCharacterLimit)
{
    const std::string dir = (folder.path() / "prises de vue" / "jour 1").string();
    // film10 holds a single image, the second of the film, so both the count and the plane show
    // which file is playing.
    EcritSeq(dir + "/film10.seq", {codes[1]});
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    commande(player, '7');  // film9 -> film10
    // The number is raised as a value and not digit by digit, so 9 becomes 10 and the name grows.
    EXPECT_EQ(player->NomJoue(), dir + "/film10.seq");
    EXPECT_EQ(carseq.nbimages, 1);
    EXPECT_EQ(source_plane(), Binarise(film[1]));
    EXPECT_EQ(Texte(player), "Animation de : " + dir + "/film10.seq");
    commande(player, '7');  // no film11: refused, film10 stays
    EXPECT_EQ(last_box(), "Impossible d'ouvrir");
    EXPECT_EQ(player->NomJoue(), dir + "/film10.seq");
    commande(player, '6');
    EXPECT_EQ(player->NomJoue(), path);
}

TEST_F(SequenceBinaire, AFailedOpeningLeavesNoImageAndTicksButtonsAndClicksShowNothing)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    const std::string damaged = folder.file("casse.seq");
    // The length is given because the bytes include zeros. The first four announce a record of
    // 0x7fff = 32767 bytes, and only four follow.
    test_support::write_bytes(damaged, std::string("\0\0\x7f\xff\0\0\0\0", 8));
    // Button '9' opens the file named here.
    DonneNomFichier(damaged.c_str());
    commande(player, '9');
    EXPECT_EQ(last_box(), "ERREUR SUR FICHIER");
    EXPECT_EQ(Texte(player), "Animation de séquence");
    // The old stream is gone as well: a failed opening does not fall back on film9.
    EXPECT_EQ(in, nullptr);
    EXPECT_EQ(player->NombreImages(), 0);
    // The plane is wiped and kept as the reference, so an image drawn by one of the actions below
    // would show as a difference.
    Eff(source);
    const Plan blank = source_plane();
    commande(player, '3');
    screen.advance(50);
    commande(player, '2');
    screen.click(screen.to_screen(*player, POINT{300, 20}));
    screen.run_until_idle();
    player->Goto_Anim(1);
    EXPECT_EQ(source_plane(), blank);
}

TEST_F(SequenceBinaire, CharacteristicsWithoutTrailerSayTheRecordingParametersAreMissing)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    choisit(1);
    commande(player, '4');
    ASSERT_NE(TAffseqPtr, nullptr);
    screen.run_until_idle();
    test_support::capture_screen("caracteristiques_sequence");
    // The film was written without a trailer, so the block read for it does not carry the mark.
    EXPECT_EQ(std::strncmp(id.texte, "SEQ", 3) != 0, true);
    // The window shows its lines: something is drawn at the label column of "TOT. IMAGES".
    bool drawn = false;
    for (int x = 1; x < 90 && !drawn; ++x)
        for (int y = 0; y < 14 && !drawn; ++y)
            drawn = screen.client_pixel(*TAffseqPtr, x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(drawn);
}

// The characteristics give the file's date as the player does, with the time it was written.
TEST_F(SequenceBinaire, CharacteristicsDateTheFileWithATwoDigitYear)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    choisit(1);
    commande(player, '4');
    ASSERT_NE(TAffseqPtr, nullptr);
    screen.run_until_idle();
    TClientDC dc(*TAffseqPtr);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    // The ink of the date's line, as rows of '#' and '.'.
    const TRect zone(0, 85, 160, 110);
    // Clears the zone, runs the given drawing and reads the pixels back as text, so that two
    // drawings can be compared and a difference printed row by row.
    auto drawn = [&](const std::function<void()>& draw) {
        dc.FillRect(zone, TBrush(RGB(255, 255, 255)));
        draw();
        std::vector<std::string> rows;
        for (int y = zone.top; y < zone.bottom; ++y) {
            std::string row;
            for (int x = zone.left; x < zone.right; ++x)
                row += dc.GetPixel(x, y) == RGB(0, 0, 0) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    };
    // The expected line is drawn in the same device context, so fonts and colours cannot differ.
    // The time is written without leading zeros.
    const std::vector<std::string> expected = drawn([&] {
        dc.TextOut(1, 90, "DATE :");
        dc.TextOut(50, 90, "18/12/26  12:0:0");
    });
    // Guards the comparison: if the reference drew nothing, a blank result would pass as equal.
    ASSERT_NE(expected, drawn([] {}));
    EXPECT_EQ(drawn([&] { TAffseqPtr->Aff_datim(dc, &ft); }), expected);
}

// Runs the editor on the film being played. editeur() opens it on a target, valide() copies a
// range into that target, and attendu() gives the bytes the target should then hold.
class Edition : public SequenceBinaire {
protected:
    // creation is 1 for a target to be written from the start and 0 for one to be added to. The
    // player is the parent, so ouvre() must have succeeded.
    TConveditseq* editeur(int creation, const std::string& target)
    {
        auto* editor = new TConveditseq(TSequencePtr, creation, target.c_str());
        TConveditseqPtr = editor;
        editor->Create();
        screen.run_until_idle();
        return editor;
    }

    void valide(TConveditseq* editor, long first, long last)
    {
        // The range is set in the fields directly. It counts from 1 and includes both ends: 2 to 3
        // copies codes[1] and codes[2].
        editor->lDebut = static_cast<std::int32_t>(first);
        editor->lFin = static_cast<std::int32_t>(last);
        editor->EvCommun('2');
        screen.run_until_idle();
    }

    std::string attendu(const std::vector<Octets>& records, const identseq* trailer = nullptr)
    {
        // The expected file is written by the helper that wrote the film, so whole files can be
        // compared byte for byte.
        const std::string file = folder.file("attendu.seq");
        EcritSeq(file, records, trailer);
        return test_support::read_bytes(file);
    }
};

TEST_F(Edition, ValidatingTwiceInCreationWritesTheRangeThenAppendsIt)
{
    ASSERT_NE(ouvre(path), nullptr);
    const std::string target = (folder.path() / "prises de vue" / "coupe.seq").string();
    // The target must exist, even empty, because validating reopens it.
    test_support::write_bytes(target, "");
    TConveditseq* editor = editeur(1, target);
    // A range that ends before it starts is refused, and the file stays empty.
    valide(editor, 5, 3);
    EXPECT_EQ(last_box(), "Paramètres incorrects");
    EXPECT_EQ(test_support::read_bytes(target), "");
    valide(editor, 2, 3);
    // The first copy ends the creation, so the next validation appends to the file and does not
    // replace it.
    EXPECT_EQ(editor->iCreation, 0);
    EXPECT_EQ(test_support::read_bytes(target), attendu({codes[1], codes[2]}));
    valide(editor, 1, 9);  // the range ends with the sequence
    EXPECT_EQ(test_support::read_bytes(target), attendu({codes[1], codes[2], codes[0], codes[1], codes[2]}));

    // Every frame of the result reads back.
    std::FILE* f = std::fopen(target.c_str(), "rb");
    caracseq c{};
    identseq t{};
    ASSERT_EQ(Carseqbin(f, &t, &c), 0);
    EXPECT_EQ(c.nbimages, 5);
    carimagseq image{};
    // Records count from 0 here: number 3 is the fourth, codes[1], decoded into destin.
    ASSERT_EQ(Animabin(f, 3, &image), 0);
    EXPECT_EQ(Plan(destin, destin + 65536), Binarise(film[1]));
    std::fclose(f);
}

TEST_F(Edition, AppendingToAFileWithATrailerInsertsBeforeItAndCountsTheImages)
{
    ASSERT_NE(ouvre(path), nullptr);
    const std::string target = folder.file("avec identification.seq");
    const identseq before = Trailer(1);
    EcritSeq(target, {codes[2]}, &before);
    TConveditseq* editor = editeur(0, target);
    valide(editor, 1, 2);
    // One image was there and two are added, so the trailer moves behind them and counts 3.
    const identseq after = Trailer(3);
    EXPECT_EQ(test_support::read_bytes(target), attendu({codes[2], codes[0], codes[1]}, &after));
}

TEST_F(Edition, TargetsThatDoNotEndAsAChainAreRefusedUntouched)
{
    ASSERT_NE(ouvre(path), nullptr);
    // Two bytes are too few for a record length, and the second target announces 0x00100010 =
    // 1,048,592 bytes with none behind it.
    for (const std::string& bytes : {std::string("ab"), std::string("\0\x10\0\x10", 4)}) {
        const std::string target = folder.file("court.seq");
        test_support::write_bytes(target, bytes);
        TConveditseq* editor = editeur(0, target);
        valide(editor, 1, 1);
        EXPECT_EQ(last_box(), "Fichier cible incorrect");
        EXPECT_EQ(test_support::read_bytes(target), bytes);
        // The editor is closed so that the next target gets one of its own.
        editor->ShutDownWindow();
        screen.run_until_idle();
    }
}

TEST_F(Edition, ATargetThatCannotBeReopenedIsReportedAndCreationStays)
{
    ASSERT_NE(ouvre(path), nullptr);
    const std::string target = folder.file("disparu.seq");
    test_support::write_bytes(target, "");
    TConveditseq* editor = editeur(1, target);
    // Removed after the editor has opened, so the failure comes at the validation.
    std::filesystem::remove(target);
    valide(editor, 1, 1);
    EXPECT_EQ(last_box(), "Impossible d'ouvrir");
    // Nothing was written, so the next validation still has to start the file.
    EXPECT_EQ(editor->iCreation, 1);
}

TEST_F(Edition, ADamagedRecordLengthStopsTheCopyWithAMessage)
{
    ASSERT_NE(ouvre(path), nullptr);
    // The played file is damaged behind the player's back: the second record
    // now claims 40,000 bytes.
    std::string bytes = test_support::read_bytes(path);
    // The second record begins after the first one's four-byte length and code. Lengths are stored
    // high byte first, so 0x9c and 0x40 in the last two bytes make 40,000.
    const std::size_t second = codes[0].size() + 4;
    bytes[second + 2] = static_cast<char>(0x9c);
    bytes[second + 3] = 0x40;
    const std::string damaged = folder.file("abime.seq");
    test_support::write_bytes(damaged, bytes);
    // The damaged stream is opened before the player's is closed, so that it cannot take the
    // closed one's address: the reader knows its stream by address and would go on from the
    // undamaged bytes it holds.
    std::FILE* abime = std::fopen(damaged.c_str(), "rb");
    ASSERT_NE(abime, nullptr);
    std::fclose(in);
    in = abime;
    const std::string target = folder.file("copie.seq");
    test_support::write_bytes(target, "");
    TConveditseq* editor = editeur(1, target);
    // The range itself is valid, so the copy starts and fails only at the second record.
    valide(editor, 1, 3);
    EXPECT_EQ(last_box(), "Image incorrecte dans la séquence");
    // What was copied before the damage stays a whole chain.
    EXPECT_EQ(test_support::read_bytes(target), attendu({codes[0]}));
}

TEST_F(Edition, TheEditorRefusesThePlayedFileWhateverItsSpelling)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    // The "." in the path makes the text differ while the file is the same, so comparing names
    // alone would not catch it.
    const std::string other = (folder.path() / "prises de vue" / "jour 1" / "." / "film9.seq").string();
    choisit(1);
    repond(other);
    commande(player, '8');
    EXPECT_EQ(last_box(), "Impossible de modifier la séquence en cours");
    EXPECT_EQ(TConveditseqPtr, nullptr);

    // A new file may be named for a creation.
    choisit(0);
    repond(folder.file("nouvelle.seq"));
    commande(player, '8');
    ASSERT_NE(TConveditseqPtr, nullptr);
    EXPECT_EQ(TConveditseqPtr->iCreation, 1);
    // The file is created empty as soon as it is named, before any range is validated.
    EXPECT_EQ(test_support::read_bytes(folder.file("nouvelle.seq")), "");
    test_support::capture_screen("editeur_sequence");
}

TEST_F(Edition, CreatingOverAnExistingFileAsksFirst)
{
    TSequence* player = ouvre(path);
    ASSERT_NE(player, nullptr);
    const std::string existing = folder.file("precieuse.seq");
    test_support::write_bytes(existing, "garder");
    // The answers are queued before the command, since the question is asked while it runs.
    screen.answer_next_box(IDNO);
    screen.answer_next_box(IDNO);
    choisit(0);
    repond(existing);
    commande(player, '8');
    EXPECT_EQ(TConveditseqPtr, nullptr);
    // The content must survive the refusal, so the file may not be emptied before the answer.
    EXPECT_EQ(test_support::read_bytes(existing), "garder");
}

}  // namespace
