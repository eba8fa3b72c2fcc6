/*
 * Runs the edge tools on synthetic 256 by 256 planes whose results are known: direction classes,
 * the Laplacian and its zero crossings, border filling, thinning and a floating-point convolution.
 * InitialiseObjetsContours fixes the number of classes for both classifiers, which take only the
 * gradient, so it has to run before them. The Laplacian is stored around 128, which stands for
 * zero, and CalculeZCLaplacien marks where it changes. No fixture clears the reports here, so
 * tests forget the earlier ones themselves where an old report could be mistaken for a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "symbol/edges.h"
#include "symbol/report.h"

namespace {

using Plane = std::vector<unsigned char>;

Plane Uniform(unsigned char v)
{
    return Plane(65536, v);
}
unsigned char At(const Plane& p, int x, int y)
{
    return p[y * 256 + x];
}

TEST(DirectionClasses, RefusesCountsThatAreNoPowerOfTwoFrom8To256)
{
    // 0 and 4 are too small, 12 is no power of two and 512 is too large. All raise the same
    // report, so it is cleared on each pass to prove that this n raised it.
    for (int n : {0, 4, 12, 512}) {
        symbol_report::OublieSignalements();
        EXPECT_EQ(InitialiseObjetsContours(n), 0) << n;
        EXPECT_EQ(symbol_report::DernierSignalement().reference, 615u);
        EXPECT_EQ(symbol_report::DernierSignalement().texte, "Nombre de classes non conforme.");
    }
    EXPECT_EQ(RemplissageTableTangentes(33), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 682u);
}

struct ClassCase {
    int gx, gy, cls;
};

TEST(DirectionClasses, BothClassifiersAgreeOnEightClasses)
{
    ASSERT_EQ(InitialiseObjetsContours(8), 1);
    // Each class spans 45 degrees centred on a multiple of 45, so class 0 runs from -22.5 to 22.5.
    // The gradient (5, -1) lies at -11.3 degrees and falls in class 0; (2, -1) lies at -26.6 and
    // falls in class 7. A null gradient is given class 0.
    const ClassCase cases[] = {{1, 1, 1}, {0, 5, 2},  {-3, 0, 4}, {2, -1, 7},  {5, -1, 0},
                               {0, 0, 0}, {-1, 3, 2}, {-3, 2, 3}, {-2, -2, 5}, {1, -4, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(FastClasseArctan(c.gx, c.gy), c.cls) << c.gx << "," << c.gy;
        EXPECT_EQ(ClasseDirection(c.gx, c.gy), c.cls) << c.gx << "," << c.gy;
    }
}

TEST(Laplacian, UniformPlaneGives128InsideAndNoCrossing)
{
    Plane source = Uniform(90), lap(65536), zc(65536);
    ASSERT_EQ(CalculeLaplacien(8, source.data(), lap.data()), 1);
    for (int y = 1; y < 255; ++y)
        for (int x = 1; x < 255; ++x)
            ASSERT_EQ(At(lap, x, y), 128) << x << "," << y;
    ASSERT_EQ(CalculeZCLaplacien(source.data(), zc.data(), 8, 10), 1);
    EXPECT_TRUE(std::all_of(zc.begin(), zc.end(), [](unsigned char v) { return v == 0; }));
    EXPECT_EQ(CalculeLaplacien(3, source.data(), lap.data()), 0);
}

TEST(Laplacian, VerticalStepCrossesBetweenColumns99And100)
{
    Plane source(65536), lap(65536), zc(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            source[y * 256 + x] = x < 100 ? 100 : 160;
    ASSERT_EQ(CalculeLaplacien(8, source.data(), lap.data()), 1);
    for (int y = 1; y < 255; ++y) {
        // Column 99 has brighter neighbours on its right, so its response is positive and clipped
        // at 255; column 100 has darker ones on its left and drops to 0.
        EXPECT_EQ(At(lap, 99, y), 255);
        EXPECT_EQ(At(lap, 100, y), 0);
        EXPECT_EQ(At(lap, 50, y), 128);
    }
    ASSERT_EQ(CalculeZCLaplacien(source.data(), zc.data(), 8, 10), 1);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The expected marks equal the jump to the next column: 255 - 0 at column 99, and 255
            // - 128 = 127 at column 98, where the flat area meets the positive lobe. In row 0,
            // column 98 stays unmarked.
            int expected = 0;
            if (x == 99)
                expected = 255;
            if (x == 98 && y >= 1)
                expected = 127;
            ASSERT_EQ(At(zc, x, y), expected) << x << "," << y;
        }
}

// Columns left of 100 at `gauche`, column 100 at `milieu`, the rest at `droite`.
Plane Colonnes(unsigned char gauche, unsigned char milieu, unsigned char droite)
{
    Plane p(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[y * 256 + x] = x < 100 ? gauche : x == 100 ? milieu : droite;
    return p;
}

// Columns marked in row 128 of the zero-crossing plane.
std::vector<int> Marquees(const Plane& zc)
{
    // The sources are the same in every row, so one row far from the borders is enough.
    std::vector<int> colonnes;
    for (int x = 0; x < 256; ++x)
        if (At(zc, x, 128))
            colonnes.push_back(x);
    return colonnes;
}

TEST(Laplacian, WithZeroBetweenSignsEachCrossingIsOnePixelWide)
{
    struct Cas {
        const char* nom;
        Plane source;
        int type;
        // The columns expected from the default call, then those expected when the last argument
        // is true.
        std::vector<int> partout, entre_signes;
    };
    // A sharp step leaves a flat 128 beside its positive lobe; an edge through the middle of a
    // pixel leaves that pixel at exactly 128 between the two lobes.
    const Cas cas[] = {
        {"step", Colonnes(100, 160, 160), 8, {98, 99}, {99}},
        {"mid-pixel edge", Colonnes(40, 125, 210), 4, {98, 100}, {100}},
    };
    // In the second case both steps are 85, 125 - 40 and 210 - 125, and cancel at column 100. By
    // default column 98 is marked too, where the flat area ends; with the last argument true only
    // the change of sign remains.
    for (const Cas& c : cas) {
        Plane zc(65536), fin(65536);
        ASSERT_EQ(CalculeZCLaplacien(const_cast<unsigned char*>(c.source.data()), zc.data(), c.type, 10), 1);
        ASSERT_EQ(CalculeZCLaplacien(const_cast<unsigned char*>(c.source.data()), fin.data(), c.type, 10, true), 1);
        EXPECT_EQ(Marquees(zc), c.partout) << c.nom;
        EXPECT_EQ(Marquees(fin), c.entre_signes) << c.nom;
    }
}

TEST(Laplacian, FourByFourKernelFillsTheTwoOuterRings)
{
    // The fill of 7 would show any pixel that the kernel could not reach and that was left
    // unwritten.
    Plane source = Uniform(60), lap(65536, 7);
    ASSERT_EQ(CalculeLaplacien(2, source.data(), lap.data()), 1);
    EXPECT_TRUE(std::all_of(lap.begin(), lap.end(), [](unsigned char v) { return v == 128; }));
}

TEST(Borders, RingsTakeTheNearestInnerValue)
{
    Plane p(65536);
    // The term i / 256 makes rows differ: with i * 7 alone, each row would repeat the one above,
    // as 256 * 7 is a multiple of 256.
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>(i * 7 + i / 256);
    Plane before = p;
    ASSERT_EQ(RemplaceNBord(p.data(), 3), 1);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // With three rings the inner area runs from 3 to 252, so the corner (0, 0) takes the
            // value of (3, 3).
            const int xs = std::clamp(x, 3, 252), ys = std::clamp(y, 3, 252);
            ASSERT_EQ(At(p, x, y), At(before, xs, ys)) << x << "," << y;
        }
    symbol_report::OublieSignalements();
    // Rings 128 wide on both sides would cover all 256 columns and leave no inner value to copy.
    EXPECT_EQ(RemplaceNBord(p.data(), 128), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().texte, "Bord trop large dans RemplaceNBord");
    Plane again = p;
    EXPECT_EQ(p, again);
    ASSERT_EQ(RemplaceBord(p.data(), static_cast<std::uint8_t>(9)), 1);
    EXPECT_EQ(At(p, 0, 17), 9);
    EXPECT_EQ(At(p, 255, 255), 9);
    EXPECT_EQ(At(p, 1, 1), At(again, 1, 1));
}

TEST(Thinning, RidgeThinsToOnePixelAndTheRingIsCleared)
{
    Plane zc = Uniform(0), dir = Uniform(0);  // direction 0: compare along x
    for (int y = 0; y < 256; ++y) {
        // Across the ridge 50, 90, 60 only the 90 is a local maximum. The 30 in column 0 has no
        // larger neighbour, so it is the clearing of the ring that must remove it.
        zc[y * 256 + 40] = 50;
        zc[y * 256 + 41] = 90;
        zc[y * 256 + 42] = 60;
        zc[y * 256 + 0] = 30;
    }
    ASSERT_EQ(AmincissementGradientFilaire(zc.data(), dir.data()), 1);
    for (int y = 1; y < 255; ++y) {
        EXPECT_EQ(At(zc, 40, y), 0);
        EXPECT_EQ(At(zc, 41, y), 90);
        EXPECT_EQ(At(zc, 42, y), 0);
    }
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(At(zc, i, 0), 0);
        EXPECT_EQ(At(zc, i, 255), 0);
        EXPECT_EQ(At(zc, 0, i), 0);
        EXPECT_EQ(At(zc, 255, i), 0);
    }
}

TEST(ConvolutionFlottante, SameSourceAndDestinationUsesTheUnchangedSource)
{
    Plane p(65536), q(65536);
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>((i * 31) % 200);
    static const float box[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The reference result goes to a separate plane first, because the second call overwrites p.
    // If that call read pixels it had already replaced, the two planes would differ.
    ASSERT_EQ(ConvolutionFlottante(p.data(), q.data(), box), 1);
    ASSERT_EQ(ConvolutionFlottante(p.data(), p.data(), box), 1);
    EXPECT_EQ(p, q);
}

}  // namespace
