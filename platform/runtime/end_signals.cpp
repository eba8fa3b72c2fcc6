/*
 * Turns SIGTERM and SIGINT into bytes on a pipe that a watching thread reads. The handler shares
 * two atomics with the rest: the request flag and the pipe's write end, which is -1 while there is
 * no watch. Starting makes the pipe and the thread before the handlers go in; stopping restores
 * the handlers first, then sends the stop byte and joins the thread before closing the pipe.
 */
#include "platform/runtime/end_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr char kStop = 0;
constexpr char kSignal = 1;

std::atomic<bool> requested{false};
std::atomic<int> write_end{-1};

struct Watch {
    int read_end = -1;
    std::thread thread;
    struct sigaction previous[std::size(kSignals)]{};
};

Watch& watch()
{
    static Watch w;
    return w;
}

// Async-signal-safe: an atomic store and a write that never blocks.
extern "C" void on_end_signal(int)
{
    // The interrupted code may be about to read errno, which the write can change.
    const int saved = errno;
    requested.store(true);
    const int fd = write_end.load();
    if (fd >= 0) {
        const char byte = kSignal;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

void watch_end_signals(std::function<void()> on_request)
{
    // The earlier thread must be joined first: assigning to a joinable std::thread ends the
    // program.
    stop_watching_end_signals();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    Watch& w = watch();
    w.read_end = fds[0];
    write_end.store(fds[1]);
    requested.store(false);
    w.thread = std::thread([fd = fds[0], on_request = std::move(on_request)] {
        for (;;) {
            char byte = kStop;
            const ssize_t got = ::read(fd, &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            // A read of 0 bytes or a lasting error ends the thread just as the stop byte does.
            if (got <= 0 || byte == kStop)
                return;
            if (on_request)
                on_request();
        }
    });
    struct sigaction action{};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &w.previous[i]);
}

void stop_watching_end_signals()
{
    Watch& w = watch();
    // A joinable thread marks an active watch, so a repeated stop does nothing. The callback must
    // not call this, as a thread cannot join itself.
    if (!w.thread.joinable())
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &w.previous[i], nullptr);
    // A handler that loads the descriptor after this sees -1 and writes nothing.
    const int fd = write_end.exchange(-1);
    const char stop = kStop;
    while (::write(fd, &stop, 1) < 0 && errno == EINTR) {
    }
    w.thread.join();
    ::close(fd);
    ::close(w.read_end);
    w.read_end = -1;
}

bool end_requested()
{
    return requested.load();
}

}  // namespace runtime
