#pragma once

// Who may change a file. On the systems the programs come from a file with
// the read-only attribute is written, replaced and deleted by nobody; here a
// regular file with no write bit at all is that file, for every user, root
// included (whom the kernel would let write anything). Any other file may be
// changed when the kernel lets this process write it: a file of another user
// that this one may not write is read-only to it, even where the folder would
// let it be replaced or deleted.

#include <string>
#include <sys/stat.h>

namespace runtime {

// A regular file with no write bit for anyone.
bool read_only(const struct stat& info);

// True when `path` (a resolved Linux path) names an existing file, or folder,
// that this process may write; otherwise false, with errno set (EACCES for a
// read-only file).
bool may_write(const std::string& path);

}  // namespace runtime
