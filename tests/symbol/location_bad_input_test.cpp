/*
 * Feeds the symbol locator images that hold no symbol, or one cut by the border, and checks that
 * it finishes normally. Each plane is written into the shared image0 and located with both re-fit
 * modes. The planes without a symbol must give status 1, the error quadrilateral and the expected
 * overflow flag. The cut symbols may or may not be found, but a re-fitted corner must stay inside
 * the image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <functional>
#include <ostream>

#include "imaging/planes.h"
#include "location_pipeline.h"
#include "location_support.h"
#include "perspective_render.h"
#include "symbol/data_matrix.h"
#include "symbol/line_table.h"

namespace {

// Linear congruential step modulo 2^32. The low 8 bits of the state are dropped because they
// repeat with a short period.
std::uint32_t Next(std::uint32_t& s)
{
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// A named way to fill the 256 by 256 plane, with whether its lines are expected to overflow the
// table.
struct BadPlane {
    const char* name;
    std::function<void(unsigned char*)> fill;
    bool overflows;
};

// A case is listed by its name: printed byte by byte, the pointers it holds would make every build's
// list of tests differ.
void PrintTo(const BadPlane& plane, std::ostream* out)
{
    *out << plane.name;
}

class LocationBadInput : public ::testing::TestWithParam<BadPlane> {
protected:
    void SetUp() override
    {
        location_test::PreparePlanes();
        location_test::SetCoreSettings();
    }
    // As a member it is constructed before SetUp runs and lives until the test body has ended.
    location_test::LineTable table;
};

TEST_P(LocationBadInput, EndsCleanlyWithNothingFound)
{
    const BadPlane& bad = GetParam();
    bad.fill(image0);
    for (int refit : {1, 2}) {
        location_test::LocationSettings settings;
        settings.refit = refit;
        const location_test::Location found = location_test::LocateSymbol(image0, settings);
        // Finding no symbol, or running out of room for lines, is not a failure: the status stays
        // 1 and the outcome shows in the quadrilateral and the overflow flag.
        EXPECT_EQ(found.status, 1) << bad.name;
        EXPECT_EQ(found.overflow, bad.overflows) << bad.name;
        // Even on overflow the number of lines in use must not pass the table's capacity.
        EXPECT_LE(wNbl, NLA);
        EXPECT_EQ(found.found, QuadrilatereErreur) << bad.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, LocationBadInput,
    ::testing::Values(BadPlane{"blank", [](unsigned char* p) { std::fill(p, p + 65536, 0); }, false},
                      BadPlane{"uniform", [](unsigned char* p) { std::fill(p, p + 65536, 137); }, false},
                      BadPlane{"saturated", [](unsigned char* p) { std::fill(p, p + 65536, 255); }, false},
                      BadPlane{"noisy",
                               [](unsigned char* p) {
                                   // The fixed seed gives the same noise on every run, so the
                                   // expected overflow is repeatable.
                                   std::uint32_t s = 7;
                                   for (int i = 0; i < 65536; ++i)
                                       p[i] = static_cast<unsigned char>(Next(s));
                               },
                               true},
                      BadPlane{"checkerboard of 3-pixel squares",
                               [](unsigned char* p) {
                                   for (int y = 0; y < 256; ++y)
                                       for (int x = 0; x < 256; ++x)
                                           p[y * 256 + x] = ((x / 3 + y / 3) % 2) ? 255 : 0;
                               },
                               false},
                      BadPlane{"short dark bars",
                               [](unsigned char* p) {
                                   // Bars 7 pixels wide and 2 high repeat every 10 columns and 5
                                   // rows. That starts 26 across and 52 down, 1352 in all, whose
                                   // many short edges overfill the table.
                                   for (int y = 0; y < 256; ++y)
                                       for (int x = 0; x < 256; ++x)
                                           p[y * 256 + x] = (y % 5 < 2 && x % 10 < 7) ? 20 : 230;
                               },
                               true}),
    [](const ::testing::TestParamInfo<BadPlane>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "short dark bars" becomes
        // "short_dark_bars". Two plane names must not become equal this way.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(LocationBorder, SymbolsCutByTheBorderEndCleanly)
{
    location_test::PreparePlanes();
    location_test::SetCoreSettings();
    location_test::LineTable table;
    TDataMatrix symbol;
    symbol.Set(15);
    const auto cells = symbol_test::RandomModules(15, 9);
    std::copy(cells.begin(), cells.end(), symbol.pCellules);
    // The symbol is 15 * 8 = 120 pixels wide, so a left of -20 cuts its left side and a left of
    // 150 runs to 270, past the right border. The last two pairs cut two sides at once.
    for (const auto& [left, top] : {std::pair{-20, 60}, std::pair{150, 60}, std::pair{60, -30}, std::pair{60, 180},
                                    std::pair{-10, -10}, std::pair{170, 170}}) {
        symbol_test::RenderConditions r = symbol_test::UprightSquare(left, top, 15, 8);
        symbol_test::RenderSymbol(symbol.pCellules, 15, r, image0);
        for (int refit : {1, 2}) {
            location_test::LocationSettings settings;
            settings.refit = refit;
            const location_test::Location found = location_test::LocateSymbol(image0, settings);
            EXPECT_EQ(found.status, 1);
            // No corners are required here; the bounds are checked only when the re-fit yields a
            // quadrilateral.
            if (found.refit.Existe()) {
                for (const TCoordonnee& c : {found.refit.A, found.refit.B, found.refit.C, found.refit.D}) {
                    EXPECT_GE(c.x, 0);
                    EXPECT_LE(c.x, 255);
                    EXPECT_GE(c.y, 0);
                    EXPECT_LE(c.y, 255);
                }
            }
        }
    }
}

}  // namespace
