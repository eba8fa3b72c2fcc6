/*
 * Sends a result's bytes by what its path names: an existing device or pipe is opened where it
 * stands, and a regular or new file goes through a ReplacementFile. The constructor sets up at
 * most one of the two, and stream() hands out that one's stream or null. commit() ends the
 * writing, and a device not committed is closed by the destructor. For a set, devices go first,
 * because their bytes cannot be taken back while the files can still be dropped.
 */
#include "platform/runtime/result_file.h"

#include "platform/runtime/dos_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

// A pipe that nobody reads would keep the opening waiting for ever: it is
// opened only when a reader is there.
std::FILE* open_device(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    // Once open, the descriptor is made blocking again, so that a full pipe makes the writer wait
    // instead of failing with EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* stream = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? ::fdopen(fd, "wb") : nullptr;
    // fdopen owns the descriptor only when it succeeds.
    if (stream == nullptr)
        ::close(fd);
    return stream;
}

}  // namespace

ResultFile::ResultFile(const char* path)
{
    const std::string resolved = resolve_path(path != nullptr ? path : "");
    if (resolved.empty())
        return;
    struct stat info;
    if (::stat(resolved.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (!S_ISDIR(info.st_mode))
            device_ = open_device(resolved);
        return;
    }
    replacement_ = std::make_unique<ReplacementFile>(resolved);
}

ResultFile::~ResultFile()
{
    if (device_ != nullptr)
        std::fclose(device_);
}

std::FILE* ResultFile::stream() const
{
    return device_ != nullptr ? device_ : replacement_ != nullptr ? replacement_->stream() : nullptr;
}

bool ResultFile::commit()
{
    if (replacement_ != nullptr)
        return replacement_->commit();
    if (device_ == nullptr)
        return false;
    const bool written = std::fflush(device_) == 0 && std::ferror(device_) == 0;
    const bool closed = std::fclose(device_) == 0;
    // Cleared so that the destructor does not close the stream a second time.
    device_ = nullptr;
    return written && closed;
}

bool commit_together(const std::vector<ResultFile*>& results)
{
    bool devices_written = true;
    std::vector<ReplacementFile*> files;
    // commit() stands before the && so that each device is flushed and closed even after an
    // earlier one failed.
    for (ResultFile* result : results) {
        if (result->replacement_ != nullptr)
            files.push_back(result->replacement_.get());
        else
            devices_written = result->commit() && devices_written;
    }
    if (!devices_written)
        files.clear();  // each left to its destructor, which removes its work file
    return devices_written && commit_together(files);
}

}  // namespace runtime
