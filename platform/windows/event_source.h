#pragma once

// How input and time reach the window system, and how a message loop runs
// when nothing is queued. The presenter and the test harness drive these;
// the programs only see messages.

#include "platform/windows/messages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct InputEvent {
    enum class Kind { mouse_move, button_down, button_up, key_down, key_up, character, close_request, drop, marker };
    Kind kind = Kind::mouse_move;
    POINT screen{};                  // mouse events, screen coordinates
    int button = 0;                  // 0 left, 1 right, 2 middle
    UINT key = 0;                    // virtual-key code of key events
    unsigned char ansi = 0;          // a typed Windows-1252 character with no key of its own
    // key_down from a keyboard with a layout (the real screen's): the Windows-1252 character the layout typed
    // with the press, 0 for none; without a layout, the window system's own (a US keyboard's) stands in.
    std::optional<unsigned char> typed;
    std::vector<std::string> files;  // dropped files, at `screen`
    unsigned long marker = 0;        // a driver's marker, passed in order with the input (no message)
};

// Any thread: queues an event and wakes a waiting message loop.
void push_input(const InputEvent& event);
bool input_pending();

// Markers let a driver of the program (an automated test at a real screen) know when everything it sent
// was handled: it sends a marker after its input, through the same way, and waits until the program has
// taken it and waits for more with nothing left to do (any thread but the program's).
unsigned long input_markers_taken();
void wait_until_program_waits(unsigned long marker);

// The platform's one clock (platform/runtime/clock.h) as the window system sees it, behind GetTickCount
// and the timers: virtual (moved only by advance_clock, which also wakes a waiting loop) or real.
void use_virtual_clock(DWORD start_ms);
void use_real_clock();
bool clock_is_virtual();
void advance_clock(DWORD ms);
DWORD clock_now();
// Real-clock timers fire on multiples of this many milliseconds (the PC timer's 55 ms tick by default).
void set_timer_granularity(UINT ms);

// An input source (the presenter) is attached: an idle loop waits for it instead of giving up.
void set_input_source(bool attached);
bool input_source_attached();
// GetMessage returns WM_QUIT as soon as nothing is left to do.
void set_exit_when_idle(bool on);
// When nothing is queued: composes the screen, then waits for input, the next timer or the virtual clock
// to move; false at once when nothing can arrive (no input source and a virtual clock, or no timer).
bool wait_for_event();
// The same for a modal box or dialog, which only input can answer: false at once when no input can arrive,
// whatever timers the program keeps (they would wake it for ever with nobody there to answer).
bool wait_for_input();

// The program's pre-translation (accelerators, dialog keys) used by run_message_loop and run_until_idle;
// returns the one it replaces.
std::function<bool(MSG&)> set_pretranslate(std::function<bool(MSG&)> pretranslate);
// The program's work for when the queue runs dry (command enabling of bars): run before any loop waits and
// when run_until_idle runs out; true when it changed something, so the queue has work again.
void set_idle_action(std::function<bool()> action);
// One queued message through pre-translation, TranslateMessage and DispatchMessage; false when none is queued.
bool pump_one();
// Pumps until nothing is queued or due; false if `limit` messages did not get there.
bool run_until_idle(int limit = 200000);
// The program's main loop: GetMessage until WM_QUIT; returns its exit code.
int run_message_loop();

// Ends every window, message, timer, class and state, for a fresh start (tests).
void reset_window_system();
void reset_queue();
void reset_input();
void reset_menus();

}  // namespace platform
