/*
 * Lets tests run under root act as an ordinary user, by forking a child that gives up its rights
 * and reports one yes or no through its exit status. The same test of the effective user decides
 * each function's path, so without root the job simply runs in this process.
 */
#include "unprivileged.h"

#include "temp_folder.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

bool drop_rights()
{
    // The order is forced: once the user id has changed, the process may no longer change its
    // groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0;
}

// Whether the ordinary user can enter the folder, asked in a child that drops to its rights.
bool unprivileged_enters(const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    // _exit leaves without the exit handlers and stream flushes inherited from the parent, which
    // would otherwise run twice.
    if (child == 0)
        ::_exit(drop_rights() && ::access(folder.c_str(), X_OK) == 0 ? 0 : 1);
    int status = 0;
    // A child ended by a signal counts as a no.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool may_change_owners()
{
    return ::geteuid() == 0;
}

bool give_to_unprivileged(const std::vector<std::string>& paths)
{
    if (!may_change_owners())
        return true;
    for (const std::string& path : paths)
        if (::chown(path.c_str(), kNobody, kNogroup) != 0)
            return false;
    return true;
}

bool become_unprivileged()
{
    // access() judges by the real user id, which setuid() called by root changes too, so it
    // answers for the new rights.
    return (!may_change_owners() || drop_rights()) && ::access(".", R_OK | X_OK) == 0;
}

bool run_unprivileged(const std::vector<std::string>& owned, const std::function<bool()>& job)
{
    if (!may_change_owners())
        return job();
    if (!give_to_unprivileged(owned))
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    // Only the job's result crosses back; what it changes in memory stays in the child.
    if (child == 0)
        ::_exit(become_unprivileged() && job() ? 0 : 1);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::filesystem::path> unprivileged_place()
{
    const std::filesystem::path own = temp_base();
    if (!may_change_owners() || unprivileged_enters(own))
        return own;
    const std::filesystem::path system = std::filesystem::temp_directory_path();
    if (unprivileged_enters(system))
        return system;
    return std::nullopt;
}

ForeignFilesPlace foreign_files_place()
{
    if (!may_change_owners())
        return {std::nullopt, "a file of another user takes root's rights to make"};
    const auto place = unprivileged_place();
    if (!place)
        return {std::nullopt, "the ordinary user can enter neither the tests' temporary folder nor the system's"};
    // A null reason goes with a place that was found.
    return {place, nullptr};
}

}  // namespace test_support
