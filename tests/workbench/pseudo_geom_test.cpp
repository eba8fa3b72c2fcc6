/*
 * Checks two tools that work on a block drawn in the source view: the pseudo-colour tool, which
 * takes its range from the block's grey levels, and the geometry tool, which turns the block into
 * a centre and scales. The fixture shows a source plane whose grey depends on the column alone, so
 * expected values follow from x. Drags, clicks, typed fields and scroll bars drive the tools, and
 * the results are read from globals, from the destination plane and from the second view.
 */
#include "workbench/geom.h"
#include "workbench/pseudo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "programme.h"
#include "source/edit_controls.h"
#include "workbench/image_dib.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/vue.h"

namespace {

class OutilsImage : public Programme {
protected:
    void SetUp() override
    {
        start(8);
        // Column x holds 40 + x / 4 on every row: a block's extremes come from its left and right edges.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                source[y * 256 + x] = static_cast<unsigned char>(40 + x / 4);
        // View 0 must show the source before any test draws a block in it.
        Fenetre->Visim(Fenetre, 0, source);
        screen.run_until_idle();
    }
    void rectangle(POINT from, POINT to) { drag(*TAffimPtr[0], from, to); }
    // The geometry tool, with its first result shown: a view created while a block is drawn ends the drawing.
    TGeom* open_geom()
    {
        command(225);
        // Return in the field runs the transformation, which creates the second view now and not
        // in the middle of a later drag.
        type_into(TGeomPtr->pChamps[0], "0");
        return TGeomPtr;
    }
    COLORREF table_colour(int table, int low, int high, int v) const
    {
        // Callut refills the global tables lutr, lutv and lutb, so the helper leaves them set for
        // the table it was asked for. Dividing by 256 brings their entries down to the 0 to 255 of
        // a COLORREF.
        Callut(static_cast<char>('0' + table), low, high);
        return RGB(lutr[v] / 256, lutv[v] / 256, lutb[v] / 256);
    }
};

TEST_F(OutilsImage, PseudoColourBlockSetsTheRangeAndShowsTheRampThroughTheTable)
{
    EXPECT_FALSE(greyed(227));
    command(227);
    TPseudo* p = TPseudoPtr;
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->GetCaption(), "PSEUDO-COULEUR");
    EXPECT_EQ(p->GetWindowRect(), TRect(0, 351, 640, 458));
    EXPECT_EQ(modefig, 4);
    click(*p->pTables[2], {5, 5});  // "Table 2"
    EXPECT_EQ(pseudo, 2);
    rectangle({0, 30}, {200, 90});
    // Columns 0 to 200 run from 40 + 0 to 40 + 200 / 4 = 90.
    EXPECT_EQ(seuinf, 40);
    EXPECT_EQ(seusup, 90);
    EXPECT_EQ(p->pAscenseurs[0]->GetPosition(), 40);
    // Away from the ramp at the right the destination is a copy of the source.
    EXPECT_EQ(destin[10 * 256 + 100], source[10 * 256 + 100]);
    EXPECT_EQ(destin[77 * 256 + 250], 77);  // the ramp: row y holds y
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], 252, 120), table_colour(2, 40, 90, 120));
    // Column 252 of the source holds 40 + 252 / 4 = 103.
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 252, 120), RGB(103, 103, 103));  // the source stays grey
}

TEST_F(OutilsImage, TableZeroAndClosingPaintPlainGrey)
{
    command(227);
    TPseudo* p = TPseudoPtr;
    click(*p->pTables[3], {5, 5});
    ASSERT_NE(TAffimPtr[1], nullptr);
    // The ramp holds 200 at this row, so plain grey would be (200, 200, 200).
    EXPECT_NE(screen.client_pixel(*TAffimPtr[1], 252, 200), RGB(200, 200, 200));
    click(*p->pTables[0], {5, 5});
    EXPECT_EQ(pseudo, 0);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], 252, 200), RGB(200, 200, 200));
    // A colour table is chosen again so that the return to 0 can only come from closing the
    // window.
    click(*p->pTables[3], {5, 5});
    p->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(pseudo, 0);
    EXPECT_EQ(TPseudoPtr, nullptr);
    EXPECT_EQ(iFonction, 0);
}

TEST_F(OutilsImage, ABlockReachingPastThePlaneTakesOnlyItsPartInside)
{
    command(227);
    // The figure is set directly, with edges beyond the plane on three sides, and the tool is told
    // of it as after a drawing.
    rFig = RectFig{200, -20, 400, 300};
    TPseudoPtr->NouveauPoint();
    // Columns 200 to 255 remain: 40 + 200 / 4 = 90 and 40 + 255 / 4 = 103.
    EXPECT_EQ(seuinf, 90);
    EXPECT_EQ(seusup, 103);
}

