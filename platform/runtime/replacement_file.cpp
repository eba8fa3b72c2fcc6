#include "platform/runtime/replacement_file.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace runtime {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a chain of links
constexpr std::size_t kTagLength = 6;
const char kWorkSuffix[] = ".pre";

std::string folder_of(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link, even when it does not exist); empty when the chain does not end.
std::string followed(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
            return {};
        std::string to(link.data(), static_cast<std::size_t>(length));
        current = to[0] == '/' ? to : folder_of(current) + to;
    }
    return {};
}

// "<name>.XXXXXX.pre" with six letters or digits: a work file of this target.
bool is_work_file_of(const std::string& entry, const std::string& name)
{
    const std::size_t suffix = sizeof kWorkSuffix - 1;
    if (entry.size() != name.size() + 1 + kTagLength + suffix || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.' || entry.compare(entry.size() - suffix, suffix, kWorkSuffix) != 0)
        return false;
    for (std::size_t i = name.size() + 1; i < name.size() + 1 + kTagLength; ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

// A work file's writer holds a lock on it for as long as it lives: one that can be locked has no writer.
// One that cannot be locked (a writer at work, or no locks on this file system) stays.
void remove_if_abandoned(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

// Work files of this target that a killed program left behind; those of writers at work stay.
void remove_stale_work_files(const std::string& target)
{
    const std::string folder = folder_of(target);
    const std::string name = target.substr(folder.size());
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* entry = ::readdir(dir))
        if (is_work_file_of(entry->d_name, name))
            remove_if_abandoned(folder + entry->d_name);
    ::closedir(dir);
}

// The open file still has this name: no clean-up took it between its creation and its lock.
bool still_named(int fd, const std::string& name)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string random_tag()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i)
        tag += kLetters[pick(generator)];
    return tag;
}

bool write_all(int fd, const char* bytes, std::size_t count)
{
    while (count > 0) {
        ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the complete work file over the target's own bytes, for a target
// whose owner a new file could not be given.
bool copy_in_place(const std::string& work, const std::string& target)
{
    int from = ::open(work.c_str(), O_RDONLY);
    if (from < 0)
        return false;
    int to = ::open(target.c_str(), O_WRONLY | O_TRUNC);
    bool copied = to >= 0;
    char buffer[8192];
    while (copied) {
        ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            break;
        copied = got > 0 && write_all(to, buffer, static_cast<std::size_t>(got));
    }
    ::close(from);
    if (to >= 0)
        copied = ::fsync(to) == 0 && ::close(to) == 0 && copied;
    return copied;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(followed(target))
{
    struct stat info;
    if (target_.empty() || (::stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
        return;
    remove_stale_work_files(target_);
    for (int attempt = 0; attempt < 100 && stream_ == nullptr; ++attempt) {
        std::string name = target_ + "." + random_tag() + kWorkSuffix;
        int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        // Where the file system keeps no locks, no clean-up can take the lock either, so the file stays.
        ::flock(fd, LOCK_EX);
        if (!still_named(fd, name)) {
            ::close(fd);
            continue;
        }
        stream_ = ::fdopen(fd, "wb");
        if (stream_ == nullptr) {
            ::close(fd);
            ::unlink(name.c_str());
            return;
        }
        work_name_ = name;
    }
}

ReplacementFile::~ReplacementFile()
{
    if (stream_ != nullptr) {
        ::unlink(work_name_.c_str());
        std::fclose(stream_);
    }
}

bool ReplacementFile::commit()
{
    if (stream_ == nullptr)
        return false;
    const int fd = ::fileno(stream_);
    bool written = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(fd) == 0;
    bool in_place = false;
    struct stat info;
    struct stat work;
    if (written && ::stat(target_.c_str(), &info) == 0 && ::fstat(fd, &work) == 0) {
        // The owner first: a change of owner may clear the set-id bits that the mode then puts back.
        if ((work.st_uid != info.st_uid || work.st_gid != info.st_gid) && ::fchown(fd, info.st_uid, info.st_gid) != 0)
            in_place = true;
        ::fchmod(fd, info.st_mode & 07777);
    }
    // The work file stays open, so locked, until it has taken the target's place or been removed.
    bool done = false;
    if (written && in_place) {
        // On a failed copy the work file stays: it holds the whole new content.
        done = copy_in_place(work_name_, target_);
        if (done)
            ::unlink(work_name_.c_str());
    } else {
        done = written && std::rename(work_name_.c_str(), target_.c_str()) == 0;
        if (!done)
            ::unlink(work_name_.c_str());
    }
    // Flushed and synced already: the close has nothing left to lose.
    std::fclose(stream_);
    stream_ = nullptr;
    return done;
}

}  // namespace runtime
