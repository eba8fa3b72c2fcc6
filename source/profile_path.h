#pragma once

// Where profile files live. A bare profile name (no directory part) means the
// Windows directory, as for the Windows profile functions.

#include <cstdint>
#include <string>

// Drive and directory of the Windows directory. Empty (the default) means the
// platform's Windows directory of the moment ($WINDIR, else ~/.config/vorn);
// the DOS tools may set them with SetWindowsDrive/SetWindowsDirectory.
extern char szWindowsDrive[3];
extern char szWindowsDirectory[1024];
extern std::int16_t iInitWinPath;

// Fills both buffers (directory: 1024 bytes, drive: 3) from the Windows
// directory; Linux has no drive, so the drive is empty. Returns 1.
int fnSplitWindowsPath(char* directory, char* drive);
int SetWindowsDrive(const char* text);
int SetWindowsDirectory(const char* text);

// The full path of a profile file, whatever its length: a bare name is in
// the Windows directory. Empty for no name.
std::string IniSourcePath(const char* name);

// The full path of a profile file. A bare name with size 80 or more: the
// Windows directory and the name; otherwise the name, cut to size - 1.
// A path that does not fit leaves the output empty and returns 0 (a cut
// path would name another file); 1 otherwise.
int SetIniSourceFile(char* output, unsigned size, const char* name);

// Backs up a profile file (path as above) to a fresh temporary file.
int TmpCopyIniFile(const char* name);
int TmpCopyTextFile(const char* path);
// 1 after copying, 0 when either file cannot be opened.
int CopyTextFile(const char* source, const char* target);
