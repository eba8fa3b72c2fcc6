/*
 * Exercises object labelling, shape measurement and the Fourier helpers of the characterisation
 * screens. Squares are drawn into a 256 by 256 plane, labelled, and the resulting tables are
 * passed to the measuring or selection code. The planes are globals that move on as treatments
 * run, so several tests check source afterwards to see how many steps were taken. Interactive
 * calls read a script queued beforehand, and an empty queue at the end proves that it was consumed
 * entirely.
 */
#include "station_fixture.h"

#include "imaging/contour.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "station/caracterisation.h"
#include "station/composantes.h"

#include <cstring>
#include <vector>

namespace {

using station_test::Station;

// Writes without clipping: the caller must keep the square inside the plane, whose rows are 256
// bytes apart.
void square(unsigned char* p, int x0, int y0, int side)
{
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            p[y * 256 + x] = 255;
}

TEST(StationFourier, TheTransformSizeIsThePowerOfTwoAboveTheContour)
{
    // The size is strictly above the count: 127 gives 128, but 128 already gives 256.
    const int cases[][2] = {{2, 4}, {3, 4}, {100, 128}, {127, 128}, {128, 256}, {2047, 2048}};
    for (const auto& c : cases)
        EXPECT_EQ(Taille_fft(c[0]), c[1]) << c[0];
}

TEST(StationFourier, KeepingFiveLinesKeepsThreeLowAndTwoHigh)
{
    // The modulus of 3 + 4i is 5, the value expected in m for a kept line.
    std::vector<scomplex> c(16, scomplex{3, 4});
    std::vector<std::uint16_t> m(16);
    Garde_raies(c.data(), m.data(), 16, 5);
    for (int k = 0; k < 16; ++k) {
        // Of the five lines, 0, 1 and 2 are at the low end, 14 and 15 at the high end.
        const bool kept = k <= 2 || k >= 14;
        EXPECT_EQ(m[k], kept ? 5 : 0) << k;
        EXPECT_EQ(c[k].re, kept ? 3 : 0) << k;
    }
    // Keeping all 16 does not bring back cleared lines: m is worked out again from coefficients
    // that are already zero.
    Garde_raies(c.data(), m.data(), 16, 16);
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[15], 5);
}

class Characterisation : public Station {
protected:
    // Labels image0 into the tables, then moves the planes on so that the labelled image1 is the
    // source for what follows.
    void label(Tables_objets& t)
    {
        source = image0;
        destin = image1;
        t.debordement = Eti(&t.nbobj, &t.nbtrous, t.sur, t.cgx, t.cgy, t.xmi, t.xma, t.ymi, t.yma, t.trous);
        source = image1;
        destin = image2;
    }
};

TEST_F(Characterisation, ASquareIsItsOwnConvexEnvelope)
{
    square(image0, 40, 50, 10);
    Tables_objets t;
    label(t);
    ASSERT_EQ(t.nbobj, 1);
    Objet_choisi o;
    // Objects are numbered from 1, and the tables are indexed by that number.
    o.numero = 1;
    o.xmin = t.xmi[1];
    o.xmax = t.xma[1];
    o.ymin = t.ymi[1];
    o.ymax = t.yma[1];
    Mesure_objet(o, t);
    // A 10 by 10 square fills its envelope exactly, hence equal areas of 100 and a ratio of 1.
    EXPECT_EQ(o.objet.sur, 100);
    EXPECT_EQ(o.enveloppe.sur, 100);
    EXPECT_FLOAT_EQ(o.enveloppe.t_concav, 1.0f);
    EXPECT_GT(o.points_contour, 30);
    keep_screen("caracteristiques");
    // The polygon's threshold is asked again until it lies in 0..360.
    dos::type_keys("361\r-1\r10\r ");
    Polygone(o);
    // The accepted 10 is held as 100; 361 and -1 were refused before it.
    EXPECT_EQ(seuil_dis, 100);
    EXPECT_FALSE(dos::input_queued());
}

TEST_F(Characterisation, TheTablePagesThroughTwentyFiveObjects)
{
    // Twelve squares to a row, side 5 with a pitch of 10 and 20, so none touch and 25 separate
    // objects result.
    for (int k = 0; k < 25; ++k)
        square(image0, 4 + 10 * (k % 12), 4 + 20 * (k / 12), 5);
    Tables_objets t;
    label(t);
    ASSERT_EQ(t.nbobj, 25);
    struct Case {
        std::vector<int> keys;  // negative: an extended key's scan code
        const char* first;
    } cases[] = {
        {{}, "1"}, {{-79}, "6"}, {{-81}, "6"}, {{-81, -73}, "1"}, {{-80, -80, -72}, "2"}, {{-79, 'p', 'q'}, "6"},
    };
    // The text at (16, 100) is the number at the top of the list. End and Page Down both stop at
    // 6, which leaves objects 6 to 25 on the page; two Downs and one Up give 2. The letters p and
    // q do not scroll.
    for (const Case& c : cases) {
        for (int k : c.keys) {
            if (k < 0)
                dos::press_extended_key(static_cast<std::uint8_t>(-k));
            else
                dos::type_keys(std::string(1, static_cast<char>(k)));
        }
        dos::type_keys("\x1b");
        int chosen = -1;
        EXPECT_EQ(Sel_obj(t, chosen), 27);
        EXPECT_TRUE(shows_text(16, 100, c.first)) << c.first;
    }
    keep_screen("table_objets");
}

TEST_F(Characterisation, APickOnTheBackgroundMeasuresNothing)
{
    // The square covers x 40 to 49 and y 50 to 59, well away from the pick at (200, 200).
    square(image0, 40, 50, 10);
    source = image0;
    destin = image1;
    dos::type_keys("s");
    dos::move_mouse(200, 200);
    dos::press_button();
    dos::release_button();
    dos::type_keys("\x1b");
    Carac();
    // Labelling advanced the planes once; with nothing measured they do not advance again.
    EXPECT_EQ(source, image1);
    EXPECT_FALSE(dos::input_queued());
}

TEST_F(Characterisation, APlaneWithoutObjectsEndsAtOnce)
{
    source = image0;
    destin = image1;
    // No key is queued: with no object the call must return without asking anything.
    Carac();
    EXPECT_EQ(source, image1);
}

TEST_F(Characterisation, AnAllZeroSpectrumDrawsNoBars)
{
    std::vector<std::uint16_t> zeros(64, 0);
    Trace1_int(zeros.data(), "FFT DU CONTOUR DE L'OBJET", 64);
    // Bar 1 stands at x = 78; without a maximum it must not rise above the axis.
    for (int y = 62; y < 460; ++y)
        EXPECT_EQ(dos::getpixel(78, y), 0u) << y;
}

}  // namespace
