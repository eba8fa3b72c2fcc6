#pragma once

// Safe replacement of a file: the new content is written to a fresh work file
// in the same folder ("<name>.pre", or "<name>.<n>.pre" when that exists, so
// no other file is ever overwritten), then renamed over the target in one
// step. Until commit() succeeds the target is untouched; a work file that is
// not committed is removed.

#include <cstdio>
#include <string>

namespace runtime {

class ReplacementFile {
public:
    // `target` is a resolved Linux path. The stream is binary.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Null when no work file could be created.
    std::FILE* stream() const { return stream_; }
    const std::string& work_name() const { return work_name_; }

    // Flushes, closes and renames the work file over the target, keeping the
    // target's permissions. False (and the target untouched) on any failure.
    bool commit();

private:
    std::string target_;
    std::string work_name_;
    std::FILE* stream_ = nullptr;
};

}  // namespace runtime
