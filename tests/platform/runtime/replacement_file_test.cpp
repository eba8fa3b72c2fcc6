/*
 * Runs runtime::ReplacementFile against real files: new content goes through stream() into a work
 * file, and commit() puts that file in the target's place, so the target keeps its old bytes until
 * then. The tests typically plant a target in a temporary folder, rewrite it, then check bytes,
 * mode or owner, and count the folder's entries, which is how a stray work file shows up. Inner
 * blocks matter, since the destructor discards uncommitted work. commit_together() commits a set,
 * which changes nothing if one member has no stream. Cases that need root's rights are skipped
 * without them.
 */
#include "platform/runtime/replacement_file.h"

#include "file_bytes.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

// Counts the direct entries only: a subfolder or a link is one, and "." and ".." are left out by
// directory_iterator. A missing folder makes the iterator throw, which fails the calling test.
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
        // The new text is so far only in the work file or its stream's buffer, so the target must
        // still read as before.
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
        // The block ends the object's life without a commit, so the work file must be gone by the
        // time the entries are counted.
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
    // Each bystander holds its own name as content, so an overwritten one is noticed, and the
    // failure shows which.
    for (const char* name : bystanders)
        write_bytes(folder.file(name), name);
    write_bytes(folder.file("x.ini"), "old");
    // y.pre is a bystander and a target at once, to cover a target that itself ends in ".pre". Its
    // content does change, so the last loop passes it by.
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
    // Five bystanders, y.pre among them, and x.ini make six.
    EXPECT_EQ(files_in(folder.path()), 6u);
}

