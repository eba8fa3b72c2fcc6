/*
 * Checks connected-object labelling by drawing small pictures into source, running Eti and
 * comparing the label plane in destin and the per-object tables with known answers. Object n
 * appears in destin as 256 - n, so object 1 is 255 and object 255 is 1, and entry 0 of the area
 * table holds the background. The global connex picks 4-connectivity at 0 and 8-connectivity at 1.
 * Two flood fills give independent counts for pseudo-random pictures.
 */
#include "imaging/labelling.h"

#include <gtest/gtest.h>

#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using imaging_test::at;
using imaging_test::draw;

// Eti's outputs, with the arrays indexed by object number and long enough for background 0 and
// objects 1 to 255. The arrays start uninitialised, so a test may read just the entries Eti
// writes.
struct Result {
    int status = 0;
    int nbobj = 0;
    int nbtrous = 0;
    std::uint32_t sur[256], cgx[256], cgy[256];
    unsigned char xmi[256], xma[256], ymi[256], yma[256];
    int trous[256];
};

class Labelling : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }

    // Draws, labels and returns the tables; connex goes back to 0 afterwards, so a test that calls
    // Eti itself runs 4-connected.
    Result label(const std::vector<std::string>& rows, int eight, int x0 = 0, int y0 = 0)
    {
        draw(source, rows, x0, y0);
        connex = eight;
        Result r;
        r.status = Eti(&r.nbobj, &r.nbtrous, r.sur, r.cgx, r.cgy, r.xmi, r.xma, r.ymi, r.yma, r.trous);
        connex = 0;
        return r;
    }
};

TEST_F(Labelling, EmptyPlane)
{
    // A non-zero fill makes the later 0 at (100, 100) proof that Eti wrote the background.
    imaging_test::fill(destin, 9);
    const Result r = label({}, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.nbobj, 0);
    EXPECT_EQ(r.xmi[1], 255);
    EXPECT_EQ(at(destin, 100, 100), 0);
}

TEST_F(Labelling, SinglePixelInTheLastCorner)
{
    draw(source, {});
    source[65535] = 255;
    Result r;
    r.status = Eti(&r.nbobj, &r.nbtrous, r.sur, r.cgx, r.cgy, r.xmi, r.xma, r.ymi, r.yma, r.trous);
    EXPECT_EQ(r.nbobj, 1);
    EXPECT_EQ(r.xmi[1], 255);
    EXPECT_EQ(r.xma[1], 255);
    EXPECT_EQ(r.ymi[1], 255);
    EXPECT_EQ(r.yma[1], 255);
    EXPECT_EQ(r.sur[1], 1u);
    EXPECT_EQ(r.cgx[1], 255u);
    EXPECT_EQ(r.cgy[1], 255u);
    EXPECT_EQ(destin[65535], 255);
    EXPECT_EQ(r.sur[0], 65535u);
}

TEST_F(Labelling, CornerContactDependsOnConnectivity)
{
    const std::vector<std::string> rows = {"#.", ".#"};
    EXPECT_EQ(label(rows, 0).nbobj, 2);
    EXPECT_EQ(label(rows, 1).nbobj, 1);
    // The lower pixel meets the first shape up and to the left, this one up and to the right, so
    // both diagonal neighbours are covered.
    const std::vector<std::string> rising = {".#", "#."};
    EXPECT_EQ(label(rising, 0).nbobj, 2);
    EXPECT_EQ(label(rising, 1).nbobj, 1);
}

TEST_F(Labelling, RingHasOneHole)
{
    for (int eight = 0; eight <= 1; ++eight) {
        // The empty first row and column put the ring at x 11..13 and y 21..23. Its filled corners
        // close the hole in both connectivities.
        const Result r = label({"....", ".###", ".#.#", ".###"}, eight, 10, 20);
        EXPECT_EQ(r.nbobj, 1);
        EXPECT_EQ(r.nbtrous, 1) << eight;
        EXPECT_EQ(r.trous[1], 1);
        EXPECT_EQ(r.sur[1], 8u);
        EXPECT_EQ(r.xmi[1], 11);
        EXPECT_EQ(r.xma[1], 13);
        EXPECT_EQ(r.ymi[1], 21);
        EXPECT_EQ(r.yma[1], 23);
        EXPECT_EQ(at(destin, 12, 22), 0);
        EXPECT_EQ(at(destin, 11, 21), 255);
    }
}

TEST_F(Labelling, UShapeJoinsItsArms)
{
    const Result r = label({"#...#", "#...#", "#####"}, 0);
    EXPECT_EQ(r.nbobj, 1);
    EXPECT_EQ(r.nbtrous, 0);
    EXPECT_EQ(r.xmi[1], 0);
    EXPECT_EQ(r.xma[1], 4);
    EXPECT_EQ(r.ymi[1], 0);
    EXPECT_EQ(r.yma[1], 2);
    EXPECT_EQ(r.sur[1], 9u);
}

// Two arms already joined meet again lower down: the second meeting closes a hole.
TEST_F(Labelling, HolesOfEightConnectedObjectsAreCountedOnce)
{
    // Three diamonds share their tips at columns 4 and 8 of the middle row. Their pixels touch
    // only at corners, so they enclose nothing when 4-connected and form one chain with three
    // holes when 8-connected.
    const std::vector<std::string> rows = {
        "..#...#...#..", ".#.#.#.#.#.#.", "#...#...#...#", ".#.#.#.#.#.#.", "..#...#...#..",
    };
    const Result four = label(rows, 0);
    EXPECT_EQ(four.nbtrous, 0);
    const Result eight = label(rows, 1);
    EXPECT_EQ(eight.nbobj, 1);
    EXPECT_EQ(eight.nbtrous, 3);
    EXPECT_EQ(eight.trous[1], 3);
}

