/*
 * Checks the conversions a symbol goes through in memory: framing, packing the inner modules into
 * bytes, unpacking them, and turning the bytes into a number list, a text or a picture. The common
 * rule is that the border takes one module on each side, so a symbol of side n carries (n - 2)
 * squared modules, read row by row with the high bit first. The last tests join these steps,
 * making symbols from text and reading the text back out.
 */
#include <cstring>
#include <string>
#include <vector>

#include "symbol/data_matrix.h"
#include "tests/symbol/matrix_art.h"
#include "tests/symbol/report_expect.h"

namespace {

using SymbolFormsTest = SymbolReports;

TEST_F(SymbolFormsTest, EncadrementAddsTheLAndTheClockTrack)
{
    TDataMatrix m;
    Dessine(m, {"...", "...", "..."});
    ASSERT_EQ(m.Encadrement(), 1);
    // The side grows by two. The left column and bottom row are black, the top row alternates from
    // black at the left, and the right column alternates upwards from the black bottom corner. The
    // top right corner is therefore black for odd sides and white for even ones, as in the next
    // case.
    EXPECT_EQ(Lit(m), (Art{"#.#.#", "#....", "#...#", "#....", "#####"}));

    Dessine(m, {"##", "##"});
    ASSERT_EQ(m.Encadrement(), 1);
    EXPECT_EQ(Lit(m), (Art{"#.#.", "####", "###.", "####"}));

    TDataMatrix vide;
    ASSERT_EQ(vide.Encadrement(), 1);
    EXPECT_EQ(Lit(vide), (Art{"#.", "##"}));
}

TEST_F(SymbolFormsTest, EncadrementRefusesWhatCannotGrow)
{
    TDataMatrix nulle;
    // Breaks the rule that a side above 0 comes with cells, to reach the null check. The side goes
    // back to 0 below so that the object is consistent again before it is destroyed.
    nulle.uTaille = 3;
    EXPECT_EQ(nulle.Encadrement(), 0);
    EXPECT_EQ(Last().reference, 1344u);
    nulle.uTaille = 0;

    // Framing would give the maximum plus one. Unlike the null case, this refusal also empties the
    // matrix.
    TDataMatrix pleine(kTailleMaxMatrice - 1);
    EXPECT_EQ(pleine.Encadrement(), 0);
    EXPECT_EQ(Last().reference, 1426u);
    EXPECT_EQ(pleine.uTaille, 0);
    EXPECT_EQ(pleine.pCellules, nullptr);
}

TEST_F(SymbolFormsTest, OctavisationPacksInnerModulesHighBitFirstAndTheRestLow)
{
    TDataMatrix m;
    // Inner 3 x 3: "#.#" / "...", "..#" -> bits 1 0 1 0 0 0 0 0 | 1
    Dessine(m, {"#.#.#", "##.##", "#...#", "#..##", "#####"});
    char octets[2] = {};
    ASSERT_EQ(Octavisation(&m, octets, 2), 1);
    EXPECT_EQ(static_cast<unsigned char>(octets[0]), 0xA0);
    EXPECT_EQ(octets[1], 1);  // the ninth module sits in the low bit

    // The 5 is the side with its border, but what comes back is the bare 3 x 3 interior.
    TDataMatrix deballe;
    ASSERT_EQ(deballe.Binarisation(reinterpret_cast<unsigned char*>(octets), 5), 1);
    // Unpacked from the high bit, the ninth module does not survive the byte form.
    EXPECT_EQ(Lit(deballe), (Art{"#.#", "...", "..."}));
}

TEST_F(SymbolFormsTest, OctavisationCountsUndefinedModulesAsWhite)
{
    TDataMatrix m;
    Dessine(m, {"#.#.", "#?1#", "#1?.", "####"});
    // Starts at 9 so that a result of 0 proves the byte was written.
    char octet = 9;
    ASSERT_EQ(Octavisation(&m, &octet, 1), 1);
    EXPECT_EQ(octet, 0);
}

TEST_F(SymbolFormsTest, OctavisationRefusesTooFewBytesAndNullMatrices)
{
    TDataMatrix m;
    Dessine(m, {"#.#.#.", "#....#", "#.....", "#....#", "#.....", "######"});  // 16 inner modules
    char octets[2] = {};
    EXPECT_EQ(Octavisation(&m, octets, 1), 0);
    EXPECT_EQ(Last().reference, 1065u);
    EXPECT_NE(Last().texte.find("pour l=1"), std::string::npos);
    TDataMatrix vide;
    EXPECT_EQ(Octavisation(&vide, octets, 1), 0);
    EXPECT_EQ(Last().reference, 1271u);
}

TEST_F(SymbolFormsTest, BinarisationSizesAndChecks)
{
    TDataMatrix m;
    const unsigned char octets[] = {0xFF, 0x00, 0x80};
    EXPECT_EQ(m.Binarisation(octets, 1), 0);
    EXPECT_EQ(Last().reference, 1380u);
    // Side 2 is all border, so it succeeds with an empty matrix, while side 1 cannot hold a border
    // and is refused.
    EXPECT_EQ(m.Binarisation(octets, 2), 1);
    EXPECT_EQ(m.uTaille, 0);
    // Side 6 has 16 inner modules, so 0xFF and 0x00 fill two rows each and 0x80 plays no part.
    ASSERT_EQ(m.Binarisation(octets, 6), 1);
    EXPECT_EQ(Lit(m), (Art{"####", "####", "....", "...."}));
    symbol_report::OublieSignalements();
    EXPECT_EQ(m.Binarisation(octets, 70000), 0);
    EXPECT_EQ(Last().reference, 1696u);
    EXPECT_EQ(m.pCellules, nullptr);
}

TEST_F(SymbolFormsTest, NumericList)
{
    const char octets[] = {0, 65, static_cast<char>(255)};
    // Each value takes at most three digits and a blank, plus one terminator for the list. The
    // byte 255 may be negative as a char and must still print as 255.
    char liste[4 * 3 + 1];
    ASSERT_EQ(NumeraliseListeOctets(liste, octets, 3), 1);
    EXPECT_STREQ(liste, "0 65 255 ");
    EXPECT_EQ(NumeraliseListeOctets(nullptr, octets, 3), 0);
    EXPECT_EQ(Last().reference, 1767u);
}

TEST_F(SymbolFormsTest, TextForm)
{
    // The length is modules / 8, so 17 modules give 2.125 and three bytes are handled. The last
    // one is incomplete and becomes a blank whatever it holds, which is why the 66 does not show
    // as B.
    char octets[] = {65, 0, 66, 0};
    ASSERT_EQ(TextualiseListeOctets(octets, 2.125f), 1);
    EXPECT_STREQ(octets, "A  ");
    char entier[] = {0, 67, 0};
    ASSERT_EQ(TextualiseListeOctets(entier, 2.0f), 1);
    EXPECT_STREQ(entier, " C");
    EXPECT_EQ(TextualiseListeOctets(nullptr, 2.0f), 0);
    EXPECT_EQ(Last().reference, 1436u);
}

TEST_F(SymbolFormsTest, RenderingBlocksAreTruncated)
{
    // The picture is 256 x 256 bytes. The filler 77 is neither black nor white, so a point left
    // unwritten shows up.
    std::vector<unsigned char> plan(65536, 77);
    TDataMatrix un;
    Dessine(un, {"#"});
    ASSERT_EQ(un.TransfertVisu(plan.data()), 1);
    for (unsigned char p : plan)
        ASSERT_EQ(p, 0);

    TDataMatrix m(21);
    for (unsigned k = 0; k < 21 * 21; ++k)
        m.pCellules[k] = (k % 2) ? kModuleNoir : kModuleIndefini;
    ASSERT_EQ(m.TransfertVisu(plan.data()), 1);
    // Module j covers the columns c with floor(c * 21 / 256) = j: 13 columns for j = 0.
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(plan[c], 255) << c;
    // Column 13 is the first of module 1, as 13 * 21 = 273, and column 25 the first of module 2,
    // as 25 * 21 = 525. Undefined modules are drawn white.
    for (int c = 13; c < 25; ++c)
        EXPECT_EQ(plan[c], 0) << c;
    EXPECT_EQ(plan[25], 255);

    TDataMatrix vide;
    EXPECT_EQ(vide.TransfertVisu(plan.data()), 0);
    EXPECT_EQ(CouleurDePoint(0x10, 0), 0);
    EXPECT_EQ(CouleurDePoint(0x0F, 0), 255);
}

TEST_F(SymbolFormsTest, RandomSymbolsHoldOnlyWhiteAndBlack)
{
    TDataMatrix m;
    m.GenerationSpontanee(13);
    ASSERT_EQ(m.uTaille, 13);
    int noirs = 0;
    for (unsigned k = 0; k < 169; ++k) {
        ASSERT_TRUE(m.pCellules[k] == kModuleNoir || m.pCellules[k] == kModuleBlanc);
        noirs += m.pCellules[k] == kModuleNoir;
    }
    // Loose bounds: with even odds the mean is 84.5 and the deviation 6.5, so chance alone
    // practically never crosses them.
    EXPECT_GT(noirs, 20);
    EXPECT_LT(noirs, 149);
    // A side of 0 is ignored and the earlier matrix stays.
    m.GenerationSpontanee(0);
    EXPECT_EQ(m.uTaille, 13);
}

TEST_F(SymbolFormsTest, TwoRandomSymbolsMadeAtOnceDiffer)
{
    TDataMatrix a, b;
    a.GenerationSpontanee(20);
    b.GenerationSpontanee(20);
    // Stops before memcmp could read through a null pointer.
    ASSERT_TRUE(a.pCellules && b.pCellules);
    EXPECT_NE(std::memcmp(a.pCellules, b.pCellules, 400), 0);
}

TEST_F(SymbolFormsTest, ByteCount)
{
    // The count is (n - 2) squared over 8, rounded up: side 5 gives 9 / 8, so 2, and side 10 gives
    // 64 / 8, exactly 8.
    EXPECT_EQ(NombreOctetsSymbole(2), 0u);
    EXPECT_EQ(NombreOctetsSymbole(5), 2u);
    EXPECT_EQ(NombreOctetsSymbole(11), 11u);
    EXPECT_EQ(NombreOctetsSymbole(10), 8u);
}

}  // namespace

