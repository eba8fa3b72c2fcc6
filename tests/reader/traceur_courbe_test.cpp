/*
 * Tests the curve window and the drawing functions beneath it by reading back pixels. The fixture
 * opens a plotter, fill() stores samples and ranges in its public fields and has it repainted, and
 * at() and ink() then look for black in the result. Expected positions are computed from the
 * tracing zone the plotter worked out while painting, so they do not depend on the window's size.
 * Order 0 draws stairs and order 1 straight lines. Refused curves are checked through the last
 * report recorded.
 */
#include "reader/traceur_courbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "atelier.h"
#include "reader/courbes.h"
#include "screen_capture.h"
#include "symbol/report.h"
#include "workbench/zones.h"

namespace {

constexpr COLORREF kNoir = RGB(0, 0, 0);

class Traceur : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        plotter = new TTraceurCourbe(fen, "Courbe", 1);
        plotter->Create();
        screen.run_until_idle();
    }
    // Ten samples of a rising profile with the legend of the validation command.
    void fill(std::uint8_t order, bool legend)
    {
        plotter->NouvelleCourbe(10);
        // The samples are 30, 50 and so on up to 210, which fits in a byte.
        for (int i = 0; i < 10; ++i)
            plotter->pbCourbe[i] = static_cast<std::uint8_t>(30 + 20 * i);
        plotter->cOrdreInterpolation = order;
        plotter->fLegendePresente = legend ? 1 : 0;
        plotter->xMin = 0;
        plotter->xMax = 9;
        plotter->yMin = 0;
        plotter->yMax = 255;
        plotter->yPas = 50;
        std::snprintf(plotter->szLegendeX, sizeof plotter->szLegendeX, "Indice");
        std::snprintf(plotter->szLegendeY, sizeof plotter->szLegendeY, "Luminance");
        // Writing the fields does not redraw anything by itself: the window must be invalidated
        // and its paint message handled before pixels, or the zone, are read.
        plotter->Invalidate(true);
        screen.run_until_idle();
    }
    COLORREF at(double x, double y) const
    {
        // Adding 0.5 rounds to the nearest pixel for the positive coordinates used here: 12.6
        // gives 13, where a plain cast would give 12.
        return screen.client_pixel(*plotter, static_cast<int>(x + 0.5), static_cast<int>(y + 0.5));
    }
    // Counts the black pixels of a rectangle whose right and bottom edges are excluded, so a
    // rectangle one pixel high covers a single row.
    int ink(TRect r) const
    {
        HDC dc = GetDC(*plotter);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += GetPixel(dc, x, y) == kNoir;
        ReleaseDC(*plotter, dc);
        return n;
    }

    TTraceurCourbe* plotter = nullptr;
};

TEST_F(Traceur, StairsHoldEachSampleOverOneStepAndTheLegendMakesRoomForTheLast)
{
    fill(0, true);
    const TRect a = plotter->rZoneTracage;
    EXPECT_EQ(a, TRect(3 * 8, 16, plotter->sClient.cx - 8, plotter->sClient.cy - 16));
    // Ten stairs need ten steps, while the range 0 to 9 has only nine intervals; without the
    // widening the last sample would have no width.
    const double W = a.Width(), H = a.Height(), step = W / 10;  // x range 0..9 widened by one stair
    // Subtracting the image of the origin removes the offset and leaves the scale alone, in pixels
    // per unit of x.
    const Complexe unit = plotter->repCourbe.Ra2Rb(Complexe(1, 0)) - plotter->repCourbe.Ra2Rb(Complexe(0, 0));
    EXPECT_NEAR(unit.real(), step, 1e-6);
    for (int i = 0; i < 10; ++i) {
        // Screen rows grow downwards, so the height is taken from the bottom: the sample 30 lies
        // 30 * H / 255 above it. Each stair is probed in its middle, away from the vertical
        // strokes, and again three pixels higher to show that the line is thin.
        const double level = a.bottom - (30 + 20 * i) * H / 255;
        EXPECT_EQ(at(a.left + (i + 0.5) * step, level), kNoir) << i;
        EXPECT_NE(at(a.left + (i + 0.5) * step, level - 3), kNoir) << i;
    }
    test_support::capture_screen("traceur_courbe");
}

