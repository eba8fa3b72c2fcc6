/*
 * Checks how successive clicks build a quadrilateral, a segment or a point, and how the temporary
 * sides are drawn and taken back. The acquisition functions remember their progress between calls,
 * and that memory outlives a test, so the tests first bring it to a known start. In the fixture,
 * Clic feeds one click with the shared figure and changed box, and Marques measures what is drawn
 * by counting pixels that differ from a flat background.
 */
#include <algorithm>
#include <vector>

#include "imaging/planes.h"
#include "symbol/picking.h"
#include "tests/symbol/report_expect.h"

namespace {

class PickingTest : public SymbolReports {
protected:
    void SetUp() override
    {
        SymbolReports::SetUp();
        // Temporary sides are saved from image planes only (tracing is on).
        ASSERT_EQ(Iniimage(8), 0);
        // image0 is read only once Iniimage has succeeded; a fatal failure in SetUp keeps the test
        // body from running.
        plan = image0;
        std::fill(plan, plan + 65536, 100);
        // The picking state lives for the whole run: an undefined click starts a fresh figure.
        TQuadrilatere abandon;
        AcquisitionQuad(&abandon, CoordonneeErreur, plan, nullptr);
        // Filled a second time because the undefined click may have written back pixels saved for
        // an unfinished figure of an earlier test, which Marques would count.
        std::fill(plan, plan + 65536, 100);
    }

    // q and changed carry over from click to click, so after each call they show the figure so far
    // and the box touched by that call.
    int Clic(int x, int y) { return AcquisitionQuad(&q, TCoordonnee(x, y), plan, &changed); }
    // Counts against the fill value 100, so the fill and this test must change together; a mark of
    // grey 100 would go uncounted.
    int Marques() const
    {
        return static_cast<int>(std::count_if(plan, plan + 65536, [](unsigned char p) { return p != 100; }));
    }

