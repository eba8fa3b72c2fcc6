#pragma once

// How a DOS program meets the person: the PC's screen in a window of the
// window system at the top left, the frame-grabber board's monitor in a
// window of its own beside it, both shown by the display (on a real screen,
// or headless). The screen window's keys become keystrokes (function and
// cursor keys as extended keys) and its mouse the mouse driver's device.
// With no presenter showing the process's screen (its own or one already
// there), nobody types: a wait for input ends the program's run by
// InputEnded. SUITE_SCREENSHOT saves both windows. The session also ends
// when the program calls `exit`; its windows go with it.

#include "platform/display/display.h"
#include "platform/windows/rect.h"

#include <memory>

namespace dos {

// The screen the session lays its two windows on. A session sets it as it starts, before anything shows;
// a real screen opened before the session (a test's) is opened at it.
SIZE session_screen_size();

class DosSession {
public:
    explicit DosSession(const platform::DisplaySettings& settings);
    ~DosSession();
    DosSession(const DosSession&) = delete;
    DosSession& operator=(const DosSession&) = delete;

    bool on_screen() const;
    // Brings both windows up to date with the screen and the board, and composes the screen.
    void refresh();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dos
