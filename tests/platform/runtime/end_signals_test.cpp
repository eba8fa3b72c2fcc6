/*
 * Raises real signals in the test process and checks that a watcher hears of each one, then that
 * stopping the watch restores the handlers set before.
 */
#include "platform/runtime/end_signals.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <mutex>

namespace {

TEST(EndSignals, EachSignalReachesTheWatcherOutsideTheHandlerAndThePreviousHandlersComeBack)
{
    // Ignoring both signals first gives a state to recognise afterwards, and keeps the last raise
    // from ending the process.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before_term{}, before_int{};
    sigaction(SIGTERM, &ignore, &before_term);
    sigaction(SIGINT, &ignore, &before_int);

    std::mutex lock;
    std::condition_variable told;
    int requests = 0;
    runtime::watch_end_signals([&] {
        std::lock_guard<std::mutex> guard(lock);
        ++requests;
        told.notify_all();
    });
    EXPECT_FALSE(runtime::end_requested());
    std::raise(SIGTERM);
    EXPECT_TRUE(runtime::end_requested());
    std::raise(SIGINT);
    {
        // The callback may run on another thread after raise returns, so the count is awaited
        // under the lock.
        std::unique_lock<std::mutex> guard(lock);
        told.wait(guard, [&] { return requests == 2; });
    }
    runtime::stop_watching_end_signals();

    struct sigaction now{};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::raise(SIGTERM);  // ignored again: the test goes on
    sigaction(SIGTERM, &before_term, nullptr);
    sigaction(SIGINT, &before_int, nullptr);
}

}  // namespace