TEST(ReplacementFile, KeepsTheTargetsPermissions)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    // Mode 0600 is narrower than the 0644 a new file gets under the common umask 022, so a commit
    // that lost the target's mode would show there.
    std::filesystem::permissions(folder.file("x.ini"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    runtime::ReplacementFile replacement(folder.file("x.ini"));
    // Nothing was written to the stream: an empty rewrite is a valid one and commits too.
    ASSERT_TRUE(replacement.commit());
    EXPECT_EQ(std::filesystem::status(folder.file("x.ini")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(ReplacementFile, AFolderThatCannotBeWrittenGivesNoStream)
{
    // The constructor does not throw when the parent folder is missing. The failure shows as a
    // null stream, and commit() can still be called and returns false.
    runtime::ReplacementFile replacement("/nonexistent-folder/x.ini");
    EXPECT_EQ(replacement.stream(), nullptr);
    EXPECT_FALSE(replacement.commit());
}

TEST(ReplacementFile, ALinkedFileIsRewrittenWhereTheLinkPoints)
{
    test_support::TempFolder folder;
    std::filesystem::create_directory(folder.file("real"));
    write_bytes(folder.file("real/x.ini"), "old");
    // A relative link counts from the folder that holds it, not from the working directory. With
    // chain.ini pointing at x.ini, two links have to be followed to reach the real file.
    std::filesystem::create_symlink("real/x.ini", folder.file("x.ini"));
    std::filesystem::create_symlink(folder.file("x.ini"), folder.file("chain.ini"));
    runtime::ReplacementFile replacement(folder.file("chain.ini"));
    ASSERT_NE(replacement.stream(), nullptr);
    std::fputs("new", replacement.stream());
    ASSERT_TRUE(replacement.commit());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("x.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("chain.ini")));
    EXPECT_EQ(read_bytes(folder.file("real/x.ini")), "new");
    // The three are real, x.ini and chain.ini. Together with the single entry in real, this shows
    // that no work file stays beside the links or beside the file they lead to.
    EXPECT_EQ(files_in(folder.path()), 3u);
    EXPECT_EQ(files_in(folder.path() / "real"), 1u);
}

TEST(ReplacementFile, WhatIsNoRegularFileIsRefused)
{
    test_support::TempFolder folder;
    std::filesystem::create_directory(folder.file("x.ini"));
    // A plain open of a FIFO for writing waits for a reader, so a rewrite that tried it on p.ini
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(folder.file("p.ini").c_str(), 0600), 0);
    for (const char* name : {"x.ini", "p.ini"}) {
        runtime::ReplacementFile replacement(folder.file(name));
        EXPECT_EQ(replacement.stream(), nullptr) << name;
        EXPECT_FALSE(replacement.commit()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("x.ini")));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("p.ini")));
    EXPECT_EQ(files_in(folder.path()), 2u);
}

TEST(ReplacementFile, WorkFilesLeftByACrashNeverBlockARewrite)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    // What killed programs leave behind: more work files than any fixed set of names.
    for (int i = 0; i < 150; ++i) {
        runtime::ReplacementFile killed(folder.file("x.ini"));
        ASSERT_NE(killed.stream(), nullptr) << i;
        // The copy outlives the destructor, which removes the original at the end of each pass.
        // The extra suffix also keeps the next pass from clearing the copy as a leftover.
        std::filesystem::copy_file(killed.work_name(), killed.work_name() + ".left");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().string();
        // Cutting the five characters of ".left" gives each copy a real work name again. An entry
        // met a second time after its renaming no longer ends in ".left" and is passed by.
        if (name.ends_with(".left"))
            std::filesystem::rename(name, name.substr(0, name.size() - 5));
    }
    // 150 leftovers and x.ini. The work names were thus all different: a repeated one would have
    // made copy_file throw on the copy already there.
    ASSERT_EQ(files_in(folder.path()), 151u);
    runtime::ReplacementFile replacement(folder.file("x.ini"));
    ASSERT_NE(replacement.stream(), nullptr);
    std::fputs("new", replacement.stream());
    ASSERT_TRUE(replacement.commit());
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "new");
    // Starting a rewrite clears the leftovers, and the commit uses up its own work file, so x.ini
    // alone remains.
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST(ReplacementFile, WritersAtWorkOnTheSameFileKeepTheirOwnWorkFiles)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    // As two programs saving the same settings at once: the second starts while the first writes.
    runtime::ReplacementFile first(folder.file("x.ini"));
    ASSERT_NE(first.stream(), nullptr);
    std::fputs("first", first.stream());
    // Starting a rewrite clears abandoned work files, so the second object has to tell the first
    // one's file, still in use, from a leftover. If it removed that file, the first commit could
    // not succeed.
    runtime::ReplacementFile second(folder.file("x.ini"));
    ASSERT_NE(second.stream(), nullptr);
    std::fputs("second", second.stream());
    EXPECT_TRUE(std::filesystem::exists(first.work_name()));
    EXPECT_NE(first.work_name(), second.work_name());
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "first");
    // The later commit wins whole: "second" replaces "first" with no trace of the shorter text,
    // and neither writer is told of a failure.
    EXPECT_TRUE(second.commit());
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "second");
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST(ReplacementFile, KeepsTheTargetsOwner)
{
    if (!test_support::may_change_owners())
        GTEST_SKIP() << "giving a file to another user takes root's rights";
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    // The owner has to change before the object is made, so that the rewrite meets a target that
    // is not owned by this process's user.
    ASSERT_EQ(::chown(folder.file("x.ini").c_str(), 65534, 65534), 0);
    runtime::ReplacementFile replacement(folder.file("x.ini"));
    std::fputs("new", replacement.stream());
    ASSERT_TRUE(replacement.commit());
    struct stat info;
    ASSERT_EQ(::stat(folder.file("x.ini").c_str(), &info), 0);
    // The name now leads to the new file. Created by root, it would carry root's ids had the old
    // file's not been passed on to it.
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "new");
}

