#pragma once

// The run-time's exit: the program ends with a status, after the session that shows it has closed
// its windows (the screenshot taken, the presenter stopped) while everything it reads still lives.

#include <functional>

namespace dos {

[[noreturn]] void exit(int status);
// What runs before the end (the session's close); null: nothing.
void set_at_exit(std::function<void()> close);

}  // namespace dos
