/*
 * Opens, tests, removes, renames and compares files by paths that are resolved first. An opening
 * runs in layers: the descriptor is opened and vetted, then wrapped as a snapshot stream for plain
 * reading or an ordinary stream otherwise, and a text stream is laid on top unless the mode holds
 * 'b'. The layers made here are cookie streams, so a locked table maps them to their descriptors;
 * entries are added when a stream is made and removed by its close callback. Closing the outer
 * stream with fclose closes every layer below it.
 */
#include "platform/runtime/dos_file.h"

#include "platform/runtime/dos_path.h"
#include "platform/runtime/write_rights.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <strings.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// The descriptors under our own streams (text and snapshot streams), whose
// fileno is none.
std::mutex streams_lock;
// Keyed by the stream's address, which a later stream may reuse. The close callbacks therefore
// erase the entry while fclose is still running, before the address is free again.
std::unordered_map<std::FILE*, int> stream_descriptors;

void remember(std::FILE* stream, int fd)
{
    std::lock_guard lock(streams_lock);
    stream_descriptors[stream] = fd;
}

void forget(std::FILE* stream)
{
    std::lock_guard lock(streams_lock);
    stream_descriptors.erase(stream);
}

// A file opened only to read is read as it was at the opening: a file that
// another program keeps appending to still ends.
struct Snapshot {
    // Owned by the stream and deleted in snapshot_close. The position is kept here, not in the
    // descriptor, and end is the size found at the opening.
    int fd;
    off64_t position;
    off64_t end;
    std::FILE* self;
};

ssize_t snapshot_read(void* cookie, char* buffer, size_t size)
{
    auto* file = static_cast<Snapshot*>(cookie);
    // A seek may have gone beyond the end, hence the test for greater as well as equal.
    if (file->position >= file->end)
        return 0;
    // With an end of 100 and a position of 96, a request for 4096 bytes is cut to 4, whatever the
    // file has grown to since.
    const auto wanted = static_cast<size_t>(std::min<off64_t>(static_cast<off64_t>(size), file->end - file->position));
    ssize_t got;
    do
        got = ::pread(file->fd, buffer, wanted, file->position);
    while (got < 0 && errno == EINTR);
    // If the file has shrunk meanwhile, pread gives 0 and the stream simply ends early.
    if (got > 0)
        file->position += got;
    return got;
}

int snapshot_seek(void* cookie, off64_t* offset, int whence)
{
    auto* file = static_cast<Snapshot*>(cookie);
    // SEEK_END counts from the size at the opening: with an end of 100, an offset of -10 leads to
    // 90 even after the file has grown.
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->position : file->end;
    if (base + *offset < 0) {
        errno = EINVAL;
        return -1;
    }
    // A cookie seek must hand the resulting position back through offset.
    file->position = *offset = base + *offset;
    return 0;
}

int snapshot_close(void* cookie)
{
    auto* file = static_cast<Snapshot*>(cookie);
    forget(file->self);
    const int result = ::close(file->fd);
    delete file;
    return result;
}

// Null, the descriptor closed, when no stream could be made.
std::FILE* snapshot_stream(int fd, off64_t size)
{
    // The callbacks need the stream's address, which exists only after fopencookie returns, so
    // self starts null and is filled in next.
    auto* file = new Snapshot{fd, 0, size, nullptr};
    file->self = fopencookie(file, "r", {snapshot_read, nullptr, snapshot_seek, snapshot_close});
    if (file->self == nullptr) {
        ::close(fd);
        // A failed fopencookie does not call the close callback, so the descriptor and the cookie
        // are released by hand.
        delete file;
        return nullptr;
    }
    remember(file->self, fd);
    return file->self;
}

// A text-mode stream is a cookie stream over the binary one.
struct TextStream {
    // The binary stream belongs to the text stream and is closed with it. For mode "r" it is
    // itself a snapshot stream.
    std::FILE* raw;
    std::FILE* self;
};

ssize_t text_read(void* cookie, char* buffer, size_t size)
{
    auto* stream = static_cast<TextStream*>(cookie);
    size_t count = 0;
    // A dropped CR does not end the loop, so 0 is returned only at the end of the file: "A", CR,
    // LF, "B" gives three characters.
    while (count < size) {
        int c = std::fgetc(stream->raw);
        if (c == EOF)
            break;
        if (c == '\r')
            continue;
        buffer[count++] = static_cast<char>(c);
    }
    // Characters read before an error are delivered first; the error is reported when there are
    // none.
    return std::ferror(stream->raw) && count == 0 ? -1 : static_cast<ssize_t>(count);
}

