/*
 * Runs the measuring of objects through menu commands, strip buttons and clicks on the source
 * view. The fixture paints shapes simple enough for their areas and centres to be worked out by
 * hand. Command 272 opens a strip whose button 0 labels the objects; a click on the view then
 * selects one, and button 4 opens the strip of its components. Results are read from globals such
 * as OBJ, EC and eti and from single bits of destin, so the tests of one object depend on this
 * order.
 */
#include "workbench/caracterisation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/contour.h"
#include "imaging/planes.h"
#include "programme.h"
#include "source/edit_controls.h"
#include "workbench/carvis.h"
#include "workbench/choix.h"
#include "workbench/composantes.h"
#include "workbench/vue.h"

namespace {

// Both bounds are included: 30 to 49 by 40 to 49 paints 20 * 10 = 200 pixels.
void remplit(int x0, int x1, int y0, int y1, unsigned char v)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            source[y * 256 + x] = v;
}

class Caracterisation : public Programme {
protected:
    void SetUp() override
    {
        start(8);
        // These globals outlive a test, so a count or a selection from an earlier one is cleared
        // here.
        nbobj = 0;
        eti = 0;
        std::memset(source, 0, 65536);
        remplit(30, 49, 40, 49, 255);  // an L: a bar of 20 x 10 under a post of 5 x 20
        remplit(30, 34, 20, 39, 255);
        remplit(100, 129, 100, 129, 255);  // a square ring with one hole
        // Has to come after the outer square, since it cuts the hole by painting over it.
        remplit(110, 119, 110, 119, 0);
        remplit(150, 151, 150, 151, 255);  // a square of 2 x 2
        remplit(200, 200, 200, 200, 255);  // a single pixel
        Fenetre->Visim(Fenetre, 0, source);
        screen.run_until_idle();
    }
    // Sends the command of a button without a click; identifiers follow ID_PREMIER_CHOIX in the
    // order of the buttons, which are counted from 0.
    void choix(TWindow* strip, int button)
    {
        strip->SendMessage(WM_COMMAND, ID_PREMIER_CHOIX + button);
        screen.run_until_idle();
    }
    // Labels, then selects the object under a point of the source view.
    void selectionne(POINT at)
    {
        command(272);
        choix(TConvcaracPtr, 0);
        click(*TAffimPtr[0], at);
    }
    // Only the given bit is tested, because a pixel of destin can carry several components at
    // once.
    int pixels_with(unsigned char bit) const
    {
        int n = 0;
        for (int i = 0; i < 65536; ++i)
            n += (destin[i] & bit) != 0;
        return n;
    }
};

TEST_F(Caracterisation, LabellingShowsTheTableOfObjects)
{
    EXPECT_FALSE(greyed(272));
    command(272);
    ASSERT_NE(TConvcaracPtr, nullptr);
    EXPECT_STREQ(TConvcaracPtr->GetCaption(), "SELECTION OBJET : CLICK PLAN SOURCE");
    choix(TConvcaracPtr, 0);
    EXPECT_EQ(nbobj, 4);
    EXPECT_EQ(totaltrous, 1);
    EXPECT_EQ(dep, 0);
    EXPECT_EQ(source[25 * 256 + 32], 255);  // the label plane became the source: object 1 in 255
    ASSERT_NE(TCarvisPtr, nullptr);
    EXPECT_STREQ(TCarvisPtr->GetCaption(), "CARACTERISTIQUES DES OBJETS");
    EXPECT_EQ(TCarvisPtr->GetWindowRect(), TRect(264, 69, 640, 352));
    EXPECT_TRUE(inked(*TCarvisPtr, {10, 100, 40, 164}));  // four rows
    EXPECT_FALSE(inked(*TCarvisPtr, {10, 0, 200, 16}));   // no overflow line
}

