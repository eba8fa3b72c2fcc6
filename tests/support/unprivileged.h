#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Runs `job` with an ordinary user's rights, so that file modes hold as they
// do for the programs' users. Under root it runs in a forked child that drops
// to the user "nobody", after `owned` (the current folder and the files the
// job needs) were given to that user; otherwise it runs here. True when the
// job returned true; false too when the child could not reach the current
// folder, so a job that would fail for that reason never passes.
bool run_unprivileged(const std::vector<std::string>& owned, const std::function<bool()>& job);

// True when this process may give files to another user (it runs as root).
bool may_change_owners();

}  // namespace test_support
