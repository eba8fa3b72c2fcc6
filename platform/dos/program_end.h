#pragma once

// The run-time's exit: the program ends with a status, after the session that shows it has closed
// its windows (the screenshot taken, the presenter stopped) while everything it reads still lives.
// Asked from outside to end (its window closed, SIGTERM, SIGINT), the program takes its own way out
// at its next look at the keyboard or the mouse.

#include <functional>

namespace dos {

[[noreturn]] void exit(int status);
// What runs before the end (the session's close); null: nothing.
void set_at_exit(std::function<void()> close);

// The program's own way out when asked to end; null: exit(0).
void set_end_request(std::function<void()> end);
// Asks for that end (any thread).
void ask_to_end();
// Takes the program's way out when an end was asked for, here or by a signal.
void end_if_asked();

}  // namespace dos
