#include "platform/display/scaled_copy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Uint32 kNotDrawn = 0xABCDEF;

// A window surface smaller than the screen (a window manager may ignore the window's smallest size), held in a
// wider and taller buffer whose other pixels are not the surface's: only the squares that fit whole are drawn.
TEST(ScaledCopy, AWindowSmallerThanTheScreenShowsTheSquaresThatFitAndNothingBeyond)
{
    const platform::Surface screen(640, 480, 0x204060);
    struct Case {
        int scale;
        int width;
        int height;
        POINT origin;
    } const cases[] = {{1, 100, 50, {0, 0}}, {2, 101, 51, {0, 0}}, {2, 300, 200, {3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.width << "x" << c.height);
        const int pitch = c.width + 40;
        std::vector<Uint32> buffer(static_cast<std::size_t>(pitch) * (c.height + 8), kNotDrawn);
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(buffer.data(), c.width, c.height, 32, pitch * 4,
                                                                  SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        const platform::Placement placement{c.scale, c.origin, SIZE{640, 480}};
        platform::draw_scaled(screen, screen.bounds(), target, placement);
        SDL_FreeSurface(target);
        // The whole squares within the surface: from the origin, as many as fit.
        const int right = c.origin.x + (c.width - c.origin.x) / c.scale * c.scale;
        const int bottom = c.origin.y + (c.height - c.origin.y) / c.scale * c.scale;
        int wrong = 0;
        for (int y = 0; y < c.height + 8; ++y)
            for (int x = 0; x < pitch; ++x) {
                const bool drawn = x >= c.origin.x && x < right && y >= c.origin.y && y < bottom;
                wrong += buffer[static_cast<std::size_t>(y) * pitch + x] != (drawn ? 0x204060u : kNotDrawn);
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
