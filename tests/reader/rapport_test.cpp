// The reading report: its line for a reading, its header when the file is new.

#include "reader/rapport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace {

// A square with its top left corner at (20, 20) and sides of cote pixels, its corners given
// clockwise on the screen. The casts are needed because braces refuse to narrow an int to 16 bits.
TQuadrilatere Carre(int cote)
{
    return TQuadrilatere({20, 20}, {static_cast<std::int16_t>(20 + cote), 20},
                         {static_cast<std::int16_t>(20 + cote), static_cast<std::int16_t>(20 + cote)},
                         {20, static_cast<std::int16_t>(20 + cote)});
}

// size is the length announced to the writer, not that of the real buffer, so a test can ask for a
// short line; it must not exceed 1024. The result is read up to its terminating zero.
std::string Ligne(const LectureRapportee& lecture, std::size_t size = 1024)
{
    char texte[1024];
    RedigeLigneRapport(lecture, texte, size);
    return texte;
}

TEST(LigneRapport, SaysTheImageTheCountThePitchTheReferenceTheComparisonAndTheTime)
{
    TDataMatrix symbole(16);
    LectureRapportee lecture;
    lecture.image = "/donnees/lots du jour/a1n01x16.img";
    lecture.symbole = &symbole;
    // The pitch in the line is the side divided by the count: 104 / 16 = 6.5. Of the image's path,
    // only the name without folder or extension is kept.
    lecture.quad = Carre(104);
    lecture.symbole_associe = "a1n01x16";
    lecture.comparaison = "Symboles identiques";
    lecture.duree = "0.42";
    EXPECT_EQ(Ligne(lecture), "Img. a1n01x16  f= 16  t= 6.5 smb. a1n01x16. Symboles identiques. Durée 0.42\xA0s");
}

TEST(LigneRapport, TableOfReadings)
{
    // The second matrix is left empty to stand for a failed reading: its lines show a run of X in
    // place of the count and the pitch.
    TDataMatrix dix_sept(17), vide;
    struct Cas {
        const char* image;
        const TDataMatrix* symbole;
        std::uint16_t forcee;
        // Side of the square in pixels. With 17 modules, 110 / 17 = 6.47 is written as 6.5.
        int cote;
        const char* associe;
        // Null when no comparison was made; its sentence is then left out of the line.
        const char* comparaison;
        const char* duree;
        const char* ligne;
    } const cas[] = {
        // A forced count in parentheses, short names padded, no comparator.
        {"c:\\img\\ab.bmp", &dix_sept, 17, 110, "smb-17", nullptr, "1.5",
         "Img. ab       (f= 17) t= 6.5 smb. smb-17.   Durée 1.5\xA0s"},
        // A failed reading, no reference, no time.
        {"vide.img", &vide, 0, 100, "", nullptr, "", "Img. vide     XXXXXXXXXXXXXX smb. .         Durée \xA0s"},
        // A long name is cut to eight characters.
        {"tres_long_nom.img", &vide, 0, 100, "«none»", nullptr, "2",
         "Img. tres_lon XXXXXXXXXXXXXX smb. «none».   Durée 2\xA0s"},
    };
    for (const Cas& c : cas) {
        LectureRapportee lecture;
        lecture.image = c.image;
        lecture.symbole = c.symbole;
        lecture.frequence_forcee = c.forcee;
        lecture.quad = Carre(c.cote);
        lecture.symbole_associe = c.associe;
        lecture.comparaison = c.comparaison;
        lecture.duree = c.duree;
        EXPECT_EQ(Ligne(lecture), c.ligne) << c.image;
    }
}

TEST(LigneRapport, IsCutToTheCallersBuffer)
{
    LectureRapportee lecture;
    lecture.image = "a.img";
    // Ten bytes hold nine characters and the terminating zero: "Img. " takes five, the name one,
    // and three spaces of its padding remain.
    EXPECT_EQ(Ligne(lecture, 10), "Img. a   ");
}

TEST(FichierRapport, TheHeaderComesOnlyWithTheFirstLine)
{
    test_support::TempFolder folder;
    const std::string fichier = folder.file("rapport de lecture.txt");
    OptionsRapportees options;
    options.proprietes = 248 | 0x300;
    ASSERT_EQ(AjouteAuRapport(fichier.c_str(), "Lgn:part=8", options, "ligne 1"), 1);
    options.proprietes = 248;
    // Both the command text and the properties differ from those of the first call. Neither
    // reaches the file, since a report that already has its header only receives the line.
    ASSERT_EQ(AjouteAuRapport(fichier.c_str(), "autre", options, "ligne 2"), 1);
    std::ifstream in(fichier, std::ios::binary);
    std::stringstream texte;
    texte << in.rdbuf();
    const std::string contenu = texte.str();
    // The first line holds the date, which changes from run to run, so it is only searched for a
    // slash; everything after it is compared byte for byte, line ends included.
    const std::size_t fin_date = contenu.find("\r\n");
    ASSERT_NE(fin_date, std::string::npos);
    EXPECT_NE(contenu.substr(0, fin_date).find('/'), std::string::npos);
    EXPECT_EQ(contenu.substr(fin_date + 2), "Lgn:part=8\r\nLec:redress=N,suppH=Y,parité=P\r\nligne 1\r\nligne 2\r\n");
    EXPECT_EQ(AjouteAuRapport(folder.file("absent/rapport.txt").c_str(), "", options, "x"), 0);
}

