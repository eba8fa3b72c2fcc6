/*
 * Checks how a line's direction is folded into an angle, and how the line analysis window turns
 * two picked points into an equation, a length and a measured period. The fixture draws a
 * synthetic striped image into the source plane, shows it in the main window and opens the
 * analysis on an undefined line. Each pick then stores two ends and starts the computation
 * directly, without the mouse. The results are read back as the captions of the window's text
 * fields.
 */
#include "reader/analyse_ligne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "atelier.h"
#include "imaging/planes.h"
#include "platform/owl/controls.h"
#include "platform/windows/resources.h"
#include "reader/demarrage_vorn.h"
#include "screen_capture.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

namespace {

TEST(OrientationLigne, FoldsIntoMinus90To90)
{
    // Opposite vectors describe the same line, so half turns are removed: (-50, -86.6) points at
    // 240 degrees and folds to 60, and (-70.7, 70.7) at 135 folds to -45. Both vertical directions
    // give 90, not -90.
    const struct {
        float vx, vy;
        double folded;
    } cases[] = {{-50, -86.6025f, 60}, {-70.7107f, 70.7107f, -45}, {0, 100, 90},       {0, -100, 90},
                 {-100, 0, 0},         {-99.9848f, -1.74524f, 1},  {86.6025f, 50, 30}, {86.6025f, -50, -30}};
    for (const auto& c : cases) {
        // A start value outside the range of results, so an output left unwritten fails the
        // comparison.
        double degrees = 999;
        ASSERT_TRUE(OrientationLigne(c.vx, c.vy, &degrees));
        EXPECT_NEAR(degrees, c.folded, 1e-3) << c.vx << "," << c.vy;
    }
    double degrees = 7;
    // A vector this short has no usable direction: the call returns false and leaves the caller's
    // value alone.
    EXPECT_FALSE(OrientationLigne(0.005f, 0.0f, &degrees));
    EXPECT_EQ(degrees, 7);
}

class AnalyseLigne : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        DemarrageProgrammeSymboles(platform::application_instance());
        // The INI file name is global state. TearDown empties it again so that later tests do not
        // inherit it.
        strNcpy(szINIFileName, "wvorn.ini", sizeof szINIFileName);
        // A clock track: dark and light modules of 8 pixels across row 128, blurred and noisy.
        std::srand(23);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The sine changes sign every 8 pixels, giving light modules at x = 0 to 7, dark
                // ones at 8 to 15, and so on. The tanh flattens the tops but keeps soft edges.
                // With the noise of -4 to 4 the values stay within 34 to 222 and fit a byte. Only
                // rows 101 to 159 carry the track.
                const double phase = std::sin((x + 0.5) * 3.14159265358979 / 8);
                const double v = 128 + 90 * std::tanh(2.5 * phase) + std::rand() % 9 - 4;
                source[y * 256 + x] = static_cast<unsigned char>(y > 100 && y < 160 ? v : 200);
            }
        fen->Visim(fen, 0, source);
        window = new TAnalyseLigne(fen, LigneErreur);
        window->Create();
        screen.run_until_idle();
    }
    void TearDown() override
    {
        Atelier::TearDown();
        szINIFileName[0] = '\0';
    }
    void pick(TCoordonnee a, TCoordonnee b)
    {
        // Both ends must be in place before NouveauPolygone, which computes from them.
        window->acPoints[0] = a;
        window->acPoints[1] = b;
        window->NouveauPolygone();
        screen.run_until_idle();
    }
    std::string text(TStatic* s) const { return s->GetCaption(); }
    // The result fields are indexed by their distance from ID_LONGUEUR_LIGNE, so their identifiers
    // must stay consecutive and in the order of the array.
    std::string result(int id) const { return window->apResultats[id - ID_LONGUEUR_LIGNE]->GetCaption(); }

    TAnalyseLigne* window = nullptr;
};

