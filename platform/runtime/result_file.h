#pragma once

// A result written whole or not at all. A regular file, or a new one, is
// written beside and put in the target's place by commit()
// (ReplacementFile): killed or on a full disk, the earlier file stays as it
// was. A device (/dev/null, a terminal, a pipe that is being read) is
// written where it is; a pipe that nobody reads is no result. The stream
// is binary: a DOS text line ends with "\r\n" written by the caller.

#include "platform/runtime/replacement_file.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace runtime {

class ResultFile {
public:
    // `path` may be written the DOS way. No stream for a folder, or when
    // no work file can be made beside the target.
    explicit ResultFile(const char* path);
    ~ResultFile();
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    std::FILE* stream() const;
    // True when every byte reached the file and the file is in its place.
    bool commit();

private:
    friend bool commit_together(const std::vector<ResultFile*>& results);

    std::unique_ptr<ReplacementFile> replacement_;
    std::FILE* device_ = nullptr;
};

// Several results committed as one set: the devices written where they are,
// then the files put in place together (runtime::commit_together), or none
// when a device failed. True when all are in their places.
bool commit_together(const std::vector<ResultFile*>& results);

}  // namespace runtime
