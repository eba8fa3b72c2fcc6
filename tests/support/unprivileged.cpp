#include "unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

}  // namespace

bool may_change_owners()
{
    return ::geteuid() == 0;
}

bool run_unprivileged(const std::vector<std::string>& owned, const std::function<bool()>& job)
{
    if (!may_change_owners())
        return job();
    for (const std::string& path : owned)
        if (::chown(path.c_str(), kNobody, kNogroup) != 0)
            return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0;
        const bool reaches = dropped && ::access(".", R_OK | X_OK) == 0;
        ::_exit(reaches && job() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test_support
