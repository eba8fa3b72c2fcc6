#include "platform/runtime/replacement_file.h"

#include "platform/runtime/write_rights.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a chain of links
constexpr std::size_t kTagLength = 6;
const char kTagLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// What marks the routine's own files beside a target: "<name>" + mark + tag + ".pre".
const char kNewMark[] = ".new~";  // a work file of new content
const char kOldMark[] = ".old~";  // a second name of the earlier file, while a set is put in place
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

// The start of the routine's own names beside a file of this name: the name, its head alone when the whole
// would pass the file system's limit on a name, then the mark.
std::string own_head(const std::string& name, const char* mark)
{
    const std::size_t tail = std::strlen(mark) + kTagLength + std::strlen(kSuffix);
    return name.substr(0, std::min(name.size(), static_cast<std::size_t>(NAME_MAX) - tail)) + mark;
}

std::string own_name(const std::string& target, const char* mark, const std::string& tag)
{
    const std::string folder = folder_of(target);
    return folder + own_head(target.substr(folder.size()), mark) + tag + kSuffix;
}

// Whether `entry` is "<head>XXXXXX.pre", the tag's letters as random_tag() makes them.
bool is_own(const std::string& entry, const std::string& head)
{
    const std::size_t suffix = std::strlen(kSuffix);
    if (entry.size() != head.size() + kTagLength + suffix || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - suffix, suffix, kSuffix) != 0)
        return false;
    return entry.substr(head.size(), kTagLength).find_first_not_of(kTagLetters) == std::string::npos;
}

// The open file still has this name: no clean-up took it between its creation and its lock.
bool still_named(int fd, const std::string& name)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Whether the target's folder lets this process put another file in its place: a folder with the sticky bit
// (a shared one, as /tmp) lets only the file's owner, the folder's and root do so.
bool may_replace(const std::string& target, const struct stat& info)
{
    const std::string folder = folder_of(target);
    struct stat holder;
    if (::stat(folder.empty() ? "." : folder.c_str(), &holder) != 0)
        return false;
    const uid_t user = ::geteuid();
    return (holder.st_mode & S_ISVTX) == 0 || user == 0 || info.st_uid == user || holder.st_uid == user;
}

// A work file's writer holds a lock on it for as long as it works: one of this user's that can be locked has no
// writer, its content never reported saved. One that cannot be locked (a writer at work, or no locks on this
// file system) stays, and so does another user's.
void remove_if_abandoned(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path))
        ::unlink(path.c_str());
    ::close(fd);
}

// The target's work files that killed writers left: the save's one pass over its folder.
void remove_abandoned(const std::string& target)
{
    const std::string folder = folder_of(target);
    const std::string head = own_head(target.substr(folder.size()), kNewMark);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> abandoned;
    while (dirent* entry = ::readdir(dir))
        if (is_own(entry->d_name, head))
            abandoned.push_back(folder + entry->d_name);
    ::closedir(dir);
    for (const std::string& path : abandoned)
        remove_if_abandoned(path);
}

// The folder of `target` synced, so that a name just given in it survives a power cut. A folder that may be
// written but not read (a drop box) cannot be opened to be synced: its file system is synced whole instead,
// through `fd`, a file in it.
bool sync_folder(const std::string& target, int fd)
{
    const std::string folder = folder_of(target);
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return errno == EACCES && ::syncfs(fd) == 0;
    const bool synced = ::fsync(folder_fd) == 0;
    return ::close(folder_fd) == 0 && synced;
}

std::string random_tag()
{
    static std::mt19937 generator;
    // A forked process draws tags of its own, not its parent's next ones.
    static pid_t seeded_for = 0;
    if (seeded_for != ::getpid()) {
        seeded_for = ::getpid();
        generator.seed(std::random_device{}() ^ static_cast<unsigned>(seeded_for));
    }
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTagLetters - 2);
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i)
        tag += kTagLetters[pick(generator)];
    return tag;
}

