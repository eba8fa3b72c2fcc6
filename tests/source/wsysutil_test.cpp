/*
 * Checks the global layout measures: their start values, then their recalculation from a font,
 * given directly or through a window. The globals are shared and not restored, so the start values
 * must be checked before the other tests change them.
 */
#include "headless_screen.h"
#include "platform/owl/window.h"
#include "source/wsysutil.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutGlobals, StartValuesComeFromTheVgaMetrics)
{
    EXPECT_EQ(uHauteurLigne, 16);
    EXPECT_EQ(uLargeurCar, 8);
    EXPECT_EQ(uDLE, 4);
    EXPECT_EQ(uHauteurEdit, 24);
    EXPECT_EQ(uMargeTEdit, 4);
    EXPECT_EQ(uLargeurMaxCar, 5);
    EXPECT_EQ(sMarges.x, 8);
    EXPECT_EQ(sMarges.y, 8);
    EXPECT_EQ(fDemarrPleinEcr, 1);
    EXPECT_EQ(uLargeurAscenseurs, 18);
    EXPECT_EQ(uHauteurAscenseurs, 18);
    EXPECT_EQ(iLargeurEcran, 640);
    EXPECT_EQ(iHauteurEcran, 480);
    EXPECT_EQ(iHauteurTitre, 20);
    EXPECT_EQ(uHauteurBordure, 4);
    EXPECT_EQ(uLargeurBordure, 4);
    EXPECT_EQ(uHauteurBordureFine, 1);
    EXPECT_EQ(uLargeurBordureFine, 1);
    EXPECT_EQ(uHauteurMenu, 18);
    EXPECT_EQ(pFenetreControle, nullptr);
}

TEST(LayoutGlobals, FontMeasureKeepsTheLowByteAndLeavesTheLabelOffset)
{
    TEXTMETRIC metrics{};
    // The line height is height plus leading, 290 + 10 = 300, of which the low byte 44 is kept.
    metrics.tmHeight = 290;
    metrics.tmExternalLeading = 10;
    metrics.tmAveCharWidth = 7;
    CalculeCaracteristiquesPolice(metrics);
    EXPECT_EQ(uHauteurLigne, 44);
    EXPECT_EQ(uLargeurCar, 7);
    // Unlike the two values above, this offset keeps its start value.
    EXPECT_EQ(uDLE, 4);
}

TEST(LayoutGlobals, AWindowsFontIsTheSystemFont)
{
    test_support::HeadlessScreen screen;
    // Cleared so that 16 and 8 must come from measuring the window's font.
    uHauteurLigne = 0;
    uLargeurCar = 0;
    TWindow window(nullptr, "mesure");
    ASSERT_TRUE(window.Create());
    CalculeCaracteristiquesPolice(&window);
    EXPECT_EQ(uHauteurLigne, 16);
    EXPECT_EQ(uLargeurCar, 8);
}

}  // namespace
