#include "platform/runtime/detached_program.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runtime {

namespace {

// Between fork and exec only async-signal-safe calls are made: the process may have other threads.
[[noreturn]] void report_and_end(int fd, int error)
{
    [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
    ::_exit(127);
}

// The program's process: the process's own signal handlers must not run in it before exec replaces them.
[[noreturn]] void become_program(char* const* argv, int report, const sigset_t& mask)
{
    for (int s = 1; s < NSIG; ++s) {
        struct sigaction action{};
        if (::sigaction(s, nullptr, &action) == 0 && action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            ::sigaction(s, &action, nullptr);
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::execvp(argv[0], argv);
    report_and_end(report, errno);
}

}  // namespace

bool start_detached(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The program's exec closes the write end: an empty read means it runs, an errno that it never did.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t middle = ::fork();
    if (middle == 0) {
        const pid_t program = ::fork();
        if (program == 0)
            become_program(argv.data(), report[1], previous);
        if (program < 0)
            report_and_end(report[1], errno);
        ::_exit(0);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(report[1]);
    int status = -1;
    if (middle > 0)
        while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
        }
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return middle > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace runtime
