#pragma once

// Starts a program that the caller never waits for (a viewer, an editor): from
// an argument vector, never through a shell. It runs as the grandchild of the
// process, through a middle process that ends at once and is waited for here,
// so the program belongs to the system's reaper, never leaves a zombie behind,
// and no SIGCHLD handling of the process is needed or disturbed.

#include <string>
#include <vector>

namespace runtime {

// True once the program runs; false when it could not be started (not found, not executable, no process).
bool start_detached(const std::vector<std::string>& arguments);

}  // namespace runtime
