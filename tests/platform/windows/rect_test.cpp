/*
 * Pins down RECT's half-open edges, its set operations in member and Win32 form, and the unpacking
 * of points, on hand-worked values without a window.
 */
#include "platform/windows/rect.h"

#include <gtest/gtest.h>

TEST(Rect, RightAndBottomAreExclusive)
{
    RECT r{2, 3, 5, 7};
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.Contains({2, 3}));
    EXPECT_TRUE(r.Contains({4, 6}));
    EXPECT_FALSE(r.Contains({5, 6}));
    EXPECT_FALSE(r.Contains({4, 7}));
    // Width 0 is enough, although the height is 4.
    EXPECT_TRUE((RECT{1, 1, 1, 5}.IsEmpty()));
}

TEST(Rect, MutatingAndCopyingTwinsAgree)
{
    RECT a{0, 0, 10, 10};
    RECT b{5, -2, 20, 4};
    RECT copy = a.Intersection(b);
    RECT mutated = a;
    mutated.Intersect(b);
    // Larger of the lefts and tops, smaller of the rights and bottoms: max(0,5), max(0,-2),
    // min(10,20), min(10,4).
    EXPECT_EQ(copy, (RECT{5, 0, 10, 4}));
    EXPECT_EQ(mutated, copy);
    EXPECT_EQ(a, (RECT{0, 0, 10, 10})) << "the copying form leaves its operand alone";

    RECT moved = a.OffsetBy(3, -1);
    a.Offset(3, -1);
    EXPECT_EQ(moved, (RECT{3, -1, 13, 9}));
    EXPECT_EQ(a, moved);
}

TEST(Rect, DisjointIntersectionIsAllZeroAndUnionSkipsEmpty)
{
    RECT out;
    RECT a{0, 0, 4, 4}, b{10, 10, 12, 12}, empty{};
    EXPECT_FALSE(IntersectRect(&out, &a, &b));
    EXPECT_EQ(out, RECT{});
    EXPECT_TRUE(UnionRect(&out, &a, &empty));
    EXPECT_EQ(out, a);
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    // The union is a bounding box, so it also covers the gap between a and b.
    EXPECT_EQ(out, (RECT{0, 0, 12, 12}));
}

TEST(Point, UnpackedFromTwoSignedWords)
{
    EXPECT_EQ(MAKEPOINT(MAKELONG(640, 480)), (POINT{640, 480}));
    EXPECT_EQ(MAKEPOINT(MAKELONG(static_cast<WORD>(-3), static_cast<WORD>(-32768))), (POINT{-3, -32768}));
    // The low word 0x0001 gives x 1; the high word 0xFFFF is read as signed and gives y -1.
    EXPECT_EQ(MAKEPOINT(0xFFFF0001u), (POINT{1, -1}));
}