// "<name><mark>TAG.pre" beside the target, under a fresh tag, once `make` made it (false with errno EEXIST for a
// name taken, to try another tag); empty when it cannot be made.
template <typename Make>
std::string made_own_name(const std::string& target, const char* mark, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = own_name(target, mark, random_tag());
        if (make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// A new file of this name, to write, locked; -1 (errno EEXIST for a name taken) when it cannot be made.
int create_locked(const std::string& name, mode_t mode)
{
    const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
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

// The work file given the target's mode, and its owner and group where this process may give them: otherwise
// the file is the user's, and a set-id bit whose owner or group could not be kept is dropped.
bool given_targets_rights(int fd, const struct stat& target)
{
    // The owner first: a change of owner clears the set-id bits that the mode then puts back.
    const bool owner = ::fchown(fd, target.st_uid, target.st_gid) == 0;
    const bool group = owner || ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0;
    const mode_t mode = (target.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX)) |
                        (owner ? target.st_mode & S_ISUID : 0) | (group ? target.st_mode & S_ISGID : 0);
    return ::fchmod(fd, mode) == 0;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(followed(target))
{
    struct stat info;
    const bool exists = !target_.empty() && ::stat(target_.c_str(), &info) == 0;
    if (target_.empty() || (exists && (!S_ISREG(info.st_mode) || !may_write(target_) || !may_replace(target_, info))))
        return;
    remove_abandoned(target_);
    int fd = -1;
    const std::string name = made_own_name(target_, kNewMark, [&](const std::string& work) {
        fd = create_locked(work, exists ? S_IRUSR | S_IWUSR : 0666);
        return fd >= 0;
    });
    if (name.empty())
        return;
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
    discard();
}

void ReplacementFile::discard()
{
    if (stream_ == nullptr)
        return;
    // The work file stays open, so locked, until it is gone.
    ::unlink(work_name_.c_str());
    std::fclose(stream_);
    stream_ = nullptr;
}

bool ReplacementFile::prepare()
{
    if (stream_ == nullptr)
        return false;
    const int fd = ::fileno(stream_);
    if (std::fflush(stream_) != 0 || std::ferror(stream_) || ::fsync(fd) != 0)
        return false;
    struct stat info;
    if (::stat(target_.c_str(), &info) != 0)
        return errno == ENOENT;  // a new file keeps the mode it was made with
    return S_ISREG(info.st_mode) && may_write(target_) && given_targets_rights(fd, info);
}

bool ReplacementFile::commit()
{
    return commit_together({this});
}

bool commit_together(const std::vector<ReplacementFile*>& files)
{
    bool done = std::all_of(files.begin(), files.end(), [](ReplacementFile* file) { return file->prepare(); });
    // One file alone needs no way back: the rename is its last step that may fail.
    const bool set = files.size() > 1;
    std::vector<std::string> earlier(files.size());  // second names of the earlier files of a set
    std::size_t placed = 0;  // the files renamed into their targets' places
    while (done && placed < files.size()) {
        const ReplacementFile& file = *files[placed];
        struct stat info;
        if (set && ::lstat(file.target_.c_str(), &info) == 0) {
            earlier[placed] = made_own_name(file.target_, kOldMark, [&](const std::string& second) {
                return ::link(file.target_.c_str(), second.c_str()) == 0;
            });
            if (earlier[placed].empty())
                break;
        }
        if (std::rename(file.work_name_.c_str(), file.target_.c_str()) != 0)
            break;
        ++placed;
    }
    done = done && placed == files.size();
    std::set<std::string> synced;
    for (std::size_t i = 0; done && i < placed; ++i)
        if (synced.insert(folder_of(files[i]->target_)).second)
            done = sync_folder(files[i]->target_, ::fileno(files[i]->stream_));
    if (set && !done) {
        // Back to the earlier set: each file placed gives way to its earlier one, or to none where there was none.
        for (std::size_t i = placed; i-- > 0;) {
            if (earlier[i].empty())
                ::unlink(files[i]->target_.c_str());
            else if (std::rename(earlier[i].c_str(), files[i]->target_.c_str()) == 0)
                earlier[i].clear();
        }
        for (std::size_t i = 0; i < placed; ++i)
            sync_folder(files[i]->target_, ::fileno(files[i]->stream_));
    }
    // The second names go once no longer needed: all when the set is in place, and the one of a file that could
    // not be placed, whose target kept its earlier file. One that could not give its file back stays.
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (!earlier[i].empty() && (done || i == placed))
            ::unlink(earlier[i].c_str());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i >= placed) {
            files[i]->discard();
        } else {
            // Flushed and synced already: the close has nothing left to lose.
            std::fclose(files[i]->stream_);
            files[i]->stream_ = nullptr;
        }
    }
    return done;
}

}  // namespace runtime
