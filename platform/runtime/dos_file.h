#pragma once

// Files as the run-time opened them. Paths go through runtime::resolve_path
// (backslashes, drive letters, letter case). A mode holding 'b' is binary and
// untouched; any other mode ("r", "rt", "w+t", "a", ...) is DOS text mode: a
// line feed is written as CR LF and every CR is dropped when reading.
// The stream is an ordinary FILE*: use stdio on it and close it with fclose.
// ftell on a text stream gives the byte position in the file. A folder is no
// file: opening one gives null, in any mode. To read ("r", "r+"), only a
// regular file is a file: a device or a pipe gives null too, as a device such
// as /dev/zero never ends. No opening waits: a pipe that nobody reads gives
// null to a writer. A stream opened only to read ("r") reads the file as it
// was at the opening, so that a file another program keeps appending to ends.
// An opening to read changes nothing on disk.

#include <cstdio>

std::FILE* dos_fopen(const char* path, const char* mode);
// The descriptor of the file under a stream, also for a text or read-only
// stream of dos_fopen, whose fileno is none; -1 for none.
int dos_fileno(std::FILE* stream);

// access() modes: 0 exists, 2 write, 4 read, 6 read and write. 0 when allowed, -1 otherwise.
// A read-only file (runtime::may_write) is never writable, and dos_fopen
// refuses to write it, root's process included.
int dos_access(const char* path, int mode);
// A file or a link, never a folder, a device or a read-only file.
int dos_remove(const char* path);
int dos_rename(const char* from, const char* to);

// True when the path names an existing folder.
bool dos_is_directory(const char* path);
// True when the path names an existing regular file (links followed): not a
// folder, a device or a pipe, whose reading may never end or never begin; the
// only kind dos_fopen reads.
bool dos_is_regular(const char* path);
// True when both paths name one existing file (the same device and inode),
// whatever the spelling: letter case, links, "." and "..".
bool dos_same_file(const char* a, const char* b);
// True when both paths name one file, or will once the missing one is made:
// the same existing file, or, when either is missing, the same place (links
// of the folders followed, letter case ignored as the path resolution does).
bool dos_same_place(const char* a, const char* b);

// A new name "<dir>/<prefix>NNNNNN" (prefix cut to 5 characters) of a file
// that did not exist, created empty so that no other caller can take it.
// The caller frees it with free(). Null when no name could be made.
char* dos_tempnam(const char* dir, const char* prefix);
