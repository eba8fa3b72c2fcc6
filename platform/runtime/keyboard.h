#pragma once

// One key read from the console without echo, as the run-time's getch().
// Returns -1 when the console is closed. Tests give a source of keys instead.

namespace runtime {

int read_key_no_echo();

using KeySource = int (*)();
// A null source goes back to the console.
void set_key_source(KeySource source);

}  // namespace runtime
