/*
 * Counts inotify's create and move-in events for one folder. Nothing is read in the background:
 * each query first drains the kernel's queue into running totals and then answers from them.
 */
#include "folder_watch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace test_support {

FolderWatch::FolderWatch(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    EXPECT_GE(fd_, 0) << "inotify";
    EXPECT_TRUE(fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO) >= 0) << folder;
}

FolderWatch::~FolderWatch()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FolderWatch::renamed_onto(const std::string& name)
{
    collect();
    return renamed_[name];
}

int FolderWatch::created()
{
    collect();
    return created_;
}

// Every event the kernel has queued so far.
void FolderWatch::collect()
{
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue gives -1 and ends the loop instead of
        // waiting.
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            EXPECT_EQ(event->mask & IN_Q_OVERFLOW, 0u) << "events were lost";
            if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0)
                ++renamed_[event->name];
            if ((event->mask & IN_CREATE) != 0)
                ++created_;
            // Records vary in size: len covers the name and its padding, so it must be added to
            // reach the next one.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace test_support