TEST_F(Caracterisation, AClickedObjectIsMeasuredWithItsHull)
{
    selectionne({32, 30});
    EXPECT_EQ(eti, 1);
    EXPECT_EQ(OBJ.sur, 300);
    // The bar has 200 pixels centred on (39.5, 44.5), the post 100 centred on (32, 29.5). That
    // gives x = 11100 / 300 = 37 and y = 11850 / 300 = 39.5, cut to 39.
    EXPECT_EQ(OBJ.cgx, 37);
    EXPECT_EQ(OBJ.cgy, 39);
    EXPECT_EQ(xmin, 30);
    EXPECT_EQ(xmax, 49);
    EXPECT_EQ(ymin, 20);
    EXPECT_EQ(ymax, 49);
    EXPECT_GT(OBJ.per, 90.0f);
    EXPECT_NEAR(OBJ.compac, OBJ.per * OBJ.per / (300 * 12.56636f), 1e-3);
    EXPECT_GT(EC.sur, 300);
    // EC.sur is the area of the hull, so this ratio exceeds 1 for a shape with a hollow.
    EXPECT_NEAR(EC.t_concav, EC.sur / 300.0f, 1e-4);
    EXPECT_EQ(OBJ.t_concav, EC.t_concav);
    EXPECT_GT(Nb_cont, 90);
    // Object in 128, hull in 64, contour and box in 32.
    EXPECT_EQ(destin[45 * 256 + 45] & (128 | 64), 128 | 64);
    // (40, 35) lies in the hollow of the L. The slanting side of the hull runs from (34, 20) to
    // (49, 40) and passes x = 45 at this height, so (48, 35) is already outside.
    EXPECT_EQ(destin[35 * 256 + 40] & (128 | 64), 64);
    EXPECT_EQ(destin[35 * 256 + 48] & 64, 0);
    // The upper right corner of the bounding box, away from both the object and its hull.
    EXPECT_NE(destin[20 * 256 + 49] & 32, 0);
    EXPECT_EQ(ptr[1], destin);
    ASSERT_NE(TCarvisPtr, nullptr);
    EXPECT_STREQ(TCarvisPtr->GetCaption(), "CARACTERISTIQUES D'UN OBJET");
    EXPECT_EQ(TCarvisPtr->type, 1);
}

TEST_F(Caracterisation, AClickOnTheBackgroundSelectsNothing)
{
    selectionne({80, 80});
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_EQ(screen.boxes().back().text, "Objet non sélectionné");
    EXPECT_EQ(screen.boxes().back().caption, "");
    // Without a selection, button 4 opens no strip of components.
    choix(TConvcaracPtr, 4);
    EXPECT_EQ(TConvcarobjPtr, nullptr);
}

TEST_F(Caracterisation, BeforeAnyLabellingAGreyOf200IsLabel56)
{
    // A label is read as 256 minus the grey: 255 is object 1 and 200 gives 56. Nothing has been
    // labelled, so that number names no object.
    remplit(0, 10, 0, 10, 200);
    command(272);
    click(*TAffimPtr[0], {5, 5});
    EXPECT_EQ(eti, 56);
    EXPECT_EQ(screen.boxes().back().text, "Objet non sélectionné");
}

TEST_F(Caracterisation, RelabellingForgetsTheSelection)
{
    selectionne({32, 30});
    ASSERT_TRUE(SelectionValide());
    // Labelling again drops the selection, so button 3 answers with the message instead of using
    // the old object.
    choix(TConvcaracPtr, 0);
    choix(TConvcaracPtr, 3);
    EXPECT_EQ(screen.boxes().back().text, "Objet non sélectionné");
}

TEST_F(Caracterisation, ComponentsOfAnLShape)
{
    selectionne({32, 30});
    choix(TConvcaracPtr, 4);
    TConvcarobj* c = TConvcarobjPtr;
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetCaption(), "VISUALISATION DES COMPOSANTES D'UN OBJET");
    // Each choice redraws destin with the component asked for in bit 128, so the same count serves
    // for all of them.
    choix(c, 0);
    EXPECT_EQ(pixels_with(128), 300);
    choix(c, 2);  // the hull in 128 over the object in 16
    EXPECT_EQ(pixels_with(128), EC.sur);
    choix(c, 3);  // only the concavities in 128
    // The concavities are the hull less the object, hence the difference of the two areas.
    EXPECT_EQ(pixels_with(128), EC.sur - 300);
    EXPECT_NE(destin[35 * 256 + 40] & 128, 0);
    choix(c, 4);
    EXPECT_EQ(destin[45 * 256 + 40] & 128, 0);  // inside: no contour
    EXPECT_NE(destin[49 * 256 + 40] & 128, 0);  // the bottom edge
    choix(c, 1);                                // the skeleton in 128 over the object in 16
    EXPECT_EQ(pixels_with(16), 300);
    // Loose bounds: a thin line along arms of 20 and 30 pixels stays far below the 300 pixels of
    // the object.
    EXPECT_GT(pixels_with(128), 20);
    EXPECT_LT(pixels_with(128), 100);
    EXPECT_EQ(ptr[1], destin);
}

