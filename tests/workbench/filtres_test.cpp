/*
 * Drives the filter strips through the running program: a menu command opens a strip, a radio
 * button, a typed field or a repeat message runs it, and the tests read the result from the shared
 * destination plane. Each strip is reached through its global pointer, which these tests expect to
 * be set while the strip is open. The source plane has to be filled before the strip is run, since
 * the filters read it at that moment.
 */
#include "workbench/convfilt.h"
#include "workbench/deux_valeurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "imaging/planes.h"
#include "platform/owl/buttons.h"
#include "platform/owl/scroll_bar.h"
#include "programme.h"
#include "source/edit_controls.h"
#include "workbench/bandeaux.h"
#include "workbench/choix.h"
#include "workbench/vue.h"

namespace {

class Filtres : public Programme {
protected:
    void SetUp() override { start(8); }
    // A dark plane with one bright pixel of 100 at (50, 50).
    void point_brillant()
    {
        std::memset(source, 0, 65536);
        source[50 * 256 + 50] = 100;
    }
    // Joins the texts of the nine fields, not the stored coefficients. A space follows every
    // field, so the expected strings end in one.
    std::string kernel(TConvfilt* f) const
    {
        std::string text;
        for (TEditNumRC* field : f->pEditCoeff)
            text += field->Text() + " ";
        return text;
    }
};

TEST_F(Filtres, ConvolutionStripOpensOnceInTheBottomStripWithTheIdentity)
{
    EXPECT_FALSE(greyed(262));
    command(262);
    TConvfilt* f = TConvfiltPtr;
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->GetCaption(), "FILTRAGE CONVOLUTIONNEL 3*3");
    EXPECT_EQ(f->GetWindowRect(), TRect(0, 351, 640, 458));
    EXPECT_EQ(kernel(f), "0 0 0 0 1 0 0 0 0 ");
    // The same command on an open strip must bring back the same object, not build a second one.
    command(262);
    EXPECT_EQ(TConvfiltPtr, f);
    f->SendMessage(WM_CLOSE);
    screen.run_until_idle();
    EXPECT_EQ(TConvfiltPtr, nullptr);
}

TEST_F(Filtres, APresetFillsTheFieldsAndFilters)
{
    point_brillant();
    command(262);
    TConvfilt* f = TConvfiltPtr;
    click(*f->pRadio[4], {5, 5});  // "PASSE-HAUT 1"
    EXPECT_EQ(f->choix, '4');
    EXPECT_EQ(kernel(f), "-1 -1 -1 -1 9 -1 -1 -1 -1 ");
    EXPECT_EQ(destin[50 * 256 + 50], 255);  // 900, no scaling: the sum is 1
    // The right-hand neighbour meets the bright pixel through a coefficient of -1: the sum is
    // -100, held at 0.
    EXPECT_EQ(destin[50 * 256 + 51], 0);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(ptr[1], destin);
    EXPECT_EQ(TAffimPtr[1]->GetParentO(), f);
}

TEST_F(Filtres, TypedCoefficientsAreClampedToASignedByteAndUncheckThePresets)
{
    point_brillant();
    command(262);
    TConvfilt* f = TConvfiltPtr;
    click(*f->pRadio[0], {5, 5});
    ASSERT_EQ(f->pRadio[0]->GetCheck(), BF_CHECKED);
    type_into(f->pEditCoeff[4], "200");
    // Typing replaces the preset, so the choice moves to '6', which belongs to none of the radio
    // buttons.
    EXPECT_EQ(f->choix, '6');
    EXPECT_EQ(f->coeff[4], 127);
    EXPECT_EQ(f->pEditCoeff[4]->Text(), "127");
    for (TRadioButton* radio : f->pRadio)
        EXPECT_EQ(radio->GetCheck(), BF_UNCHECKED);
    type_into(f->pEditCoeff[0], "-300");
    EXPECT_EQ(f->coeff[0], -128);
}

TEST_F(Filtres, AKernelSummingToZeroIsCentredOn128)
{
    std::memset(source, 60, 65536);
    command(262);
    TConvfilt* f = TConvfiltPtr;
    const char* laplacien[9] = {"0", "-1", "0", "-1", "4", "-1", "0", "-1", "0"};
    // Eight fields are set silently and only the ninth is typed. The result therefore depends on
    // the strip reading all nine again: with the old identity it would be 60.
    for (int k = 0; k < 8; ++k)
        f->pEditCoeff[k]->SetText(laplacien[k]);
    type_into(f->pEditCoeff[8], laplacien[8]);
    // On a flat plane of 60 the response is 4 * 60 - 4 * 60 = 0, moved up to 128. The corner at
    // index 0 gets the same value as the inside.
    EXPECT_EQ(destin[1000], 128);
    EXPECT_EQ(destin[0], 128);
}

