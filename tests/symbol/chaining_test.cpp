/*
 * Checks the linking of contour pixels into chains, from hand-drawn contours and from contours
 * extracted out of a grey image. In the chain plane a byte holds two links: the low four bits lead
 * forward and the high four lead back, each as a flag (0x08 or 0x80) with a three-bit direction. A
 * pixel with only a forward link is a head, one with only a backward link a tail. The tests
 * compare single bytes or run CheckInvariants over the whole plane.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/planes.h"
#include "location_pipeline.h"
#include "location_support.h"
#include "symbol/chaining.h"
#include "symbol/edges.h"

namespace {

using location_test::DrawAscii;

// Indexed by direction code: 0 is east, 2 north, 4 west and 6 south, with y growing downwards. The
// opposite of a code is (code + 4) % 8.
const int kStep[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

class Chaining : public ::testing::Test {
protected:
    void SetUp() override
    {
        location_test::PreparePlanes();
        // The planes are the shared global ones, not owned by the fixture.
        contour = image1;
        dir = image2;
        chain = image3;
        Eff(contour);
        Eff(dir);
    }
    unsigned char At(int x, int y) const { return chain[y * 256 + x]; }

    // Every link is mutual; returns the number of heads and of tails.
    void CheckInvariants(int* heads, int* tails) const
    {
        *heads = *tails = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int c = At(x, y);
                if (c & 0x08) {
                    const int code = c & 7;
                    const int nx = x + kStep[code][0], ny = y + kStep[code][1];
                    // Checked before the neighbour is read: a step off the side would land in the
                    // next row, and one off the top or bottom outside the plane.
                    ASSERT_TRUE(nx >= 0 && nx < 256 && ny >= 0 && ny < 256);
                    // The neighbour ahead must point back here. A link west has code 4, so the
                    // pixel to the west must hold 8 + 0, a link back east, in its high bits.
                    ASSERT_EQ(At(nx, ny) >> 4, 8 + (code + 4) % 8) << x << "," << y;
                    if ((c & 0x80) == 0)
                        ++*heads;
                } else if (c & 0x80) {
                    ++*tails;
                }
                // The same rule from the other side, so that a backward link without its forward
                // partner is caught too.
                if (c & 0x80) {
                    const int code = (c >> 4) & 7;
                    const int px = x + kStep[code][0], py = y + kStep[code][1];
                    ASSERT_EQ(At(px, py) & 0x0F, 8 + (code + 4) % 8) << x << "," << y;
                }
            }
    }
    unsigned char* contour = nullptr;
    unsigned char* dir = nullptr;
    unsigned char* chain = nullptr;
};

TEST_F(Chaining, SinglePixelIsNoChain)
{
    // A pixel with no neighbour to link to leaves the chain plane empty, and the call still
    // succeeds.
    contour[50 * 256 + 50] = 9;
    ASSERT_EQ(ChaineurContours(contour, dir, chain, 1), 1);
    EXPECT_TRUE(std::all_of(chain, chain + 65536, [](unsigned char v) { return v == 0; }));
}

TEST_F(Chaining, FreeFollowingOfAHorizontalLine)
{
    for (int x = 10; x <= 20; ++x)
        contour[50 * 256 + x] = 1;
    ASSERT_EQ(ChaineurContours(contour, dir, chain, 1), 1);
    // The head is at the east end: 0x0C is a forward link west with nothing behind it. Between the
    // ends 0x8C links both ways, and the tail at x = 10 has 0x80, a link back east only.
    EXPECT_EQ(At(20, 50), 0x0C);
    for (int x = 11; x < 20; ++x)
        EXPECT_EQ(At(x, 50), 0x8C);
    EXPECT_EQ(At(10, 50), 0x80);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(tails, 1);
}

TEST_F(Chaining, ClosedContourGivesOneChainWhoseEndsAreNeighbours)
{
    DrawAscii(contour, 30, 30, {"#####", "#...#", "#...#", "#####"}, 1);
    ASSERT_EQ(ChaineurContours(contour, dir, chain, 1), 1);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(tails, 1);
    int hx = -1, hy = -1, tx = -1, ty = -1;
    for (int y = 30; y < 34; ++y)
        for (int x = 30; x < 35; ++x) {
            if (contour[y * 256 + x] == 0)
                continue;
            // No contour pixel may be left out of the chain.
            ASSERT_NE(At(x, y), 0) << x << "," << y;
            // The mask keeps just the two flags, so this is true for a head whatever its
            // direction; the next test picks the tail.
            if ((At(x, y) & 0x88) == 0x08)
                hx = x, hy = y;
            if ((At(x, y) & 0x88) == 0x80)
                tx = x, ty = y;
        }
    // The ring is not closed by a link: its head and tail only touch, diagonally at most.
    EXPECT_LE(std::max(std::abs(hx - tx), std::abs(hy - ty)), 1);
}

TEST_F(Chaining, ForkStartsASecondChainAndStraightStepsComeFirst)
{
    DrawAscii(contour, 60, 60, {"#######", "...#...", "...#...", "...#..."}, 1);
    ASSERT_EQ(ChaineurContours(contour, dir, chain, 1), 1);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    EXPECT_EQ(heads, 2);
    // At the fork (63, 60) the chain went on east before it looked south.
    EXPECT_EQ(At(63, 60) >> 4, 8 + 0);
    // The branch is a chain of its own, from its far end up to below the fork.
    EXPECT_EQ(At(63, 63), 0x0A);
    EXPECT_EQ(At(63, 61), 0xE0);
}

TEST_F(Chaining, GuidedFollowingStaysInsideThePlane)
{
    // A contour along the very edge, which the thinning would have cleared.
    for (int x = 0; x < 256; ++x) {
        contour[x] = 50;
        contour[255 * 256 + x] = 50;
        dir[x] = 64;               // gradient north: walk west going forwards
        dir[255 * 256 + x] = 192;  // gradient south: walk east
    }
    // Written last, so the two corners of this column take direction 128 instead of 64 or 192. The
    // right edge gets no contour.
    for (int y = 0; y < 256; ++y) {
        contour[y * 256] = 50;
        dir[y * 256] = 128;
    }
    // The last argument selects the following: 1 ignores the directions' guidance, 2 uses it.
    ASSERT_EQ(ChaineurContours(contour, dir, chain, 2), 1);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    // How many chains result is left open; what counts is that each link stays inside the plane
    // and is mutual.
    EXPECT_GE(heads, 1);
}

TEST_F(Chaining, GuidedChainingOfASquaresEdgesIsConsistent)
{
    // A dark rectangle of 100 by 80 pixels on a light ground.
    unsigned char* source = image0;
    std::fill(source, source + 65536, 200);
    for (int y = 80; y < 160; ++y)
        for (int x = 70; x < 170; ++x)
            source[y * 256 + x] = 40;
    ASSERT_EQ(ContoursEtChaineurContoursIteratif(8, source, contour, dir, chain, 16, 20, 2), 1);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    EXPECT_GE(heads, 1);
    // Each chain has one head and one tail, so unequal counts would mean a broken one.
    EXPECT_EQ(heads, tails);
}

TEST_F(Chaining, MorphologicalContoursOfASquareMakeOneClosedChain)
{
    unsigned char* source = image0;
    std::fill(source, source + 65536, 0);
    for (int y = 100; y < 120; ++y)
        for (int x = 100; x < 130; ++x)
            source[y * 256 + x] = 255;
    ASSERT_EQ(ContoursEtChaineurContoursIteratif(1, source, contour, dir, chain, 8, 0, 1), 1);
    // The contour runs just outside the bright square: row 99 is set above its first row, 100,
    // while the interior stays empty.
    EXPECT_NE(contour[99 * 256 + 110], 0);
    EXPECT_EQ(contour[110 * 256 + 110], 0);
    int heads = 0, tails = 0;
    CheckInvariants(&heads, &tails);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(tails, 1);
    // The same call with 3 as its first argument is refused.
    EXPECT_EQ(ContoursEtChaineurContoursIteratif(3, source, contour, dir, chain, 8, 0, 1), 0);
}

TEST_F(Chaining, GuidedFollowingRefusesAChainPlaneThatIsNoImagePlane)
{
    // The buffer has the right size but is none of the image planes, and guided following refuses
    // it for that.
    std::vector<unsigned char> foreign(65536);
    contour[100 * 256 + 100] = 1;
    EXPECT_EQ(ChaineurContours(contour, dir, foreign.data(), 2), 0);
}

TEST(ChainingCodes, TripletsAndSteps)
{
    // Directions count 256 to the turn, so a code covers 32. 60 lies nearest to code 2 at 64, then
    // to 1 at 32, then to 3 at 96. 255 wraps round to code 0, with 7 as the next nearest; at
    // exactly 0 the tie between 1 and 7 goes to 1.
    int codes[3];
    ASSERT_EQ(triplet_ordonne_designe(0, codes), 1);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 7);
    ASSERT_EQ(triplet_ordonne_designe(60, codes), 1);  // just short of north
    EXPECT_EQ(codes[0], 2);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 3);
    ASSERT_EQ(triplet_ordonne_designe(255, codes), 1);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 7);
    int dx = 0, dy = 0;
    // Codes end at 7. Code 5 below gives the same step as kStep[5].
    EXPECT_EQ(Directions_vectorielles(8, &dx, &dy), 0);
    ASSERT_EQ(Directions_vectorielles(5, &dx, &dy), 1);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 1);
}

}  // namespace
