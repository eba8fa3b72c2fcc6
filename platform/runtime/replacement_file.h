#pragma once

// Safe replacement of a file: the new content is written to a fresh work file
// in the same folder ("<name>.XXXXXX.pre", created exclusively, so no other
// file is ever overwritten), then renamed over the target in one step. Until
// commit() succeeds the target is untouched; a work file that is not
// committed is removed, and work files left by an earlier crash are removed
// before a new one is made, so they never pile up or block a rewrite. Each
// writer's work file is its own: it holds a lock on it until it is renamed
// or removed, and a clean-up removes only work files nobody holds, so two
// programs rewriting the same file at once never take each other's.
//
// A symbolic link is followed: the file it points to is rewritten and the
// link stays. The target keeps its permissions and, where they cannot be
// given to a new file, its owner and group (it is then rewritten in place
// from the complete work file). A target that exists but is not a regular
// file (a folder, a device) is refused.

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

    // Null when no work file could be created or the target is refused.
    std::FILE* stream() const { return stream_; }
    const std::string& work_name() const { return work_name_; }

    // Flushes, closes and puts the work file in the target's place, keeping
    // the target's permissions and owner. False (and the target untouched)
    // on any failure.
    bool commit();

private:
    std::string target_;  // the file itself, after following links
    std::string work_name_;
    std::FILE* stream_ = nullptr;
};

}  // namespace runtime