TEST_F(Labelling, EightConnectedRunStartingLeftExtendsTheBox)
{
    // The first pixel is at x = 8; the run below covers 5..7 and touches it by a corner, so the
    // left bound has to move from 8 to 5.
    const Result r = label({"...#", "###."}, 1, 5, 5);
    EXPECT_EQ(r.nbobj, 1);
    EXPECT_EQ(r.xmi[1], 5);
    EXPECT_EQ(r.xma[1], 8);
    EXPECT_EQ(r.ymi[1], 5);
    EXPECT_EQ(r.yma[1], 6);
}

TEST_F(Labelling, ObjectsAreNumberedInRasterOrderWithAreasAndCentres)
{
    const Result r = label({"..##", "..##", "#...", "#..."}, 0);
    EXPECT_EQ(r.nbobj, 2);
    EXPECT_EQ(at(destin, 2, 0), 255);
    EXPECT_EQ(at(destin, 0, 3), 254);
    EXPECT_EQ(r.sur[1], 4u);
    EXPECT_EQ(r.cgx[1], 2u);  // integer part of 2.5
    EXPECT_EQ(r.cgy[2], 2u);
}

TEST_F(Labelling, TooManyObjectsShareTheLastNumber)
{
    draw(source, {});
    // 300 isolated pixels, 100 per row on every second column and row. Numbers 1 to 254 take one
    // pixel each and 255 takes the remaining 46, the last of them at (198, 4).
    for (int k = 0; k < 300; ++k)
        imaging::pixel(source, (k % 100) * 2, (k / 100) * 2) = 255;
    Result r;
    r.status = Eti(&r.nbobj, &r.nbtrous, r.sur, r.cgx, r.cgy, r.xmi, r.xma, r.ymi, r.yma, r.trous);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.nbobj, 255);
    EXPECT_EQ(r.sur[255], 46u);
    EXPECT_EQ(at(destin, 198, 4), 1);
}

}  // namespace

namespace {

// Holes of an 8-connected figure: 4-connected background regions that do not reach the border.
int true_holes(const std::vector<std::string>& rows)
{
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    std::vector<std::string> seen = rows;
    int holes = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0][x0] != '.')
                continue;
            bool border = false;
            std::vector<std::pair<int, int>> stack = {{x0, y0}};
            // Marking a cell when it is pushed keeps it from being pushed twice.
            seen[y0][x0] = 'v';
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k], ny = y + dy[k];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                        // The fill goes on after reaching the edge, so the rest of an open region
                        // is marked and not counted later as a hole.
                        border = true;
                    } else if (seen[ny][nx] == '.') {
                        seen[ny][nx] = 'v';
                        stack.push_back({nx, ny});
                    }
                }
            }
            holes += border ? 0 : 1;
        }
    }
    return holes;
}

// Counts '#' regions with a flood fill; eight admits the diagonal steps, so {"#.", ".#"} gives 2
// without it and 1 with it.
int true_objects(const std::vector<std::string>& rows, bool eight)
{
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    std::vector<std::string> seen = rows;
    int objects = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0][x0] != '#')
                continue;
            ++objects;
            std::vector<std::pair<int, int>> stack = {{x0, y0}};
            seen[y0][x0] = 'v';
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if ((dx != 0 && dy != 0 && !eight) || nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        if (seen[ny][nx] == '#') {
                            seen[ny][nx] = 'v';
                            stack.push_back({nx, ny});
                        }
                    }
            }
        }
    return objects;
}

TEST_F(Labelling, ObjectCountsMatchAFloodFillInBothConnectivities)
{
    unsigned seed = 777;
    for (int round = 0; round < 100; ++round) {
        std::vector<std::string> rows(12, std::string(12, '.'));
        for (auto& row : rows)
            for (char& c : row) {
                // A fixed seed repeats the same pictures in each run; bits from 16 up are used
                // because the low bits of such a generator repeat quickly.
                seed = seed * 1103515245u + 12345u;
                c = (seed >> 16) % 100 < 50 ? '#' : '.';
            }
        for (int eight = 0; eight <= 1; ++eight) {
            const Result r = label(rows, eight);
            ASSERT_EQ(r.nbobj, true_objects(rows, eight != 0)) << eight << ::testing::PrintToString(rows);
            std::uint32_t area = 0;
            for (int n = 1; n <= r.nbobj; ++n)
                area += r.sur[n];
            // Labelled and background areas must add up to 256 * 256; a pixel lost or counted
            // twice would break the sum.
            ASSERT_EQ(area + r.sur[0], 65536u);
        }
    }
}

TEST_F(Labelling, EightConnectedHoleCountsMatchAFloodFill)
{
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> rows(16, std::string(16, '.'));
        for (auto& row : rows)
            for (char& c : row) {
                seed = seed * 1103515245u + 12345u;
                c = (seed >> 16) % 100 < 45 ? '#' : '.';
            }
        // Only 8-connected holes are compared, because true_holes walks the background in four
        // directions.
        const Result r = label(rows, 1);
        ASSERT_EQ(r.nbtrous, true_holes(rows)) << ::testing::PrintToString(rows);
    }
}

}  // namespace
