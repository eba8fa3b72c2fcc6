/*
 * Tests numeric helpers and the frame class: conversions to 16-bit and byte integers, powers of
 * two, bounded random numbers, matrix products and changes of frame. Out-of-range conversions and
 * mismatched matrix sizes leave a numbered report, so the tests read Last() right after the call
 * concerned. Frames map points with Ra2Rb and back with Rb2Ra, combine with *, and can be set from
 * or described by a zoom, an angle and a centre.
 */
#include <cmath>
#include <numbers>

#include "symbol/reperage.h"
#include "symbol/scaltool.h"
#include "tests/symbol/report_expect.h"

namespace {

using ScaltoolTest = SymbolReports;

struct Conversion {
    double v;
    // Compared only for values within 1e10 of zero; for the larger ones this 0 is a filler and
    // only the report is checked.
    int attendu;
    unsigned reference;  // 0: no report
};

// Being reported does not change the wrapping: 40000 comes back as 40000 - 65536 = -25536.
TEST_F(ScaltoolTest, ArrondiEntierRoundsHalvesAwayFromZeroAndReportsOutOfRange)
{
    const Conversion cas[] = {
        {2.5, 3, 0},    {-2.5, -3, 0},       {0.0, 0, 0},           {-0.4, 0, 0},
        {0.49, 0, 0},   {32767.0, 32767, 0}, {-32768.0, -32768, 0}, {40000.0, static_cast<std::int16_t>(40000), 291},
        {1e20, 0, 291}, {-1e300, 0, 291}};
    for (const auto& c : cas) {
        symbol_report::OublieSignalements();
        std::int16_t r = ArrondiEntier(c.v, "PIADIV");
        if (c.v > -1e10 && c.v < 1e10) {
            EXPECT_EQ(r, c.attendu) << c.v;
        }
        EXPECT_EQ(Count(), c.reference ? 1u : 0u) << c.v;
        if (c.reference) {
            EXPECT_EQ(Last().reference, c.reference);
            EXPECT_EQ(Last().module, "PIADIV");
            EXPECT_EQ(Last().texte, "Conversion hors champ from SCALTOOL.");
        }
    }
}

TEST_F(ScaltoolTest, NonFiniteValuesConvertWithoutUndefinedCast)
{
    // Casting NaN or infinity to an integer is undefined in C++, so they must be caught before the
    // cast. Each gives 0 and one report.
    EXPECT_EQ(ArrondiEntier(NAN), 0);
    EXPECT_EQ(PlancherEntier(INFINITY), 0);
    EXPECT_EQ(Count(), 2u);
}

TEST_F(ScaltoolTest, FloorAndCeilingRangesDiffer)
{
    // The floor reports 32767 although it returns it correctly; the ceiling accepts it silently.
    // This text also lacks the final full stop of the rounding one.
    EXPECT_EQ(PlancherEntier(32767.0), 32767);
    EXPECT_EQ(Last().reference, 268u);
    EXPECT_EQ(Last().texte, "Conversion hors champ from SCALTOOL");
    symbol_report::OublieSignalements();
    EXPECT_EQ(PlafondEntier(32767.0), 32767);
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(PlancherEntier(-2.5), -3);
    EXPECT_EQ(PlafondEntier(-2.5), -2);
    EXPECT_EQ(PlafondEntier(40000.0), static_cast<std::int16_t>(40000));
    EXPECT_EQ(Last().reference, 279u);
}

TEST_F(ScaltoolTest, ArrondiOctetReportsOutsideAByte)
{
    EXPECT_EQ(ArrondiOctet(254.6), 255);
    EXPECT_EQ(Count(), 0u);
    // Values outside a byte wrap modulo 256 besides being reported: 256 gives 0 and -1 gives 255.
    EXPECT_EQ(ArrondiOctet(256.0), 0);
    EXPECT_EQ(Last().reference, 343u);
    EXPECT_EQ(ArrondiOctet(-1.0), 255);
    EXPECT_EQ(Count(), 2u);
}

TEST_F(ScaltoolTest, PowersOfTwo)
{
    // The test refuses 1 and 32768, yet the search for the nearest power below returns both.
    EXPECT_EQ(EstUnePuissanceDe2(1), 0);
    EXPECT_EQ(EstUnePuissanceDe2(2), 1);
    EXPECT_EQ(EstUnePuissanceDe2(16384), 1);
    EXPECT_EQ(EstUnePuissanceDe2(32768), 0);
    EXPECT_EQ(EstUnePuissanceDe2(12), 0);
    const unsigned entrees[] = {0, 1, 3, 5, 6, 1000, 60000};
    // Ties go up: 3 gives 4 and 6 gives 8. 60000 gives 32768 although 65536 is nearer.
    const unsigned attendus[] = {0, 1, 4, 4, 8, 1024, 32768};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PlusProchePuissanceDe2(entrees[i]), attendus[i]) << entrees[i];
}

TEST_F(ScaltoolTest, LongRandomStaysBelowItsBound)
{
    // The bound is exclusive, so n = 1 leaves only 0.
    for (unsigned long n : {1ul, 7ul, 65535ul, 70000ul, 4000000000ul})
        for (int k = 0; k < 200; ++k)
            EXPECT_LT(long_random(n), n);
}

