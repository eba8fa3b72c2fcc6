/*
 * Checks the strip of plane thumbnails: first its layout, computed without a window, then the
 * window itself in a program started headless and driven with mouse and menu commands. The fixture
 * gives each plane its own grey before the window opens, so a value read back from a plane or the
 * screen tells which plane it came from. Source, destination and the views' planes are globals of
 * the program, and the tests read them directly after each gesture.
 */
#include "workbench/previsu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/planes.h"
#include "programme.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

class Apercu : public Programme {
protected:
    TPrevisu* open(int planes = 8)
    {
        start(planes);
        // Plane k is filled with 10 * (k + 1), so plane 2 holds 30 and plane 5 holds 60. The fill
        // comes before command 230 so that the window opens on these greys.
        for (int k = 0; k < nbplan; ++k)
            std::memset(imaging::plane_at(k), 10 * (k + 1), 65536);
        command(230);
        return TPrevisuPtr;
    }
    // Client coordinates, read from the open window's own rectangles; open() must have run first.
    POINT middle(int k) const
    {
        const TRect& r = TPrevisuPtr->rVignette[k];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    COLORREF frame(int k) const
    {
        // The left column of the rectangle, 30 rows down, is on the frame line: the image itself
        // begins one pixel further in.
        const TRect& r = TPrevisuPtr->rVignette[k];
        return screen.client_pixel(*TPrevisuPtr, r.left, r.top + 30);
    }
};

TEST(DisposeVignettes, EightEqualThumbnailsAndTheButtonAcrossTheStrip)
{
    const DispositionVignettes d = DisposeVignettes(638);
    // The steps alternate between 75 and 76.
    const int lefts[8] = {11, 86, 162, 237, 313, 388, 464, 539};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.vignettes[i].left, lefts[i]);
        EXPECT_EQ(d.vignettes[i].Width(), 64);
        EXPECT_EQ(d.vignettes[i].top, 8);
        EXPECT_EQ(d.vignettes[i].Height(), 64);
    }
    EXPECT_EQ(d.bouton, TRect(615, 8, 626, 74));
}

TEST_F(Apercu, OpensInTheBottomStripAndShowsEveryFourthPixel)
{
    TPrevisu* previsu = open();
    ASSERT_NE(previsu, nullptr);
    EXPECT_FALSE(greyed(230));
    EXPECT_STREQ(previsu->GetCaption(), "VISUALISATION ET COPIE DE PLANS");
    EXPECT_EQ(previsu->GetWindowRect(), TRect(0, 351, 640, 458));
    // With x ^ y a shifted row or column changes the value. The plane is written behind the
    // window's back, hence the MiseAJour below.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image3[y * 256 + x] = static_cast<unsigned char>(x ^ y);
    command(230);  // raises the open window, which the next paint refreshes
    EXPECT_EQ(TPrevisuPtr, previsu);
    previsu->MiseAJour();
    screen.run_until_idle();
    // Drawn from a bottom-up bitmap 62 lines high: the thumbnail's top two rows stay out.
    const TRect& r = previsu->rVignette[3];
    // One thumbnail pixel stands for four of the plane, and j + 2 skips the two missing rows: (5,
    // 9) shows plane pixel (20, 44), and 20 ^ 44 = 56.
    for (const auto& [i, j] : {std::pair{0, 0}, {5, 9}, {61, 61}, {30, 2}})
        EXPECT_EQ(screen.client_pixel(*previsu, r.left + 1 + i, r.top + 1 + j),
                  RGB((4 * i) ^ (4 * (j + 2)), (4 * i) ^ (4 * (j + 2)), (4 * i) ^ (4 * (j + 2))));
}

