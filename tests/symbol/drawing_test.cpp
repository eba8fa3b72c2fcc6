/*
 * Draws segments, arrows, polygons, whole lines and reticles into 256 by 256 planes, then compares
 * the set of changed pixels with the expected shape. A uniform grey background makes each mark
 * visible, and two further groups of checks cover saving and restoring pixels under a drawing and
 * copying or resampling whole planes. The save buffers hold pixel values without positions, so a
 * restore must be given the same segment or centre as the save. Some tests work on the global
 * planes image0 to image2, which Iniimage has to set up first.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "imaging/planes.h"
#include "source/trace.h"
#include "symbol/drawing.h"
#include "symbol/reperage.h"
#include "tests/symbol/report_expect.h"

namespace {

using Plan = std::vector<unsigned char>;
using Points = std::set<std::pair<int, int>>;

class DrawingTest : public SymbolReports {
protected:
    // GoogleTest builds a new fixture object for each test, so marks left by one test never reach
    // the next.
    Plan gris = Plan(65536, 100);  // every mark on it turns 255

    // The pixels that differ from the grey background, as (x, y).
    static Points Marques(const Plan& p)
    {
        // A set holds each pixel once, so where sides meet, a shared corner is counted a single
        // time.
        Points m;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                if (p[y * 256 + x] != 100)
                    m.insert({x, y});
        return m;
    }
};

TEST_F(DrawingTest, SegmentWalkRoundsHalvesAwayFromZero)
{
    unsigned count = 0;
    ASSERT_EQ(DessineLigne(gris.data(), TBipoint(10, 10, 13, 11), gris.data(), &count), 1);
    EXPECT_EQ(count, 4u);
    // The slope is 1/3: y is 10.33 at x = 11 and rounds to 10, then 10.67 at x = 12 and rounds to
    // 11. The count is the longer extent plus one, 3 + 1.
    EXPECT_EQ(Marques(gris), (Points{{10, 10}, {11, 10}, {12, 11}, {13, 11}}));
    EXPECT_EQ(gris[10 * 256 + 10], 255);
}

TEST_F(DrawingTest, BothDirectionsVisitTheSamePixels)
{
    // The steep segment goes from x = 40 to 41 over 190 rows, so it passes x = 40.5 at y = 105.
    // Both walks must settle that half on the same column. The last segment is a single point.
    const TBipoint segments[] = {{3, 7, 250, 100}, {0, 0, 255, 255}, {40, 200, 41, 10}, {9, 9, 9, 9}};
    for (const auto& s : segments) {
        Plan aller(65536, 100), retour(65536, 100);
        ASSERT_EQ(DessineLigne(aller.data(), s, aller.data()), 1);
        ASSERT_EQ(DessineLigne(retour.data(), TBipoint(s.x1, s.y1, s.x0, s.y0), retour.data()), 1);
        EXPECT_EQ(Marques(aller), Marques(retour));
    }
}

TEST_F(DrawingTest, SegmentsOutsideTheImageAreRefusedAndTraced)
{
    EXPECT_EQ(DessineLigne(gris.data(), TBipoint(0, 0, 256, 0), gris.data()), 0);
    // A refused segment leaves no partial drawing, not even the part that lies inside the image.
    EXPECT_TRUE(Marques(gris).empty());
    EXPECT_TRUE(Last().trace);
    EXPECT_EQ(Last().reference, 482u);
    unsigned char tampon[256];
    EXPECT_EQ(MemoLigne(gris.data(), TBipoint(-1, 0, 5, 5), tampon, nullptr), 0);
    EXPECT_EQ(Last().reference, 375u);
    EXPECT_EQ(EcritLigne(TBipoint(0, 0, 5, 300), tampon, gris.data(), nullptr), 0);
    EXPECT_EQ(Last().reference, 440u);
    EXPECT_EQ(MemoLigne(nullptr, TBipoint(0, 0, 5, 5), tampon, nullptr), 0);
    // A null plane gives an ordinary report, whereas coordinates outside the image give one
    // flagged as a trace.
    EXPECT_FALSE(Last().trace);
    EXPECT_EQ(Last().reference, 260u);
}

TEST_F(DrawingTest, ContrastingColour)
{
    Plan p(65536, 0);
    p[0] = 127;
    p[1] = 128;
    DessineLigne(p.data(), TBipoint(0, 0, 1, 0), p.data());
    // The ink depends on the pixel under it: values up to 127 turn 255 and those from 128 turn 0,
    // so a line stays visible on both dark and light ground.
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
}

TEST_F(DrawingTest, SaveDrawRestoreLeavesThePlaneAsItWas)
{
    // Iniimage returns 0 on success, unlike the drawing functions, which return 1.
    ASSERT_EQ(Iniimage(8), 0);
    unsigned char* p = image2;
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>(i * 7);
    const Plan avant(p, p + 65536);
    // 256 bytes hold the longest segment inside the image, since a walk visits one pixel per step
    // of its longer extent. The segment below spans 255 columns and fills the buffer exactly.
    unsigned char tampon[256];
    unsigned n1 = 0, n2 = 0;
    const TBipoint s(0, 255, 255, 3);
    ASSERT_EQ(MemoLigne(p, s, tampon, &n1), 1);
    ASSERT_EQ(DessineLigne(p, s, p), 1);
    // Without this check, a drawing that changed nothing would also pass the final comparison.
    EXPECT_NE(Plan(p, p + 65536), avant);
    ASSERT_EQ(EcritLigne(s, tampon, p, &n2), 1);
    EXPECT_EQ(n1, 256u);
    EXPECT_EQ(n2, 256u);
    EXPECT_EQ(Plan(p, p + 65536), avant);
}

TEST_F(DrawingTest, WhileTracingOnlyImagePlanesAreSaved)
{
    unsigned char tampon[256];
    const std::uint16_t avant = fTracage;
    fTracage = 1;
    // These are EXPECT and not ASSERT, because an early return would skip the line that puts the
    // global fTracage back and so affect later tests.
    EXPECT_EQ(MemoLigne(gris.data(), TBipoint(0, 0, 9, 0), tampon, nullptr), 0);
    fTracage = 0;
    EXPECT_EQ(MemoLigne(gris.data(), TBipoint(0, 0, 9, 0), tampon, nullptr), 1);
    EXPECT_EQ(tampon[9], 100);
    fTracage = avant;
}

TEST_F(DrawingTest, ArrowHasTwoBarbsAtTheEnd)
{
    ASSERT_EQ(DessineFleche(gris.data(), TBipoint(10, 50, 60, 50), gris.data()), 1);
    const Points m = Marques(gris);
    EXPECT_TRUE(m.count({10, 50}));
    EXPECT_TRUE(m.count({56, 46}));  // 60 - 5 cos 45, 50 - 5 sin 45
    // The other barb ends at 50 + 3.54 = 53.54, which rounds to 54.
    EXPECT_TRUE(m.count({56, 54}));
    EXPECT_FALSE(m.count({64, 50}));
}

TEST_F(DrawingTest, QuadrilateralAndPolygonSides)
{
    const TQuadrilatere q({10, 10}, {20, 10}, {20, 30}, {10, 30});
    TBipoint changed;
    ASSERT_EQ(DessineQuadrilatere(gris.data(), q, gris.data(), &changed), 1);
    EXPECT_EQ(changed, TBipoint(10, 10, 20, 30));
    // The horizontal sides have 11 pixels each, corners included; the vertical ones have 21, of
    // which 19 are not already counted. The total is 60.
    EXPECT_EQ(Marques(gris).size(), 2u * 11 + 2u * 19);

    Plan poly(65536, 100);
    // The first point is not repeated at the end: the polygon closes itself, as the equal marks
    // show.
    const TCoordonnee points[] = {q.A, q.B, q.C, q.D};
    ASSERT_EQ(DessinePolygone(poly.data(), points, 4, poly.data(), &changed), 1);
    EXPECT_EQ(Marques(poly), Marques(gris));

    EXPECT_EQ(DessineQuadrilatere(nullptr, q, gris.data(), nullptr), 0);
    EXPECT_EQ(Last().reference, 536u);
    const TCoordonnee troue[] = {q.A, CoordonneeErreur};
    EXPECT_EQ(DessinePolygone(gris.data(), troue, 2, gris.data(), nullptr), 0);
    EXPECT_EQ(Last().texte, "Dessin impossible");
    const TQuadrilatere deborde({10, 10}, {300, 10}, {20, 30}, {10, 30});
    EXPECT_EQ(DessineQuadrilatere(poly.data(), deborde, poly.data(), nullptr), 0);
    // A single point is accepted, and the changed area shrinks to that point.
    EXPECT_EQ(DessinePolygone(poly.data(), points, 1, poly.data(), &changed), 1);
    EXPECT_EQ(changed, TBipoint(10, 10, 10, 10));
}

TEST_F(DrawingTest, WholeLinesAcrossTheImage)
{
    ASSERT_EQ(DessineDroite(gris.data(), TDroite::Verticale(100), gris.data()), 1);
    Points colonne;
    for (int y = 0; y < 256; ++y)
        colonne.insert({100, y});
    EXPECT_EQ(Marques(gris), colonne);

    Plan diag(65536, 100);
    ASSERT_EQ(DessineDroite(diag.data(), drPremiereBissectrice, diag.data()), 1);
    EXPECT_EQ(Marques(diag).size(), 256u);

    Plan rate(65536, 100);
    // A valid line that misses the image is a success with nothing drawn; only the error line
    // gives 0.
    EXPECT_EQ(DessineDroite(rate.data(), TDroite::Horizontale(-20), rate.data()), 1);
    EXPECT_TRUE(Marques(rate).empty());
    EXPECT_EQ(DessineDroite(rate.data(), DroiteErreur, rate.data()), 0);
}

TEST_F(DrawingTest, ReticleWrapsAroundTheBorders)
{
    DessineRetic(gris.data(), TCoordonnee(0, 0), gris.data(), 2);
    // Arms that leave the image come back on the opposite side: -1 and -2 become 255 and 254.
    EXPECT_EQ(Marques(gris), (Points{{0, 254}, {0, 255}, {254, 0}, {255, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}));
    Plan petit(65536, 100);
    DessineRetic(petit.data(), TCoordonnee(0, 0), petit.data(), 1);
    // Size 1 marks the centre and its right and lower neighbours only, so nothing wraps here.
    EXPECT_EQ(Marques(petit), (Points{{0, 0}, {1, 0}, {0, 1}}));
    Plan centre(65536, 100);
    DessineRetic(centre.data(), TCoordonnee(50, 60), centre.data(), 0);
    EXPECT_EQ(Marques(centre), (Points{{50, 60}}));

    Plan p(65536);
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>(i);
    const Plan avant = p;
    // Nine bytes cover the size 2 reticle: the centre and four arms of two pixels.
    unsigned char tampon[9];
    MemoRetic(p.data(), tampon, TCoordonnee(255, 255));
    DessineRetic(p.data(), TCoordonnee(255, 255), p.data(), 2);
    EXPECT_NE(p, avant);
    EcritRetic(p.data(), tampon, TCoordonnee(255, 255));
    EXPECT_EQ(p, avant);
}

TEST_F(DrawingTest, MosaicRepeatsTheTopLeftBlock)
{
    Plan src(65536);
    // As 251 does not divide 256, successive rows start at different values, and exchanging row
    // and column would show: src[2 * 256 + 1] is 11 but src[256 + 2] is 7.
    for (int i = 0; i < 65536; ++i)
        src[i] = static_cast<unsigned char>(i % 251);
    Plan dst(65536, 0);
    // Rows 10..13, columns 20..22 (the first and third values index rows).
    ASSERT_EQ(CopieMosaique(src.data(), dst.data(), TBipoint(13, 22, 10, 20), bipNul), 1);
    // The block measures the difference between the corners, 3 rows by 2 columns. Row 13 is offset
    // 3 and column 22 offset 2, so both fall back to 0.
    EXPECT_EQ(dst[10 * 256 + 20], src[0]);
    EXPECT_EQ(dst[12 * 256 + 21], src[2 * 256 + 1]);
    EXPECT_EQ(dst[13 * 256 + 22], src[0]);  // the last row and column repeat the first
    EXPECT_EQ(dst[14 * 256 + 20], 0);
    // Equal row values would give a block with no rows, and the call is refused.
    EXPECT_EQ(CopieMosaique(src.data(), dst.data(), TBipoint(5, 5, 5, 9), bipNul), 0);
    EXPECT_EQ(CopieMosaique(src.data(), dst.data(), TBipoint(250, 0, 260, 9), bipNul), 0);
}

}  // namespace

namespace {

using DrawingPlanesTest = DrawingTest;

TEST_F(DrawingPlanesTest, LineTableShowsTheLinesOfTheThresholdAndMore)
{
    auto entree = [](std::uint8_t lg, int y) {
        LIGNE_AB e;
        e.lg = lg;
        e.A = {10, static_cast<std::uint8_t>(y)};
        e.B = {static_cast<std::uint8_t>(10 + lg), static_cast<std::uint8_t>(y)};
        return e;
    };
    const LIGNE_AB table[] = {entree(50, 1), entree(30, 2), entree(0, 3), entree(12, 4), entree(40, 5)};
    // The fill of 9 differs from the grey of the source, so any pixel not copied from it would be
    // counted as a mark.
    Plan dst(65536, 9);
    ASSERT_EQ(AffichageDeLignesZEBRI(20, gris.data(), dst.data(), table, 5), 1);
    Points lignes;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (dst[y * 256 + x] != 100)
                lignes.insert({x, y});
    // Drawing ends with the first entry under the threshold of 20, which is itself drawn. The
    // fifth entry comes after it and stays out, although its length is 40.
    EXPECT_EQ(lignes.size(), 51u + 31u + 1u);  // the third entry is a point
    EXPECT_TRUE(lignes.count({10, 3}));
    EXPECT_FALSE(lignes.count({10, 4}));
    EXPECT_EQ(AffichageDeLignesZEBRI(20, gris.data(), nullptr, table, 5), 0);
}

TEST_F(DrawingPlanesTest, InPlaceMirrorKeepsTheNextPlaneOfTheRing)
{
    ASSERT_EQ(Iniimage(8), 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image0[y * 256 + x] = static_cast<unsigned char>(y);
    // Mirroring in place needs the original rows while new ones are written. This fill shows
    // whether image1 was used as working space.
    std::fill(image1, image1 + 65536, 77);
    TReperage miroir;
    miroir.SetSymetrieHoriz(128.0);
    ASSERT_EQ(UseRotat(miroir, image0), 1);
    // The mirror sends row y to 256 - y: row 1 takes 255, row 200 takes 56, and row 128 is its own
    // image.
    EXPECT_EQ(image0[1 * 256 + 5], 255);
    EXPECT_EQ(image0[200 * 256 + 5], 56);
    EXPECT_EQ(image0[128 * 256 + 5], 128);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(image1[i], 77);
    EXPECT_EQ(UseRotat(miroir, nullptr), 0);
}

TEST_F(DrawingPlanesTest, FrameResamplingBetweenPlanes)
{
    Plan src(65536), dst(65536, 1);
    for (int i = 0; i < 65536; ++i)
        src[i] = static_cast<unsigned char>(i % 256);
    ASSERT_EQ(UseRotat(repID, src.data(), dst.data()), 1);
    EXPECT_EQ(dst, src);
}

}  // namespace