TEST_F(Caracterisation, PolygonalApproximationDrawsVerticesAndSides)
{
    selectionne({32, 30});
    choix(TConvcaracPtr, 4);
    choix(TConvcarobjPtr, 5);
    ASSERT_NE(TSeuilPolyPtr, nullptr);
    EXPECT_STREQ(TSeuilPolyPtr->GetCaption(), "SEUILLAGE APPROXIMATION POLYGONALE");
    type_into(TSeuilPolyPtr->pEdition, "2");
    EXPECT_EQ(seuil_dis, 4);
    // Vertices are drawn in 128 and the sides between them in 64, so the two are counted apart.
    const int sommets = pixels_with(128);
    EXPECT_GE(sommets, 6);  // an L has six corners
    EXPECT_LT(sommets, 20);
    EXPECT_GT(pixels_with(64), 90);
}

TEST_F(Caracterisation, FourierDescriptorsOfOneCoefficientCollapseToTheCentre)
{
    selectionne({32, 30});
    choix(TConvcaracPtr, 4);
    choix(TConvcarobjPtr, 6);
    ASSERT_NE(TSeuilFFTPtr, nullptr);
    EXPECT_EQ(Nb_interp, NombreEchantillons(Nb_cont));
    EXPECT_EQ(TSeuilFFTPtr->iMax, static_cast<int>(Nb_interp) - 1);
    type_into(TSeuilFFTPtr->pEdition, "1");
    // The constant term alone puts every point of the contour at the same place, so one pixel is
    // drawn and the spectrum is 0 beyond its first entry.
    EXPECT_EQ(pixels_with(128), 1);
    EXPECT_GT(spectre[0], 0);
    EXPECT_EQ(spectre[1], 0);
    ASSERT_NE(TCarvisPtr, nullptr);
    EXPECT_STREQ(TCarvisPtr->GetCaption(), "FFT DU CONTOUR EXTERIEUR D'UN OBJET");
    EXPECT_TRUE(inked(*TCarvisPtr, {10, 20, 12, 210}));
    type_into(TSeuilFFTPtr->pEdition, "40");  // enough coefficients: the contour comes back
    EXPECT_GT(pixels_with(128), 40);
}

TEST_F(Caracterisation, FourierOfASmallerObjectNarrowsTheOpenStrip)
{
    selectionne({32, 30});
    choix(TConvcaracPtr, 4);
    choix(TConvcarobjPtr, 6);
    type_into(TSeuilFFTPtr->pEdition, "60");
    screen.advance(1000);
    click(*TAffimPtr[0], {150, 150});  // the 2 x 2 square
    ASSERT_EQ(OBJ.sur, 4);
    // The strip is still open with a threshold set for the L. The square has a shorter contour and
    // fewer samples, so the maximum drops and the threshold has to drop with it.
    choix(TConvcarobjPtr, 6);
    EXPECT_EQ(TSeuilFFTPtr->iMax, static_cast<int>(Nb_interp) - 1);
    EXPECT_LE(TSeuilFFTPtr->iSeuil, TSeuilFFTPtr->iMax);
    type_into(TSeuilFFTPtr->pEdition, "60");
    // The 60 typed is above the new maximum and is brought down to it.
    EXPECT_EQ(TSeuilFFTPtr->iSeuil, static_cast<int>(Nb_interp) - 1);
}

TEST_F(Caracterisation, OnePixelHasNoFourierDescriptors)
{
    selectionne({200, 200});
    EXPECT_EQ(Nb_cont, 1);
    choix(TConvcaracPtr, 4);
    choix(TConvcarobjPtr, 6);
    // The strip is not opened at all; the message is the only answer.
    EXPECT_EQ(TSeuilFFTPtr, nullptr);
    EXPECT_EQ(screen.boxes().back().text, "Surface=1 --> calcul FFT impossible !!");
}

TEST_F(Caracterisation, MoreThan255LabelsAreReportedAtTheTopOfTheTable)
{
    std::memset(source, 0, 65536);
    // Sixty single pixels a row, 4 apart both ways, so none touch and each is an object: k = 59 is
    // at (238, 2), k = 60 at (2, 6), and the last at (238, 18).
    for (int k = 0; k < 300; ++k)
        source[(4 * (k / 60) + 2) * 256 + 4 * (k % 60) + 2] = 255;
    command(272);
    choix(TConvcaracPtr, 0);
    EXPECT_EQ(dep, 1);
    ASSERT_NE(TCarvisPtr, nullptr);
    EXPECT_TRUE(inked(*TCarvisPtr, {10, 0, 200, 16}));
}

TEST(NombreEchantillons, ThePowerOfTwoAboveTheContourLength)
{
    // The power is strictly above the length: 64 gives 128, and 128 gives 256.
    EXPECT_EQ(NombreEchantillons(64), 128u);
    EXPECT_EQ(NombreEchantillons(100), 128u);
    EXPECT_EQ(NombreEchantillons(128), 256u);
    EXPECT_EQ(NombreEchantillons(2048), 4096u);
}

}  // namespace
