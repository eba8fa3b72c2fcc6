#pragma once

// Safe replacement of a file: the new content is written to a fresh work file
// in the same folder ("<name>.new~XXXXXX.pre", created exclusively, so no
// other file is ever overwritten, and readable by its writer only), synced,
// given the target's mode, then renamed over the target in one step and the
// folder synced, so that the new name survives a power cut. Until commit()
// succeeds the target is untouched; every reader sees the earlier content or
// the new one, never a part, and two writers each put a whole file in place,
// the last one's staying. Nothing beside the target is ever taken as its
// content, and opening a file to read it changes nothing on disk.
//
// The new file keeps the target's owner and group where this process may give
// them (root; a group that is one of the user's), and is otherwise the user's:
// in a shared folder, a file saved by another user becomes theirs. A folder
// that forbids the replacement (another user's file in a sticky folder) makes
// the save fail, the target untouched, as does a folder the user may not
// write, where no work file can be made.
//
// A symbolic link is followed: the file it points to is rewritten and the
// link stays. A target that exists but is not a regular file (a folder, a
// device), or that this process may not write (runtime::may_write), is
// refused. Work files left by killed writers are removed by the next save of
// the same target, in its one pass over the folder; each writer holds a lock
// on its own work file and the pass removes only unlocked ones of its own
// user, so writers at work keep theirs. Only names of this exact form are the
// routine's: six letters or digits after "new~"; any other file beside the
// target stays. A name too long to take the work file's tail has its head cut
// in the work file's name.

#include <cstdio>
#include <string>
#include <vector>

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

    // Flushes, syncs and closes the work file and puts it in the target's
    // place. False on any failure: the target then holds its earlier
    // content whole, or the new content whole when only the folder's sync
    // failed, so that the save may not last.
    bool commit();

private:
    friend bool commit_together(const std::vector<ReplacementFile*>& files);

    bool prepare();
    void discard();

    std::string target_;  // the file itself, after following links
    std::string work_name_;
    std::FILE* stream_ = nullptr;
};

// Several replacements put in their targets' places as one set: either all
// are, or, on any failure, every target keeps its earlier content (a target
// that did not exist stays absent). Each earlier file is first given a
// second name beside it, "<name>.old~XXXXXX.pre" (a link, no copy), so that
// a failure at a later one can put it back; once all are in place and their
// folders synced, those names go. A program killed between two targets
// leaves the first ones new and the others earlier, with the earlier content
// of the replaced ones under those second names, which no program reads or
// removes. The replacements are closed either way.
bool commit_together(const std::vector<ReplacementFile*>& files);

}  // namespace runtime
