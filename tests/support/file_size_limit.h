#pragma once

#include <sys/resource.h>

namespace test_support {

// A disk that fills up: while this lives, no file of this process or of the
// programs it starts can grow past `bytes`; a write beyond fails as on a full
// disk (ENOSPC shows as EFBIG), for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
};

}  // namespace test_support
