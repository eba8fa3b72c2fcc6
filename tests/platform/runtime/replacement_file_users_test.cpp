// Saves between two users (root and the ordinary user) and two writers at once: a save replaces a file where
// its folder lets the user replace it and fails otherwise, the file untouched; no file that another user put
// beside a file is ever taken as its content; a read changes nothing; readers see one whole content or another.

#include "platform/runtime/dos_file.h"
#include "platform/runtime/replacement_file.h"

#include "file_bytes.h"
#include "file_faults.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

constexpr uid_t kUser = 65534;  // the ordinary user of the tests' helper

std::size_t files_in(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

bool save(const std::string& target, const std::string& text)
{
    runtime::ReplacementFile replacement(target);
    return replacement.stream() != nullptr &&
           std::fwrite(text.data(), 1, text.size(), replacement.stream()) == text.size() && replacement.commit();
}

// What a program reads of the file through the run-time's opening; "(none)" when it cannot be opened.
std::string read_through_runtime(const std::string& path, const char* mode = "rb")
{
    std::FILE* stream = dos_fopen(path.c_str(), mode);
    if (stream == nullptr)
        return "(none)";
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, got);
    std::fclose(stream);
    return bytes;
}

class TwoUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto place = test_support::foreign_files_place();
        if (!place.where)
            GTEST_SKIP() << place.why_not;
        folder_ = std::make_unique<test_support::TempFolder>(*place.where);
        ASSERT_TRUE(test_support::give_to_unprivileged({folder_->path().string()}));
        shared_ = folder_->file("shared");
    }

    // The folder where both users' files lie, root's unless `users`, with this mode.
    void make_shared(mode_t mode, bool users)
    {
        std::filesystem::remove_all(shared_);
        std::filesystem::create_directory(shared_);
        ASSERT_EQ(::chmod(shared_.c_str(), mode), 0);
        ASSERT_EQ(::chown(shared_.c_str(), users ? kUser : 0, users ? kUser : 0), 0);
    }

    std::string in_shared(const std::string& name) const { return shared_ + "/" + name; }

    std::unique_ptr<test_support::TempFolder> folder_;
    std::string shared_;
};

TEST_F(TwoUsers, AFileIsReplacedWhereItsFolderLetsTheUserReplaceIt)
{
    struct Case {
        const char* what;
        mode_t folder_mode;
        bool users_folder;   // the folder the ordinary user's, else root's
        bool exists;         // the file there before the save, root's (0666) unless `users_file`
        bool users_file;
        bool saved;          // else the save fails, the file untouched
    };
    const Case cases[] = {
        {"root's file in the user's folder", 0755, true, true, false, true},
        {"root's file in a shared folder", 0777, false, true, false, true},
        {"root's file in a sticky shared folder", 01777, false, true, false, false},
        {"the user's file in a sticky shared folder", 01777, false, true, true, true},
        {"root's file in a folder the user may not write", 0755, false, true, false, false},
        {"a new file in a folder the user may write but not list", 0733, false, false, false, true},
        {"root's file in a folder the user may write but not list", 0733, false, true, false, true},
    };
    for (const Case& c : cases) {
        make_shared(c.folder_mode, c.users_folder);
        const std::string target = in_shared("x.ini");
        if (c.exists) {
            write_bytes(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), c.users_file ? 0644 : 0666), 0);
            ASSERT_EQ(::chown(target.c_str(), c.users_file ? kUser : 0, c.users_file ? kUser : 0), 0);
        }
        EXPECT_EQ(test_support::run_unprivileged({}, [&] { return save(target, "new"); }), c.saved) << c.what;
        if (!c.saved) {
            EXPECT_EQ(read_bytes(target), "old") << c.what;
            struct stat info;
            ASSERT_EQ(::stat(target.c_str(), &info), 0) << c.what;
            EXPECT_EQ(info.st_uid, 0u) << c.what;
            EXPECT_EQ(info.st_mode & 07777, 0666u) << c.what;
            EXPECT_EQ(files_in(shared_), 1u) << c.what;
            continue;
        }
        EXPECT_EQ(read_bytes(target), "new") << c.what;
        struct stat info;
        ASSERT_EQ(::stat(target.c_str(), &info), 0) << c.what;
        // A file saved by another user becomes theirs, with its earlier mode.
        EXPECT_EQ(info.st_uid, kUser) << c.what;
        if (c.exists) {
            EXPECT_EQ(info.st_mode & 07777, c.users_file ? 0644u : 0666u) << c.what;
        }
        EXPECT_EQ(files_in(shared_), 1u) << c.what;
    }
}

