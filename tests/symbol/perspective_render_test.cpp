/*
 * Checks the synthetic symbol renderer from exact geometry to grey-level defects. The homography
 * and the camera corners are compared with computed points to 1e-9. The other tests fill an n x n
 * cell array, take conditions from UprightSquare, alter a few fields and render into a plane of
 * 65536 bytes, where pixel (x, y) is at y * 256 + x. Whole-pixel coverage is compared as text
 * pictures made by Rows, while noise, shading and blur are checked at single pixels against values
 * worked out by hand.
 */
#include "tests/symbol/perspective_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using symbol_test::Point;

// The opposite corners a + c = (200, 240) and b + d = (240, 240) have different sums, so the shape
// is no parallelogram and the map needs a true perspective division, which an affine map would
// fail.
TEST(PerspectiveRender, HomographyCarriesTheSquareOntoItsCorners)
{
    const Point a{20, 30}, b{200, 50}, c{180, 210}, d{40, 190};
    const auto map = symbol_test::Homography::UnitSquareTo(a, b, c, d);
    const Point expected[] = {a, b, c, d};
    // Same order round the square as the arguments of UnitSquareTo: p00, p10, p11, p01. Swapping
    // the last two would test a crossed figure.
    const Point unit[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Point p = map.Map(unit[i].x, unit[i].y);
        EXPECT_NEAR(p.x, expected[i].x, 1e-9);
        EXPECT_NEAR(p.y, expected[i].y, 1e-9);
        double u = 0, v = 0;
        ASSERT_TRUE(map.MapBack(p.x, p.y, &u, &v));
        EXPECT_NEAR(u, unit[i].x, 1e-9);
        EXPECT_NEAR(v, unit[i].y, 1e-9);
    }
}

// Draws a w x h window of the plane as text, '#' for a grey below 128, which lies between the
// default dark 30 and light 220. The window must lie within the plane, as the indices are not
// checked.
std::vector<std::string> Rows(const std::vector<std::uint8_t>& plane, int left, int top, int w, int h)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + h; ++y) {
        std::string row;
        for (int x = left; x < left + w; ++x)
            row += plane[y * 256 + x] < 128 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(PerspectiveRender, UprightSymbolCoversWholePixelsAndTurns)
{
    const std::vector<std::uint8_t> cells = {240, 0, 0, 240};  // "#." / ".#"
    std::vector<std::uint8_t> plane(65536);
    // Two modules of 2 pixels from (10, 10) cover pixels 10 to 13 each way, so the 6 x 6 window
    // from (9, 9) shows one light pixel on every side.
    auto c = symbol_test::UprightSquare(10, 10, 2, 2);
    symbol_test::RenderSymbol(cells.data(), 2, c, plane.data());
    EXPECT_EQ(Rows(plane, 9, 9, 6, 6), (std::vector<std::string>{
                                           "......",
                                           ".##...",
                                           ".##...",
                                           "...##.",
                                           "...##.",
                                           "......",
                                       }));
    // Module (0, 0) moves from the top left to the bottom left and module (1, 1) to the top right,
    // so the dark diagonal changes direction.
    c.quarter_turns = 1;  // a quarter turn counter-clockwise
    symbol_test::RenderSymbol(cells.data(), 2, c, plane.data());
    EXPECT_EQ(Rows(plane, 10, 10, 4, 4), (std::vector<std::string>{
                                             "..##",
                                             "..##",
                                             "##..",
                                             "##..",
                                         }));
}

TEST(PerspectiveRender, BackdropBeyondTheQuietZoneAndReproducibleNoise)
{
    const std::vector<std::uint8_t> cells(4, 0);
    auto c = symbol_test::UprightSquare(100, 100, 2, 10);
    // The symbol covers columns 100 to 119 and its margin of one 10-pixel module starts at column
    // 90. Column 91 is therefore light, at least 220 - 5, and column 89 backdrop, at most 0 + 5.
    c.quiet_zone = 1.0;
    c.backdrop = 0;
    c.noise = 5;
    std::vector<std::uint8_t> first(65536), second(65536);
    symbol_test::RenderSymbol(cells.data(), 2, c, first.data());
    symbol_test::RenderSymbol(cells.data(), 2, c, second.data());
    EXPECT_EQ(first, second);
    EXPECT_GE(first[105 * 256 + 91], 215);  // quiet zone, one module wide
    EXPECT_LE(first[105 * 256 + 89], 5);    // backdrop
}

}  // namespace

