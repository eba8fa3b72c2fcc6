/*
 * Checks the rectangle given to a window for each position code, and the client size left once
 * borders and caption are taken off.
 */
#include "workbench/placement.h"

#include <gtest/gtest.h>

namespace {

TEST(Placement, PositionCodesOnA640By480Screen)
{
    const struct {
        char code;
        PlaceOutil place;
    } cases[] = {
        {1, {264, 0, 376, 389}}, {2, {264, 0, 376, 282}}, {3, {264, 282, 376, 107}},
        {4, {0, 282, 264, 107}}, {5, {0, 282, 640, 107}}, {9, {264, 0, 376, 389}},
    };
    for (const auto& c : cases) {
        const PlaceOutil p = PlacementOutil(c.code, 640, 480);
        EXPECT_EQ(p.x, c.place.x) << int(c.code);
        EXPECT_EQ(p.y, c.place.y) << int(c.code);
        EXPECT_EQ(p.w, c.place.w) << int(c.code);
        EXPECT_EQ(p.h, c.place.h) << int(c.code);
    }
}

TEST(Placement, ClientLosesTwoBordersAndTheCaption)
{
    // 376 less two borders of 1 gives 374; 389 less the same two borders and a caption of 18 gives
    // 369.
    const SIZE s = TailleClientOutil(376, 389, 1, 1, 18);
    EXPECT_EQ(s.cx, 374);
    EXPECT_EQ(s.cy, 369);
}

}  // namespace
