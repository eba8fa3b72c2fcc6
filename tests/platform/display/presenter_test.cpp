#include "headless_screen.h"
#include "platform/display/presenter.h"
#include "platform/windows/screen.h"
#include "platform/windows/windows.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// SDL's offscreen video driver: a real presenter with no display.
class Offscreen : public ::testing::Test {
protected:
    Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~Offscreen() override { unsetenv("SDL_VIDEODRIVER"); }

    test_support::HeadlessScreen screen;
};

POINT clicked{-1, -1};
int ticks = 0;
COLORREF shade = RGB(255, 0, 0);

LRESULT scene_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    switch (m) {
    case WM_LBUTTONDOWN: clicked = POINT{LOWORD(lp), HIWORD(lp)}; return 0;
    case WM_TIMER:
        ++ticks;
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT all{0, 0, 100, 100};
        HBRUSH brush = CreateSolidBrush(shade);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        EndPaint(w, &ps);
        return 0;
    }
    default: return DefWindowProc(w, m, wp, lp);
    }
}

HWND open_scene()
{
    clicked = POINT{-1, -1};
    ticks = 0;
    shade = RGB(255, 0, 0);
    WNDCLASS wc{};
    wc.lpfnWndProc = scene_proc;
    wc.lpszClassName = "Scene";
    RegisterClass(&wc);
    return CreateWindow("Scene", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Offscreen, AClickInTheWindowReachesTheScreenPointUnderIt)
{
    open_scene();
    screen.run_until_idle();
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        clicked = POINT{-1, -1};
        platform::Presenter presenter;
        std::string error;
        ASSERT_TRUE(presenter.start(scale, error)) << error;
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = scale * 50 + scale - 1;  // the last window pixel of screen pixel (50, 60)
        e.button.y = scale * 60;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        while (clicked.x < 0 && platform::wait_for_event())
            screen.run_until_idle();
        presenter.stop();
        EXPECT_EQ(clicked, (POINT{40, 50})) << "client coordinates of screen point (50, 60)";
    }
}

TEST_F(Offscreen, AnIdleProgramPresentsNothingAndAChangeOnce)
{
    HWND w = open_scene();
    SetTimer(w, 1, 100, nullptr);
    screen.run_until_idle();
    platform::Presenter presenter;
    std::string error;
    ASSERT_TRUE(presenter.start(2, error)) << error;
    presenter.wait_until_shown(platform::screen_serial());
    long before = presenter.frames();
    // Five seconds of a timer that paints the same picture ten times a second.
    for (int i = 0; i < 50; ++i)
        screen.advance(100);
    presenter.wait_until_shown(platform::screen_serial());
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(presenter.frames(), before);

    shade = RGB(0, 0, 255);
    InvalidateRect(w, nullptr, TRUE);
    screen.run_until_idle();
    presenter.wait_until_shown(platform::screen_serial());
    EXPECT_EQ(presenter.frames(), before + 1);
    presenter.stop();
}

}  // namespace