// The last x value is written at the end of the axis clear of the arrow head, whose lower stroke runs down
// three pixels left of the tip: the value's ink under the head ends before the head's columns.
TEST_F(Traceur, TheLastXValueStandsWholeBesideTheArrowHead)
{
    fill(1, true);
    const TRect a = plotter->rZoneTracage;
    // Stays at -1 if no ink is found, so the first check below also catches a missing value.
    int rightmost = -1;
    for (int y = a.bottom + 4; y < a.bottom + 16; ++y)
        for (int x = a.right - 24; x <= a.right; ++x)
            if (at(x, y) == kNoir)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, a.right - 24) << "the value is there";
    EXPECT_LT(rightmost, a.right - 3);
}

TEST_F(Traceur, StraightLinesJoinTheSamples)
{
    fill(1, false);
    const TRect a = plotter->rZoneTracage;
    const double W = a.Width(), H = a.Height();
    EXPECT_EQ(at(a.left, a.bottom - 30 * H / 255), kNoir);
    // Lines join the samples themselves, so ten of them span nine intervals of W / 9. Half-way
    // between 30 and 50 the height is 40.
    EXPECT_EQ(at(a.left + W / 9 * 0.5, a.bottom - 40 * H / 255), kNoir);  // half-way between the first two
}

TEST_F(Traceur, SamplesOutsideTheValueRangeStayInsideWithStairsOnly)
{
    std::uint8_t data[10];
    for (int i = 0; i < 10; ++i)
        data[i] = static_cast<std::uint8_t>(30 + 20 * i);  // 30 .. 210 in a range of 100 .. 150
    const TRect a(40, 60, 240, 260);
    for (std::uint8_t order : {0, 1}) {
        TClientDC dc(*plotter);
        // Both orders are drawn at the same place, so the strip is whitened first; ink left by the
        // stairs would otherwise be counted for the lines.
        dc.FillRect(TRect(0, 0, 300, 300), TBrush(RGB(255, 255, 255)));
        ASSERT_EQ(TraceSplCourbe(data, 10, a, dc, 100, 150, order, nullptr), 1);
        EXPECT_EQ(at(a.left + 2, a.bottom), kNoir) << int(order);  // below the range: at the bottom
        // Rows above the zone. The samples 170, 190 and 210 exceed 150: stairs are held on the
        // zone's top row, whereas lines run on past it.
        const int above = ink(TRect(a.left, 0, a.right, a.top));
        const int on_top = ink(TRect(a.left, a.top, a.right, a.top + 1));
        if (order == 0) {
            EXPECT_EQ(above, 0);
            EXPECT_GT(on_top, 20);
        } else {
            EXPECT_GT(above, 20);
        }
    }
}

TEST_F(Traceur, AnEmptyRangeIsTracedAndNothingIsDrawn)
{
    fill(1, true);
    // The window has already been painted with a valid curve, so this also shows that the old
    // drawing is erased.
    plotter->xMax = plotter->xMin;
    plotter->Invalidate(true);
    screen.run_until_idle();
    const symbol_report::TSignalement& last = symbol_report::DernierSignalement();
    EXPECT_EQ(last.texte, "Dynamique nulle lors du tracé.");
    EXPECT_EQ(last.reference, 256u);
    EXPECT_TRUE(last.trace);
    const TRect a = plotter->rZoneTracage;
    EXPECT_EQ(ink(TRect(a.left + 5, a.top + 20, a.right - 5, a.bottom - 5)), 0);
    // The transformation is then the identity, so a conversion made before the next valid curve
    // does not divide by the empty range.
    EXPECT_EQ(plotter->repCourbe.Ra2Rb(Complexe(7, 9)), Complexe(7, 9));

    // An empty value range is refused the same way by the curve alone.
    fill(0, false);
    plotter->bDonneeMin = plotter->bDonneeMax = 90;
    plotter->Invalidate(true);
    screen.run_until_idle();
    EXPECT_EQ(ink(TRect(0, 0, plotter->sClient.cx, plotter->sClient.cy)), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 256u);
}