TEST(FichierRapport, OnlyAReportIsTakenForOne)
{
    test_support::TempFolder folder;
    const std::string rapport = folder.file("rapport.txt");
    OptionsRapportees options;
    ASSERT_EQ(AjouteAuRapport(rapport.c_str(), "Lgn:part=8", options, "Img. a"), 1);
    const std::string image = folder.file("a1n01d13.img");
    test_support::write_bytes(image, std::string(65536, '\x80'));
    test_support::write_bytes(folder.file("vide.txt"), "");
    test_support::write_bytes(folder.file("a1n01d13.smb"), "[configuration]\r\nnombre de symboles=1\r\n");
    // Like a report in its first lines, but not its own: a date, then anything.
    test_support::write_bytes(folder.file("journal.txt"), "1/2/1997 10:00:00\r\nentrée\r\nsortie\r\n");
    // The options line is there, but behind a line of 5000 characters, and the file is still not
    // taken for a report.
    test_support::write_bytes(folder.file("long.txt"), "1/2/1997 10:00:00\r\n" + std::string(5000, 'x') +
                                                          "\r\nLec:redress=N\r\n");
    // Opening a pipe for reading normally blocks until someone writes to it, so a check that
    // simply opened and read this name would hang the test. /dev/zero below is the opposite trap:
    // it opens at once and never ends.
    ASSERT_EQ(::mkfifo(folder.file("tube").c_str(), 0600), 0);
    const struct Cas {
        std::string nom;
        NatureRapport nature;
    } cas[] = {
        {rapport, NatureRapport::Rapport},
        {folder.file("vide.txt"), NatureRapport::Rapport},
        {folder.file("absent.txt"), NatureRapport::Absent},
        {image, NatureRapport::Entree},
        {folder.file("a1n01d13.smb"), NatureRapport::Autre},
        {folder.file("journal.txt"), NatureRapport::Autre},
        {folder.file("long.txt"), NatureRapport::Autre},
        {folder.file("tube"), NatureRapport::Autre},
        {folder.path().string(), NatureRapport::Autre},
        {"/dev/zero", NatureRapport::Autre},
    };
    // The second argument lists the reading's input files. The image is classed as Entree because
    // it is named there, which keeps a report from being written over the picture being read.
    for (const Cas& c : cas)
        EXPECT_EQ(Nature(c.nom.c_str(), {image.c_str()}), c.nature) << c.nom;
    // Written to, the others would be spoilt: nothing is.
    for (const char* nom : {"a1n01d13.smb", "journal.txt"}) {
        // The bytes are kept from before the call, because a return of 0 alone would not show that
        // the file was left untouched.
        const std::string avant = test_support::read_bytes(folder.file(nom));
        EXPECT_EQ(AjouteAuRapport(folder.file(nom).c_str(), "", options, "Img. b"), 0) << nom;
        EXPECT_EQ(test_support::read_bytes(folder.file(nom)), avant) << nom;
    }
}

TEST(FichierRapport, AFullDiskLeavesTheReportAsItWas)
{
    test_support::TempFolder folder;
    const std::string rapport = folder.file("rapport.txt");
    OptionsRapportees options;
    ASSERT_EQ(AjouteAuRapport(rapport.c_str(), "Lgn:part=8", options, "Img. a"), 1);
    const std::string avant = test_support::read_bytes(rapport);
    // Longer than the 100 bytes of room left below, so the write can begin but cannot finish. A
    // partly written line must then be taken back from the existing report.
    const std::string longue(600, 'x');
    {
        // The limit lives only in this block, so that the checks after it run without it. The new
        // file cannot fit either: its date and options lines plus 600 characters exceed the old
        // report's size plus 100.
        const test_support::FileSizeLimit disque(avant.size() + 100);
        EXPECT_EQ(AjouteAuRapport(rapport.c_str(), "", options, longue.c_str()), 0);
        EXPECT_EQ(AjouteAuRapport(folder.file("nouveau.txt").c_str(), "", options, longue.c_str()), 0);
    }
    EXPECT_EQ(test_support::read_bytes(rapport), avant);
    // A report that did not exist before must not remain as a fragment, which a later call could
    // take for a report with its header.
    EXPECT_FALSE(test_support::file_exists(folder.file("nouveau.txt")));
}

}  // namespace
