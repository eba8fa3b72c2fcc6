#pragma once

// Drives and directories. A drive is a folder: C: is the folder the program
// started in, unless DOS_DRIVE_C names another; DOS_DRIVE_A .. DOS_DRIVE_Z
// map the other letters. Each drive keeps its current directory; the current
// directory of the current drive is the process's own, so that files opened
// by a bare name land there. Only 8.3 names are seen, case ignored, and a
// path deeper than DOS allows (62 characters) is refused.

#include <string>
#include <vector>

namespace dos {

constexpr int kMaxDirectory = 66;  // a directory path with its zero, as DOS gives it

// Maps a drive letter to a folder (tests); every drive keeps its root as current directory.
void map_drive(char letter, const std::string& folder);
// Back to the environment's mapping, drive C: current, at the process's current folder.
void reset_drives();

// 0 = A.
int getdisk();
// Makes the drive current when it is mapped; returns the number of drive letters (26).
int setdisk(int drive);
// drive 0 = current, 1 = A: the current directory without drive or leading backslash, upper case,
// into 66 characters; 0, or -1 for an unmapped drive.
int getcurdir(int drive, char* directory);
// 0, or -1 when the path names no directory the drive shows.
int chdir(const char* path);
// 0, or -1 when the parent does not exist, the name is no 8.3 name or exists already.
int mkdir(const char* path);

// The host path of a file named the DOS way: a drive or a leading backslash is taken from that
// drive's folder, a relative name stays relative to the current directory; empty when its
// directory does not exist.
std::string host_file(const char* dos_name);

// A DOS path's folder on the host and the DOS form of its directory; false when it names no directory.
struct HostDirectory {
    std::string host;     // host folder
    std::string display;  // "C:\SUB\DIR"
    bool root = false;
};
bool find_directory(const std::string& dos_path, HostDirectory& out);

}  // namespace dos