// The count returned is of the caller's characters, not of bytes in the file: "a\n" puts three
// bytes in the binary stream and returns 2.
ssize_t text_write(void* cookie, const char* buffer, size_t size)
{
    auto* stream = static_cast<TextStream*>(cookie);
    for (size_t i = 0; i < size; ++i) {
        if (buffer[i] == '\n' && std::fputc('\r', stream->raw) == EOF)
            return i == 0 ? -1 : static_cast<ssize_t>(i);
        if (std::fputc(buffer[i], stream->raw) == EOF)
            return i == 0 ? -1 : static_cast<ssize_t>(i);
    }
    return static_cast<ssize_t>(size);
}

int text_seek(void* cookie, off64_t* offset, int whence)
{
    auto* stream = static_cast<TextStream*>(cookie);
    // Offsets pass through untranslated, so they count bytes of the file with its CRs.
    if (std::fseek(stream->raw, static_cast<long>(*offset), whence) != 0)
        return -1;
    *offset = std::ftell(stream->raw);
    return 0;
}

int text_close(void* cookie)
{
    auto* stream = static_cast<TextStream*>(cookie);
    forget(stream->self);
    // stdio has already passed the buffered text to text_write by now. This fclose flushes the
    // binary stream and closes the descriptor, and its result goes back to the caller's fclose.
    int result = std::fclose(stream->raw);
    delete stream;
    return result;
}

// Null, the binary stream closed, when no stream could be made.
std::FILE* text_stream(std::FILE* raw, const std::string& mode)
{
    auto* stream = new TextStream{raw, nullptr};
    stream->self = fopencookie(stream, mode.c_str(), {text_read, text_write, text_seek, text_close});
    if (stream->self == nullptr) {
        std::fclose(raw);
        delete stream;
        return nullptr;
    }
    // The binary stream may be a snapshot without a fileno of its own, so its descriptor is looked
    // up in the table too. That lookup takes and releases the lock before remember takes it again.
    remember(stream->self, dos_fileno(raw));
    return stream->self;
}

// The open() flags of an fopen() mode without its 'b' and 't'; -1 for no mode.
int open_flags(const std::string& mode)
{
    // The plus may stand anywhere after the first letter. Only the 'r' modes lack O_CREAT, and
    // open_file tells reading modes by that.
    const bool both = mode.find('+') != std::string::npos;
    switch (mode.empty() ? '\0' : mode[0]) {
    case 'r': return both ? O_RDWR : O_RDONLY;
    case 'w': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return -1;
    }
}

// Opens without waiting, then looks at what was opened: a pipe would keep a
// reader waiting for ever for a writer, and a writer for a reader. A folder
// is no file; nor, to read, is anything but a regular file: a device such as
// /dev/zero never ends. A read-only file is not written, root's process
// included, so it is emptied only once it is known not to be one. -1 with
// errno set when refused.
int open_file(const std::string& path, int flags, struct stat& info)
{
    int fd;
    do
        fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    // True for "r+" as well, which must also find a regular file.
    const bool reading = (flags & O_CREAT) == 0;
    // O_RDONLY has no bit of its own, so writing is told by the other two.
    const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    // The status flags are fetched so that O_NONBLOCK alone can be taken off again; later reads
    // and writes then wait as usual.
    const int status = ::fcntl(fd, F_GETFL);
    int refusal = 0;
    if (::fstat(fd, &info) != 0 || status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        refusal = errno;
    else if (S_ISDIR(info.st_mode))
        refusal = EISDIR;
    else if (reading && !S_ISREG(info.st_mode))
        refusal = ENODEV;
    else if (writing && runtime::read_only(info))
        refusal = EACCES;
    else if ((flags & O_TRUNC) != 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0)
        refusal = errno;
    // The first refusal wins, and emptying comes last in the chain, so a file refused for an
    // earlier reason keeps its contents.
    if (refusal == 0)
        return fd;
    ::close(fd);
    // Set after the close, which could overwrite errno.
    errno = refusal;
    return -1;
}

}  // namespace

std::FILE* dos_fopen(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr || *path == '\0')
        return nullptr;
    // Without its letters 'b' and 't', "w+t" becomes "w+", opened for reading and writing, created
    // and emptied. The original mode is still needed below to tell binary from text.
    std::string raw_mode;
    for (const char* m = mode; *m != '\0'; ++m)
        if (*m != 't' && *m != 'b')
            raw_mode += *m;
    const int flags = open_flags(raw_mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const std::string resolved = runtime::resolve_path(path);
    struct stat info;
    const int fd = open_file(resolved, flags, info);
    if (fd < 0)
        return nullptr;
    std::FILE* raw = nullptr;
    // Exactly "r": an "r+" stream gets an ordinary stream, as it must see its own writes. fdopen
    // does not empty a file for "w"; open_file has already done so.
    if (raw_mode == "r") {
        raw = snapshot_stream(fd, info.st_size);
    } else if ((raw = ::fdopen(fd, (raw_mode + "b").c_str())) == nullptr) {
        ::close(fd);
    }
    if (raw == nullptr || std::strchr(mode, 'b') != nullptr)
        return raw;
    return text_stream(raw, raw_mode);
}

