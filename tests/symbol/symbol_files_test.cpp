/*
 * Checks how symbols travel between memory and .smb files. Matrices drawn from art, made from text
 * or filled at random are saved with SauvegardeSymbole and compared byte by byte, while
 * hand-written files go through ChargeSymbole or ChargeSymboleNouveauFormat and are compared as
 * art. Two file layouts are covered, a current one with a [configuration] head and an older one
 * with "Taille" and "Forme" lines. Failures are judged by the return value, by the state of the
 * target matrix and by the reports that Count and Last expose, so tests that read reports after an
 * earlier failure call OublieSignalements first.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "source/profile.h"
#include "symbol/association.h"
#include "symbol/data_matrix.h"
#include "symbol/symbol_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/temp_folder.h"
#include "tests/symbol/matrix_art.h"
#include "tests/symbol/report_expect.h"

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

class SymbolFilesTest : public SymbolReports {
protected:
    // Returns the path by value, so a c_str() taken straight from the call is valid only until the
    // end of that full expression. Tests that need the path longer keep it in a local string.
    std::string Chemin(const char* nom) const { return dossier.file(nom); }
};

// The symbol made from the text "A": inner rows 010, 000, 010 (0100 0001 and a 0), then the border.
const Art kSymboleA{"#.#.#", "#.#..", "#...#", "#.#..", "#####"};

TEST_F(SymbolFilesTest, WriterBytesAreExact)
{
    TDataMatrix m;
    Dessine(m, kSymboleA);
    const std::string nom = Chemin("a.smb");
    ASSERT_EQ(SauvegardeSymbole(&m, nom.c_str()), 1);
    const std::string octets = read_bytes(nom);
    const std::string tete = "[configuration]\r\n";
    ASSERT_EQ(octets.compare(0, tete.size(), tete), 0) << octets;
    // Everything after the head is fixed and compared as the tail of the file. Nine inner modules
    // need two bytes, hence "65 0 ", and in the text form the zero byte becomes a blank after the
    // A. Rows keep their trailing blanks, and \xE9 is a single byte, not UTF-8.
    const std::string corps = std::string(80, '-') + "\r\n-- Forme matricielle.\r\nMAT\r\n\r\n" +
                              "X X X\r\nX X  \r\nX   X\r\nX X  \r\nXXXXX\r\n" +
                              "\r\n-- Forme num\xE9rique.\r\nNUM\r\n65 0 \r\n-- Forme textuelle.\r\nTXT\r\nA ";
    // Without this check the subtraction below would wrap around for a file shorter than the
    // expected tail.
    ASSERT_GE(octets.size(), corps.size());
    EXPECT_EQ(octets.substr(octets.size() - corps.size()), corps);
    EXPECT_NE(octets.find("nombre de symboles=1\r\n"), std::string::npos);
    EXPECT_NE(octets.find("taille=5\r\n"), std::string::npos);
    EXPECT_NE(octets.find("type=STD\r\n"), std::string::npos);
}

TEST_F(SymbolFilesTest, TheHeadIsWhatTheProfileFunctionsWriteIntoAnEmptyFile)
{
    TDataMatrix m;
    Dessine(m, kSymboleA);
    ASSERT_EQ(SauvegardeSymbole(&m, Chemin("a.smb").c_str()), 1);
    const std::string octets = read_bytes(Chemin("a.smb"));
    // The switch is global, so its value is put back at the end. Only EXPECT checks stand in
    // between, so a failed comparison does not skip the restore.
    const std::uint16_t acces = fDOSIniAccess;
    // The saved bytes are compared with the result of both settings, so both have to produce the
    // same head.
    for (const std::uint16_t dos : {0, 1}) {
        fDOSIniAccess = dos;
        const std::string tete = dossier.file("tete" + std::to_string(dos) + ".ini");
        write_bytes(tete, "");
        WritePrivateInt("configuration", "nombre de symboles", 1, tete.c_str());
        WritePrivateInt("configuration", "taille", 5, tete.c_str());
        WritePrivateString("configuration", "type", "STD", tete.c_str());
        // The line of 80 dashes is part of the expected prefix, so it must follow the last entry
        // directly, without a blank line.
        const std::string attendu = read_bytes(tete) + std::string(80, '-') + "\r\n";
        EXPECT_EQ(octets.substr(0, attendu.size()), attendu) << dos;
    }
    fDOSIniAccess = acces;
}

TEST_F(SymbolFilesTest, AFailedSaveLeavesTheLastSaveWhole)
{
    TDataMatrix petit, grand;
    Dessine(petit, kSymboleA);
    // At side 41 the matrix rows alone take 41 * (41 + 2) = 1763 bytes, far more than the 200
    // spare bytes allowed below, so this save is sure to hit the limit.
    grand.GenerationSpontanee(41);
    const std::string nom = Chemin("sauve.smb");
    ASSERT_EQ(SauvegardeSymbole(&petit, nom.c_str()), 1);
    const std::string avant = read_bytes(nom);
    {
        // The disk is full before the larger symbol is written whole.
        const test_support::FileSizeLimit disque(avant.size() + 200);
        EXPECT_EQ(SauvegardeSymbole(&grand, nom.c_str()), 0);
    }
    // Read after the limit's scope has closed. The bytes must be those of the first save, neither
    // cut short nor mixed with the larger symbol.
    EXPECT_EQ(read_bytes(nom), avant);
    // An empty matrix is refused too, and the refusal must come before the existing file is
    // touched.
    TDataMatrix vide;
    EXPECT_EQ(SauvegardeSymbole(&vide, nom.c_str()), 0);
    EXPECT_EQ(read_bytes(nom), avant);
    // Counts the folder's entries: the saved symbol alone may remain, so a failed save must not
    // leave a partial or temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.path()), std::filesystem::directory_iterator()),
              1);
}

TEST_F(SymbolFilesTest, RoundTripThroughTheMatrixForm)
{
    TDataMatrix m;
    m.GenerationSpontanee(21);
    m.pCellules[0] = kModuleIndefini;  // written as 'X', read back black
    const std::string nom = Chemin("hasard.smb");
    ASSERT_EQ(SauvegardeSymbole(&m, nom.c_str()), 1);
    TDataMatrix lu;
    ASSERT_EQ(ChargeSymbole(nom.c_str(), &lu), 1);
    ASSERT_EQ(lu.uTaille, 21);
    EXPECT_EQ(lu.pCellules[0], kModuleNoir);
    // Starts at 1 because cell 0 was undefined when saved and comes back black, so it differs from
    // the source by design.
    for (unsigned k = 1; k < 21 * 21; ++k)
        ASSERT_EQ(lu.pCellules[k], m.pCellules[k]) << k;
    // A valid file must load without a single report, not merely return 1.
    EXPECT_EQ(Count(), 0u);
}

TEST_F(SymbolFilesTest, LargestSymbolSavesAllThreeForms)
{
    TDataMatrix m;
    // Encadrement adds two to the side, so starting at the maximum less two ends exactly at the
    // largest side allowed. The inner modules are blackened before framing, which leaves the
    // border pattern intact and makes every full byte 255.
    m.GenerationSpontanee(kTailleMaxMatrice - 2);
    for (unsigned k = 0; k < m.uTaille * m.uTaille; ++k)
        m.pCellules[k] = kModuleNoir;  // "255 " everywhere
    ASSERT_EQ(m.Encadrement(), 1);
    const std::string nom = Chemin("grand.smb");
    ASSERT_EQ(SauvegardeSymbole(&m, nom.c_str()), 1);
    // Twenty values of 255 with the blanks between them fill a line exactly: 20 * 3 + 19 = 79
    // characters.
    const std::string octets = read_bytes(nom);
    EXPECT_NE(octets.find("TXT\r\n"), std::string::npos);
    // Wrapped lines of 79 characters, their breaks written as CR CR LF.
    EXPECT_NE(octets.find(std::string("255 255") + "\r\r\n"), std::string::npos);
    TDataMatrix lu;
    ASSERT_EQ(ChargeSymbole(nom.c_str(), &lu), 1);
    EXPECT_EQ(lu.uTaille, kTailleMaxMatrice);
}

TEST_F(SymbolFilesTest, WriterRefusesOtherExtensionsAndEmptyMatrices)
{
    TDataMatrix m;
    Dessine(m, kSymboleA);
    EXPECT_EQ(SauvegardeSymbole(&m, Chemin("a.txt").c_str()), 0);
    // A refused extension must not even create the file.
    EXPECT_FALSE(test_support::file_exists(Chemin("a.txt")));
    // The extension is matched without regard to case.
    EXPECT_EQ(SauvegardeSymbole(&m, Chemin("A.SMB").c_str()), 1);
    EXPECT_EQ(SauvegardeSymbole(nullptr, Chemin("b.smb").c_str()), 0);
    TDataMatrix vide;
    EXPECT_EQ(SauvegardeSymbole(&vide, Chemin("vide.smb").c_str()), 0);
}

TEST_F(SymbolFilesTest, BareNameReadsFileAndEntriesFromTheSamePlace)
{
    // The current directory is not the Windows directory, where a bare profile name would go.
    std::filesystem::create_directory(dossier.path() / "travail");
    // The change is process-wide, so the save and the load below both resolve the bare name
    // against this folder.
    std::filesystem::current_path(dossier.path() / "travail");
    TDataMatrix m;
    Dessine(m, kSymboleA);
    ASSERT_EQ(SauvegardeSymbole(&m, "nu.smb"), 1);
    EXPECT_TRUE(test_support::file_exists(Chemin("travail/nu.smb")));
    EXPECT_FALSE(test_support::file_exists(Chemin("nu.smb")));
    // The size is a head entry, so finding it here shows that the head and the body went into one
    // file.
    EXPECT_NE(read_bytes(Chemin("travail/nu.smb")).find("taille=5"), std::string::npos);
    TDataMatrix lu;
    ASSERT_EQ(ChargeSymboleNouveauFormat("nu.smb", &lu), 1);
    EXPECT_EQ(Lit(lu), kSymboleA);
}

// Current-format files written by hand, in LF and CR LF forms.
std::string Tete(const std::string& taille, const std::string& type)
{
    // Gives the head alone; callers append the marker line and the data. Both values are strings
    // so that tests can pass sizes such as "-1" or "70000" and unknown types.
    return "[configuration]\nnombre de symboles=1\ntaille=" + taille + "\ntype=" + type + "\n";
}

// Puts a CR before each LF. The input must use bare LF, since an existing CR LF would become CR CR
// LF.
std::string EnCRLF(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

TEST_F(SymbolFilesTest, HandWrittenCurrentFormatFilesLoad)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        Art attendu;
    };
    // In a file both X and 1 mean black and a blank means white, while the unknown '?' and '#'
    // come back as the art's '1', which is not black. The type is accepted in lower case. A list
    // that stops after 65 still gives the whole symbol because the missing byte counts as 0. Size
    // -1 derives the side from the text: one character is 8 bits, which need a 3 x 3 interior, so
    // the side is 5.
    const Cas cas[] = {
        {"matrix", Tete("5", "STD") + "-- x\nMAT\n\nX X X\nX X  \nX   X\nX X  \nXXXXX\n", kSymboleA},
        {"matrix ending the file", Tete("5", "MAT") + "MAT\n\n1 1 1\n1 1 0\n1   1\n1 1\n11111", kSymboleA},
        {"short rows padded white", Tete("5", "mat") + "MAT\n\nX X X\nX X\nX   X\nX X\nXXXXX\n", kSymboleA},
        {"unknown characters", Tete("3", "STD") + "MAT\n\nX?X\n# X\nXXX\n", {"#1#", "1.#", "###"}},
        {"numeric list broken across lines", Tete("5", "NUM") + "NUM\n 65\n\n  0 \n", kSymboleA},
        {"numeric list cut short", Tete("5", "NUM") + "NUM\n65", kSymboleA},
        {"text", Tete("5", "TXT") + "TXT\nA", kSymboleA},
        {"derived size", Tete("-1", "TXT") + "TXT\n\nA\n\n", kSymboleA},
    };
    for (const auto& c : cas)
        for (bool crlf : {false, true}) {
            const std::string nom = Chemin("main.smb");
            write_bytes(nom, crlf ? EnCRLF(c.contenu) : c.contenu);
            TDataMatrix m;
            ASSERT_EQ(ChargeSymboleNouveauFormat(nom.c_str(), &m), 1) << c.nom << (crlf ? " CR LF" : "");
            EXPECT_EQ(Lit(m), c.attendu) << c.nom;
        }
    EXPECT_EQ(Count(), 0u);
}

TEST_F(SymbolFilesTest, HandWrittenOlderFormatFilesLoad)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        Art attendu;
    };
    // This layout has "name: value" lines, an optional count before the size, and 0 rather than -1
    // to ask for a derived size. Black may be 1 or the byte 0xDB, and 0 is white like a blank.
    const Cas cas[] = {
        {"matrix", "Taille : 5\nForme: MAT\n-- commentaire\nMAT\n\n1 1 1\n1 1\n1   1\n1 1\n11111\n", kSymboleA},
        {"full blocks", "Taille : 3\nForme: STD\nMAT\n\n\xDB\xDB\xDB\n\xDB \xDB\n000\n", {"###", "#.#", "..."}},
        {"count then size", "Nombre: 1\nTaille: 5\nForme : NUM\nNUM\n65 0\n", kSymboleA},
        {"derived size", "Taille: 0\nForme: TXT\nTXT\n\nA\n", kSymboleA},
        {"text", "Taille: 5\nForme: TXT\nTXT\nA", kSymboleA},
    };
    for (const auto& c : cas) {
        const std::string nom = Chemin("vieux.smb");
        write_bytes(nom, EnCRLF(c.contenu));
        TDataMatrix m;
        ASSERT_EQ(ChargeSymbole(nom.c_str(), &m), 1) << c.nom;
        EXPECT_EQ(Lit(m), c.attendu) << c.nom;
    }
}

TEST_F(SymbolFilesTest, CurrentReaderHandsRefusedFilesToTheOlderReader)
{
    const std::string nom = Chemin("refus.smb");
    // Each head breaks one rule of the current format: a side below 2, a symbol count other than
    // 1, or an unknown type. The matrix appended below is well formed, so only the head can cause
    // the refusal.
    const std::string tetes[] = {Tete("1", "STD"), "[configuration]\nnombre de symboles=2\ntaille=5\n",
                                 Tete("5", "ABC")};
    for (const std::string& tete : tetes) {
        write_bytes(nom, tete + "MAT\n\nX X X\nX X  \nX   X\nX X  \nXXXXX\n");
        TDataMatrix m;
        EXPECT_EQ(ChargeSymboleNouveauFormat(nom.c_str(), &m), 0) << tete;
        // Drops whatever the direct call reported, so the message checked next comes from
        // ChargeSymbole.
        symbol_report::OublieSignalements();
        EXPECT_EQ(ChargeSymbole(nom.c_str(), &m), 0) << tete;
        EXPECT_EQ(Last().texte, "Erreur au chargement : taille lue non positive.");
        EXPECT_EQ(Last().reference, 1982u);
    }
}

// One broken file and the report it must cause. The message has three special values: null accepts
// any report, an empty string demands a last report with empty text, and kAucun demands no report
// at all.
struct Casse {
    const char* nom;
    std::string contenu;
    const char* message;  // the last report, or null for any
};

TEST_F(SymbolFilesTest, BrokenFilesFailCleanly)
{
    // Failures the older format's reader gives with no message.
    static const char kAucun[] = "(aucun message)";
    std::string binaire;
    // A fixed byte pattern, the same in every run. As 37 is odd, the first 256 steps pass through
    // every byte value once, so zero bytes, CR and LF all occur.
    for (int i = 0; i < 600; ++i)
        binaire += static_cast<char>((i * 37 + 11) % 256);
    // The sizes lie on both sides of the limits: 0 and 1 are too small, 255 is refused only for
    // its missing rows, and 256 is too large in itself. The older reader rejects even sides, so
    // 70001 is odd to get past that check and reach the allocation error. X is black in the
    // current format but no module in the older one.
    const Casse cas[] = {
        {"empty file", "", nullptr},
        {"unknown section only", "[autre]\nx=1\n", nullptr},
        {"size 0", Tete("0", "STD") + "MAT\n\nX\n", nullptr},
        {"size 1", Tete("1", "STD") + "MAT\n\nX\n", nullptr},
        {"size 56 with rows missing", Tete("56", "STD") + "MAT\n\nXXXX\n", nullptr},
        {"size 255 with rows missing", Tete("255", "STD") + "MAT\n\nXXXX\nXX\n", nullptr},
        {"size 256", Tete("256", "NUM") + "NUM\n1 2 3\n", nullptr},
        {"size 70000", Tete("70000", "STD") + "MAT\n\nXXXX\n", nullptr},
        {"size -7", Tete("-7", "STD") + "MAT\n\nXXXX\n", nullptr},
        {"derived size without text form", Tete("-1", "MAT") + "MAT\n\nXXX\n", nullptr},
        {"no marker line", Tete("5", "NUM") + "-- nothing here\n", nullptr},
        {"truncated matrix", Tete("5", "MAT") + "MAT\n\nX X X\nX X", nullptr},
        {"binary bytes", binaire, nullptr},
        {"older: even size", "Taille: 4\nForme: MAT\nMAT\n\n1111\n",
         "Erreur au chargement : la taille doit être impaire."},
        {"older: unclear form", "Taille: 5\nForme: ???\n",
         "Erreur au chargement : la forme de référence du symbole n'est pas claire."},
        {"older: X is not a module", "Taille: 3\nForme: MAT\nMAT\n\nX X\n",
         "Erreur au chargement : matrice non conforme."},
        {"older: rows missing", "Taille: 3\nForme: MAT\nMAT\n\n111\n",
         "Erreur au chargement : matrice non complète en lignes."},
        {"older: no rows", "Taille: 3\nForme: MAT\nMAT\n", "Erreur au chargement : matrice non présente en lignes."},
        {"older: count then size 1", "Nombre: 1\nTaille: 1\n", kAucun},
        {"older: no marker line", "Taille: 5\nForme: NUM\n-- nothing here\n", kAucun},
        {"older: count 0", "Nombre: 0\nTaille: 1\n", ""},
        {"older: size 70001", "Taille: 70001\nForme: NUM\nNUM\n1 2\n", "Erreur d'allocation"},
        {"older: derived size of a matrix form", "Taille: 0\nForme: MAT\nMAT\n", ""},
    };
    const std::string nom = Chemin("casse.smb");
    for (const auto& c : cas) {
        write_bytes(nom, c.contenu);
        TDataMatrix m;
        // The target starts with a known 2 x 2 matrix, so a failed load that leaves a half-read
        // matrix behind can be told from one that kept or emptied it.
        Dessine(m, {"#.", ".#"});
        symbol_report::OublieSignalements();
        EXPECT_EQ(ChargeSymbole(nom.c_str(), &m), 0) << c.nom;
        EXPECT_TRUE(m.uTaille == 0 || Lit(m) == (Art{"#.", ".#"})) << c.nom;
        // Holds after success and failure alike: the side is 0 exactly when there is no cell
        // array.
        EXPECT_EQ(m.uTaille == 0, m.pCellules == nullptr) << c.nom;
        // Compares addresses, not text. kAucun is one static array, so only the table entries that
        // name it match.
        if (c.message == kAucun) {
            EXPECT_EQ(Count(), 0u) << c.nom;
            continue;
        }
        EXPECT_GE(Count(), 1u) << c.nom;
        if (c.message) {
            EXPECT_EQ(Last().texte, c.message) << c.nom;
        }
    }
}

// Every cut of a valid file and many single-byte changes of it: each load ends with 1 and a
// whole matrix, or 0 and a matrix left empty or as it was.
TEST_F(SymbolFilesTest, TruncatedAndMutatedFilesLoadCleanlyOrNotAtAll)
{
    TDataMatrix source;
    // MakeOutOfString cuts trailing blanks in the caller's buffer, so it needs a writable string
    // and not a literal.
    std::string texte = "Vorn";
    ASSERT_EQ(source.MakeOutOfString(texte.data()), 1);
    const std::string courant = Chemin("courant.smb");
    ASSERT_EQ(SauvegardeSymbole(&source, courant.c_str()), 1);
    // One file from the writer, one older matrix and one older number list. Side 7 has 25 inner
    // modules, which need the four values listed.
    const std::string modeles[] = {
        read_bytes(courant),
        "Nombre: 1\r\nTaille: 5\r\nForme: MAT\r\nMAT\r\n\r\n1 1 1\r\n1 1\r\n1   1\r\n1 1\r\n11111\r\n",
        "Taille: 7\r\nForme: NUM\r\nNUM\r\n65 66 67 68\r\n"};
    const std::string nom = Chemin("mute.smb");
    unsigned graine = 12345;
    // A small generator with a fixed seed, so a failing change comes back on every run. The
    // unsigned product wraps by definition, and the result is 15 bits taken from above the weaker
    // low ones.
    auto suivant = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) & 0x7FFF;
    };
    auto verifie = [&](const std::string& contenu) {
        write_bytes(nom, contenu);
        TDataMatrix m;
        Dessine(m, {"#.", ".#"});
        const int r = ChargeSymbole(nom.c_str(), &m);
        EXPECT_EQ(m.uTaille == 0, m.pCellules == nullptr);
        if (r == 1) {
            // Side 2 is the smallest valid symbol, a border with nothing inside.
            EXPECT_GE(m.uTaille, 2u);
            EXPECT_LE(m.uTaille, kTailleMaxMatrice);
        } else {
            EXPECT_TRUE(m.uTaille == 0 || Lit(m) == (Art{"#.", ".#"}));
        }
    };
    for (const auto& modele : modeles) {
        // The cut lengths go up in steps of three, beginning with the empty file.
        for (std::size_t n = 0; n <= modele.size(); n += 3)
            verifie(modele.substr(0, n));
        for (int k = 0; k < 150; ++k) {
            std::string mute = modele;
            mute[suivant() % mute.size()] = static_cast<char>(suivant() & 0xFF);
            // The literal has 15 visible positions plus its terminating zero, so index 15 is valid
            // and plants a zero byte. The other characters are those that matter to the parsers:
            // digits, separators, a line break, a blank and X.
            mute[suivant() % mute.size()] = "0123456789:-\n X"[suivant() % 16];
            verifie(mute);
        }
    }
}

TEST_F(SymbolFilesTest, OlderNumericListWarnsAndGoesOn)
{
    const std::string nom = Chemin("liste.smb");
    // Both values are out of range and reduced to their low 8 bits: -191 + 256 = 65 and 256 - 256
    // = 0, which are the two bytes of kSymboleA.
    write_bytes(nom, "Taille: 5\nForme: NUM\nNUM\n-191 256\n");
    TDataMatrix m;
    ASSERT_EQ(ChargeSymbole(nom.c_str(), &m), 1);
    EXPECT_EQ(Count(), 2u);        // negative, above 255
    EXPECT_EQ(Lit(m), kSymboleA);  // -191 keeps its low 8 bits, 65
    // Side 255 has 253 * 253 = 64009 inner modules, or 8002 bytes, yet a single value is enough
    // for the load to succeed.
    write_bytes(nom, "Taille: 255\nForme: NUM\nNUM\n1\n");
    ASSERT_EQ(ChargeSymbole(nom.c_str(), &m), 1);
    EXPECT_EQ(m.uTaille, 255);
}

TEST_F(SymbolFilesTest, TextTooLongToCountIsRefusedOrWarned)
{
    const std::string nom = Chemin("long.smb");
    // A matrix for this text would need a side of 568, since sqrt(8 * 40000) is about 565.7,
    // rounded up to 566 plus the border. The current reader refuses it, while the older one
    // reports an anomaly and still returns a matrix of side 3.
    const std::string texte(40000, 'x');
    write_bytes(nom, Tete("-1", "TXT") + "TXT\n\n" + texte);
    TDataMatrix m;
    EXPECT_EQ(ChargeSymboleNouveauFormat(nom.c_str(), &m), 0);
    write_bytes(nom, "Taille: 0\nForme: TXT\nTXT\n\n" + texte);
    ASSERT_EQ(ChargeSymbole(nom.c_str(), &m), 1);
    EXPECT_EQ(Last().texte, "Anomalie inconnue");
    EXPECT_EQ(Last().reference, 317u);
    EXPECT_EQ(m.uTaille, 3);
}

TEST_F(SymbolFilesTest, MissingFileIsReportedWithItsName)
{
    TDataMatrix m;
    const std::string nom = Chemin("absent.smb");
    EXPECT_EQ(ChargeSymbole(nom.c_str(), &m), 0);
    // The path appears in the message just as the caller passed it.
    EXPECT_EQ(Last().texte, "Fichier de symbole non disponible: " + nom);
    EXPECT_EQ(Last().reference, 249u);
}

// A pipe nobody writes to, an endless device or a folder named as a symbol file is a file that is not there.
TEST_F(SymbolFilesTest, ANameThatIsNoPlainFileIsReportedAsNoSymbolFile)
{
    for (const test_support::HostileInput& input : test_support::hostile_inputs("", "image", ".smb")) {
        TDataMatrix m;
        EXPECT_EQ(ChargeSymbole(input.path.c_str(), &m), 0) << input.kind;
        EXPECT_EQ(Last().texte, "Fichier de symbole non disponible: " + input.path) << input.kind;
        EXPECT_EQ(Last().reference, 249u) << input.kind;
        EXPECT_EQ(m.uTaille, 0u) << input.kind;
        // Starts as "x" so that the empty string checked below proves the search cleared the
        // buffer when it found nothing.
        char chemin[80] = "x";
        EXPECT_EQ(ChercheFichierSymbole(("image-" + input.kind).c_str(), chemin), 0) << input.kind;
        EXPECT_STREQ(chemin, "") << input.kind;
    }
}

TEST_F(SymbolFilesTest, ReferenceForms)
{
    struct Cas {
        const char* texte;
        int forme;
    };
    // Leading blanks are skipped and the three capitals must end the text or be followed by
    // something like a dot or a blank; a further letter or a tab spoils the match. Lower case is
    // refused here, although type=mat loads from a current-format head.
    const Cas cas[] = {{"STD", kRefSTD},         {"  MAT", kRefMAT},    {"NUM.", kRefNUM},
                       {"TXT (texte)", kRefTXT}, {"TXTX", kRefAucune},  {"txt", kRefAucune},
                       {"TX", kRefAucune},       {"MAT\t", kRefAucune}, {"", kRefAucune}};
    for (const auto& c : cas)
        EXPECT_EQ(ReconnRefLec(c.texte), c.forme) << c.texte;
    EXPECT_EQ(ReconnRefLec(nullptr), kRefAucune);
    // PrendRefLec looks for the form after a colon, so the bare word is not enough.
    EXPECT_EQ(PrendRefLec("Forme : NUM"), kRefNUM);
    EXPECT_EQ(PrendRefLec("NUM"), kRefAucune);
    EXPECT_EQ(PrendRefLec(nullptr), kRefAucune);
    char ligne[] = "Taille : 17, reste";
    int v = 0;
    char* reste = nullptr;
    EXPECT_EQ(AcquierInt(ligne, &v, &reste), 1);
    EXPECT_EQ(v, 17);
    char sans[] = "Taille 17";
    // Without a colon the call fails and overwrites v, which still held 17, with -1. The last
    // argument may be null when the rest of the line is not wanted.
    EXPECT_EQ(AcquierInt(sans, &v, nullptr), 0);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(Acquier2Int(sans), -1);
    EXPECT_EQ(Acquier2Int(nullptr), -1);
}

}  // namespace
