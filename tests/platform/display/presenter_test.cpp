/*
 * Runs a real SDL presenter on the offscreen driver, over the simulated screen, and checks both
 * directions between them. Input goes in as SDL events: a test queues them, then alternates
 * wait_for_event with run_until_idle until the window procedure has recorded the result in a
 * global. Output is checked by counting frames, with wait_until_shown called before each count so
 * that the presenter has caught up. The globals are shared between tests and cases and have to be
 * reset before each use.
 */
#include "headless_screen.h"
#include "platform/display/presenter.h"
#include "platform/windows/screen.h"
#include "platform/windows/windows.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// SDL's offscreen video driver: a real presenter with no display.
class Offscreen : public ::testing::Test {
protected:
    // SDL reads the driver's name when its video part starts, so the variable has to be set before
    // a test starts its presenter.
    Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~Offscreen() override { unsetenv("SDL_VIDEODRIVER"); }

    test_support::HeadlessScreen screen;
};

// A negative x means that no click has arrived yet; the waiting loop below relies on it.
POINT clicked{-1, -1};
int ticks = 0;
COLORREF shade = RGB(255, 0, 0);

LRESULT scene_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    switch (m) {
    case WM_LBUTTONDOWN: clicked = POINT{LOWORD(lp), HIWORD(lp)}; return 0;
    case WM_TIMER:
        ++ticks;
        // Asks for a repaint at each tick although the colour is the same, which gives the idle
        // test its paints without a visible change.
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
    // A popup without border or caption has its client area at the window's own corner, so screen
    // point (50, 60) is client point (40, 50).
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
        // At scale 3 this gives x = 152, the last of the columns 150 to 152 that show screen
        // column 50, while y = 180 is the first row of its pixel. Rounding up, or scaling twice,
        // would land on another pixel.
        e.button.x = scale * 50 + scale - 1;  // the last window pixel of screen pixel (50, 60)
        e.button.y = scale * 60;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // The click crosses from SDL's queue to the window's, so one pass may not be enough. The
        // loop also ends when no more events can come, and the check below then fails on the
        // sentinel.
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
    // The first picture must be out before the count is taken, or it would pass for a frame drawn
    // during the idle time.
    presenter.wait_until_shown(platform::screen_serial());
    long before = presenter.frames();
    // Five seconds of a timer that paints the same picture ten times a second.
    for (int i = 0; i < 50; ++i)
        screen.advance(100);
    presenter.wait_until_shown(platform::screen_serial());
    EXPECT_EQ(ticks, 50);
    // The fifty ticks did repaint the window, but each time with the same pixels, so no new frame
    // is due.
    EXPECT_EQ(presenter.frames(), before);

    shade = RGB(0, 0, 255);
    // Changing the global alone draws nothing; the window has to be invalidated for the new colour
    // to reach the screen.
    InvalidateRect(w, nullptr, TRUE);
    screen.run_until_idle();
    presenter.wait_until_shown(platform::screen_serial());
    EXPECT_EQ(presenter.frames(), before + 1);
    presenter.stop();
}

// What the window is given to type: WM_CHAR's characters as they are, WM_SYSCHAR's after "Alt+".
std::string typed_log;

// Key presses and releases go on to the default handling, and only finished characters are logged,
// so a character produced by both the key and its text would appear twice.
LRESULT typing_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_CHAR)
        typed_log += static_cast<char>(wp);
    else if (m == WM_SYSCHAR)
        typed_log += "Alt+" + std::string(1, static_cast<char>(wp));
    else
        return DefWindowProc(w, m, wp, lp);
    return 0;
}

SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod)
{
    SDL_Event e{};
    e.type = type;
    // Kept in step with the type, as in a real SDL event, so that code reading either one sees the
    // same thing.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}
SDL_Event down(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    return key_event(SDL_KEYDOWN, sym, mod);
}
SDL_Event up(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    return key_event(SDL_KEYUP, sym, mod);
}
SDL_Event text(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and one byte less than the buffer is copied, so the text stays
    // terminated even when it is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// SDL's events as its X11 driver sends them (a press, then the text the layout typed with it) give each
// character once, as Windows gives it.
TEST_F(Offscreen, EveryCharacterTypedArrivesOnce)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = typing_proc;
    wc.lpszClassName = "Typing";
    RegisterClass(&wc);
    HWND w = CreateWindow("Typing", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // Keyboard input goes to the window with the focus, so without these two calls nothing would
    // be logged.
    SetActiveWindow(w);
    SetFocus(w);
    screen.run_until_idle();
    platform::Presenter presenter;
    std::string error;
    ASSERT_TRUE(presenter.start(1, error)) << error;
    // Num Lock travels as a modifier on each event, and it decides whether a keypad key types its
    // digit or acts as a navigation key.
    const Uint16 num = KMOD_NUM;
    // SDL delivers text as UTF-8, but the window receives one byte per character in the
    // Windows-1252 code page: C3 A9 arrives as E9, and the euro sign, E2 82 AC, as 80. Ctrl with a
    // letter gives the letter's place in the alphabet, so Ctrl+C is 3. An empty expected string
    // means that the keys must type nothing, even where SDL sends a text with them.
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::string typed;
    } cases[] = {
        {"Shift and a digit", {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_1, KMOD_LSHIFT), text("!"), up(SDLK_1, KMOD_LSHIFT),
                               up(SDLK_LSHIFT)}, "!"},
        {"a letter", {down(SDLK_a), text("a"), up(SDLK_a)}, "a"},
        {"the keypad's star with Num Lock", {down(SDLK_KP_MULTIPLY, num), text("*"), up(SDLK_KP_MULTIPLY, num)}, "*"},
        {"the keypad's digit with Num Lock", {down(SDLK_KP_7, num), text("7"), up(SDLK_KP_7, num)}, "7"},
        {"the keypad's point without Num Lock, a Delete key that X gives a text",
         {down(SDLK_KP_PERIOD), text("."), up(SDLK_KP_PERIOD)}, ""},
        {"the keypad's digit without Num Lock", {down(SDLK_KP_7), up(SDLK_KP_7)}, ""},
        {"a dead key, then a letter", {down(SDLK_UNKNOWN), up(SDLK_UNKNOWN), down(SDLK_e), text("\xC3\xA9"), up(SDLK_e)},
         "\xE9"},
        {"a key of the French layout the window system has no code for, with Shift",
         {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_AMPERSAND, KMOD_LSHIFT), text("1"),
          up(SDLK_AMPERSAND, KMOD_LSHIFT), up(SDLK_LSHIFT)}, "1"},
        {"AltGr and a letter", {down(SDLK_RALT, KMOD_RALT), down(SDLK_e, KMOD_RALT), text("\xE2\x82\xAC"),
                                up(SDLK_e, KMOD_RALT), up(SDLK_RALT)}, "\x80"},
        {"Alt and a letter", {down(SDLK_LALT, KMOD_LALT), down(SDLK_f, KMOD_LALT), text("f"), up(SDLK_f, KMOD_LALT),
                              up(SDLK_LALT)}, "Alt+f"},
        {"the right Alt as Alt", {down(SDLK_RALT, KMOD_RALT), down(SDLK_f, KMOD_RALT), text("f"), up(SDLK_f, KMOD_RALT),
                                  up(SDLK_RALT)}, "Alt+f"},
        {"Ctrl and a letter", {down(SDLK_LCTRL, KMOD_LCTRL), down(SDLK_c, KMOD_LCTRL), up(SDLK_c, KMOD_LCTRL),
                               up(SDLK_LCTRL)}, "\x03"},
        {"Ctrl and a digit", {down(SDLK_LCTRL, KMOD_LCTRL), down(SDLK_1, KMOD_LCTRL), text("1"), up(SDLK_1, KMOD_LCTRL),
                              up(SDLK_LCTRL)}, ""},
        {"Return, Tab, Escape and Backspace",
         {down(SDLK_RETURN), up(SDLK_RETURN), down(SDLK_TAB), up(SDLK_TAB), down(SDLK_ESCAPE), up(SDLK_ESCAPE),
          down(SDLK_BACKSPACE), up(SDLK_BACKSPACE)}, "\r\t\x1B\b"},
        {"an input method's text, with no key", {text("\xC3\xA7" "a")}, "\xE7" "a"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        typed_log.clear();
        // The whole case at once, as one pump of the X driver queues it; a character of its own marks its end.
        c.events.push_back(text("#"));
        // Adding the events in one call keeps each press next to its text in the queue. The call
        // returns how many were added, so a full queue fails here and not as a missing character.
        ASSERT_EQ(SDL_PeepEvents(c.events.data(), static_cast<int>(c.events.size()), SDL_ADDEVENT, SDL_FIRSTEVENT,
                                 SDL_LASTEVENT),
                  static_cast<int>(c.events.size()));
        // Waiting for the marker and not for a number of characters also catches surplus ones,
        // since whatever the case typed comes before it. The empty test goes first because back()
        // needs at least one character.
        while ((typed_log.empty() || typed_log.back() != '#') && platform::wait_for_event())
            screen.run_until_idle();
        // Takes the marker off again, so that what remains is the output of the case alone.
        typed_log.pop_back();
        EXPECT_EQ(typed_log, c.typed);
    }
    presenter.stop();
}

}  // namespace
