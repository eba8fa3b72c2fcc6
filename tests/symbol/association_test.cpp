/*
 * Checks how an image's file name leads to a symbol file: decoding coded names, looking for the
 * file in two directories, and the order in which the association rules apply. The fixture points
 * the global symbol directory at a subfolder of the test's folder, and tests create small files
 * there or beside it to steer the search.
 */
#include <cstring>
#include <filesystem>
#include <string>

#include "symbol/association.h"
#include "tests/support/file_bytes.h"
#include "tests/symbol/report_expect.h"

namespace {

class AssociationTest : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        std::filesystem::create_directory(dossier.path() / "symboles");
        std::strcpy(szLecteurSymboles, "");
        std::strcpy(szRepertoireSymboles, "symboles");  // relative to the test's folder: 66 characters at most
    }
    // The directory name is a global, so it is cleared to keep it from reaching other tests.
    void TearDown() override { szRepertoireSymboles[0] = 0; }

    // The content is a single byte: these tests depend on the file being there, not on what it
    // holds.
    void Cree(const std::string& chemin) { test_support::write_bytes(chemin, "x"); }
    std::string Symboles(const std::string& nom) { return "symboles/" + nom; }

    // Eight characters and the terminator, the length to which names are cut.
    char nom[9] = {};
    char chemin[80] = {};
};

TEST_F(AssociationTest, CodedImageNames)
{
    struct Cas {
        const char* image;
        bool code;
        char lettre1 = 0, codeValeur = 0;
        unsigned numero = 0;
        char lettre2 = 0, nombre = 0;
    };
    // A coded name reads as letter, code digit, 'n', two digits, letter, two digits. The code
    // digit goes on past 9 with letters: "xbn07q21" gives 'x', 11, 7, 'q', 21, while 'd' is
    // refused. Capitals are lowered and an extension is ignored, but one character too few or too
    // many refuses the name.
    const Cas cas[] = {
        {"a5n12b34", true, 'a', 5, 12, 'b', 34},
        {"A5N12B34.IMG", true, 'a', 5, 12, 'b', 34},
        {"xbn07q21", true, 'x', 11, 7, 'q', 21},
        {"zcn99z00", true, 'z', 12, 99, 'z', 0},
        {"a5n12b3", false},
        {"5an12b34", false},
        {"adn12b34", false},
        {"a5x12b34", false},
        {"a5n1xb34", false},
        {"a5n1234", false},
        {"a5n12b3x", false},
        {"photo", false},
    };
    for (const auto& c : cas) {
        char l1 = 0, code = 0, l2 = 0, nombre = 0;
        unsigned char numero = 0;
        EXPECT_EQ(AnalyseNomImage(c.image, &l1, &code, &numero, &l2, &nombre), c.code ? 1 : 0) << c.image;
        // For a refused name only the return value is checked, not the outputs.
        if (!c.code)
            continue;
        EXPECT_EQ(l1, c.lettre1);
        EXPECT_EQ(code, c.codeValeur);
        EXPECT_EQ(numero, c.numero);
        EXPECT_EQ(l2, c.lettre2);
        EXPECT_EQ(nombre, c.nombre);
    }
    EXPECT_EQ(AnalyseNomImage(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(AssociationTest, SymbolDirectoryFirstThenCurrentDirectory)
{
    // A failed search leaves an empty path.
    EXPECT_EQ(ChercheFichierSymbole("ref", chemin), 0);
    EXPECT_STREQ(chemin, "");
    Cree(dossier.file("ref.smb"));
    ASSERT_EQ(ChercheFichierSymbole("ref", chemin), 1);
    EXPECT_EQ(std::filesystem::path(chemin).filename(), "ref.smb");
    // Both files now exist, and the one in the symbol directory is chosen.
    Cree(Symboles("ref.smb"));
    ASSERT_EQ(ChercheFichierSymbole("ref", chemin), 1);
    EXPECT_EQ(std::string(chemin), Symboles("ref.smb"));
    // The path may be left out when only the existence matters.
    EXPECT_EQ(ChercheFichierSymbole("ref", nullptr), 1);
}

TEST_F(AssociationTest, ThreeRulesInOrder)
{
    const std::string ini = dossier.file("test.ini");
    test_support::write_bytes(ini, "[associations Image-Symbole]\r\nphoto=ref\r\nlongue=abcdefghijkl\r\n");

    // A numbered file for a coded name.
    Cree(Symboles("smb-12.smb"));
    // The number 12 comes from the two digits after the 'n'.
    ASSERT_EQ(NomSymboleAssocie(nom, "/images/a5n12b34.img", ini.c_str()), 1);
    EXPECT_STREQ(nom, "smb-12");
    // A file named after the image wins.
    Cree(Symboles("a5n12b34.smb"));
    // The search matches the lower-case file, yet the name returned keeps the capitals of the
    // image.
    ASSERT_EQ(NomSymboleAssocie(nom, "/images/A5N12B34.IMG", ini.c_str()), 1);
    EXPECT_STREQ(nom, "A5N12B34");
    // An INI entry, even when its file does not exist; cut to 8 characters.
    EXPECT_NE(NomSymboleAssocie(nom, "photo.img", ini.c_str()), 0);
    EXPECT_STREQ(nom, "ref");
    EXPECT_NE(NomSymboleAssocie(nom, "longue.img", ini.c_str()), 0);
    EXPECT_STREQ(nom, "abcdefgh");
    // With no rule left the result is 0, but the name is still filled with a placeholder.
    EXPECT_EQ(NomSymboleAssocie(nom, "inconnue.img", ini.c_str()), 0);
    EXPECT_STREQ(nom, "«none»");
    // A path that ends in its slash has an empty image name, which counts as found.
    EXPECT_EQ(NomSymboleAssocie(nom, "/images/", ini.c_str()), 1);
    EXPECT_STREQ(nom, "");
    EXPECT_EQ(NomSymboleAssocie(nom, nullptr, ini.c_str()), 0);
}

TEST_F(AssociationTest, NumberedNameWithoutItsFile)
{
    // Filled beforehand so that the clearing shows.
    std::strcpy(chemin, "ancien");
    // The number is written without its leading zero, 05 giving "smb-5". The name is set even
    // though the file is missing; only the result tells the difference.
    EXPECT_EQ(NomSymboleNumerote("b1n05c07.img", nom, chemin), 0);
    EXPECT_STREQ(nom, "smb-5");
    EXPECT_STREQ(chemin, "");
    Cree(dossier.file("smb-5.smb"));
    EXPECT_EQ(NomSymboleNumerote("b1n05c07.img", nom, chemin), 1);
    EXPECT_EQ(NomSymboleNumerote("photo.img", nom, chemin), 0);
}

}  // namespace
