/*
 * Checks the square cell matrix: the bounds on its storage, the way turns and transposition move
 * its cells, and the pivot that brings the solid L to the left and bottom sides. Most tests draw a
 * matrix from rows of characters with Dessine, apply one operation and read it back with Lit, so
 * inputs and expected results have the same form. Size and cell pointer must agree: size 0 goes
 * with a null pointer, and Set reports a mismatch.
 */
#include "symbol/data_matrix.h"
#include "tests/symbol/matrix_art.h"
#include "tests/symbol/report_expect.h"

namespace {

using DataMatrixTest = SymbolReports;

TEST_F(DataMatrixTest, SizesAreBoundedBeforeAllocating)
{
    TDataMatrix vide(0);
    EXPECT_EQ(vide.uTaille, 0);
    EXPECT_EQ(vide.pCellules, nullptr);
    TDataMatrix trop(256);  // 256 * 256 does not fit the 16-bit sizes
    EXPECT_EQ(trop.uTaille, 0);
    EXPECT_EQ(trop.pCellules, nullptr);
    EXPECT_EQ(Count(), 0u);

    TDataMatrix m(5);
    ASSERT_NE(m.pCellules, nullptr);
    // Cut to 16 bits, 65536 + 3 would become 3, a valid size, so the bound has to be tested on the
    // full value. Earlier reports are forgotten on each pass so that Last belongs to this n.
    for (unsigned n : {70000u, 65536u + 3u, 256u}) {
        symbol_report::OublieSignalements();
        m.Set(n);
        EXPECT_EQ(m.uTaille, 0) << n;
        EXPECT_EQ(m.pCellules, nullptr) << n;
        EXPECT_EQ(Last().reference, 95u) << n;
    }
    m.Set(kTailleMaxMatrice);
    EXPECT_EQ(m.uTaille, kTailleMaxMatrice);
    ASSERT_NE(m.pCellules, nullptr);
    m.pCellules[kTailleMaxMatrice * kTailleMaxMatrice - 1] = 7;
}

TEST_F(DataMatrixTest, SetKeepsContentsOfTheSameSize)
{
    TDataMatrix m;
    Dessine(m, {"#.", ".#"});
    m.Set(2);
    EXPECT_EQ(Lit(m), (Art{"#.", ".#"}));
    m.Set(0);
    EXPECT_EQ(m.pCellules, nullptr);
}

TEST_F(DataMatrixTest, IncoherentMatrixIsReportedAndReset)
{
    TDataMatrix m;
    m.uTaille = 4;  // size without cells
    m.Set(3);
    // The mismatch is reported, yet Set still goes on to provide the 3 by 3 cells asked for.
    EXPECT_EQ(Last().reference, 86u);
    EXPECT_EQ(m.uTaille, 3);
    ASSERT_NE(m.pCellules, nullptr);
}

TEST_F(DataMatrixTest, CopieResizes)
{
    TDataMatrix a, b(7);
    Dessine(a, {"#..", ".#.", "..?"});
    b.Copie(&a);
    EXPECT_EQ(Lit(b), Lit(a));
}

TEST_F(DataMatrixTest, QuarterTurns)
{
    const Art depart{"#..", "##.", "..."};
    struct Cas {
        char k;
        Art attendu;
    };
    // A counter-clockwise turn makes the last column, read downwards, the first row: the columns
    // "...", ".#." and "##." become the three rows. A count of 4 is a full turn and changes
    // nothing.
    const Cas cas[] = {
        {0, {"#..", "##.", "..."}},  {1, {"...", ".#.", "##."}},  // counter-clockwise
        {-1, {".##", ".#.", "..."}},                              // clockwise
        {2, {"...", ".##", "..#"}},  {4, {"#..", "##.", "..."}},
    };
    for (const auto& c : cas) {
        TDataMatrix m;
        Dessine(m, depart);
        EXPECT_EQ(m.Rotation90deg(c.k), 1);
        EXPECT_EQ(Lit(m), c.attendu) << int{c.k};
    }
    // An even size has no central cell that stays in place, unlike the 3 by 3 cases above.
    TDataMatrix pair;
    Dessine(pair, {"#.", ".."});
    pair.Rotation90deg(1);
    EXPECT_EQ(Lit(pair), (Art{"..", "#."}));
    TDataMatrix vide;
    EXPECT_EQ(vide.Rotation90deg(1), 1);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(DataMatrixTest, RotationMatriceMod90)
{
    const unsigned char src[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    unsigned char dst[9] = {};
    ASSERT_EQ(RotationMatriceMod90(src, dst, 3, 4), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dst[i], src[i]);
    ASSERT_EQ(RotationMatriceMod90(src, dst, 3, 1), 1);
    const unsigned char gauche[] = {3, 6, 9, 2, 5, 8, 1, 4, 7};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dst[i], gauche[i]);
    EXPECT_EQ(RotationMatriceMod90(nullptr, dst, 3, 1), 0);
}

TEST_F(DataMatrixTest, Transpositon)
{
    TDataMatrix m;
    Dessine(m, {"##.", "...", "#.?"});
    EXPECT_EQ(m.Transpositon(), 1);
    EXPECT_EQ(Lit(m), (Art{"#.#", "#..", "..?"}));
}

TEST_F(DataMatrixTest, PivoteHorlogeRailBringsTheLDownLeft)
{
    const Art oriente{"#.#.#", "#...#", "#.#..", "#...#", "#####"};
    struct Cas {
        const char* nom;
        Art depart;
    };
    const Cas cas[] = {
        {"oriented", oriente},
        {"L at top and left", {"#####", "#...#", "#.#..", "#...#", "#.#.#"}},
        {"L at top and right", {"#####", "#...#", "..#.#", "#...#", "#.#.#"}},
        {"L at bottom and right", {"#.#.#", "#...#", "..#.#", "#...#", "#####"}},
    };
    for (const auto& c : cas) {
        TDataMatrix m;
        Dessine(m, c.depart);
        EXPECT_EQ(m.PivoteHorlogeRail(), 1);
        // Only the two solid sides are compared; the cells elsewhere are left unchecked.
        EXPECT_EQ(Lit(m)[4], "#####") << c.nom;
        for (unsigned i = 0; i < 5; ++i)
            EXPECT_EQ(Lit(m)[i][0], '#') << c.nom;
    }
    // With four equal sides there is no L to find, and the matrix is expected back unchanged with
    // a result of 1.
    TDataMatrix blanc;
    Dessine(blanc, {"...", "...", "..."});
    EXPECT_EQ(blanc.PivoteHorlogeRail(), 1);
    EXPECT_EQ(Lit(blanc), (Art{"...", "...", "..."}));
}

TEST_F(DataMatrixTest, PivoteHorlogeRailOnTheLargestMatrixDoesNotWrapItsSums)
{
    TDataMatrix m(kTailleMaxMatrice);
    const unsigned n = kTailleMaxMatrice;
    for (unsigned k = 0; k < n * n; ++k)
        m.pCellules[k] = kModuleBlanc;
    for (unsigned s = 0; s < n; ++s) {  // L at the top and the right
        *m.Cellule(0, s) = kModuleNoir;
        *m.Cellule(s, n - 1) = kModuleNoir;
    }
    ASSERT_EQ(m.PivoteHorlogeRail(), 1);
    // Half a turn is needed: the L's corner goes from top right to bottom left, its two ends to
    // the top left and bottom right, and the blank bottom left corner to the top right.
    EXPECT_EQ(*m.Cellule(n - 1, 0), kModuleNoir);
    EXPECT_EQ(*m.Cellule(n - 1, n - 1), kModuleNoir);
    EXPECT_EQ(*m.Cellule(0, 0), kModuleNoir);
    EXPECT_EQ(*m.Cellule(0, n - 1), kModuleBlanc);
}

}  // namespace