TEST_F(Filtres, AutomaticModeBeforeAnyChoiceAppliesTheIdentity)
{
    // The cast keeps the low byte, so i = 37 gives 259 - 256 = 3. Neighbouring pixels differ, and
    // a shifted copy would not compare equal.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i * 7);
    command(262);
    TConvfiltPtr->SendMessage(WM_COMMAND, CM_EXECUTE);
    screen.run_until_idle();
    EXPECT_EQ(std::memcmp(source, destin, 65536), 0);
}

TEST_F(Filtres, SlidingMeanOrdersAreKeptBetweenOneAndTwenty)
{
    EXPECT_FALSE(greyed(266));
    command(266);
    TConvglis* g = TConvglisPtr;
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->GetCaption(), "FILTRAGE MOYENNEUR GLISSANT");
    EXPECT_EQ(g->pChamps[0]->Text(), "1");
    // Only the second field is typed into, yet both orders are clamped and written back: 0 becomes
    // 1 and 50 becomes 20.
    g->pChamps[0]->SetText("0");
    type_into(g->pChamps[1], "50");
    EXPECT_EQ(g->ordreLigne, 1);
    EXPECT_EQ(g->ordreColonne, 20);
    EXPECT_EQ(g->pChamps[0]->Text(), "1");
    EXPECT_EQ(g->pChamps[1]->Text(), "20");
    EXPECT_EQ(ptr[1], destin);
}

TEST_F(Filtres, SlidingMeanReadsItsFieldsAgainInAutomaticMode)
{
    std::memset(source, 80, 65536);
    command(266);
    // Setting the text runs nothing here. The order 3 must be picked up by the execute message
    // itself.
    TConvglisPtr->pChamps[0]->SetText("3");
    TConvglisPtr->SendMessage(WM_COMMAND, CM_EXECUTE);
    screen.run_until_idle();
    EXPECT_EQ(TConvglisPtr->ordreLigne, 3);
    EXPECT_EQ(destin[128 * 256 + 128], 80);
}

TEST_F(Filtres, CooccurrenceOfTheFarthestDisplacementCountsOneCell)
{
    std::memset(source, 7, 65536);
    source[0] = 3;
    EXPECT_FALSE(greyed(218));
    command(218);
    TConvocur* c = TConvocurPtr;
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetCaption(), "MATRICE DE COOCCURRENCE");
    c->pChamps[0]->SetText("300");
    type_into(c->pChamps[1], "255");
    // With both displacements at 255 only (256 - 255) * (256 - 255) = 1 pair of pixels fits in the
    // plane.
    EXPECT_EQ(c->dx, 255);
    EXPECT_EQ(c->pChamps[0]->Text(), "255");
    // Pixel (0, 0) of value 3 against pixel (255, 255) of value 7: row 7, column 3.
    int counted = 0;
    for (int i = 0; i < 65536; ++i)
        counted += destin[i];
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(destin[7 * 256 + 3], 1);
}

// The destination view belongs to the convolution strip, which made it; the threshold strip
// opened over it from the menu shows its results in that view, and they must be seen.
TEST_F(Filtres, AThresholdResultShowsInTheDestinationViewThatTheConvolutionStripMade)
{
    // Grey equals the column number, so the threshold appears as a vertical edge at column iSeuil:
    // the column before it is black, and that column itself is white.
    for (int i = 0; i < 65536; ++i)
        source[i] = static_cast<unsigned char>(i % 256);
    command(262);
    click(*TConvfiltPtr->pRadio[0], {5, 5});
    TAffim* view = TAffimPtr[1];
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetParentO(), TConvfiltPtr);
    click(CadrePerso->HWindow, {600, 300});  // the workbench comes forward, as when its menu is used
    command(222);
    ASSERT_NE(TSeuilPtr, nullptr);
    click(*TSeuilPtr->pAscenseur, {240, 8});  // a page towards the maximum
    EXPECT_GT(TSeuilPtr->iSeuil, 128);
    ASSERT_EQ(TAffimPtr[1], view);
    EXPECT_EQ(view->GetParentO(), TConvfiltPtr);
    const int seuil = TSeuilPtr->iSeuil;
    const POINT dark = screen.to_screen(*view, {seuil - 1, 0});
    const POINT light = screen.to_screen(*view, {seuil, 0});
    EXPECT_EQ(screen.screen_pixel(dark.x, dark.y), RGB(0, 0, 0));
    EXPECT_EQ(screen.screen_pixel(light.x, light.y), RGB(255, 255, 255));
}

}  // namespace