    unsigned char* plan = nullptr;
    TQuadrilatere q = QuadrilatereErreur;
    TBipoint changed;
};

TEST_F(PickingTest, FourClicksBuildAQuadrilateralWithTemporarySides)
{
    ASSERT_EQ(Clic(10, 10), 1);
    EXPECT_EQ(q, TQuadrilatere({10, 10}, CoordonneeErreur, CoordonneeErreur, CoordonneeErreur));
    EXPECT_EQ(changed, bipNul);
    ASSERT_EQ(Clic(12, 13), 1);  // 4 + 9 < 49: ignored
    EXPECT_EQ(q.B, CoordonneeErreur);
    ASSERT_EQ(Clic(100, 10), 1);
    EXPECT_EQ(q.B, TCoordonnee(100, 10));
    EXPECT_EQ(changed, TBipoint(10, 10, 100, 10));
    // The side runs from x = 10 to x = 100, both ends included: 91 pixels.
    EXPECT_EQ(Marques(), 91);
    ASSERT_EQ(Clic(100, 80), 1);
    EXPECT_EQ(changed, TBipoint(100, 10, 100, 80));
    // The second side adds only y = 11 to 80, as the corner (100, 10) is already marked.
    EXPECT_EQ(Marques(), 91 + 70);
    ASSERT_EQ(Clic(10, 80), 1);
    EXPECT_EQ(q, TQuadrilatere({10, 10}, {100, 10}, {100, 80}, {10, 80}));
    // The last click takes back both temporary sides, so the changed box spans the whole figure
    // rather than one side.
    EXPECT_EQ(changed, TBipoint(10, 10, 100, 80));
    EXPECT_EQ(Marques(), 0);

    // A click within 7 pixels of the last corner does not start the next figure.
    ASSERT_EQ(Clic(12, 82), 1);
    EXPECT_EQ(q.A, TCoordonnee(10, 10));
    ASSERT_EQ(Clic(200, 200), 1);
    EXPECT_EQ(q.A, TCoordonnee(200, 200));
}

TEST_F(PickingTest, AnUndefinedClickRemovesTheTemporarySides)
{
    Clic(10, 10);
    Clic(100, 10);
    Clic(100, 80);
    ASSERT_GT(Marques(), 0);
    // Abandoning counts as a success: the figure returns to all corners undefined, and the box
    // covers the sides AB and BC that were removed.
    ASSERT_EQ(AcquisitionQuad(&q, CoordonneeErreur, plan, &changed), 1);
    EXPECT_EQ(Marques(), 0);
    EXPECT_EQ(q, QuadrilatereErreur);
    EXPECT_EQ(changed, TBipoint(10, 10, 100, 80));
    ASSERT_EQ(Clic(100, 80), 1);  // the next click starts a new A, even where the last one was
    EXPECT_EQ(q.A, TCoordonnee(100, 80));
}

TEST_F(PickingTest, AbandonAfterTheSecondCornerRestoresTheFirstSide)
{
    Clic(0, 0);
    Clic(255, 255);
    // The diagonal marks one pixel per column, 256 in all, and reaches the first and last pixels
    // of the plane.
    ASSERT_EQ(Marques(), 256);
    ASSERT_EQ(AcquisitionQuad(&q, CoordonneeErreur, plan, &changed), 1);
    EXPECT_EQ(Marques(), 0);
    EXPECT_EQ(changed, TBipoint(0, 0, 255, 255));
}

TEST_F(PickingTest, ACornerOutsideTheImageFailsButTheFigureGoesOn)
{
    Clic(10, 10);
    // x = 300 is beyond the last column, 255. The call returns 0 because the side cannot be drawn,
    // yet the corner is recorded and the next click is taken as C.
    EXPECT_EQ(Clic(300, 10), 0);
    EXPECT_EQ(q.B, TCoordonnee(300, 10));
    EXPECT_TRUE(Last().trace);
    EXPECT_EQ(Clic(100, 100), 0);  // BC is outside as well
    EXPECT_EQ(Clic(10, 100), 0);   // nothing to restore
    EXPECT_EQ(Marques(), 0);
    // The fourth click ended the figure although it returned 0, so this one starts a new A.
    EXPECT_EQ(Clic(50, 50), 1);
    EXPECT_EQ(q.A, TCoordonnee(50, 50));
}

TEST(PickingLineTest, EndsAlternateAndCloseClicksAreIgnored)
{
    TLigne l;
    const TCoordonnee points[] = {{20, 20}, {60, 50}};
    // The end expected next lives for the whole run: a click that lands on B brings it back to A.
    TLigne depart;
    // If this click lands on A, B is still undefined and a second click, 28 pixels away and so not
    // ignored as too close, completes the segment. Either way the next click is an A.
    AcquisitionLigne(&depart, TCoordonnee(200, 200));
    if (depart.B == CoordonneeErreur)
        AcquisitionLigne(&depart, TCoordonnee(220, 220));

    ASSERT_EQ(AcquisitionLigne(&l, points[0]), 1);
    EXPECT_EQ(l.A, points[0]);
    EXPECT_EQ(l.B, CoordonneeErreur);
    ASSERT_EQ(AcquisitionLigne(&l, TCoordonnee(24, 20)), 1);  // 4 pixels: ignored
    EXPECT_EQ(l.B, CoordonneeErreur);
    ASSERT_EQ(AcquisitionLigne(&l, points[1]), 1);
    EXPECT_EQ(l.B, points[1]);
    // The ends differ by 40 and 30, so the length is exactly 50.
    EXPECT_EQ(l.lg, 50);
    ASSERT_EQ(AcquisitionLigne(&l, TCoordonnee(65, 50)), 1);  // 5 pixels: accepted, a new A
    EXPECT_EQ(l.A, TCoordonnee(65, 50));
}

// The number of points selects the kind of picking: 1 replaces the point, 2 picks a segment, 4 a
// quadrilateral. 0 and 3 return 0, and 3 also leaves a report.
TEST_F(PickingTest, PolygonDispatch)
{
    TCoordonnee points[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    EXPECT_EQ(AcquisitionPolygone(points, 0, TCoordonnee(9, 9), plan, &changed), 0);
    EXPECT_EQ(changed, bipNul);
    EXPECT_EQ(AcquisitionPolygone(points, 1, TCoordonnee(9, 9), plan, nullptr), 1);
    EXPECT_EQ(points[0], TCoordonnee(9, 9));
    EXPECT_EQ(AcquisitionPolygone(points, 3, TCoordonnee(9, 9), plan, &changed), 0);
    EXPECT_EQ(Last().reference, 232u);
    EXPECT_EQ(Last().texte, "Procédure non définie");
    TCoordonnee segment[2] = {CoordonneeErreur, CoordonneeErreur};
    TLigne depart;  // bring the segment picking back to its first end
    AcquisitionLigne(&depart, TCoordonnee(200, 200));
    if (depart.B == CoordonneeErreur)
        AcquisitionLigne(&depart, TCoordonnee(220, 220));
    EXPECT_EQ(AcquisitionPolygone(segment, 2, TCoordonnee(40, 50), plan, &changed), 1);
    EXPECT_EQ(AcquisitionPolygone(segment, 2, TCoordonnee(10, 90), plan, &changed), 1);
    EXPECT_EQ(segment[0], TCoordonnee(40, 50));
    EXPECT_EQ(segment[1], TCoordonnee(10, 90));
    // The box is ordered whatever the order of the ends: the smaller x comes from the second end,
    // the smaller y from the first.
    EXPECT_EQ(changed, TBipoint(10, 50, 40, 90));
    EXPECT_EQ(AcquisitionPolygone(points, 4, TCoordonnee(30, 30), plan, &changed), 1);
    EXPECT_EQ(points[0], TCoordonnee(30, 30));
    // Starting a quadrilateral makes the corners not yet clicked undefined, so the old value (2,
    // 2) is gone.
    EXPECT_EQ(points[1], CoordonneeErreur);
    EXPECT_EQ(AcquisitionPolygone(points, 4, TCoordonnee(90, 30), plan, &changed), 1);
    EXPECT_EQ(points[1], TCoordonnee(90, 30));
    EXPECT_EQ(changed, TBipoint(30, 30, 90, 30));
}

}  // namespace
