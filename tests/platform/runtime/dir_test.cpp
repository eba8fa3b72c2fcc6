/*
 * Checks how paths are split into directory, name and extension and joined again, through the
 * fixed-buffer functions fnsplit and fnmerge and through split_path, which returns strings of any
 * length. A table of paths covers the ordinary splitting, and overlong input then shows where the
 * buffers cut.
 */
#include "platform/runtime/dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SplitCase {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
    // The exact mask that fnsplit must return, with a bit for each part found and one for
    // wildcards.
    int flags;
};

TEST(FileNameSplit, TakesPathsApartWithBothSeparatorsAndNoDrive)
{
    const SplitCase cases[] = {
        {"wvorn.ini", "", "wvorn", ".ini", FILENAME | EXTENSION},
        {"C:\\WINDOWS\\QUBREN.INI", "\\WINDOWS\\", "QUBREN", ".INI", DIRECTORY | FILENAME | EXTENSION},
        {"c:wvorn.ini", "", "wvorn", ".ini", FILENAME | EXTENSION},
        {"/data/images/a.b.img", "/data/images/", "a.b", ".img", DIRECTORY | FILENAME | EXTENSION},
        {".\\x.ini", ".\\", "x", ".ini", DIRECTORY | FILENAME | EXTENSION},
        {"dir/", "dir/", "", "", DIRECTORY},
        {"noext", "", "noext", "", FILENAME},
        {"*.smb", "", "*", ".smb", FILENAME | EXTENSION | WILDCARDS},
        {"..", "..", "", "", DIRECTORY},
    };
    for (const SplitCase& c : cases) {
        // The drive buffer starts as "?" so that the check for an empty string proves fnsplit
        // wrote to it, even for "C:" paths.
        char drive[MAXDRIVE] = "?", dir[MAXDIR], name[MAXFILE], ext[MAXEXT];
        EXPECT_EQ(fnsplit(c.path, drive, dir, name, ext), c.flags) << c.path;
        EXPECT_STREQ(drive, "") << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
}

TEST(FileNameSplit, CutsPartsToTheRunTimeSizesButSplitPathDoesNot)
{
    char name[MAXFILE], ext[MAXEXT], dir[MAXDIR];
    std::string long_dir = "/" + std::string(100, 'd') + "/";
    // The directory has 102 characters and is cut to leave room for the terminating zero. The name
    // keeps 8 characters, and the extension 4 including its point. A null drive buffer is
    // accepted.
    fnsplit((long_dir + "verylongname.extension").c_str(), nullptr, dir, name, ext);
    EXPECT_EQ(std::string(dir).size(), static_cast<std::size_t>(MAXDIR - 1));
    EXPECT_STREQ(name, "verylong");
    EXPECT_STREQ(ext, ".ext");

    runtime::PathParts parts = runtime::split_path((long_dir + "verylongname.extension").c_str());
    EXPECT_EQ(parts.dir, long_dir);
    EXPECT_EQ(parts.name, "verylongname");
    EXPECT_EQ(parts.ext, ".extension");
}

TEST(FileNameMerge, InsertsTheSeparatorAndThePointWhenMissing)
{
    char path[MAXPATH];
    // The missing separator is added as a slash even when the directory uses backslashes, which
    // are kept as given.
    fnmerge(path, "", "\\WINDOWS", "QUBREN", "INI");
    EXPECT_STREQ(path, "\\WINDOWS/QUBREN.INI");
    // The directory already ends in a separator and the extension starts with a point, so neither
    // is doubled.
    fnmerge(path, nullptr, "dir/", "x", ".ini");
    EXPECT_STREQ(path, "dir/x.ini");
    fnmerge(path, "", "", "x", "");
    EXPECT_STREQ(path, "x");
    std::string long_dir(120, 'd');
    // The joined path would have 120 + 1 + 1 + 4 = 126 characters, and it is cut to fit the buffer
    // with its terminating zero.
    fnmerge(path, "", long_dir.c_str(), "x", "ini");
    EXPECT_EQ(std::string(path).size(), static_cast<std::size_t>(MAXPATH - 1));
}

}  // namespace