namespace {

TEST(CameraView, TurnsInThePlaneAndTiltsIntoPerspective)
{
    // Untilted: the square turned a quarter counter-clockwise on the screen.
    auto k = symbol_test::CameraView({100, 100}, 40, 90, 0, 0);
    EXPECT_NEAR(k[0].x, 80, 1e-9);  // the top-left corner goes to the bottom left
    // From the centre, the corner (-20, -20) turns to (-20, +20): y grows downwards, so a larger y
    // is lower on the screen.
    EXPECT_NEAR(k[0].y, 120, 1e-9);
    EXPECT_NEAR(k[1].x, 80, 1e-9);
    EXPECT_NEAR(k[1].y, 80, 1e-9);
    // Tilted about the horizontal axis: one of the top and bottom sides recedes and shrinks
    // by the pinhole's ratio, the other comes nearer and grows.
    k = symbol_test::CameraView({128, 128}, 100, 0, 40, 0, 2.0);
    const double top = k[1].x - k[0].x, bottom = k[2].x - k[3].x;
    // Half the side, 50, leaves the plane by 50 sin 40 = 32.1, with the eye at 2.0 * 100 = 200.
    // The two sides become 100 * 200 / 232.1 = 86.2 and 100 * 200 / 167.9 = 119.1; min and max
    // leave open which of them recedes.
    const double z = 50 * std::sin(40 * std::numbers::pi / 180), eye = 200;
    EXPECT_NEAR(std::min(top, bottom), 100 * eye / (eye + z), 1e-9);
    EXPECT_NEAR(std::max(top, bottom), 100 * eye / (eye - z), 1e-9);
}

TEST(PerspectiveRender, ShadingScalesTheGreyAcrossThePlaneAndBlurKeepsAFlatPlane)
{
    const std::vector<std::uint8_t> cells(4, 0);
    auto c = symbol_test::UprightSquare(100, 100, 2, 10);
    // Light modules on a backdrop of the same grey leave shading as the only variation. A blur
    // that took neighbours beyond the border as black would pull column 0 far below 80.
    c.light = c.backdrop = 100;
    c.shading = 0.2;  // from the left edge (x 0.8) to the right edge (x 1.2)
    c.blur_sigma = 1.0;
    std::vector<std::uint8_t> plane(65536);
    symbol_test::RenderSymbol(cells.data(), 2, c, plane.data());
    EXPECT_NEAR(plane[128 * 256 + 0], 80, 1);
    EXPECT_NEAR(plane[128 * 256 + 255], 120, 1);
    EXPECT_NEAR(plane[128 * 256 + 128], 100, 1);
}

TEST(PerspectiveRender, GaussianBlurSpreadsAnEdgeOverAFewPixels)
{
    const std::vector<std::uint8_t> cells = {240, 240, 240, 240};
    auto c = symbol_test::UprightSquare(100, 100, 2, 20);
    c.dark = 0;
    c.light = c.backdrop = 200;
    c.blur_sigma = 1.0;
    std::vector<std::uint8_t> plane(65536);
    symbol_test::RenderSymbol(cells.data(), 2, c, plane.data());
    // The edge lies between columns 99 and 100: half a pixel either side of it.
    EXPECT_NEAR(plane[120 * 256 + 99], 200 * 0.69, 3);
    // The normal distribution holds 0.69 of its weight below +0.5 sigma, hence 138 and 62 on the
    // two sides of the edge. Columns 96 and 103 are 3.5 sigma away, where almost nothing of the
    // other side is left.
    EXPECT_NEAR(plane[120 * 256 + 100], 200 * 0.31, 3);
    EXPECT_NEAR(plane[120 * 256 + 96], 200, 2);
    EXPECT_NEAR(plane[120 * 256 + 103], 0, 2);
}

}  // namespace
