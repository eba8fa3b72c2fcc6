#include "platform/runtime/replacement_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

ReplacementFile::ReplacementFile(const std::string& target) : target_(target)
{
    for (int attempt = 0; attempt < 100 && stream_ == nullptr; ++attempt) {
        std::string name = target + (attempt == 0 ? "" : "." + std::to_string(attempt)) + ".pre";
        int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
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
        std::fclose(stream_);
        ::unlink(work_name_.c_str());
    }
}

bool ReplacementFile::commit()
{
    if (stream_ == nullptr)
        return false;
    bool written = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
    struct stat info;
    if (written && ::stat(target_.c_str(), &info) == 0)
        ::fchmod(::fileno(stream_), info.st_mode & 07777);
    bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed || std::rename(work_name_.c_str(), target_.c_str()) != 0) {
        ::unlink(work_name_.c_str());
        return false;
    }
    return true;
}

}  // namespace runtime