TEST_F(Traceur, CurveErrorsAreReportedUnderTheModule)
{
    TClientDC dc(*plotter);
    const TRect a(10, 10, 100, 100);
    EXPECT_EQ(TraceSplCourbe(nullptr, 5, a, dc, 0, 255, 1, nullptr), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().module, "WINTRAC");
    EXPECT_EQ(symbol_report::DernierSignalement().reference, 2575u);
    // Valid samples, so that the order 2 alone causes the refusal.
    const std::uint8_t data[3] = {1, 2, 3};
    EXPECT_EQ(TraceSplCourbe(data, 3, a, dc, 0, 255, 2, nullptr), 0);
    EXPECT_EQ(symbol_report::DernierSignalement().texte, "Ordre d'interpolation inconnu.");
    // A graduation step of 0 draws one tick and ends.
    EXPECT_EQ(TraceLegende(TRect(0, 0, 200, 200), dc, "", "", 0, 10, 0, 10, 2, 2, 0, 0, 0, nullptr), 1);
}

TEST_F(Traceur, MouseReadOutGivesCurveCoordinatesWithAboutFourDigits)
{
    char text[80];
    TexteCoordonneesCourbe(text, sizeof text, 123.456, 2.5, 1);
    EXPECT_STREQ(text, "X=123.5,Y=2.50000");
    TexteCoordonneesCourbe(text, sizeof text, 0.5, 1, 1);
    EXPECT_STREQ(text, "X=0.500,Y=1.00000");
    TexteCoordonneesCourbe(text, sizeof text, 4321.9, 0, 1);
    EXPECT_STREQ(text, "X=4322,Y=0.00000");
    // With stairs, x is cut down to the index of the sample it falls on: 3.7 is still on stair 3.
    TexteCoordonneesCourbe(text, sizeof text, 3.7, 40.25, 0);
    EXPECT_STREQ(text, "X=3,Y=40.250000");

    fill(0, false);
    const TRect a = plotter->rZoneTracage;
    screen.move(screen.to_screen(*plotter, POINT{a.left + a.Width() / 10 * 3 + 2, a.bottom - 10}));
    screen.run_until_idle();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The y value depends on the window's height and is left out.
    EXPECT_EQ(std::string(TexteZone(ZONE_POSITION)).rfind("X=3,Y=", 0), 0u) << TexteZone(ZONE_POSITION);
}

TEST_F(Traceur, TheFloatingMenuOffersTheOtherOrder)
{
    fill(1, false);
    TPopupMenu menu;
    plotter->GenereMenuFlottant(menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    EXPECT_EQ(menu.GetMenuItemID(0), CM_INTERPOLATION_0);

    // The click opens the floating menu; Down selects its only item and Return chooses it, so the
    // order changes through the real command.
    screen.click(screen.to_screen(*plotter, POINT{100, 100}), 1);
    screen.key(VK_DOWN);
    screen.key(VK_RETURN);
    screen.run_until_idle();
    EXPECT_EQ(plotter->cOrdreInterpolation, 0);
    // A second menu is used because the first still holds the item added before the change.
    TPopupMenu after;
    plotter->GenereMenuFlottant(after);
    ASSERT_EQ(after.GetMenuItemCount(), 1);
    EXPECT_EQ(after.GetMenuItemID(0), CM_INTERPOLATION_1);
}

}  // namespace