namespace {

using SymbolTextTest = SymbolReports;

TEST_F(SymbolTextTest, SymbolsMadeFromText)
{
    struct Cas {
        const char* texte;
        unsigned n;
    };
    // The interior is the smallest square that holds 8 bits per character. "Vorn   " loses its
    // trailing blanks, so 32 bits need 6 x 6 and the side is 8.
    const Cas cas[] = {{"A", 5}, {"ABCDEFGHIJ", 11}, {"", 2}, {"Vorn   ", 8}};
    for (const auto& c : cas) {
        std::string texte = c.texte;
        TDataMatrix m;
        ASSERT_EQ(m.MakeOutOfString(texte.data()), 1) << c.texte;
        EXPECT_EQ(m.uTaille, c.n) << c.texte;
        const unsigned q = NombreOctetsSymbole(c.n);
        std::vector<char> octets(q + 1, 0);
        ASSERT_EQ(Octavisation(&m, octets.data(), q), 1);
        const unsigned inner = (c.n - 2) * (c.n - 2);
        ASSERT_EQ(TextualiseListeOctets(octets.data(), inner / 8.0f), 1);
        // The cut leaves the std::string's length unchanged, so going through c_str() stops at the
        // new terminator. Padding to q covers spare bytes: "Vorn" has 36 modules, hence five bytes
        // and one blank.
        std::string attendu = texte.c_str();  // the trailing blanks were cut in place
        attendu.resize(q, ' ');
        EXPECT_EQ(std::string(octets.data(), q), attendu) << c.texte;
    }
    std::string un = "A";
    TDataMatrix m;
    ASSERT_EQ(m.MakeOutOfString(un.data()), 1);
    EXPECT_EQ(Lit(m), (Art{"#.#.#", "#.#..", "#...#", "#.#..", "#####"}));
    EXPECT_EQ(m.MakeOutOfString(nullptr), 0);
}

TEST_F(SymbolTextTest, WrappedTextLosesItsLineBreaks)
{
    TDataMatrix a, b;
    std::string plat = "Bonjour le monde";
    ASSERT_EQ(a.MakeOutOfString(plat.data()), 1);
    // Only the CR and LF go; the blank before the break stays and separates the words.
    ASSERT_EQ(b.MakeOutOfWrappedString("Bonjour \r\nle monde\n"), 1);
    EXPECT_EQ(Lit(a), Lit(b));
}

TEST_F(SymbolTextTest, TextTooLongForAMatrixIsRefused)
{
    std::string longue(9000, 'x');
    TDataMatrix m;
    Dessine(m, {"#.", ".#"});
    EXPECT_EQ(m.MakeOutOfString(longue.data()), 0);
    EXPECT_EQ(m.uTaille, 0);
    EXPECT_EQ(m.pCellules, nullptr);
    EXPECT_EQ(Last().module, "SYMBOLE");
    // The matrix emptied by the refusal is used again here, so a failure must leave it fit for a
    // new symbol.
    std::string limite(7938, 'x');  // sqrt(8 * 7938) = 252: the side is 254
    ASSERT_EQ(m.MakeOutOfString(limite.data()), 1);
    EXPECT_EQ(m.uTaille, 254);
}

}  // namespace