TEST_F(ScaltoolTest, MultMatriceChecksSizes)
{
    const double p[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const double q[6] = {1, 0, 0, 1, 1, 1};
    double r[9] = {};
    // Inner sizes are checked before the result's: the 0 x 0 result is wrong too, but 564 is what
    // gets reported. The null matrix further down is refused without a report.
    EXPECT_EQ(MultMatrice(p, 3, 3, q, 2, 3, r, 0, 0), 0);
    EXPECT_EQ(Last().reference, 564u);
    EXPECT_EQ(MultMatrice(p, 3, 3, p, 3, 3, r, 2, 0), 0);
    EXPECT_EQ(Last().reference, 567u);
    EXPECT_EQ(MultMatrice(p, 3, 3, p, 3, 3, r, 3, 2), 0);
    EXPECT_EQ(Last().reference, 380u);
    EXPECT_EQ(MultMatrice(nullptr, 3, 3, p, 3, 3, r, 3, 3), 0);
    EXPECT_EQ(Count(), 3u);
    const double s[6] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    const double t[2] = {1, 1};              // 2 x 1
    ASSERT_EQ(MultMatrice(s, 3, 2, t, 2, 1, r, 3, 1), 1);
    EXPECT_DOUBLE_EQ(r[0], 3);
    EXPECT_DOUBLE_EQ(r[1], 7);
    EXPECT_DOUBLE_EQ(r[2], 11);
}

void ExpectNear(Complexe a, Complexe b)
{
    EXPECT_NEAR(a.real(), b.real(), 1e-9);
    EXPECT_NEAR(a.imag(), b.imag(), 1e-9);
}

TEST_F(ScaltoolTest, FramesMapBothWays)
{
    TReperage id;
    ExpectNear(id.Ra2Rb(Complexe(3, 4)), {3, 4});
    ExpectNear(id.Rb2Ra(Complexe(3, 4)), {3, 4});
    ExpectNear(repSymetrieCentrale.Ra2Rb(Complexe(3, 4)), {-3, -4});
    ExpectNear(repSymetrieCentrale.Rb2Ra(Complexe(3, 4)), {-3, -4});

    TReperage miroir;
    // Mirrors y about 128: y becomes 256 - y.
    miroir.SetSymetrieHoriz(128.0);
    EXPECT_EQ(miroir.NRa2Rb(TCoordonnee(10, 0)), TCoordonnee(10, 256));
    EXPECT_EQ(miroir.NRb2Ra(TCoordonnee(10, 256)), TCoordonnee(10, 0));

    TReperage r({5, -7}, {2, 1}, {-0.5, 3});
    for (Complexe p : {Complexe(0, 0), Complexe(17.25, -3), Complexe(255, 255)})
        ExpectNear(r.Rb2Ra(r.Ra2Rb(p)), p);
}

TEST_F(ScaltoolTest, DependentAxesGiveAZeroInverse)
{
    // Parallel axes have determinant 0, so there is no inverse; it is set to zero and points map
    // back to the origin.
    TReperage r({1, 1}, {2, 0}, {4, 0});
    Complexe o, x, y;
    r.GetRb(o, x, y);
    EXPECT_EQ(o, Complexe(0, 0));
    EXPECT_EQ(x, Complexe(0, 0));
    EXPECT_EQ(y, Complexe(0, 0));
    ExpectNear(r.Rb2Ra(Complexe(50, 60)), {0, 0});
}

TEST_F(ScaltoolTest, TellTGeomDescribesATurnedScaledFrame)
{
    const double k = 1.5, theta = 0.3;
    const Complexe o(20, 30);
    TReperage r(o, k * Complexe(std::cos(theta), std::sin(theta)), k * Complexe(-std::sin(theta), std::cos(theta)));
    Complexe zoom, centre;
    double angle = 0;
    // Returns the reference angle minus the frame's, here 1.0 - 0.3. The zoom is the inverse of
    // the axis length, and the centre is the image of (128, 128).
    double ecart = r.TellTGeom(zoom, angle, 1.0, centre);
    EXPECT_NEAR(angle, theta, 1e-12);
    EXPECT_NEAR(ecart, 1.0 - theta, 1e-12);
    ExpectNear(zoom, {1 / k, 1 / k});
    ExpectNear(centre, o + 128.0 * k * Complexe(std::cos(theta) - std::sin(theta), std::sin(theta) + std::cos(theta)));

    TReperage miroir;
    miroir.SetSymetrieHoriz(128.0);
    miroir.TellTGeom(zoom, angle, 0.0, centre);
    ExpectNear(zoom, {1, -1});
}

TEST_F(ScaltoolTest, GeometricDescriptionRoundTrips)
{
    TReperage r;
    // Here the described frame is the unit square, while TellTGeom assumes a side of 256, so a
    // zoom of 2 reads back as 2 / 256.
    r.SetRaFromTGeom({2, 4}, 0.25, {100, 90});
    ExpectNear(r.Ra2Rb(Complexe(0.5, 0.5)), {100, 90});
    Complexe zoom, centre;
    double angle = 0;
    r.TellTGeom(zoom, angle, 0, centre);
    EXPECT_NEAR(angle, 0.25, 1e-12);
    ExpectNear(zoom, {2.0 / 256, 4.0 / 256});
}

TEST_F(ScaltoolTest, CompositionAppliesTheRightFrameFirst)
{
    TReperage a({10, 0}, {2, 0}, {0, 2});
    TReperage b({0, 5}, {0, 1}, {-1, 0});
    TReperage ab = a * b;
    Complexe p(3, -2);
    // b takes (3, -2) to (2, 8), then a takes that to (14, 16).
    ExpectNear(ab.Ra2Rb(p), a.Ra2Rb(b.Ra2Rb(p)));
    double m[9];
    TranfertMatrice(a, m);
    EXPECT_DOUBLE_EQ(m[2], 10);
    EXPECT_DOUBLE_EQ(m[8], 1);
    ExpectNear(TranfertMatrice(m).Ra2Rb(p), a.Ra2Rb(p));
}

}  // namespace
