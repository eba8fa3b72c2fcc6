#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "location_pipeline.h"
#include "location_support.h"
#include "perspective_render.h"
#include "symbol/data_matrix.h"
#include "symbol/perspective_read.h"
#include "tests/symbol/symbol_scene.h"

namespace {

using symbol_test::Point;
using symbol_test::RenderConditions;

struct Condition {
    unsigned n;
    double degrees;      // turn of the whole symbol, counter-clockwise on the screen
    double perspective;  // the far side shortened by this fraction
    int noise;
};

RenderConditions Scene(const Condition& c)
{
    RenderConditions r = location_test::TurnedSquare(c.degrees, c.perspective, c.noise);
    r.seed = c.n;
    return r;
}

// Largest distance from a true corner to the nearest found corner.
double CornerError(const TQuadrilatere& q, const std::array<Point, 4>& truth)
{
    const TCoordonnee found[4] = {q.A, q.B, q.C, q.D};
    double worst = 0;
    for (const Point& t : truth) {
        double best = 1e9;
        for (const TCoordonnee& f : found)
            best = std::min(best, std::hypot(f.x - t.x, f.y - t.y));
        worst = std::max(worst, best);
    }
    return worst;
}

std::vector<bool> Dark(const TDataMatrix& m)
{
    std::vector<bool> dark;
    for (unsigned k = 0; k < static_cast<unsigned>(m.uTaille) * m.uTaille; ++k)
        dark.push_back(m.pCellules[k] & 0xF0);
    return dark;
}

class LocationEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        location_test::PreparePlanes();
        location_test::SetSceneSettings();
    }
    // Locates the rendered symbol and reads it from the re-fitted corners, the count measured.
    void LocateAndRead(const TDataMatrix& symbol, const Condition& c, int refit, double tolerance)
    {
        const RenderConditions r = Scene(c);
        symbol_test::Render(symbol, r);
        location_test::LocationSettings settings;
        settings.refit = refit;
        const location_test::Location found = location_test::LocateSymbol(symbol_test::ImagePlane(), settings);
        ASSERT_TRUE(found.found.Existe());
        EXPECT_LE(CornerError(found.refit, r.corners), tolerance);
        symbol_test::Render(symbol, r);
        TDataMatrix read;
        ASSERT_EQ(LectureSymboleConnuPerspHF(found.refit, &read, symbol_test::ImagePlane(), symbol_test::MarkPlane(), 0,
                                             0, kLectureGrilleMesuree),
                  1);
        ASSERT_EQ(read.uTaille, c.n);
        EXPECT_EQ(Dark(read), Dark(symbol));
    }
    location_test::LineTable table;
};

TEST_F(LocationEndToEnd, AwayFromTheCentreRefitOnTurnedSymbolsInPerspective)
{
    const Condition conditions[] = {{11, 80, 0.02, 3},  {12, 0, 0, 0},     {13, -45, 0.02, 2}, {15, 10, 0, 2},
                                    {17, -30, 0.04, 4}, {19, 60, 0.03, 3}, {21, -20, 0.05, 3}, {25, 40, 0.02, 2},
                                    {27, 25, 0.05, 0},  {31, -8, 0.03, 4}, {33, 20, 0.02, 2},  {33, 0, 0, 2}};
    for (const Condition& c : conditions) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << ", " << c.degrees << " degrees, perspective "
                                          << c.perspective << ", noise " << c.noise);
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, c.n, c.n * 7 + 1);
        LocateAndRead(symbol, c, 1, 2.0);
    }
}

TEST_F(LocationEndToEnd, CornerSearchRefitOnUprightSymbols)
{
    // The sweep stops about two pixels inside each corner, and needs a dark module at every
    // corner: an odd n puts one at the end of the clock track.
    for (const Condition& c :
         {Condition{11, 0, 0, 2}, Condition{15, 0, 0, 2}, Condition{21, 0, 0, 2}, Condition{25, 0, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n);
        TDataMatrix symbol;
        symbol_test::MakeSymbol(symbol, c.n, c.n * 7 + 1);
        LocateAndRead(symbol, c, 2, 3.5);
    }
}

TEST_F(LocationEndToEnd, LightOnDarkSymbolGivesNoL)
{
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, 15, 3);
    RenderConditions r = Scene({15, 0, 0, 0});
    r.dark = 220;
    r.light = 30;
    r.backdrop = 30;
    symbol_test::Render(symbol, r);
    const location_test::Location found = location_test::LocateSymbol(symbol_test::ImagePlane(), {});
    EXPECT_EQ(found.found, QuadrilatereErreur);
}

TEST_F(LocationEndToEnd, MirroredSymbolShowsItsLAtTheMirroredCorner)
{
    // Every convex corner of a dark symbol's outline turns the same way, so the mirrored L
    // (last column and last row) is found too, with its corner at the bottom right.
    TDataMatrix symbol;
    symbol_test::MakeSymbol(symbol, 15, 3);
    TDataMatrix mirrored(15);
    for (unsigned i = 0; i < 15; ++i)
        for (unsigned j = 0; j < 15; ++j)
            *mirrored.Cellule(i, j) = *symbol.Cellule(i, 14 - j);
    const RenderConditions r = Scene({15, 0, 0, 0});
    symbol_test::Render(mirrored, r);
    const location_test::Location found = location_test::LocateSymbol(symbol_test::ImagePlane(), {});
    ASSERT_TRUE(found.found.Existe());
    EXPECT_LE(std::hypot(found.refit.A.x - r.corners[2].x, found.refit.A.y - r.corners[2].y), 2.0);
}

}  // namespace