int dos_fileno(std::FILE* stream)
{
    if (stream == nullptr)
        return -1;
    {
        std::lock_guard lock(streams_lock);
        // The table is asked first because fileno fails on a cookie stream. A stream not found
        // there, such as a binary "w" one, has a real descriptor.
        const auto found = stream_descriptors.find(stream);
        if (found != stream_descriptors.end())
            return found->second;
    }
    return ::fileno(stream);
}

int dos_access(const char* path, int mode)
{
    if (path == nullptr)
        return -1;
    const std::string resolved = runtime::resolve_path(path);
    // Existence or readability is settled first, so the question of writing is put only for a file
    // that is there. Mode 6 needs both answers.
    if (::access(resolved.c_str(), (mode & 4) != 0 ? R_OK : F_OK) != 0)
        return -1;
    return (mode & 2) == 0 || runtime::may_write(resolved) ? 0 : -1;
}

int dos_remove(const char* path)
{
    if (path == nullptr)
        return -1;
    // As DOS: a file only, never a folder or a device (a link goes, not what it points to), and never a
    // read-only one.
    std::string resolved = runtime::resolve_path(path);
    struct stat info;
    // lstat looks at a link itself, so a link to a folder can be removed and so can one whose
    // target is gone.
    if (::lstat(resolved.c_str(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        errno = EPERM;
        return -1;
    }
    // Removing a link leaves its target alone, so the write rights are asked only for a regular
    // file.
    if (S_ISREG(info.st_mode) && !runtime::may_write(resolved))
        return -1;
    return ::unlink(resolved.c_str());
}

int dos_rename(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr)
        return -1;
    // An existing target file is replaced, as POSIX rename does; a caller that wants to keep it
    // must test beforehand.
    return std::rename(runtime::resolve_path(from).c_str(), runtime::resolve_path(to).c_str());
}

bool dos_is_directory(const char* path)
{
    struct stat info;
    return path != nullptr && ::stat(runtime::resolve_path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool dos_is_regular(const char* path)
{
    struct stat info;
    return path != nullptr && ::stat(runtime::resolve_path(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool dos_same_file(const char* a, const char* b)
{
    struct stat first;
    struct stat second;
    // Inode numbers repeat across file systems, so the device must match too. A path that cannot
    // be examined makes the answer false.
    return a != nullptr && b != nullptr && *a != '\0' && *b != '\0' &&
           ::stat(runtime::resolve_path(a).c_str(), &first) == 0 &&
           ::stat(runtime::resolve_path(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool dos_same_place(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr || *a == '\0' || *b == '\0')
        return false;
    // When both exist the inode decides, so two files whose names differ only in letter case stay
    // different here.
    if (dos_access(a, 0) == 0 && dos_access(b, 0) == 0)
        return dos_same_file(a, b);
    std::error_code first_error;
    std::error_code second_error;
    // weakly_canonical follows links in the part that exists and tidies the rest as text, so a
    // missing file is no obstacle. The path is made absolute first, since a relative one with no
    // existing part would stay relative and match no absolute spelling.
    const std::filesystem::path first =
        std::filesystem::weakly_canonical(std::filesystem::absolute(runtime::resolve_path(a)), first_error);
    const std::filesystem::path second =
        std::filesystem::weakly_canonical(std::filesystem::absolute(runtime::resolve_path(b)), second_error);
    // With neither file there, /d/x/../a.dat and /d/A.DAT count as one place if x is no link.
    return !first_error && !second_error && ::strcasecmp(first.c_str(), second.c_str()) == 0;
}

char* dos_tempnam(const char* dir, const char* prefix)
{
    std::string folder = runtime::resolve_path(dir != nullptr && *dir != '\0' ? dir : ".");
    if (folder.back() != '/')
        folder += '/';
    std::string head = std::string(prefix != nullptr ? prefix : "").substr(0, 5);
    // Kept between calls, so the next call starts at a fresh number instead of trying the last one
    // again.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Process 1234 starts at 1234 * 31 + 1 = 38255, written as "038255". The remainder keeps
        // the number to six digits, which fit the buffer with the terminator.
        unsigned number = (static_cast<unsigned>(::getpid()) * 31u + ++counter) % 1000000u;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06u", number);
        std::string name = folder + head + digits;
        // O_EXCL makes the test and the creation one step, so two processes that reach the same
        // number cannot both get the file.
        int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd >= 0) {
            ::close(fd);
            return ::strdup(name.c_str());
        }
        // Only a name already taken is worth another number; a missing or forbidden folder would
        // fail every time.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}
