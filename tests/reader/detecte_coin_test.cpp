/*
 * Runs the corner detector window on a synthetic image whose only corner lies at (100, 80). The
 * fixture shows the image and opens the window; the tests then click in the image view or type in
 * the window's fields. Results are read from the point the window holds and from the mark it
 * draws, found by comparing destin with source. That comparison shows the latest fit only if
 * destin equalled source before it, so a test that fits again copies source back first.
 */
#include "reader/detecte_coin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "screen_capture.h"
#include "source/edit_controls.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/vue.h"

namespace {

class DetecteCoin : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        DemarrageProgrammeSymboles(platform::application_instance());
        strNcpy(szINIFileName, "wvorn.ini", sizeof szINIFileName);
        // A bright block whose top-left corner is at (100, 80), edges softened over two pixels.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The product of two logistic steps is near 1 only to the right of 100 and below
                // 80. Far inside the pixel is 210, far outside 40, and at the corner 40 + 170 *
                // 0.25 = 82.5, stored as 82.
                const double in = (1 / (1 + std::exp(-(x - 100.0)))) * (1 / (1 + std::exp(-(y - 80.0))));
                source[y * 256 + x] = static_cast<unsigned char>(40 + 170 * in);
            }
        // Shown before the window is created, since the destination is expected to start as a copy
        // of this image.
        fen->Visim(fen, 0, source);
        screen.run_until_idle();
        window = new TDetecteCoin();
        window->Create();
        screen.run_until_idle();
    }
    void TearDown() override
    {
        Atelier::TearDown();
        szINIFileName[0] = '\0';
    }
    // The reticle's centre: the pixel of the destination that differs from the source with the most
    // differing neighbours.
    TCoordonnee reticle() const
    {
        TCoordonnee best = CoordonneeErreur;
        int most = 0;
        // The margin of 2 keeps the arms of the cross tested below inside the 256 x 256 plane.
        for (int y = 2; y < 254; ++y)
            for (int x = 2; x < 254; ++x) {
                int n = 0;
                for (int d = -2; d <= 2; ++d)
                    n += (destin[y * 256 + x + d] != source[y * 256 + x + d]) +
                         (destin[(y + d) * 256 + x] != source[(y + d) * 256 + x]);
                // On a tie the first pixel in row order wins. If the planes are equal nothing
                // exceeds 0 and CoordonneeErreur is returned.
                if (n > most) {
                    most = n;
                    best = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
                }
            }
        return best;
    }

    TDetecteCoin* window = nullptr;
};

TEST_F(DetecteCoin, APointNearACornerIsMovedOntoItAndMarked)
{
    EXPECT_STREQ(window->GetCaption(), "Détecteur de coin");
    EXPECT_TRUE(std::equal(source, source + 65536, destin));  // the destination starts as the image
    EXPECT_EQ(window->pNoyau->Text(), "3");
    EXPECT_EQ(window->pSaturation->Text(), "128");
    screen.click(screen.to_screen(*TAffimPtr[0], POINT{102, 82}));
    screen.run_until_idle();
    EXPECT_EQ(posx, 102);
    EXPECT_EQ(Indique_Fonction(), window);
    EXPECT_EQ(window->cPoint, TCoordonnee(102, 82));
    const TCoordonnee mark = reticle();
    EXPECT_LE(std::abs(mark.x - 100), 2);
    EXPECT_LE(std::abs(mark.y - 80), 2);
    ASSERT_NE(TAffimPtr[1], nullptr);
    EXPECT_EQ(ptr[1], destin);
    test_support::capture_screen("detecteur_de_coin");
}

TEST_F(DetecteCoin, ReturnInAFieldImportsThePointAndFitsItWithTheNewValues)
{
    // This point lies deep in the flat part of the block, far from the corner, and serves only to
    // set a known cPoint.
    screen.click(screen.to_screen(*TAffimPtr[0], POINT{150, 150}));
    screen.run_until_idle();
    EXPECT_EQ(window->cPoint, TCoordonnee(150, 150));

    // The point handed over through "general data", 8 pixels from the corner: a 9-pixel kernel reaches it.
    WritePrivateString("general data", "point.A", "108,88", szINIFileName);
    Copie_plan(source, destin);
    // Emptied so that the typed 9 is the whole value and does not join the 3 already there.
    window->pNoyau->SetText("");
    window->pNoyau->SetFocus();
    screen.type("9\r");
    screen.run_until_idle();
    EXPECT_EQ(window->cPoint, TCoordonnee(108, 88));
    EXPECT_EQ(window->apCoordonnees[0]->Text(), "108;88");
    const TCoordonnee wide = reticle();
    EXPECT_LE(std::abs(wide.x - 100), 2);
    EXPECT_LE(std::abs(wide.y - 80), 2);

    // With nothing handed over, the field empties and the fit stays on the last point picked.
    WritePrivateString("general data", "point.A", nullptr, szINIFileName);
    // Wipes the mark of the previous fit, which would otherwise satisfy the last check even if
    // nothing were fitted again.
    Copie_plan(source, destin);
    window->pSaturation->SetFocus();
    screen.key(VK_RETURN);
    screen.run_until_idle();
    EXPECT_EQ(window->apCoordonnees[0]->Text(), "");
    EXPECT_EQ(window->cPoint, TCoordonnee(108, 88));
    EXPECT_LE(std::abs(reticle().x - 100), 2);
}

TEST_F(DetecteCoin, UnreadableFieldsFallBackToTheirStartValues)
{
    window->pNoyau->SetText("a");
    window->pSaturation->SetText("-");
    // The click makes the window read its fields, and the start values are written back into them.
    screen.click(screen.to_screen(*TAffimPtr[0], POINT{150, 150}));
    screen.run_until_idle();
    EXPECT_EQ(window->pNoyau->Text(), "3");
    EXPECT_EQ(window->pSaturation->Text(), "128");
}

}  // namespace