TEST_F(AnalyseLigne, ACutAcrossAClockTrackGivesItsEquationAndFrequency)
{
    EXPECT_STREQ(window->GetCaption(), "Analyse fréquence ligne");
    EXPECT_EQ(result(ID_LONGUEUR_LIGNE), "Long.");
    // The ends differ by 191 in x and 20 in y, which gives 191 + 1 = 192 samples and a length of
    // sqrt(36881), about 192.04. The constant of the equation is 191 * 120 - 20 * 16 = 22600, and
    // the slope 20 / 191 = 0.104712. Rows 120 to 140 keep the cut inside the track.
    pick({16, 120}, {207, 140});
    EXPECT_EQ(result(ID_LONGUEUR_LIGNE), "192 pixels");
    EXPECT_EQ(text(window->pDroite), "Droite : 20 x - 191 y + 22600.");
    // Finding the text at position 0 checks the beginning only and leaves the rest of the caption
    // free.
    EXPECT_EQ(text(window->pEquation).rfind("Equ. lin. : y= 0.104712 x + 118.325.", 0), 0u) << text(window->pEquation);
    EXPECT_EQ(text(window->pOrientation).rfind("Orient.: 5.97", 0), 0u) << text(window->pOrientation);
    EXPECT_EQ(text(window->pLongueurPx).rfind("Long.: 192.04", 0), 0u) << text(window->pLongueurPx);
    EXPECT_EQ(result(ID_FREQUENCE_LIGNE).rfind("Freq. : ", 0), 0u);
    float period = 0;
    ASSERT_EQ(std::sscanf(result(ID_PERIODE_LIGNE).c_str(), "Periode : %f.", &period), 1) << result(ID_PERIODE_LIGNE);
    // The period is the width of one module, 8 pixels, and not the 16 of a dark and light pair.
    EXPECT_NEAR(period, 8.0, 0.5);
    EXPECT_EQ(result(ID_CRITERE_LIGNE).rfind("Critère : ", 0), 0u);
    EXPECT_EQ(window->lgn.B, TCoordonnee(207, 140));
    test_support::capture_screen("analyse_frequence_ligne");

    // Inside the plot the status bar shows sample index and grey level; outside, window coordinates.
    const TRect plot = window->rTraceLigne;
    // The curve's own area is the plot less its margins. Its bottom left corner stands for sample
    // 0 at grey level 0.
    const TRect area(plot.left + 24, plot.top + 16, plot.right - 8, plot.bottom - 16);
    screen.move(screen.to_screen(*window, POINT{area.left, area.bottom}));
    screen.run_until_idle();
    EXPECT_STREQ(TexteZone(ZONE_POSITION), "X=0   Y=0");
    screen.move(screen.to_screen(*window, POINT{plot.left - 3, 5}));
    screen.run_until_idle();
    EXPECT_EQ(std::string(TexteZone(ZONE_POSITION)), "X=" + std::to_string(plot.left - 3) + "   Y=5");
}

TEST_F(AnalyseLigne, VerticalAndPointLikeLines)
{
    // The slope is infinite, so the equation takes the form x = constant. Both ends count: 235 -
    // 20 + 1 = 216 samples.
    pick({60, 20}, {60, 235});
    EXPECT_EQ(text(window->pEquation), "Equ. lin. : x= 60.");
    EXPECT_EQ(text(window->pOrientation), "Orient.: 90°.");
    EXPECT_EQ(result(ID_LONGUEUR_LIGNE), "216 pixels");
    // A line leaving the image has no profile: back to the undefined line and the field labels.
    pick({60, 20}, {300, 20});
    EXPECT_EQ(window->lgn.A, CoordonneeErreur);
    EXPECT_EQ(result(ID_LONGUEUR_LIGNE), "Longueur");
    EXPECT_EQ(result(ID_FREQUENCE_LIGNE), "Frequence");
    EXPECT_EQ(result(ID_SEUIL_REJET), "Seuil rejet");
    EXPECT_EQ(text(window->pEquation), "Equ. lin. : x= 60.");  // the other fields keep their text

    // With both ends equal the coefficients are all zero and there is no direction, so equation
    // and orientation are emptied, but the profile still holds one sample.
    pick({90, 130}, {90, 130});
    EXPECT_EQ(text(window->pDroite), "Droite : 0 x + 0 y + 0.");
    EXPECT_EQ(text(window->pEquation), "");
    EXPECT_EQ(text(window->pOrientation), "");
    EXPECT_EQ(window->wNbProfil, 1);
}

}  // namespace
