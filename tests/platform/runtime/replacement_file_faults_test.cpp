// A save stopped at each of its steps in turn: killed there, or the step failing, alone or with every later
// one. Whatever the step, the file is whole (its earlier content or the new one) or its earlier content waits
// whole beside it until the next opening puts it back, a failure is reported, and no file of the user's goes.

#include "platform/runtime/replacement_file.h"

#include "platform/runtime/dos_file.h"

#include "file_bytes.h"
#include "file_faults.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using test_support::FileFault;
using test_support::read_bytes;
using test_support::write_bytes;

constexpr int kMostSteps = 500;

// Lines as a settings file holds them, `size` bytes.
std::string content(const char* word, std::size_t size)
{
    std::string text;
    for (int line = 0; text.size() < size; ++line)
        text += std::string(word) + " " + std::to_string(line) + "\r\n";
    text.resize(size);
    return text;
}

// Which content a file holds, in few words.
std::string held(const std::string& bytes, const std::string& earlier, const std::string& fresh)
{
    if (bytes == earlier)
        return "the earlier content";
    if (bytes == fresh)
        return "the new content";
    return "neither content whole (" + std::to_string(bytes.size()) + " bytes)";
}

// A user's own files beside the target, in shapes near the routine's own.
const char* const kUsersFiles[] = {"x.ini.backup.pre", "x.ini.AbCdEf.pre", "x.ini.new~AbCd.pre"};

struct Way {
    const char* what;
    bool in_place;  // the target root's, rewritten by the ordinary user, who cannot give a file root's owner
    std::size_t earlier_size;
    std::size_t new_size;
};

// Contents of several copy blocks (8 KiB), so that a rewrite in place may stop between two.
const Way kWays[] = {
    {"renamed over", false, 12000, 20000},
    {"rewritten in place, growing", true, 12000, 20000},
    {"rewritten in place, shrinking", true, 20000, 5000},
};

class SaveSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto place = test_support::foreign_files_place();
        if (!place.where)
            GTEST_SKIP() << place.why_not;
        folder_ = std::make_unique<test_support::TempFolder>(*place.where);
        target_ = folder_->file("x.ini");
    }

    // The folder as the step finds it: the target with its earlier content, root's, that everyone may write,
    // and the user's files; the folder the ordinary user's when the way is in place.
    void lay_out(const Way& way)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_->path()))
            std::filesystem::remove(entry.path());
        write_bytes(target_, content("earlier", way.earlier_size));
        ::chmod(target_.c_str(), 0666);
        for (const char* name : kUsersFiles)
            write_bytes(folder_->file(name), name);
        ::chown(folder_->path().c_str(), way.in_place ? 65534 : 0, way.in_place ? 65534 : 0);
    }

    // A save of `text`, committed or given up.
    std::function<bool()> save(const std::string& text, bool commit) const
    {
        return [this, text, commit] {
            runtime::ReplacementFile replacement(target_);
            return replacement.stream() != nullptr &&
                   std::fwrite(text.data(), 1, text.size(), replacement.stream()) == text.size() &&
                   (!commit || replacement.commit());
        };
    }

    bool run_as_saver(const Way& way, const std::function<bool()>& job) const
    {
        return way.in_place ? test_support::run_unprivileged({folder_->path().string()}, job) : job();
    }

    std::vector<std::string> names_starting(const std::string& head) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_->path()))
            if (entry.path().filename().string().starts_with(head))
                names.push_back(entry.path().string());
        return names;
    }

    // Both contents whole beside a target left cut: the earlier one kept, the new one in its work file.
    bool both_kept(const std::string& earlier, const std::string& fresh) const
    {
        const auto holds = [this](const std::string& head, const std::string& bytes) {
            const auto names = names_starting(head);
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& name) { return read_bytes(name) == bytes; });
        };
        return holds("x.ini.old~", earlier) && holds("x.ini.new~", fresh);
    }

    // No file of the user's went, and the files of an owner that cannot be given kept theirs.
    void expect_users_files(const Way& way, const std::string& where) const
    {
        for (const char* name : kUsersFiles)
            EXPECT_EQ(read_bytes(folder_->file(name)), name) << where;
        struct stat info;
        ASSERT_EQ(::stat(target_.c_str(), &info), 0) << where;
        if (way.in_place) {
            EXPECT_EQ(info.st_uid, 0u) << where;
            EXPECT_EQ(info.st_mode & 07777, 0666u) << where;
        }
    }

    // What later saves find: one given up has still put back the earlier content of a target left cut; one
    // that succeeds leaves the whole file and the user's files only.
    void expect_later_saves(const Way& way, const std::string& earlier, const std::string& fresh,
                            const std::string& where) const
    {
        const bool cut = held(read_bytes(target_), earlier, fresh).starts_with("neither");
        EXPECT_TRUE(run_as_saver(way, save("given up", false))) << where;
        if (cut) {
            EXPECT_EQ(held(read_bytes(target_), earlier, fresh), "the earlier content") << where;
            EXPECT_TRUE(names_starting("x.ini.old~").empty()) << where;
        }
        const std::string later = content("later", 5000);
        EXPECT_TRUE(run_as_saver(way, save(later, true))) << where;
        EXPECT_TRUE(read_bytes(target_) == later) << where;
        expect_users_files(way, where);
        EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_->path()),
                                                         std::filesystem::directory_iterator())),
                  1 + std::size(kUsersFiles))
            << where;
    }

    // The save of `fresh` stopped at each of its steps in turn by `fault`, each from the folder laid out anew,
    // until a step lies beyond its last; `check` sees each outcome with where it stopped. False when this machine
    // cannot trace a process to stop it.
    bool each_step(const Way& way, FileFault fault, int error, const std::string& fresh, const char* stopped,
                   const std::function<void(const test_support::FaultOutcome&, const std::string&)>& check)
    {
        int step = 1;
        for (; step < kMostSteps; ++step) {
            lay_out(way);
            const auto outcome = test_support::run_with_file_fault(step, fault, error, way.in_place, save(fresh, true));
            if (!outcome)
                return false;
            check(*outcome, std::string(way.what) + ", " + stopped + " step " + std::to_string(step));
            if (!outcome->reached)
                break;
        }
        EXPECT_LT(step, kMostSteps) << way.what;
        return true;
    }

    std::unique_ptr<test_support::TempFolder> folder_;
    std::string target_;
};

