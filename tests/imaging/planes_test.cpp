/*
 * Checks how the image pointers are set up and stepped through, with four and with eight planes.
 * Tests that need planes call start themselves because the count differs; with four planes image4
 * to image7 are second names for image0 to image3. The globals source, destin and plan carry over
 * from one call to the next within a test.
 */
#include "imaging/planes.h"

#include <gtest/gtest.h>

#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::start;

TEST(Iniimage, RefusesCountsOtherThanFourOrEight)
{
    EXPECT_EQ(Iniimage(3), 1);
    EXPECT_EQ(Iniimage(0), 1);
}

TEST(Iniimage, FourPlanesAliasTheUpperNames)
{
    ASSERT_TRUE(start(4));
    EXPECT_EQ(nbplan, 4);
    EXPECT_EQ(image4, image0);
    EXPECT_EQ(image7, image3);
    EXPECT_NE(image0, image1);
    EXPECT_EQ(source, image3);
    EXPECT_EQ(destin, image0);
}

TEST(Iniimage, EightDistinctPlanesStartWithSevenThenZero)
{
    ASSERT_TRUE(start(8));
    unsigned char* all[8] = {image0, image1, image2, image3, image4, image5, image6, image7};
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            EXPECT_NE(all[i], all[j]);
    EXPECT_EQ(source, image7);
    EXPECT_EQ(destin, image0);
}

TEST(Calplans, ReducesThePlanAndPicksTheNextPlane)
{
    ASSERT_TRUE(start(8));
    plan = 10;
    Calplans();
    EXPECT_EQ(plan, 2);
    EXPECT_EQ(source, image2);
    EXPECT_EQ(destin, image3);
    plan = -1;  // the signed remainder stays negative: nothing changes
    Calplans();
    EXPECT_EQ(source, image2);
}

TEST(Calsuiv, StepsBySignedCounts)
{
    ASSERT_TRUE(start(8));
    // Starting from plane 0, the steps -1, 0, 1 (the default) and 3 lead to planes 7, 7, 0 and 3,
    // wrapping at eight.
    plan = 0;
    Calplans();
    Calsuiv(static_cast<signed char>(-1));
    EXPECT_EQ(source, image7);
    EXPECT_EQ(destin, image0);
    Calsuiv(static_cast<signed char>(0));
    EXPECT_EQ(source, image7);
    Calsuiv();
    EXPECT_EQ(source, image0);
    Calsuiv(static_cast<signed char>(3));
    EXPECT_EQ(source, image3);
}

TEST(PlanSuiv, WalksTheRingOfAllocatedPlanes)
{
    ASSERT_TRUE(start(4));
    // Stepping past the last plane returns to image0; the same call with eight planes goes on to
    // image4.
    EXPECT_EQ(PlanSuiv(image3, 1), image0);
    EXPECT_EQ(PlanSuiv(image1, -1), image0);
    unsigned char other[16];
    EXPECT_EQ(PlanSuiv(other, 1), nullptr);
    EXPECT_EQ(PlanSuiv(nullptr, 0), nullptr);
    ASSERT_TRUE(start(8));
    EXPECT_EQ(PlanSuiv(image3, 1), image4);
    EXPECT_EQ(PlanSuiv(image0, -1), image7);
}

TEST(PlaneNames, NamesAndAddressesFollowThePlaneCount)
{
    ASSERT_TRUE(start(4));
    EXPECT_EQ(Adresseplan('5'), nullptr);
    EXPECT_EQ(Adresseplan('2'), image2);
    EXPECT_EQ(Adresseplan('x'), nullptr);
    // image5 is image1 here and so is named '1'; an unknown address gives the value 0, which
    // differs from the character '0'.
    EXPECT_EQ(Numeroplan(image5), '1');
    EXPECT_EQ(Numeroplan(nullptr), 0);
    unsigned char other[16];
    EXPECT_EQ(Numeroplan(other), 0);
    ASSERT_TRUE(start(8));
    EXPECT_EQ(Adresseplan('5'), image5);
    EXPECT_EQ(Numeroplan(image7), '7');
}

TEST(Planes, ClearCopyAndWedges)
{
    ASSERT_TRUE(start(4));
    // Mode '0' writes the column number in a pixel and '1' the row number, so the copy changes
    // (255, 3) from 3 to 255.
    Mirexy('0', image1);
    EXPECT_EQ(at(image1, 17, 200), 17);
    Mirexy('1', image2);
    EXPECT_EQ(at(image2, 17, 200), 200);
    Copie_plan(image1, image2);
    EXPECT_EQ(at(image2, 255, 3), 255);
    Eff(image2);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(image2[i], 0);
}

}  // namespace
