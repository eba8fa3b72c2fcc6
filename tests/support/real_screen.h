#pragma once

#include "headless_screen.h"
#include "platform/display/presenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

// A real screen for one test: an X server of its own (Xvfb), the presenter
// showing the program's screen on it at a scale, the program on a thread of
// its own, and a person at the screen: real pointer and key events through the
// server's test extension, and the window's pixels read back from the server.
//
// After each step the test settles: a marker sent after the events comes back
// through the presenter and the input queue, the program has handled all of
// it and waits, and the window shows the screen as composed. While settled
// the program is blocked, so the test may read the window system from its own
// thread; the clock is virtual and moves only with advance().
class RealScreen {
public:
    // At a scale of 1 to 4, or 0 for the scale a program opens at by default.
    explicit RealScreen(int scale);
    ~RealScreen();
    RealScreen(const RealScreen&) = delete;
    RealScreen& operator=(const RealScreen&) = delete;

    // Runs the program on its own thread: `program` makes its windows and runs its message loop until it
    // ends. Returns once the window is on the server and the program waits; false (with a test failure)
    // when no window could be shown.
    bool run(std::function<void()> program);
    // Asks the program to end as the window's close button does, and waits until it has.
    void close();
    // Whether the program's message loop has returned.
    bool program_ended() const;

    // The person, at points of the program's screen (pressed at the window pixel in the middle of the point).
    void move(POINT screen);
    void click(POINT screen, int button = 1);
    // A press and, later, its release (button 1 left, 3 right).
    void press(POINT screen, int button = 1);
    void release(int button = 1);
    // The keyboard's focus elsewhere, then a click in the window that brings it back, as a window manager
    // focuses the window a person clicks: the focus and the press arrive together.
    void focusing_click(POINT screen);
    // A key by its X name ("Return", "Down", "a"), with keys held around it ("Shift_L", "Control_L"). A name the
    // server's keyboard map lacks ("eacute") is first given a key of its own, unshifted (its capital shifted).
    void key(const std::string& name, const std::vector<std::string>& held = {});
    void type(const std::string& text);
    // What the server's keyboard map types, as a person finds it: each printable character (its Unicode code
    // point) with the key that types it, by its X name, and whether Shift is held for it.
    struct PrintableKey {
        std::string name;
        bool shift = false;
        std::uint32_t code_point = 0;
    };
    std::vector<PrintableKey> printable_keys() const;
    // Moves the virtual clock; timers come due.
    void advance(DWORD ms);
    void settle();

    // "" when the window shows exactly the composed screen, scaled; else where and how it differs.
    std::string window_unlike_screen() const;
    const platform::Presenter& presenter() const;
    const std::vector<windows::MessageBoxRecord>& boxes() const { return base_.boxes(); }
    int scale() const;
    // The window's title (UTF-8) and size, as the X server has them.
    std::string window_title() const;
    SIZE window_size() const;

private:
    struct State;
    HeadlessScreen base_;
    std::unique_ptr<State> state_;
};

}  // namespace test_support
