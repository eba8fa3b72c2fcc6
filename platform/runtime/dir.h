#pragma once

// File-name split and merge of the compiler run-time. Both '/' and '\' are
// separators. Linux has no drives: a drive letter given is dropped and the
// drive part is always empty. fnsplit/fnmerge keep the run-time's fixed sizes
// and cut longer parts; split_path/merge_path are the same rules without limits.

#include <string>

constexpr int MAXPATH = 80;
constexpr int MAXDRIVE = 3;
constexpr int MAXDIR = 66;
constexpr int MAXFILE = 9;
constexpr int MAXEXT = 5;

// fnsplit result bits: which parts the path has.
constexpr int WILDCARDS = 0x01;
constexpr int EXTENSION = 0x02;
constexpr int FILENAME = 0x04;
constexpr int DIRECTORY = 0x08;
constexpr int DRIVE = 0x10;

// Any output may be null. The directory keeps its trailing separator and the
// extension its point.
int fnsplit(const char* path, char* drive, char* dir, char* name, char* ext);

// Builds drive + dir (+ '/' when dir lacks a final separator) + name
// (+ '.' when ext lacks its point) + ext into path (MAXPATH bytes).
void fnmerge(char* path, const char* drive, const char* dir, const char* name, const char* ext);

namespace runtime {

struct PathParts {
    std::string drive;
    std::string dir;
    std::string name;
    std::string ext;
};

PathParts split_path(const char* path);
std::string merge_path(const PathParts& parts);

}  // namespace runtime