TEST_F(SaveSteps, KilledAtAnyStepTheEarlierContentStaysWhole)
{
    for (const Way& way : kWays) {
        const std::string earlier = content("earlier", way.earlier_size);
        const std::string fresh = content("new", way.new_size);
        bool cut = false;  // a step where the target itself held neither content whole
        const auto check = [&](const test_support::FaultOutcome& outcome, const std::string& where) {
            if (held(read_bytes(target_), earlier, fresh).starts_with("neither")) {
                cut = true;
                EXPECT_TRUE(both_kept(earlier, fresh)) << where;
            }
            expect_users_files(way, where);
            expect_later_saves(way, earlier, fresh, where);
            if (!outcome.reached) {
                EXPECT_TRUE(outcome.returned) << where;
            }
        };
        const bool traced = each_step(way, FileFault::Kill, 0, fresh, "killed at", check);
        if (!traced)
            GTEST_SKIP() << "this machine cannot trace a process to stop it at each step";
        // Only a rewrite in place ever cuts the file itself, and it is then that the copy beside counts.
        EXPECT_EQ(cut, way.in_place) << way.what;
    }
}

// A program run again after the kill reads the file before it saves (a settings file is edited key by key):
// it reads a whole content, never the cut one, which it would then save whole, clearing the copies beside.
TEST_F(SaveSteps, AfterAKillAtAnyStepTheFileIsReadWhole)
{
    for (const Way& way : kWays) {
        const std::string earlier = content("earlier", way.earlier_size);
        const std::string fresh = content("new", way.new_size);
        const std::string target = target_;
        // Read as the saver reads it, through the opening that puts back a content a stopped rewrite cut.
        const auto read_whole = [&] {
            std::FILE* stream = dos_fopen(target.c_str(), "rb");
            if (stream == nullptr)
                return false;
            std::string bytes(std::max(earlier.size(), fresh.size()) + 1, '\0');
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream));
            std::fclose(stream);
            return bytes == earlier || bytes == fresh;
        };
        const auto check = [&](const test_support::FaultOutcome&, const std::string& where) {
            EXPECT_TRUE(run_as_saver(way, read_whole)) << where;
            expect_users_files(way, where);
        };
        const bool traced = each_step(way, FileFault::Kill, 0, fresh, "killed at", check);
        if (!traced)
            GTEST_SKIP() << "this machine cannot trace a process to stop it at each step";
    }
}

TEST_F(SaveSteps, AStepThatFailsIsReportedAndTheFileStaysWhole)
{
    for (const Way& way : kWays) {
        const std::string earlier = content("earlier", way.earlier_size);
        const std::string fresh = content("new", way.new_size);
        bool failed_once_renamed = false;  // a failure reported once the new content was in the target's place
        const auto check = [&](const test_support::FaultOutcome& outcome, const std::string& where) {
            const std::string now = held(read_bytes(target_), earlier, fresh);
            if (outcome.returned || !outcome.reached) {
                EXPECT_EQ(now, "the new content") << where;
            } else if (now == "the new content") {
                // Renamed already: only the sync of the folder, which makes the new name last, was left.
                EXPECT_EQ(outcome.call, SYS_fsync) << where;
                failed_once_renamed = true;
            } else {
                EXPECT_EQ(now, "the earlier content") << where;
            }
            expect_users_files(way, where);
            expect_later_saves(way, earlier, fresh, where);
        };
        const bool traced = each_step(way, FileFault::Fail, ENOSPC, fresh, "failing at", check);
        if (!traced)
            GTEST_SKIP() << "this machine cannot trace a process to make each step fail";
        EXPECT_EQ(failed_once_renamed, !way.in_place) << way.what;
    }
}

TEST_F(SaveSteps, WhenEveryStepFromOneOnFailsTheEarlierContentStaysWhole)
{
    for (const Way& way : kWays) {
        const std::string earlier = content("earlier", way.earlier_size);
        const std::string fresh = content("new", way.new_size);
        const auto check = [&](const test_support::FaultOutcome& outcome, const std::string& where) {
            const std::string now = held(read_bytes(target_), earlier, fresh);
            if (outcome.returned) {
                EXPECT_EQ(now, "the new content") << where;
            } else if (now.starts_with("neither")) {
                EXPECT_TRUE(both_kept(earlier, fresh)) << where;
            }
            expect_users_files(way, where);
            expect_later_saves(way, earlier, fresh, where);
        };
        const bool traced = each_step(way, FileFault::Break, EIO, fresh, "failing from", check);
        if (!traced)
            GTEST_SKIP() << "this machine cannot trace a process to make its steps fail";
    }
}

}  // namespace