// A leftover of x.ini is named by the target's name, ".new~", six letters or digits, and ".pre".
// The users' names each miss that shape: no "new~" at all, four characters, a hyphen, seven
// characters, another target, another ending, or "old" in place of "new".
TEST(ReplacementFile, OnlyTheRoutinesOwnFilesBesideTheTargetAreClearedAndNoneIsTakenAsItsContent)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("x.ini"), "old");
    // A user's own files, in shapes near the routine's: none is its work. Nor is a file named as the earlier
    // content of a set: it is never copied over the target, nor removed.
    const char* users[] = {"x.ini.backup.pre", "x.ini.AbCdEf.pre", "x.ini.new~AbCd.pre", "x.ini.new~AbC-Ef.pre",
                           "x.ini.new~AbCdEfG.pre", "y.ini.new~AbCdEf.pre", "x.ini.new~AbCdEf.bak",
                           "x.ini.old~Pp3Oo4.pre"};
    for (const char* name : users)
        write_bytes(folder.file(name), name);
    // Left by a killed writer: it goes.
    write_bytes(folder.file("x.ini.new~Zz9Yy8.pre"), "half");
    {
        runtime::ReplacementFile replacement(folder.file("x.ini"));
        ASSERT_NE(replacement.stream(), nullptr);
        // Clearing happens while the object is made, before a byte is written, and leaves the
        // target's own content alone.
        EXPECT_FALSE(std::filesystem::exists(folder.file("x.ini.new~Zz9Yy8.pre")));
        EXPECT_EQ(read_bytes(folder.file("x.ini")), "old");
        std::fputs("new", replacement.stream());
        ASSERT_TRUE(replacement.commit());
    }
    EXPECT_EQ(read_bytes(folder.file("x.ini")), "new");
    for (const char* name : users)
        EXPECT_EQ(read_bytes(folder.file(name)), name) << name;
    EXPECT_EQ(files_in(folder.path()), 1u + std::size(users));
}

// Names up to the file system's limit: the work file's name, longer than the target's, has its head cut.
TEST(ReplacementFile, NamesUpToTheLimitAreSaved)
{
    test_support::TempFolder folder;
    // The work file's tail, such as ".new~AbCdEf.pre", takes 15 characters. A name of 240 just
    // fits, as 240 + 15 = 255, and 241 is the first that needs its head cut.
    for (const std::size_t length : {240u, 241u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'x') + ".img";
        write_bytes(folder.file(name), "old");
        // What a killed save of this name left.
        std::string left;
        {
            runtime::ReplacementFile killed(folder.file(name));
            ASSERT_NE(killed.stream(), nullptr) << length;
            left = killed.work_name();
            EXPECT_LE(std::filesystem::path(left).filename().string().size(), 255u) << length;
        }
        // The destructor has removed the work file, so it is put back by hand under the same name,
        // as a kill would have left it.
        write_bytes(left, "half");
        runtime::ReplacementFile replacement(folder.file(name));
        ASSERT_NE(replacement.stream(), nullptr) << length;
        // Leftovers must be recognised under the cut name too, where the target's full name no
        // longer stands in front.
        EXPECT_FALSE(std::filesystem::exists(left)) << length;
        std::fputs("new", replacement.stream());
        EXPECT_TRUE(replacement.commit()) << length;
        EXPECT_EQ(read_bytes(folder.file(name)), "new") << length;
        // Removing the target empties the folder for the next length, and the count of zero then
        // covers leftovers and work files alike.
        std::filesystem::remove(folder.file(name));
        EXPECT_EQ(files_in(folder.path()), 0u) << length;
    }
}

TEST(ReplacementFile, ASetTakesItsPlacesTogether)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("p.in1"), "old 1");
    write_bytes(folder.file("p.in2"), "old 2");
    runtime::ReplacementFile first(folder.file("p.in1"));
    runtime::ReplacementFile second(folder.file("p.in2"));
    // p.in3 does not exist yet: a set may mix files to be replaced with files to be created.
    runtime::ReplacementFile third(folder.file("p.in3"));
    std::fputs("new 1", first.stream());
    std::fputs("new 2", second.stream());
    std::fputs("new 3", third.stream());
    EXPECT_EQ(read_bytes(folder.file("p.in1")), "old 1");
    EXPECT_TRUE(runtime::commit_together({&first, &second, &third}));
    EXPECT_EQ(read_bytes(folder.file("p.in1")), "new 1");
    EXPECT_EQ(read_bytes(folder.file("p.in2")), "new 2");
    EXPECT_EQ(read_bytes(folder.file("p.in3")), "new 3");
    EXPECT_EQ(files_in(folder.path()), 3u);
}

