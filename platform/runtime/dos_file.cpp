#include "platform/runtime/dos_file.h"

#include "platform/runtime/dos_path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text-mode stream is a cookie stream over the binary one.
struct TextStream {
    std::FILE* raw;
};

ssize_t text_read(void* cookie, char* buffer, size_t size)
{
    auto* stream = static_cast<TextStream*>(cookie);
    size_t count = 0;
    while (count < size) {
        int c = std::fgetc(stream->raw);
        if (c == EOF)
            break;
        if (c == '\r')
            continue;
        buffer[count++] = static_cast<char>(c);
    }
    return std::ferror(stream->raw) && count == 0 ? -1 : static_cast<ssize_t>(count);
}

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
    if (std::fseek(stream->raw, static_cast<long>(*offset), whence) != 0)
        return -1;
    *offset = std::ftell(stream->raw);
    return 0;
}

int text_close(void* cookie)
{
    auto* stream = static_cast<TextStream*>(cookie);
    int result = std::fclose(stream->raw);
    delete stream;
    return result;
}

}  // namespace

std::FILE* dos_fopen(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr || *path == '\0')
        return nullptr;
    std::string resolved = runtime::resolve_path(path);
    std::string raw_mode;
    for (const char* m = mode; *m != '\0'; ++m)
        if (*m != 't' && *m != 'b')
            raw_mode += *m;
    bool binary = std::strchr(mode, 'b') != nullptr;
    // A folder is no file, nor a pipe, whose open would wait for the other end; to read, nor a device,
    // which would never end.
    const bool reading = *mode == 'r';
    const auto refused = [reading](const struct stat& info) {
        return S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) ||
               (reading && !S_ISREG(info.st_mode));
    };
    struct stat info;
    if (::stat(resolved.c_str(), &info) == 0 && refused(info)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    std::FILE* raw = std::fopen(resolved.c_str(), (raw_mode + "b").c_str());
    if (raw != nullptr && ::fstat(::fileno(raw), &info) == 0 && refused(info)) {
        std::fclose(raw);
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    if (raw == nullptr || binary)
        return raw;
    auto* stream = new TextStream{raw};
    cookie_io_functions_t functions{text_read, text_write, text_seek, text_close};
    std::FILE* text = fopencookie(stream, raw_mode.c_str(), functions);
    if (text == nullptr) {
        std::fclose(raw);
        delete stream;
    }
    return text;
}

int dos_access(const char* path, int mode)
{
    if (path == nullptr)
        return -1;
    int wanted = F_OK;
    if (mode & 2)
        wanted |= W_OK;
    if (mode & 4)
        wanted |= R_OK;
    return ::access(runtime::resolve_path(path).c_str(), wanted) == 0 ? 0 : -1;
}

int dos_remove(const char* path)
{
    if (path == nullptr)
        return -1;
    // As DOS: a file only, never a folder or a device (a link goes, not what it points to).
    std::string resolved = runtime::resolve_path(path);
    struct stat info;
    if (::lstat(resolved.c_str(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        errno = EPERM;
        return -1;
    }
    return ::unlink(resolved.c_str());
}

int dos_rename(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr)
        return -1;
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
    return a != nullptr && b != nullptr && *a != '\0' && *b != '\0' &&
           ::stat(runtime::resolve_path(a).c_str(), &first) == 0 &&
           ::stat(runtime::resolve_path(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool dos_same_place(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr || *a == '\0' || *b == '\0')
        return false;
    if (dos_access(a, 0) == 0 && dos_access(b, 0) == 0)
        return dos_same_file(a, b);
    std::error_code first_error;
    std::error_code second_error;
    const std::filesystem::path first =
        std::filesystem::weakly_canonical(std::filesystem::absolute(runtime::resolve_path(a)), first_error);
    const std::filesystem::path second =
        std::filesystem::weakly_canonical(std::filesystem::absolute(runtime::resolve_path(b)), second_error);
    return !first_error && !second_error && ::strcasecmp(first.c_str(), second.c_str()) == 0;
}

char* dos_tempnam(const char* dir, const char* prefix)
{
    std::string folder = runtime::resolve_path(dir != nullptr && *dir != '\0' ? dir : ".");
    if (folder.back() != '/')
        folder += '/';
    std::string head = std::string(prefix != nullptr ? prefix : "").substr(0, 5);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        unsigned number = (static_cast<unsigned>(::getpid()) * 31u + ++counter) % 1000000u;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06u", number);
        std::string name = folder + head + digits;
        int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd >= 0) {
            ::close(fd);
            return ::strdup(name.c_str());
        }
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}
