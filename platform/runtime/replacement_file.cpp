#include "platform/runtime/replacement_file.h"

#include "platform/runtime/write_rights.h"

#include <cerrno>
#include <cstring>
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
const char kTagLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// What marks the routine's own files beside a target: "<name>" + mark + tag + ".pre".
const char kNewMark[] = ".new~";  // a work file of new content
const char kOldMark[] = ".old~";  // the earlier content, kept while the target is rewritten in place from
                                  // the work file of the same tag
const char kSuffix[] = ".pre";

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

std::string own_name(const std::string& target, const char* mark, const std::string& tag)
{
    return target + mark + tag + kSuffix;
}

// The tag of "<name><mark>XXXXXX.pre", the tag's letters as random_tag() makes them; empty for any other name.
std::string own_tag(const std::string& entry, const std::string& name, const char* mark)
{
    const std::string head = name + mark;
    const std::size_t suffix = std::strlen(kSuffix);
    if (entry.size() != head.size() + kTagLength + suffix || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - suffix, suffix, kSuffix) != 0)
        return {};
    const std::string tag = entry.substr(head.size(), kTagLength);
    return tag.find_first_not_of(kTagLetters) == std::string::npos ? tag : std::string();
}

// An own file's writer holds a lock on it for as long as it works: one that can be locked has no writer.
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

// The target's own files that nobody works on. Before the target is whole again, a rewrite in place that
// stopped half-way keeps both its files, the earlier content and the new one, for the user; other work
// files go, their earlier content whole in the target. Once a save has made the target whole, all go.
void remove_abandoned(const std::string& target, bool target_whole)
{
    const std::string folder = folder_of(target);
    const std::string name = target.substr(folder.size());
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* entry = ::readdir(dir)) {
        const std::string work = own_tag(entry->d_name, name, kNewMark);
        struct stat kept;
        if (!work.empty() && (target_whole || ::lstat(own_name(target, kOldMark, work).c_str(), &kept) != 0))
            remove_if_abandoned(folder + entry->d_name);
        if (target_whole && !own_tag(entry->d_name, name, kOldMark).empty())
            remove_if_abandoned(folder + entry->d_name);
    }
    ::closedir(dir);
}

// The target's folder synced, so that a name just given or made in it survives a power cut.
bool sync_folder(const std::string& target)
{
    const std::string folder = folder_of(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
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
    static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTagLetters - 2);
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i)
        tag += kTagLetters[pick(generator)];
    return tag;
}

// A new file of this name, to read and write, locked; -1 (errno EEXIST for a name taken) when it cannot be made.
int create_locked(const std::string& name, mode_t mode)
{
    const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    // Where the file system keeps no locks, no clean-up can take the lock either, so the file stays.
    ::flock(fd, LOCK_EX);
    if (still_named(fd, name))
        return fd;
    ::close(fd);
    errno = EEXIST;
    return -1;
}

// A fresh work file "<name>.new~TAG.pre" beside the target, locked, under a tag of its own (set in `tag`); -1 when
// none can be made.
int create_work_file(const std::string& target, mode_t mode, std::string& tag)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tag = random_tag();
        const int fd = create_locked(own_name(target, kNewMark, tag), mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool write_all(int fd, const char* bytes, std::size_t count, off_t at)
{
    while (count > 0) {
        const ssize_t written = ::pwrite(fd, bytes, count, at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
        at += written;
    }
    return true;
}

// Every byte of `from` written over the start of `to`, which is not cut: its size, or -1 on a failure.
off_t copy_over(int from, int to)
{
    char buffer[8192];
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            return at;
        if (!write_all(to, buffer, static_cast<std::size_t>(got), at))
            return -1;
        at += got;
    }
}

// The first `size` bytes copied over are all `to` holds, on the disk.
bool ends_at(int to, off_t size)
{
    return size >= 0 && ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
}

// The work file given the target's owner and group, where this process may give them.
bool given_owner(int fd, const struct stat& target)
{
    struct stat work;
    return ::fstat(fd, &work) == 0 &&
           ((work.st_uid == target.st_uid && work.st_gid == target.st_gid) ||
            ::fchown(fd, target.st_uid, target.st_gid) == 0);
}

// The target given back the earlier content of a rewrite in place that stopped half-way, from its kept copy
// of that tag, which nobody works on; then the kept copy and the work file of the tag go, the new content
// never having been reported saved. Left as it is when the target cannot be written or the copy read.
void restore_from_kept(const std::string& target, const std::string& tag)
{
    const std::string kept_name = own_name(target, kOldMark, tag);
    const int kept = ::open(kept_name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (kept < 0)
        return;
    struct stat info;
    const bool abandoned = ::flock(kept, LOCK_EX | LOCK_NB) == 0 && still_named(kept, kept_name);
    const int to = abandoned && may_write(target) ? ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW) : -1;
    if (to >= 0 && ::fstat(to, &info) == 0 && S_ISREG(info.st_mode) && ends_at(to, copy_over(kept, to))) {
        ::unlink(kept_name.c_str());
        remove_if_abandoned(own_name(target, kNewMark, tag));
    }
    if (to >= 0)
        ::close(to);
    ::close(kept);
}

// Every stopped rewrite in place of the target undone: a kept copy beside it is whole, the target may be cut.
void restore_from_kept_copies(const std::string& target)
{
    const std::string folder = folder_of(target);
    const std::string name = target.substr(folder.size());
    std::vector<std::string> tags;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (dirent* entry = ::readdir(dir))
            if (std::string tag = own_tag(entry->d_name, name, kOldMark); !tag.empty())
                tags.push_back(tag);
        ::closedir(dir);
    }
    for (const std::string& tag : tags)
        restore_from_kept(target, tag);
}

