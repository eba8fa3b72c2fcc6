#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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

// Gives the paths to the ordinary user (nothing to do when the tests do not run as root).
bool give_to_unprivileged(const std::vector<std::string>& paths);

// In a forked child: drops to the ordinary user's rights, when the tests run
// as root. True when the rights were dropped and the current folder is still
// within reach.
bool become_unprivileged();

// Where a test may make the folder of a job run as the ordinary user (a
// TempFolder there): the tests' own temporary folder when that user can enter
// it, else the system's, since a checkout may lie under a folder closed to
// others. Nothing when the user can enter neither: the test is skipped.
std::optional<std::filesystem::path> unprivileged_place();

// Where a test may make another user's files in a folder the ordinary user
// can enter, the `unprivileged_place`; when there is none (the tests do not
// run as root, or that user can enter no temporary folder), why not, the
// reason the test is skipped with.
struct ForeignFilesPlace {
    std::optional<std::filesystem::path> where;
    const char* why_not = nullptr;
};
ForeignFilesPlace foreign_files_place();

}  // namespace test_support
