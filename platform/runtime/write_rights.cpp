/*
 * Joins the kernel's access check with a test of the mode bits, because access() alone would let
 * root write a read-only file.
 */
#include "platform/runtime/write_rights.h"

#include <cerrno>
#include <unistd.h>

namespace runtime {

bool read_only(const struct stat& info)
{
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool may_write(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || ::access(path.c_str(), W_OK) != 0)
        return false;
    if (read_only(info)) {
        // No system call failed here, so errno is set by hand.
        errno = EACCES;
        return false;
    }
    return true;
}

}  // namespace runtime
