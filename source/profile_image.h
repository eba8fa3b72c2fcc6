#pragma once

// Held profiles. Every read of a profile by the own parser scans the file
// from its start, and every write rewrites it whole, so a run that reads the
// entries of every item of a large file, or writes an entry per item, takes
// a time that grows with the square of the file. While a file is held, the
// own parser's reads (Dos_GetPrivateString, so the typed readers over it)
// and the own writer's Dos_WritePrivateString are answered from an indexed
// image of its lines, with the results the file itself would give; releasing
// it writes a changed image back in one safe rewrite.
//
// A file is known by its name exactly as the caller gave it. Only those
// reads and writes go to the image: the section editors and the hooks still
// work on the file, so a held file is left to them. A write whose line the
// parser would read otherwise than the writer (a line of more than 1023
// characters) puts the image back into the file and ends the hold, and the
// write goes to the file.

#include <optional>
#include <string>

// False, the file then read and written as usual, when it cannot be read
// and written or is already held.
bool HoldProfile(const char* file);
// False when the changed image could not be put back into the file; the
// file is no longer held either way.
bool ReleaseProfile(const char* file);

// For the own parser: whether the file is held, and then the value of the
// first entry `key` of section `section` (empty when there is none).
bool IsProfileHeld(const char* file);
std::optional<std::string> HeldProfileValue(const char* file, const char* section, const char* key);
// For the own writer: 1 written into the image, 0 failed, -1 not held (the
// write goes to the file).
int HeldProfileWrite(const char* file, const char* section, const char* key, const char* value);

// A file held for the life of the object, unless released before.
class ProfileHold {
public:
    explicit ProfileHold(const char* file);
    ~ProfileHold();
    ProfileHold(const ProfileHold&) = delete;
    ProfileHold& operator=(const ProfileHold&) = delete;

    // True when nothing was held or the image went back into the file.
    bool Release();

private:
    std::string file_;
    bool held_;
};