TEST_F(Apercu, FramesMarkSourceAndDestinationOrTheColourPlanes)
{
    open();
    // Numeroplan gives a digit character, so subtracting '0' makes it an index.
    const int s = Numeroplan(source) - '0', d = Numeroplan(destin) - '0';
    EXPECT_EQ(frame(s), RGB(255, 0, 255));
    EXPECT_EQ(frame(d), RGB(0, 255, 255));
    EXPECT_EQ(frame((d + 1) % 8), RGB(255, 255, 0));
    command(283);
    TPrevisuPtr->MiseAJour();
    screen.run_until_idle();
    EXPECT_EQ(frame(1), RGB(0, 0, 255));
    EXPECT_EQ(frame(2), RGB(255, 0, 0));
    EXPECT_EQ(frame(3), RGB(0, 255, 0));
    EXPECT_EQ(frame(0), RGB(255, 255, 0));
}

TEST_F(Apercu, DraggingOneThumbnailOntoAnotherCopiesThePlane)
{
    TPrevisu* previsu = open();
    drag(*previsu, middle(2), middle(5));
    // Plane 5 held 60 before the drag; 30 is the grey of plane 2.
    EXPECT_EQ(image5[1000], 30);
    EXPECT_EQ(source, image2);
    EXPECT_EQ(ptr[1], image5);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(screen.client_pixel(*TAffimPtr[1], 3, 3), RGB(30, 30, 30));
}

TEST_F(Apercu, ReleasesThatCopyNothing)
{
    TPrevisu* previsu = open();
    // The middle is 32 pixels from either side of a 64-pixel thumbnail, so 5 to the right is still
    // inside it.
    drag(*previsu, middle(2), {middle(2).x + 5, middle(2).y});  // back on the same thumbnail
    drag(*previsu, middle(2), {middle(5).x, 90});               // under the thumbnails
    // A press in the source view released over a thumbnail, after an earlier press here.
    drag(*previsu, middle(1), {700, 200});
    screen.drag(screen.to_screen(*TAffimPtr[0], {20, 20}), screen.to_screen(*previsu, middle(6)));
    screen.run_until_idle();
    // A copy from one plane to another would have replaced the target's own grey.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(imaging::plane_at(k)[500], 10 * (k + 1)) << k;
}

TEST_F(Apercu, RightPressShowsAPlaneWithoutChangingTheSource)
{
    TPrevisu* previsu = open();
    unsigned char* before = source;
    click(*previsu, middle(6), 1);
    EXPECT_EQ(ptr[1], image6);
    EXPECT_EQ(source, before);
}

TEST_F(Apercu, StatusFieldNamesTheThumbnailUnderTheMouse)
{
    TPrevisu* previsu = open();
    screen.move(screen.to_screen(*previsu, middle(4)));
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "Image 4");
    // Thumbnail 0 ends at 11 + 64 = 75 and thumbnail 1 begins at 86.
    screen.move(screen.to_screen(*previsu, {80, 40}));  // the gap between 0 and 1
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "");
}

TEST_F(Apercu, UpperThumbnailsOfAFourPlaneBoardAreNoPlanes)
{
    TPrevisu* previsu = open(4);
    click(*previsu, middle(6), 1);
    // Taken around a ring of four, 6 would be plane 2, which is why image2 is the plane to rule
    // out.
    EXPECT_NE(ptr[1], image2);  // not shown: there is no plane 6
    drag(*previsu, middle(1), middle(6));
    // Plane 1 holds 20, so a copy wrapped onto plane 2 would show here.
    EXPECT_EQ(image2[100], 30);
    click(*previsu, middle(5));
    EXPECT_EQ(plan, 1);  // the ring takes plane 5 as plane 1
    EXPECT_EQ(source, image1);
}

TEST_F(Apercu, ShowingAPlaneRefreshesTheThumbnails)
{
    TPrevisu* previsu = open();
    std::memset(image4, 200, 65536);
    // Only the view is told to show plane 4; the thumbnail has to follow without a call to the
    // strip window.
    Fenetre->Visim(Fenetre, 1, image4);
    screen.run_until_idle();
    const TRect& r = previsu->rVignette[4];
    EXPECT_EQ(screen.client_pixel(*previsu, r.left + 10, r.top + 10), RGB(200, 200, 200));
}

}  // namespace
