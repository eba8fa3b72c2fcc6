/*
 * Forks a child for the job and stops it with ptrace at the entry and exit of its system calls,
 * counting the entries that changes_files accepts. At the chosen one the child is killed, or the
 * call is voided at its entry and given an error result at its exit. The loop therefore has to
 * keep entries and exits paired, which the two flags do.
 */
#include "file_faults.h"

#include "unprivileged.h"

#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

#if defined(__x86_64__)

namespace {

constexpr int kCannotTrace = 70;

// The calls that change files, by their number and arguments at the entry.
bool changes_files(const user_regs_struct& call)
{
    // O_RDONLY has none of these bits, so opening a file just to read it is not counted.
    const auto flags = [](unsigned long long value) {
        return (value & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    };
    switch (call.orig_rax) {
    case SYS_open: return flags(call.rsi);
    case SYS_openat: return flags(call.rdx);
    case SYS_creat:
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_pwritev2:
    case SYS_truncate:
    case SYS_ftruncate:
    case SYS_fallocate:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_syncfs:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_link:
    case SYS_linkat:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_chmod:
    case SYS_fchmod:
    case SYS_fchmodat:
    case SYS_chown:
    case SYS_fchown:
    case SYS_lchown:
    case SYS_fchownat: return true;
    default: return false;
    }
}

}  // namespace

std::optional<FaultOutcome> run_with_file_fault(int step, FileFault fault, int error, bool unprivileged,
                                                const std::function<bool()>& job)
{
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    // The child stops itself so that the parent can set its options before the job makes a call.
    // It leaves by _exit, which runs no exit handlers and flushes no buffers inherited from the
    // parent.
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(kCannotTrace);
        ::raise(SIGSTOP);
        ::_exit((!unprivileged || become_unprivileged()) && job() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }
    FaultOutcome outcome{false, false, -1};
    int counted = 0;
    bool inside = false;       // between a call's entry and its exit
    bool failing = false;  // the call inside is one made to fail
    int signal = 0;        // to pass on to the child
    while (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && ::waitpid(child, &status, 0) == child &&
           WIFSTOPPED(status)) {
        signal = 0;
        // PTRACE_O_TRACESYSGOOD marks system call stops with 0x80. A stop without it is a signal,
        // handed on at the next resume or the child would never get it.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        user_regs_struct call{};
        ::ptrace(PTRACE_GETREGS, child, nullptr, &call);
        inside = !inside;
        // The count rises only at entries that change files. With step 3, Fail hits the third such
        // call and Break the third, fourth and so on.
        if (inside && changes_files(call) && (++counted == step || (fault == FileFault::Break && counted > step))) {
            if (!outcome.reached)
                outcome.call = static_cast<long>(call.orig_rax);
            outcome.reached = true;
            if (fault == FileFault::Kill) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return outcome;
            }
            call.orig_rax = static_cast<unsigned long long>(-1);  // no such call: it does nothing
            ::ptrace(PTRACE_SETREGS, child, nullptr, &call);
            failing = true;
        } else if (!inside && failing) {
            // The kernel reports an error as a negative number in rax: ENOSPC, 28, goes in as -28
            // and the C library turns it into errno.
            call.rax = static_cast<unsigned long long>(-static_cast<long long>(error));
            ::ptrace(PTRACE_SETREGS, child, nullptr, &call);
            failing = false;
        }
    }
    // A job ended by a signal counts as not returned.
    outcome.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

#else

std::optional<FaultOutcome> run_with_file_fault(int, FileFault, int, bool, const std::function<bool()>&)
{
    return std::nullopt;
}

#endif

}  // namespace test_support
