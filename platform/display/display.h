#pragma once

// How a Windows program meets the person: on a real screen through the SDL2
// presenter, or headless. Settings come from the environment:
//   SUITE_HEADLESS=1        run headless even with a display ($DISPLAY or $WAYLAND_DISPLAY)
//   SUITE_SCALE=n           presenter scale, 1 to 4 (by default the largest up to 2 that fits the desktop)
//   SUITE_SCREENSHOT=file   save the screen as a PNG file when the program ends
//   SUITE_EXIT_WHEN_IDLE=1  end the message loop as soon as nothing is left to do
//   SUITE_TIMER_TICK=ms     timer granularity (55 by default)

#include "platform/display/presenter.h"

#include <string>

namespace platform {

struct DisplaySettings {
    std::string title;  // the real window's title when given; else the main window's caption (or the program's name)
    bool headless = true;
    int scale = 0;  // 0: the largest up to 2 at which the screen fits the desktop
    std::string screenshot;
    bool exit_when_idle = false;
    unsigned timer_tick = 55;
};

DisplaySettings display_settings_from_environment(const std::string& title = std::string());

// From construction to destruction: the real clock, message boxes drawn as windows, the presenter
// (unless headless or it cannot start), outside programs started only when on screen; headless, boxes and
// dialogs nobody answers cancelled and written on the error stream; at the end the screenshot, when asked.
class DisplaySession {
public:
    explicit DisplaySession(const DisplaySettings& settings);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

    bool on_screen() const { return presenter_.running(); }
    const Presenter& presenter() const { return presenter_; }
    // Why the presenter could not start, when it could not.
    const std::string& error() const { return error_; }
    bool save_screenshot(const std::string& path) const;
    // The screenshot asked for, now rather than at the end (a program whose windows go before the
    // session ends); it is taken once.
    void take_screenshot();

private:
    DisplaySettings settings_;
    Presenter presenter_;
    std::string error_;
};

}  // namespace platform