TEST_F(OutilsImage, GeometryZoomsTheDrawnBlockToTheWholePlane)
{
    EXPECT_FALSE(greyed(225));
    TGeom* g = open_geom();
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->GetCaption(), "TRANSFORMATIONS GEOMETRIQUES");
    EXPECT_EQ(g->pBilineaire->GetCheck(), BF_CHECKED);
    rectangle({64, 64}, {191, 191});
    // The block spans 191 - 64 = 127, and 255 / 127 = 2.00787 stretches it over the plane. Its
    // centre, (64 + 191) / 2 = 127.5, is cut to 127.
    EXPECT_NEAR(grandx, 255.0 / 127, 1e-5);
    EXPECT_NEAR(grandy, 255.0 / 127, 1e-5);
    EXPECT_EQ(xcent, 127);
    EXPECT_EQ(ycent, 127);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(g->pChamps[3]->Text(), "2.00787");
    // The block's left edge (40 + 64 / 4) now lies near the plane's left edge.
    EXPECT_NEAR(destin[128 * 256 + 2], 56, 1);
    EXPECT_NEAR(destin[128 * 256 + 128], source[127 * 256 + 127], 1);
    EXPECT_EQ(ptr[1], destin);
}

TEST_F(OutilsImage, AClickIsABlockOfWidthZeroAndScaleOne)
{
    open_geom();
    click(*TAffimPtr[0], {30, 40});
    // A width of zero cannot be divided into 255, so the scale is 1 and the click only sets the
    // centre.
    EXPECT_EQ(grandx, 1.0f);
    EXPECT_EQ(grandy, 1.0f);
    EXPECT_EQ(xcent, 30);
    EXPECT_EQ(ycent, 40);
}

TEST_F(OutilsImage, ScaleBarAt256IsTwo)
{
    command(225);
    TGeom* g = TGeomPtr;
    TScrollBar* bar = g->pAscenseurs[3];
    // The message does not move the bar, so its position is set first. The position travels in the
    // low word of the last argument and the bar's handle in the high word.
    bar->SetPosition(256);
    g->SendMessage(WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(256, static_cast<WORD>(handle_number(bar->HWindow))));
    screen.run_until_idle();
    EXPECT_EQ(grandx, 2.0f);
    EXPECT_EQ(g->pChamps[3]->Text(), "2");
}

TEST_F(OutilsImage, TypedValuesAreUsedAsTheyAreAndAScaleOfZeroIsTiny)
{
    command(225);
    TGeom* g = TGeomPtr;
    // SetText alone runs nothing; Return in the second field makes the tool read all the fields
    // together.
    g->pChamps[0]->SetText("1000");
    g->pChamps[3]->SetText("0");
    type_into(g->pChamps[1], "300");
    EXPECT_EQ(angle, 1000.0f);
    EXPECT_EQ(xcent, 300);
    EXPECT_FLOAT_EQ(grandx, 0.000001f);
    EXPECT_EQ(g->pChamps[3]->Text(), "1e-06");
    // The bar stops at the end of its range while angle keeps the typed 1000.
    EXPECT_EQ(g->pAscenseurs[0]->GetPosition(), 360);
}

TEST_F(OutilsImage, NearestNeighbourRerunsWithoutRedrawingTheSourceView)
{
    TGeom* g = open_geom();
    rectangle({10, 10}, {100, 100});
    // This point is on the rectangle's top edge, where the bare image holds 40 + 50 / 4 = 52.
    const COLORREF figure = screen.client_pixel(*TAffimPtr[0], 50, 10);
    ASSERT_NE(figure, RGB(52, 52, 52));  // the rectangle is drawn over the image
    click(*g->pVPP, {5, 5});
    EXPECT_EQ(typeinter, '0');
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 50, 10), figure);
    g->pChamps[2]->SetText("128");
    type_into(g->pChamps[1], "128");  // the fields: the figure goes
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[0], 50, 10), RGB(52, 52, 52));
}

TEST_F(OutilsImage, ABarMovedWithTheSourceViewClosedStillTransforms)
{
    command(225);
    TGeom* g = TGeomPtr;
    // Closing the view clears its pointer, so the transformation has to run with no source view to
    // redraw.
    TAffimPtr[0]->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    ASSERT_EQ(TAffimPtr[0], nullptr);
    TScrollBar* bar = g->pAscenseurs[0];
    bar->SetPosition(90);
    g->SendMessage(WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(90, static_cast<WORD>(handle_number(bar->HWindow))));
    screen.run_until_idle();
    EXPECT_EQ(angle, 90.0f);
    EXPECT_EQ(ptr[1], destin);
}

}  // namespace
