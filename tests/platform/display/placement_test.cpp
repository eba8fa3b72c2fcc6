#include "platform/display/placement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    SIZE window;
    int scale;
    POINT origin;
    POINT window_point;
    POINT screen_point;
};

TEST(Placement, AWindowPixelMapsOnceToTheScreenPixelUnderIt)
{
    const SIZE screen{640, 480};
    const Case cases[] = {
        {{640, 480}, 1, {0, 0}, {128, 128}, {128, 128}},
        {{1280, 960}, 2, {0, 0}, {256, 256}, {128, 128}},  // not (64, 64): the scale is taken away once
        {{1280, 960}, 2, {0, 0}, {257, 257}, {128, 128}},
        {{1280, 960}, 2, {0, 0}, {1279, 959}, {639, 479}},
        {{1920, 1440}, 3, {0, 0}, {383, 386}, {127, 128}},
        {{1400, 1000}, 2, {60, 20}, {60 + 256, 20 + 256}, {128, 128}},  // a larger window: centred
        {{1400, 1000}, 2, {60, 20}, {10, 5}, {0, 0}},                   // on the black border: the nearest edge
        {{1400, 1000}, 2, {60, 20}, {1399, 999}, {639, 479}},
        {{600, 400}, 1, {0, 0}, {590, 390}, {590, 390}},  // a window too small: scale 1, the picture cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.cx << " x " << c.window.cy << " at " << c.window_point.x << ", "
                                        << c.window_point.y);
        platform::Placement p = platform::place_screen(c.window, screen);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.origin, c.origin);
        EXPECT_EQ(p.to_screen(c.window_point), c.screen_point);
    }
}

TEST(Placement, AScreenAreaCoversItsScaledPixelsInTheWindow)
{
    platform::Placement p = platform::place_screen(SIZE{1400, 1000}, SIZE{640, 480});
    EXPECT_EQ(p.to_window(RECT{1, 2, 3, 5}), (RECT{62, 24, 66, 30}));
    for (POINT corner : {POINT{62, 24}, POINT{65, 29}})
        EXPECT_TRUE((RECT{1, 2, 3, 5}).Contains(p.to_screen(corner)));
}

TEST(Placement, TheDefaultScaleIsTheLargestUpToTwoThatFitsTheDesktop)
{
    struct Case {
        SIZE screen;
        SIZE room;
        int scale;
    } cases[] = {
        {{640, 480}, {1920, 1040}, 2},  // the Windows programs on a full-HD desktop
        {{914, 480}, {1600, 870}, 1},   // the DOS station is 1,828 pixels wide at 2
        {{640, 480}, {1600, 870}, 1},   // 960 rows do not fit under a panel
        {{640, 480}, {3840, 2100}, 2},  // never above 2 unless asked
        {{640, 480}, {500, 400}, 1},    // 1 at least
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::fitting_scale(c.screen, c.room, 2), c.scale) << c.screen.cx << " in " << c.room.cx;
}

}  // namespace
