/*
 * Tests the measurement windows: profiles, value grid, histogram, perspective, statistics and
 * covariance. A test fills the source plane, opens a window by its menu command, picks a point by
 * a click or by typed coordinates, then reads pixels of the window and the program's globals.
 * Those globals (posx, posy, TUtilPtr and the function registry) tie the windows to the image
 * views. The last test calls the coordinate mapping directly, without a window.
 */
#include "workbench/util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/owl/scroller.h"
#include "programme.h"
#include "screen_capture.h"
#include "source/edit_controls.h"
#include "workbench/operations_choix.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/util_dessin.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

constexpr COLORREF NOIR = RGB(0, 0, 0), BLANC = RGB(255, 255, 255);

// Each test starts the program with eight planes, and open returns null when the command did not
// create a TUtil.
class Mesures : public Programme {
protected:
    void SetUp() override { start(8); }
    // The measurement window opened by a command; the source plane filled with `fill`.
    TUtil* open(UINT id, int fill = -1)
    {
        // The fill comes before the command because some windows compute their figures while
        // opening. The default of -1 leaves the plane alone, whereas 0 makes it black.
        if (fill >= 0)
            std::memset(source, fill, 65536);
        command(id);
        return dynamic_cast<TUtil*>(TUtilPtr);
    }
    COLORREF pixel(TUtil* util, int x, int y) const { return screen.client_pixel(*util, x, y); }
};

// The windows are opened one after another without being closed, so a registry count that stays at
// 2 also shows that each replaces the one before.
TEST_F(Mesures, EachCommandOpensItsKindOnTheRightOfTheViews)
{
    const struct {
        UINT id;
        int kind;
        const char* title;
    } cases[] = {{213, 1, "FENETRE"},     {214, 2, "PROFIL DE LIGNE"},         {215, 3, "PROFIL DE COLONNE"},
                 {216, 4, "PERSPECTIVE"}, {217, 5, "STATISTIQUES DE L'IMAGE"}, {219, 6, "MATRICE DE COVARIANCE"},
                 {212, 7, "HISTOGRAMME"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(greyed(c.id)) << c.title;
        TUtil* util = open(c.id);
        ASSERT_NE(util, nullptr) << c.title;
        EXPECT_EQ(util->type, c.kind);
        EXPECT_STREQ(util->GetCaption(), c.title);
        EXPECT_EQ(util->GetWindowRect(), TRect(264, 69, 640, 458));
        // Only kinds 1 to 3, the value grid and the two profiles, have fields for typing a point.
        EXPECT_EQ(util->pEditX != nullptr, c.kind <= 3);
        // The base's entry and the window's own, its own on top.
        EXPECT_EQ(iFonction, 2);
        EXPECT_EQ(Indique_Fonction(), util);
        EXPECT_EQ(modefig, c.kind == 2 ? 2 : (c.kind == 3 ? 3 : 0));
        EXPECT_EQ(TAB_CURSEUR[1], c.kind == 1 ? 5 : 6);
    }
}

// The click after closing checks that the view no longer calls the closed window and that it does
// not open a new one.
TEST_F(Mesures, ClosingRemovesBothRegistryEntriesAndClicksMeasureNothing)
{
    TUtil* util = open(214, 100);
    ASSERT_NE(util, nullptr);
    util->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(TUtilPtr, nullptr);
    EXPECT_EQ(iFonction, 0);
    click(*TAffimPtr[0], {30, 40});
    EXPECT_EQ(TUtilPtr, nullptr);
}

TEST_F(Mesures, ASecondMeasurementClosesTheFirst)
{
    open(213);
    TUtil* second = open(216);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(iFonction, 2);
    // Slot 0 belongs to the second window, so the first one's entries were taken out and not left
    // underneath.
    EXPECT_EQ(TAB_FENETRE[0], second);
}

// Sample i is drawn at column 10 + i and row 261 minus its value. Grey 100 therefore gives a line
// on row 161, with row 160 above it blank.
TEST_F(Mesures, RowProfileFollowsTheClickedRowOfAUniformPlane)
{
    TUtil* util = open(214, 100);
    ASSERT_NE(util, nullptr);
    EXPECT_FALSE(inked(*util, {10, 150, 260, 170}));  // nothing before the first point
    click(*TAffimPtr[0], {30, 40});
    EXPECT_EQ(posy, 40);
    EXPECT_EQ(pixel(util, 100, 161), NOIR);
    EXPECT_EQ(pixel(util, 100, 160), BLANC);
    EXPECT_EQ(util->pEditX->Text(), "30");
    EXPECT_EQ(util->pEditY->Text(), "40");
    EXPECT_TRUE(inked(*util, {10, 286, 90, 302}));  // "Minimum = 100"
    test_support::capture_screen("profil_de_ligne");
}

// The plane is filled after the window opens, so the curve must come from the samples as they
// stand at the click. Every other column is 0, and a wrong column would give a flat line at the
// bottom.
TEST_F(Mesures, ColumnProfileDrawsTheClickedColumn)
{
    TUtil* util = open(215);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            source[y * 256 + x] = static_cast<unsigned char>(x == 77 ? y : 0);
    click(*TAffimPtr[0], {77, 10});
    // Sample i of column 77 is i: the curve rises one pixel per pixel.
    EXPECT_EQ(pixel(util, 10 + 50, 261 - 50), NOIR);
    EXPECT_EQ(pixel(util, 10 + 200, 261 - 200), NOIR);
    // At sample 200 a point at height 100 is blank: the profile is a line, not a filled area.
    EXPECT_EQ(pixel(util, 10 + 200, 261 - 100), BLANC);
}

TEST_F(Mesures, TypedCoordinatesAreClampedAndMoveTheFigure)
{
    TUtil* util = open(214, 0);
    ASSERT_NE(util, nullptr);
    util->pEditX->SetText("300");
    // Typing in the second field applies both: 300 comes down to 255 and -4 goes up to 0, and the
    // fields show the corrected values.
    type_into(util->pEditY, "-4");
    EXPECT_EQ(posx, 255);
    EXPECT_EQ(posy, 0);
    EXPECT_EQ(util->pEditX->Text(), "255");
    EXPECT_EQ(util->pEditY->Text(), "0");
    // The row figure now lies on row 0 of the black source view, drawn in white.
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 128, 0), BLANC);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 128, 1), NOIR);
    EXPECT_EQ(pixel(util, 100, 261), NOIR);
}

