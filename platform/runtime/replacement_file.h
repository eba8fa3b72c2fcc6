#pragma once

// Safe replacement of a file: the new content is written to a fresh work file
// in the same folder ("<name>.new~XXXXXX.pre", created exclusively, so no
// other file is ever overwritten), then renamed over the target in one step
// and the folder synced, so that the new name survives a power cut. Until
// commit() succeeds the target is untouched; a work file that is not
// committed is removed, and work files left by an earlier crash are removed
// before a new one is made, so they never pile up or block a rewrite. Each
// writer's work file is its own: it holds a lock on it until it is renamed
// or removed, and a clean-up removes only work files nobody holds, so two
// programs rewriting the same file at once never take each other's. Only
// names of this exact form are the routine's: six letters or digits after
// "new~" or "old~"; any other file beside the target stays.
//
// A symbolic link is followed: the file it points to is rewritten and the
// link stays. The target keeps its permissions and its owner and group. When
// a new file cannot be given them (a file of another user in a shared
// folder, a group that is not one of the user's), the target is rewritten in
// place instead: its earlier content is first copied whole and synced beside
// it as "<name>.old~XXXXXX.pre" (the work file's tag; the copy takes that name
// only once whole), then the complete work file is copied over the target. A
// failed copy puts the earlier content back and removes the kept copy; a copy
// that cannot be put back, or a program killed half-way, leaves the target
// cut and both files where they are, the one whole copy each of the earlier
// and of the new content, until restore_stopped_rewrite puts the earlier
// content back: every opening of the target (dos_fopen, a new replacement)
// does so first, so that no program reads the cut file, or saves what it read
// of it, and clears the copies that were the only whole ones.
//
// A target that exists but is not a regular file (a folder, a device), or
// that this process may not write (runtime::may_write: a read-only file, or
// another user's file it may not write), is refused. The work file can be
// read only by its writer until it takes the target's mode; for a new target
// it is made with the usual mode.

#include <cstdio>
#include <string>

namespace runtime {

// A target (a resolved Linux path) that a rewrite in place stopped half-way
// left cut is given back its earlier content from the copy kept beside it;
// that copy and the work file of its tag then go, the new content never
// having been reported saved. Nothing changes while the rewrite's writer is
// at work, nor when this process may not write the target or read the copy.
void restore_stopped_rewrite(const std::string& target);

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

    // Flushes, syncs and closes the work file and puts it in the target's
    // place, keeping the target's permissions and owner. False on any
    // failure: the target then holds its earlier content whole (or that
    // content is kept beside it, see above), or the new content whole when
    // only the folder's sync failed, so that the save may not last.
    bool commit();

private:
    std::string target_;  // the file itself, after following links
    std::string tag_;  // what makes the work file's name, and its kept copy's, its own
    std::string work_name_;
    std::FILE* stream_ = nullptr;
};

}  // namespace runtime
