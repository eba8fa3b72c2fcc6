/*
 * Reads the display settings from the environment and applies them for the life of a
 * DisplaySession. The constructor sets clock, timer and message boxes, tries the presenter, then
 * picks the unattended behaviour by whether it runs. The destructor takes any pending screenshot
 * and undoes the presenter, signal, message box and idle settings.
 */
#include "platform/display/display.h"

#include "platform/windows/png_writer.h"
#include "platform/windows/event_source.h"
#include "platform/windows/kernel.h"
#include "platform/windows/message_box.h"
#include "platform/windows/message_box_window.h"
#include "platform/windows/screen.h"
#include "platform/runtime/end_signals.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// An unset variable and an empty one look the same to the callers.
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

}  // namespace

DisplaySettings display_settings_from_environment(const std::string& title)
{
    DisplaySettings s;
    s.title = title;
    bool has_display = !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
    // Without a display the run is headless whatever SUITE_HEADLESS says.
    s.headless = env("SUITE_HEADLESS") == "1" || !has_display;
    if (std::string scale = env("SUITE_SCALE"); !scale.empty())
        s.scale = std::atoi(scale.c_str());
    s.screenshot = env("SUITE_SCREENSHOT");
    s.exit_when_idle = env("SUITE_EXIT_WHEN_IDLE") == "1";
    // Zero, negative or unreadable values become 1 ms.
    if (std::string tick = env("SUITE_TIMER_TICK"); !tick.empty())
        s.timer_tick = static_cast<unsigned>(std::max(1, std::atoi(tick.c_str())));
    return s;
}

DisplaySession::DisplaySession(const DisplaySettings& settings) : settings_(settings)
{
    use_real_clock();
    set_timer_granularity(settings.timer_tick);
    use_message_box_windows();
    set_exit_when_idle(settings.exit_when_idle);
    // A failed start leaves the reason in error_ and the session goes on as if headless.
    if (!settings.headless)
        presenter_.start(settings.scale, error_, settings.title);
    // Must follow the start attempt, as running() decides it.
    set_outside_programs_logged_only(!presenter_.running());
    // Headless, nobody reads the boxes: they are cancelled and written on the error stream.
    windows::set_unattended_report(presenter_.running() ? nullptr : stderr);
    // Asked from outside to end, the program closes as its person would close it.
    runtime::watch_end_signals([] {
        InputEvent close;
        close.kind = InputEvent::Kind::close_request;
        push_input(close);
    });
}

DisplaySession::~DisplaySession()
{
    // Signals go first, so that none pushes a close request during the teardown.
    runtime::stop_watching_end_signals();
    take_screenshot();
    presenter_.stop();
    windows::set_message_box_presenter(nullptr);
    windows::set_unattended_report(nullptr);
    set_exit_when_idle(false);
}

void DisplaySession::take_screenshot()
{
    if (!settings_.screenshot.empty())
        save_screenshot(settings_.screenshot);
    // Clearing the path makes the destructor's call do nothing after an earlier one, whether or
    // not the write succeeded.
    settings_.screenshot.clear();
}

bool DisplaySession::save_screenshot(const std::string& path) const
{
    return write_png(path, screen_copy());
}

}  // namespace platform