enum class InPlace { Rewritten, Unchanged, Cut };

// The target's content copied whole, synced, to "<name>.old~TAG.pre", still locked: first into a work file of
// its own, which takes that name only once whole, so that a kept copy beside a target is never a part of it.
// -1 when it cannot be made.
int keep_earlier(int from, const std::string& target, const std::string& kept_name)
{
    std::string copy_tag;
    const int copy = create_work_file(target, S_IRUSR | S_IWUSR, copy_tag);
    if (copy < 0)
        return -1;
    const std::string copy_name = own_name(target, kNewMark, copy_tag);
    struct stat taken;
    if (!ends_at(copy, copy_over(from, copy)) || ::lstat(kept_name.c_str(), &taken) == 0 ||
        std::rename(copy_name.c_str(), kept_name.c_str()) != 0) {
        ::unlink(copy_name.c_str());
        ::close(copy);
        return -1;
    }
    if (!sync_folder(target)) {
        ::unlink(kept_name.c_str());
        ::close(copy);
        return -1;
    }
    return copy;
}

// The complete work file copied over the target itself, which keeps its owner, group and mode. Its earlier
// content is first kept whole, synced, in "<name>.old~TAG.pre", TAG the work file's, until the target is
// whole again: with the new content, or, when that could not be written, with the earlier one put back.
// When neither can be, the target is cut and both files stay, until an opening of the target puts the
// earlier content back (restore_stopped_rewrite). A target that cannot be read cannot be kept: it is not
// rewritten.
InPlace rewrite_in_place(int work, const std::string& target, const std::string& tag, const struct stat& info)
{
    const int to = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (to < 0)
        return InPlace::Unchanged;
    const std::string kept_name = own_name(target, kOldMark, tag);
    struct stat opened;
    const int kept = ::fstat(to, &opened) == 0 && opened.st_dev == info.st_dev && opened.st_ino == info.st_ino
                         ? keep_earlier(to, target, kept_name)
                         : -1;
    if (kept < 0) {
        ::close(to);
        return InPlace::Unchanged;
    }
    InPlace result = InPlace::Rewritten;
    if (!ends_at(to, copy_over(work, to)))
        result = ends_at(to, copy_over(kept, to)) ? InPlace::Unchanged : InPlace::Cut;
    if (result != InPlace::Cut)
        ::unlink(kept_name.c_str());
    ::close(to);
    ::close(kept);
    return result;
}

}  // namespace

void restore_stopped_rewrite(const std::string& path)
{
    const std::string target = followed(path);
    struct stat info;
    if (!target.empty() && ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        restore_from_kept_copies(target);
}

ReplacementFile::ReplacementFile(const std::string& target) : target_(followed(target))
{
    struct stat info;
    const bool exists = !target_.empty() && ::stat(target_.c_str(), &info) == 0;
    if (target_.empty() || (exists && (!S_ISREG(info.st_mode) || !may_write(target_))))
        return;
    if (exists)
        restore_from_kept_copies(target_);
    remove_abandoned(target_, false);
    const int fd = create_work_file(target_, exists ? S_IRUSR | S_IWUSR : 0666, tag_);
    if (fd < 0)
        return;
    const std::string name = own_name(target_, kNewMark, tag_);
    stream_ = ::fdopen(fd, "wb");
    if (stream_ == nullptr) {
        ::unlink(name.c_str());
        ::close(fd);
        return;
    }
    work_name_ = name;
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
    bool done = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(fd) == 0;
    bool renamed = false;
    bool cut = false;  // the target left cut: the work file holds the one whole copy of the new content
    struct stat info;
    if (done && ::stat(target_.c_str(), &info) != 0) {
        renamed = done = std::rename(work_name_.c_str(), target_.c_str()) == 0;
    } else if (done && S_ISREG(info.st_mode) && may_write(target_)) {
        // The owner first: a change of owner may clear the set-id bits that the mode then puts back.
        if (given_owner(fd, info)) {
            renamed = done = ::fchmod(fd, info.st_mode & 07777) == 0 &&
                             std::rename(work_name_.c_str(), target_.c_str()) == 0;
        } else {
            const InPlace result = rewrite_in_place(fd, target_, tag_, info);
            done = result == InPlace::Rewritten;
            cut = result == InPlace::Cut;
        }
    } else {
        done = false;
    }
    done = done && (!renamed || sync_folder(target_));
    // The work file stays open, so locked, until it has taken the target's place or been removed.
    if (!renamed && !cut)
        ::unlink(work_name_.c_str());
    // Flushed and synced already: the close has nothing left to lose.
    std::fclose(stream_);
    stream_ = nullptr;
    // The target is whole: what stopped saves kept beside it is no longer the only copy of anything.
    if (done)
        remove_abandoned(target_, true);
    return done;
}

}  // namespace runtime