// Cells are 35 pixels wide and 16 high, after one heading column and two heading rows. From column
// 250, cell 6 holds column 255 and cell 7 is blank, though the headings run on to 265.
TEST_F(Mesures, ValueWindowNearTheEdgeShowsWhatLiesInsideAndNoStatistics)
{
    TUtil* util = open(213, 9);
    ASSERT_NE(util, nullptr);
    util->pEditX->SetText("250");
    type_into(util->pEditY, "250");
    EXPECT_TRUE(inked(*util, {35 * 6, 32, 35 * 6 + 30, 48}));   // column 255
    EXPECT_FALSE(inked(*util, {35 * 7, 32, 35 * 7 + 30, 48}));  // column 256: blank
    EXPECT_TRUE(inked(*util, {35 * 16, 0, 35 * 16 + 30, 16}));  // heading 265
    EXPECT_FALSE(inked(*util, {10, 290, 300, 318}));            // below the last row of values
    // From (240, 240) the 16 by 16 grid ends exactly at (255, 255), so it lies wholly inside the
    // plane and the statistics line appears.
    util->pEditX->SetText("240");
    type_into(util->pEditY, "240");
    EXPECT_TRUE(inked(*util, {35 * 16, 32 + 16 * 15, 35 * 16 + 30, 48 + 16 * 15}));  // (255, 255)
    EXPECT_TRUE(inked(*util, {10, 290, 90, 318}));
}

TEST_F(Mesures, HistogramOfAUniformPlaneIsOneFullBar)
{
    TUtil* util = open(212, 100);
    ASSERT_NE(util, nullptr);
    // All 65,536 samples have grey 100, yet the count stops at 65,535.
    EXPECT_EQ(bufhist[100], 65535);
    // The bar of grey 100 rises 255 pixels (the square root of 65,535) from row 300.
    EXPECT_EQ(pixel(util, 150, 100), NOIR);
    // Grey g is drawn at column 50 + g, so the bar stands at column 150. Its top pixel would be
    // row 45, that is 300 - 255, and the cumulative curve is also looked for on that row.
    EXPECT_EQ(pixel(util, 150, 46), NOIR);
    EXPECT_EQ(pixel(util, 149, 100), BLANC);
    EXPECT_EQ(pixel(util, 200, 45), RGB(0, 0, 255));  // the cumulative curve at the top
    EXPECT_EQ(pixel(util, 100, 299), BLANC);
}