// In a shared folder, anyone may make files beside another's: named as the routine's own, they are neither
// copied over the file by a read or a save, nor removed by another user's save.
TEST_F(TwoUsers, FilesAnotherUserPutBesideAFileAreNeverTakenAsItsContent)
{
    make_shared(01777, false);
    const std::string roots = in_shared("victim.ini");
    const std::string users = in_shared("mine.ini");
    write_bytes(roots, "root's settings");
    ASSERT_EQ(::chmod(roots.c_str(), 0644), 0);
    const char* planted[] = {".old~AAAAAA.pre", ".new~AAAAAA.pre", ".old~BbBbBb.pre"};
    ASSERT_TRUE(test_support::run_unprivileged({}, [&] {
        write_bytes(users, "user's settings");
        for (const char* tail : planted)
            write_bytes(roots + tail, "written by the user");
        return ::chmod(users.c_str(), 0644) == 0;
    }));
    for (const char* tail : planted)
        write_bytes(users + tail, "written by root");
    EXPECT_EQ(read_through_runtime(roots), "root's settings");
    EXPECT_TRUE(test_support::run_unprivileged({}, [&] { return read_through_runtime(users) == "user's settings"; }));
    EXPECT_TRUE(save(roots, "root's new settings"));
    EXPECT_TRUE(test_support::run_unprivileged({}, [&] { return save(users, "user's new settings"); }));
    EXPECT_EQ(read_bytes(roots), "root's new settings");
    EXPECT_EQ(read_bytes(users), "user's new settings");
    for (const char* tail : planted) {
        EXPECT_EQ(read_bytes(roots + tail), "written by the user") << tail;
        EXPECT_EQ(read_bytes(users + tail), "written by root") << tail;
    }
}

// A program that only reads a file makes no call that changes a file, whatever lies beside it.
TEST_F(TwoUsers, AReadChangesNothing)
{
    make_shared(01777, false);
    const std::string target = in_shared("x.ini");
    write_bytes(target, "settings");
    for (const char* tail : {".old~AAAAAA.pre", ".new~AAAAAA.pre"})
        write_bytes(target + tail, "other");
    // The exact name, and one found ignoring the letter case, in each reading mode.
    for (const char* name : {"x.ini", "X.INI"}) {
        for (const char* mode : {"r", "rb", "rt"}) {
            const std::string path = in_shared(name);
            const auto outcome = test_support::run_with_file_fault(1, test_support::FileFault::Kill, 0, false, [&] {
                return read_through_runtime(path, mode) == "settings";
            });
            if (!outcome)
                GTEST_SKIP() << "this machine cannot trace a process";
            EXPECT_FALSE(outcome->reached) << name << " " << mode;
            EXPECT_TRUE(outcome->returned) << name << " " << mode;
        }
    }
    EXPECT_EQ(read_bytes(target), "settings");
}

// Two users saving one file at once while a program reads it: each read sees one whole content, the file ends
// with the last one saved, and every save reports the truth.
TEST_F(TwoUsers, TwoWritersAtOnceNeverMix)
{
    make_shared(0777, true);
    const std::string target = in_shared("x.img");
    const std::string earlier(65536, 'e');
    const std::string contents[] = {std::string(65536, 'r'), std::string(65536, 'u')};
    write_bytes(target, earlier);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    constexpr int kSaves = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            bool all = w == 0 || test_support::become_unprivileged();
            for (int i = 0; i < kSaves; ++i)
                all = save(target, contents[w]) && all;
            ::_exit(all ? 0 : 1);
        }
    }
    int reads = 0;
    int mixed = 0;
    int ended = 0;
    int failed = 0;
    while (ended < 2) {
        const std::string bytes = read_through_runtime(target);
        ++reads;
        if (bytes != earlier && bytes != contents[0] && bytes != contents[1])
            ++mixed;
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                writer = 0;
                ++ended;
                failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(failed, 0);
    const std::string last = read_bytes(target);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_EQ(files_in(shared_), 1u);
}

}  // namespace
