/*
 * Tests the image views on their own, without the program's main frame. The fixture allocates the
 * planes, opens views on a headless screen and registers a handler that only records mouse flags.
 * Tests then compare painted pixels with the plane contents, or send mouse input and look at the
 * recorded flags and the status field. Views, planes, registry and mouse state are globals, so
 * SetUp and TearDown must bring them back to a known state around each test.
 */
#include "workbench/vue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_screen.h"
#include "imaging/planes.h"
#include "workbench/curseurs.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/zones.h"

namespace {

// Kept at file level because the handler is a plain function with no context argument. It outlives
// each test, hence the clear in SetUp.
std::vector<int> flags_seen;
void record(TPoint&, int flags)
{
    flags_seen.push_back(flags);
}

class Vues : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The planes must exist before the loop below writes to them; a failure here stops the
        // test.
        ASSERT_EQ(Iniimage(4), 0);
        modcoul = 0;
        for (int i = 0; i < 65536; ++i) {
            // The grey equals the column, so the expected colour at any point can be read from its
            // x.
            image0[i] = static_cast<unsigned char>(i % 256);  // horizontal ramp
            image1[i] = 30;
        }
        DefinitCurseurs(platform::application_instance());
        flags_seen.clear();
    }
    void TearDown() override
    {
        // Entries are removed from the top down, before the views they refer to are shut down. The
        // loop ends only because each removal lowers iFonction.
        while (iFonction > 0)
            Enleve_Fonction(TAB_FENETRE[iFonction - 1]);
        for (auto*& view : TAffimPtr)
            if (view)
                view->ShutDownWindow();
        // These are reset so that a handler or button release left by one test cannot act in the
        // next.
        pfnRegleCurseur = nullptr;
        ClickUpBGSouris = ClickUpBDSouris = 0;
    }

    // The plane and the view pointer are stored in the globals before Create, so they are in place
    // for any code that runs during creation or painting. Running until idle lets the first paint
    // finish before a test reads pixels.
    TAffim* open(int slot, unsigned char* plane)
    {
        ptr[slot] = plane;
        auto* view = new TAffim(nullptr, slot, slot == 0 ? "IMAGE 0" : "IMAGE 1");
        TAffimPtr[slot] = view;
        view->Create();
        screen.run_until_idle();
        return view;
    }

    test_support::HeadlessScreen screen;
};

TEST_F(Vues, ViewsSitSideBySideAndShowTheirPlaneAtScaleOne)
{
    TAffim* source_view = open(0, image0);
    TAffim* dest_view = open(1, image1);
    const TRect w0 = source_view->GetWindowRect(), w1 = dest_view->GetWindowRect();
    EXPECT_EQ(w0.left, 0);
    EXPECT_EQ(w0.top, 69);
    // The outer size of 264 by 283 leaves a client area of exactly 256 by 256, one screen pixel
    // for each sample.
    EXPECT_EQ(w0.Width(), 264);
    EXPECT_EQ(w0.Height(), 283);
    EXPECT_EQ(w1.left, 320);
    const TRect client = source_view->GetClientRect();
    EXPECT_EQ(client.Width(), 256);
    EXPECT_EQ(client.Height(), 256);
    EXPECT_EQ(screen.client_pixel(*source_view, 200, 17), RGB(200, 200, 200));
    EXPECT_EQ(screen.client_pixel(*source_view, 3, 250), RGB(3, 3, 3));
    EXPECT_EQ(screen.client_pixel(*dest_view, 100, 100), RGB(30, 30, 30));
}

// The source view combines three planes, red from image2, green from image3 and blue from image1,
// and the image0 it was given does not show. The destination view stays grey even in colour mode.
TEST_F(Vues, ColourModeShowsTheSourceInColourAndTheDestinationInGrey)
{
    for (int i = 0; i < 65536; ++i) {
        image1[i] = 10;   // blue
        image2[i] = 200;  // red
        image3[i] = 90;   // green
    }
    // The mode is set before the views open, so their first paint already uses it.
    modcoul = 1;
    TAffim* source_view = open(0, image0);
    TAffim* dest_view = open(1, image2);
    EXPECT_EQ(screen.client_pixel(*source_view, 5, 5), RGB(200, 90, 10));
    EXPECT_EQ(screen.client_pixel(*dest_view, 5, 5), RGB(200, 200, 200));
    modcoul = 0;
}

TEST_F(Vues, MouseInTheSourceViewReachesTheCurrentHandlerAndTheStatusField)
{
    TAffim* source_view = open(0, image0);
    Ajoute_Fonction(record, 0, CURSEUR_CROIX, source_view);
    screen.click_client(*source_view, POINT{40, 50});
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=40   Y=50");
    // Stops the test before the index size - 2 could wrap below zero. Only the last two flags are
    // checked, since a click may be preceded by mouse moves.
    ASSERT_GE(flags_seen.size(), 2u);
    EXPECT_EQ(flags_seen[flags_seen.size() - 2], 2);  // left down
    EXPECT_EQ(flags_seen.back(), 32);                 // left released
}

// The handler belongs to the source view, so a click in the other view calls nothing at first. The
// release is held back, and the first event the source view then gets carries flag 32.
TEST_F(Vues, ReleaseInTheDestinationViewIsReportedWithTheNextSourceEvent)
{
    TAffim* source_view = open(0, image0);
    TAffim* dest_view = open(1, image1);
    Ajoute_Fonction(record, 0, CURSEUR_CROIX, source_view);
    screen.click_client(*dest_view, POINT{10, 10});
    screen.run_until_idle();
    EXPECT_TRUE(flags_seen.empty());
    screen.move(screen.to_screen(*source_view, POINT{20, 20}));
    screen.run_until_idle();
    ASSERT_FALSE(flags_seen.empty());
    EXPECT_EQ(flags_seen.front(), 32);
}

TEST_F(Vues, LeftDragDrawsTheRectangleBandOverTheImage)
{
    // A black plane makes the white band easy to tell from the image.
    for (int i = 0; i < 65536; ++i)
        image0[i] = 0;
    TAffim* source_view = open(0, image0);
    // The second argument is 4 here and 0 in the tests that draw no band.
    Ajoute_Fonction(record, 4, CURSEUR_CROIX, source_view);
    screen.run_until_idle();
    screen.drag(screen.to_screen(*source_view, POINT{10, 10}), screen.to_screen(*source_view, POINT{14, 13}));
    screen.run_until_idle();
    const std::map<COLORREF, char> legend{{RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), 'W'}};
    // The rectangle read is 7 columns by 6 rows, as right and bottom are exclusive. It leaves one
    // pixel of margin around the band, which runs from (10, 10) to (14, 13) with both corners
    // included, and whose inside keeps the image.
    EXPECT_EQ(screen.client_rows(*source_view, RECT{9, 9, 16, 15}, legend), (std::vector<std::string>{
                                                                                ".......",
                                                                                ".WWWWW.",
                                                                                ".W...W.",
                                                                                ".W...W.",
                                                                                ".WWWWW.",
                                                                                ".......",
                                                                            }));
}

}  // namespace