// Command 283 switches to colour mode, in which command 212 opens a different window and TUtilPtr
// stays null.
TEST_F(Mesures, HistogramInColourModeIsTheColourHistogramStrip)
{
    command(283);
    command(212);
    EXPECT_EQ(TUtilPtr, nullptr);
    EXPECT_NE(TConvhiscouPtr, nullptr);
}

// The white pixel just under the sheet shows that it is drawn as a line with nothing filled below.
TEST_F(Mesures, PerspectiveOfAUniformPlaneIsAFlatSheet)
{
    TUtil* util = open(216, 100);
    ASSERT_NE(util, nullptr);
    // The front row (y 255) at height 100 lies on screen row 205, shifted right by one.
    EXPECT_EQ(pixel(util, 100, 205), NOIR);
    EXPECT_EQ(pixel(util, 100, 206), BLANC);
    EXPECT_EQ(pixel(util, 100, 255), RGB(0, 0, 255));  // the base of the volume
    EXPECT_EQ(pixel(util, 100, 128), RGB(0, 255, 0));  // its top
}

TEST_F(Mesures, StatisticsAndCovarianceAreComputedBeforeTheyShow)
{
    // Even samples are 100 and odd ones 200. The mean is 150 and each sample lies 50 away from it,
    // so the variance is 2500; neighbours on a row lie on opposite sides, which gives -2500.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i % 2 ? 200 : 100);
    TUtil* util = open(217);
    ASSERT_NE(util, nullptr);
    EXPECT_NEAR(moy_image, 150.0, 0.01);
    EXPECT_EQ(min_image, 100);
    EXPECT_EQ(max_image, 200);
    EXPECT_TRUE(inked(*util, {120, 0, 200, 75}));
    util = open(219);
    ASSERT_NE(util, nullptr);
    EXPECT_NEAR(cov[0][0], 2500.0, 0.5);
    EXPECT_NEAR(cov[0][1], -2500.0, 0.5);
    EXPECT_TRUE(inked(*util, {1, 0, 60, 16}));
}

TEST_F(Mesures, PointsOutsideThePlaneReadItsEdge)
{
    TUtil* util = open(215, 0);
    for (int y = 0; y < 256; ++y)
        source[y * 256 + 255] = static_cast<unsigned char>(y);
    // The point is set directly, past the clamping of the typed fields. Column 400 must read as
    // column 255, whose sample 200 is 200; the other columns are 0.
    posx = 400;
    posy = -3;
    util->NouveauPoint();
    screen.run_until_idle();
    EXPECT_EQ(pixel(util, 10 + 200, 261 - 200), NOIR);
}

TEST_F(Mesures, StatusBarShowsTheImagePositionUnderTheMouse)
{
    TUtil* util = open(214, 0);
    screen.move(screen.to_screen(*util, {60, 100}));
    screen.run_until_idle();
    // The status text undoes the drawing offsets: 60 - 10 = 50 and 261 - 100 = 161.
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=50   Y=161");
    // Two scroll units move the content by 10 pixels, so client column 61 now stands for 61 - 10 +
    // 10 = 61.
    util->Scroller->ScrollTo(2, 0);
    screen.move(screen.to_screen(*util, {61, 100}));
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=61   Y=161");
}

TEST(PositionMesure, MapsEachKind)
{
    // 105 / 35 is 3, less the heading column 2, plus the origin 10 makes 12. 64 / 16 is 4, less
    // two heading rows 2, plus 20 makes 22.
    EXPECT_EQ(PositionMesure(1, {105, 64}, 10, 20), TPoint(12, 22));
    EXPECT_EQ(PositionMesure(1, {0, 0}, 0, 0), TPoint(0, 0));  // negatives raised to 0
    EXPECT_EQ(PositionMesure(3, {10, 261}, 0, 0), TPoint(0, 0));
    // The histogram starts at column 50 and row 300: 305 - 50 and 300 - 45 both give 255.
    EXPECT_EQ(PositionMesure(7, {305, 45}, 0, 0), TPoint(255, 255));
    EXPECT_EQ(PositionMesure(5, {7, 9}, 0, 0), TPoint(7, 9));
}

}  // namespace
