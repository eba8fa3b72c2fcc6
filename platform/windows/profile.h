#pragma once

// The KERNEL profile (INI) functions on real files. Outside a batch (below)
// nothing is cached: every call reads the file afresh, every write rewrites it
// at once (through a work file renamed over it, so a failed write leaves the
// file whole).
//
// Format read here (written down in profile.cpp, next to the parser):
// - a header is a line whose first non-blank character is '['; the section
//   name is the text up to the first ']', as it stands; without ']' the line
//   is not a header; an empty name selects nothing;
// - a line whose first non-blank character is ';' is a comment;
// - inside a section a line with '=' is an entry: the key is the text before
//   the first '=' without its surrounding blanks, the value everything after
//   it, unchanged; other lines are ignored, as are lines before any header;
// - names and keys compare ignoring case; the first matching entry in file
//   order wins, across every section of that name.
// Writes give "key=value" lines with CR LF ends (the file's own line end when
// it has one), so the library's own INI parser reads them back unchanged.
//
// A file name without a directory part lives in the Windows directory.

#include "platform/windows/types.h"

#include <string>

// Copies the value (at most size - 1 characters) or the default and returns
// the number of characters copied. A null key lists the keys of the section,
// a null section the section names, each ended by a zero, the list by a
// second zero.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, int size, LPCSTR file);

// The value's leading decimal integer (0 when it has none); the default when
// the entry is missing.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file);

// Sets key=value in the section, adding the section or the entry when
// missing. A null value removes the key, a null key the whole section.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// $WINDIR, else a folder under ~/.config that the build names (created when missing). Returns the length, or
// the size needed (terminator included) when the buffer is too small.
UINT GetWindowsDirectory(LPSTR out, UINT size);

namespace windows {

// The file a profile name stands for: a bare name in the Windows directory,
// any other name as a DOS path resolved on Linux.
std::string profile_path(LPCSTR file);

// A save of many entries in one rewrite of the file. Each rewrite is synced to
// the disk twice (the file and its folder), so a program writing its options
// entry by entry would wait for the disk two dozen times and more. While a
// batch is open, the profile functions answer reads of its file and take
// writes to it in an image of the file held in memory, taken from the file
// when the batch opens; `commit()` or the batch's end writes a changed image
// into the file once, through the same safe rewrite. A write is refused as the
// file would refuse it (a file that is no plain file, too large to hold,
// unreadable or read-only). Other files are read and written as usual.
// Batches of the same file share its image: each one's commit writes what all
// of them changed so far; batches of different files each hold their own.
// Nothing else sees the image before it is written: a batch is for a short
// save, not for the life of a program.
class ProfileBatch {
public:
    explicit ProfileBatch(LPCSTR file);
    // Writes what is still unwritten; its result is lost (commit() tells it).
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Writes the changed image into the file, whole or not at all, and stays
    // open. True when the file now holds every write taken, or none was
    // taken; false when it could not be rewritten: the file keeps its earlier
    // content, and the image is taken from the file again, so that what the
    // batch answers is what the file holds.
    bool commit();

private:
    std::string path_;
};

}  // namespace windows