TEST(ReplacementFile, ASetWithAFileThatCannotBeMadeChangesNothing)
{
    test_support::TempFolder folder;
    write_bytes(folder.file("p.in1"), "old 1");
    // A directory in the target's place leaves the second object without a stream, while the first
    // is ready to commit.
    std::filesystem::create_directory(folder.file("p.in2"));
    runtime::ReplacementFile first(folder.file("p.in1"));
    runtime::ReplacementFile second(folder.file("p.in2"));
    std::fputs("new 1", first.stream());
    EXPECT_FALSE(runtime::commit_together({&first, &second}));
    EXPECT_EQ(read_bytes(folder.file("p.in1")), "old 1");
    // p.in1 and the directory p.in2. The first object is still alive here, so the failed commit
    // itself must have dropped its work file, not the destructor.
    EXPECT_EQ(files_in(folder.path()), 2u);
}

// A file this process may not write is refused, untouched, by the rewrite as by a plain writer: one with no
// write bit for anyone (for root too), or another user's that the ordinary user may not write.
TEST(ReplacementFile, AFileThatMayNotBeWrittenIsRefused)
{
    const auto place = test_support::unprivileged_place();
    if (!place)
        GTEST_SKIP() << "the ordinary user can enter neither the tests' temporary folder nor the system's";
    struct Case {
        const char* what;
        std::filesystem::perms mode;
        bool unprivileged;  // rewritten by the ordinary user, the file root's unless `given`
        bool given;         // the file the ordinary user's own
    };
    using std::filesystem::perms;
    const Case cases[] = {
        {"read-only, rewritten by this process", perms::owner_read | perms::group_read | perms::others_read, false, false},
        {"the user's own, read-only", perms::owner_read | perms::group_read | perms::others_read, true, true},
        {"root's, that others may only read", perms::owner_read | perms::owner_write | perms::others_read, true,
         false},
    };
    for (const Case& c : cases) {
        // Acting as another user takes root's rights. Without them the first case still runs, so
        // the test is not skipped as a whole.
        if (c.unprivileged && !test_support::may_change_owners())
            continue;
        test_support::TempFolder folder(*place);
        const std::string target = folder.file("x.ini");
        write_bytes(target, "old");
        std::filesystem::permissions(target, c.mode);
        // Gives its verdict as a plain bool, so the same check can run directly or be handed to
        // run_unprivileged.
        const auto refused = [&] {
            runtime::ReplacementFile replacement(target);
            return replacement.stream() == nullptr && !replacement.commit();
        };
        // The folder is listed in every case, so that in the unprivileged ones the refusal comes
        // from the file's own mode and not from a folder closed to the user.
        const std::vector<std::string> owned =
            c.given ? std::vector<std::string>{folder.path().string(), target} : std::vector{folder.path().string()};
        EXPECT_TRUE(c.unprivileged ? test_support::run_unprivileged(owned, refused) : refused()) << c.what;
        EXPECT_EQ(read_bytes(target), "old") << c.what;
        // An unchanged mode also rules out a rewrite that loosens the permissions first and then
        // fails.
        EXPECT_EQ(std::filesystem::status(target).permissions(), c.mode) << c.what;
        EXPECT_EQ(files_in(folder.path()), 1u) << c.what;
    }
}

TEST(ReplacementFile, TheNewContentIsOpenToNoMoreThanTheTargetWhileItIsWritten)
{
    test_support::TempFolder folder;
    using std::filesystem::perms;
    write_bytes(folder.file("secret.ini"), "old");
    std::filesystem::permissions(folder.file("secret.ini"), perms::owner_read | perms::owner_write);
    runtime::ReplacementFile secret(folder.file("secret.ini"));
    ASSERT_NE(secret.stream(), nullptr);
    // Looked at before the commit, because a work file open to others would expose the new content
    // while it is being written. The owner's bits are masked out and not judged here.
    EXPECT_EQ(std::filesystem::status(secret.work_name()).permissions() & (perms::group_all | perms::others_all),
              perms::none);
    // A new file is made as any other the program makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    runtime::ReplacementFile fresh(folder.file("new.ini"));
    ASSERT_NE(fresh.stream(), nullptr);
    // With a umask of 022 this is 0644. The same value is checked after the commit, so the work
    // file's mode must carry over to the new target.
    EXPECT_EQ(static_cast<mode_t>(std::filesystem::status(fresh.work_name()).permissions()), 0666 & ~mask);
    ASSERT_TRUE(fresh.commit());
    EXPECT_EQ(static_cast<mode_t>(std::filesystem::status(folder.file("new.ini")).permissions()), 0666 & ~mask);
}

}  // namespace
