#include "platform/runtime/replacement_file.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

std::size_t files_in(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(ReplacementFile, CommitReplacesTheTargetAndLeavesNoWorkFile)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    {
        runtime::ReplacementFile replacement(folder.file("x.ini"));
        ASSERT_NE(replacement.stream(), nullptr);
        std::fputs("new", replacement.stream());
        EXPECT_EQ(read_bytes(folder.file("x.ini")), "old");
        EXPECT_TRUE(replacement.commit());
    }
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "new");
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST(ReplacementFile, WithoutCommitTheTargetStaysWhole)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    {
        runtime::ReplacementFile replacement(folder.file("x.ini"));
        std::fputs("half", replacement.stream());
    }
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "old");
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST(ReplacementFile, NeverOverwritesAnExistingFile)
{
    test_support::TempFolder folder;
    // Other files that a ".pre" work name could collide with.
    const char* bystanders[] = {"x.pre", "x.ini.pre", "x.cfg", "x.cfg.pre", "y.pre"};
    for (const char* name : bystanders)
        write_bytes(folder.file(name), name);
    write_bytes(folder.file("x.ini"), "old");
    write_bytes(folder.file("y.pre"), "y");
    for (const char* target : {"x.ini", "y.pre"}) {
        runtime::ReplacementFile replacement(folder.file(target));
        ASSERT_NE(replacement.stream(), nullptr);
        std::fputs("new", replacement.stream());
        ASSERT_TRUE(replacement.commit());
        EXPECT_EQ(read_bytes(folder.file(target)), "new");
    }
    for (const char* name : bystanders) {
        if (std::string(name) != "y.pre") {
            EXPECT_EQ(read_bytes(folder.file(name)), name);
        }
    }
    EXPECT_EQ(files_in(folder.path()), 6u);
}

TEST(ReplacementFile, KeepsTheTargetsPermissions)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    std::filesystem::permissions(folder.file("x.ini"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    runtime::ReplacementFile replacement(folder.file("x.ini"));
    ASSERT_TRUE(replacement.commit());
    EXPECT_EQ(std::filesystem::status(folder.file("x.ini")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(ReplacementFile, AFolderThatCannotBeWrittenGivesNoStream)
{
    runtime::ReplacementFile replacement("/nonexistent-folder/x.ini");
    EXPECT_EQ(replacement.stream(), nullptr);
    EXPECT_FALSE(replacement.commit());
}

}  // namespace
