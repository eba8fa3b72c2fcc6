// A save stopped at each of its steps in turn: killed there, or the step failing, alone or with every later
// one. Whatever the step, each file is whole (its earlier content or the new one), a failure is reported, a set
// that reports a failure keeps every earlier file, and no file of the user's goes.

#include "platform/runtime/replacement_file.h"

#include "file_bytes.h"
#include "file_faults.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using test_support::FileFault;
using test_support::read_bytes;
using test_support::write_bytes;

constexpr int kMostSteps = 500;

// Lines as a settings file holds them, `size` bytes.
std::string content(const std::string& word, std::size_t size)
{
    std::string text;
    for (int line = 0; text.size() < size; ++line)
        text += word + " " + std::to_string(line) + "\r\n";
    text.resize(size);
    return text;
}

// A user's own files beside the targets, in shapes near the routine's own.
const char* const kUsersFiles[] = {"x1.ini.backup.pre", "x1.ini.AbCdEf.pre", "x1.ini.new~AbCd.pre"};

struct Way {
    const char* what;
    bool foreign;  // the targets root's, that everyone may write, saved by the ordinary user in a folder of theirs
    int files;     // saved as one set when more than one
};

const Way kWays[] = {
    {"the user's own file", false, 1},
    {"another user's file", true, 1},
    {"a set of three files", false, 3},
    {"a set of three files of another user", true, 3},
};

enum class Held { Earlier, New, Neither };

class SaveSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto place = test_support::foreign_files_place();
        if (!place.where)
            GTEST_SKIP() << place.why_not;
        folder_ = std::make_unique<test_support::TempFolder>(*place.where);
    }

    std::string target(int i) const { return folder_->file("x" + std::to_string(i + 1) + ".ini"); }
    static std::string earlier(int i) { return content("earlier " + std::to_string(i), 12000); }
    static std::string fresh(int i) { return content("new " + std::to_string(i), 20000); }

    Held held(int i) const
    {
        const std::string bytes = read_bytes(target(i));
        return bytes == earlier(i) ? Held::Earlier : bytes == fresh(i) ? Held::New : Held::Neither;
    }

    // The folder as the step finds it: the targets with their earlier content, root's, that everyone may write,
    // and the user's files; the folder the ordinary user's when the files are another user's.
    void lay_out(const Way& way)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_->path()))
            std::filesystem::remove(entry.path());
        for (int i = 0; i < way.files; ++i) {
            write_bytes(target(i), earlier(i));
            ::chmod(target(i).c_str(), 0666);
        }
        for (const char* name : kUsersFiles)
            write_bytes(folder_->file(name), name);
        ::chown(folder_->path().c_str(), way.foreign ? 65534 : 0, way.foreign ? 65534 : 0);
    }

    // A save of the new contents, as one set when there are several.
    std::function<bool()> save(const Way& way) const
    {
        return [this, way] {
            std::vector<std::unique_ptr<runtime::ReplacementFile>> files;
            std::vector<runtime::ReplacementFile*> set;
            for (int i = 0; i < way.files; ++i) {
                files.push_back(std::make_unique<runtime::ReplacementFile>(target(i)));
                const std::string text = fresh(i);
                if (files.back()->stream() == nullptr ||
                    std::fwrite(text.data(), 1, text.size(), files.back()->stream()) != text.size())
                    return false;
                set.push_back(files.back().get());
            }
            return way.files == 1 ? files.front()->commit() : runtime::commit_together(set);
        };
    }

    // The routine's second names of earlier files, which a set killed half-way leaves.
    std::vector<std::string> second_names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_->path()))
            if (entry.path().filename().string().find(".old~") != std::string::npos)
                names.push_back(entry.path().string());
        return names;
    }

    bool kept_beside(int i) const
    {
        const auto names = second_names();
        return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return name.starts_with(target(i) + ".old~") && read_bytes(name) == earlier(i);
        });
    }

    // What holds after any stop: each file whole, the new ones of a set left half in place with their earlier
    // content under a second name, no file of the user's gone, a new file of another user's now the saver's.
    void expect_whole(const Way& way, bool returned, const std::string& where) const
    {
        bool half = false;
        for (int i = 0; i < way.files; ++i)
            half = half || held(i) != Held::New;
        for (int i = 0; i < way.files; ++i) {
            const Held now = held(i);
            EXPECT_NE(now, Held::Neither) << where << ", file " << i;
            if (returned) {
                EXPECT_EQ(now, Held::New) << where << ", file " << i;
            }
            if (way.files > 1 && half && now == Held::New) {
                EXPECT_TRUE(kept_beside(i)) << where << ", file " << i;
            }
            struct stat info;
            ASSERT_EQ(::stat(target(i).c_str(), &info), 0) << where;
            EXPECT_EQ(info.st_uid, way.foreign && now == Held::New ? 65534u : 0u) << where << ", file " << i;
            EXPECT_EQ(info.st_mode & 07777, 0666u) << where << ", file " << i;
        }
        for (const char* name : kUsersFiles)
            EXPECT_EQ(read_bytes(folder_->file(name)), name) << where;
    }

    // A later save puts the new contents in place and clears every work file a stopped one left.
    void expect_later_save(const Way& way, const std::string& where) const
    {
        const auto job = save(way);
        EXPECT_TRUE(way.foreign ? test_support::run_unprivileged({folder_->path().string()}, job) : job()) << where;
        for (int i = 0; i < way.files; ++i)
            EXPECT_EQ(held(i), Held::New) << where << ", file " << i;
        const auto files = static_cast<std::size_t>(std::distance(
            std::filesystem::directory_iterator(folder_->path()), std::filesystem::directory_iterator()));
        EXPECT_EQ(files, static_cast<std::size_t>(way.files) + std::size(kUsersFiles) + second_names().size()) << where;
    }

    // The save stopped at each of its steps in turn by `fault`, each from the folder laid out anew, until a step
    // lies beyond its last; `check` sees each outcome with where it stopped. False when this machine cannot trace
    // a process to stop it.
    bool each_step(const Way& way, FileFault fault, int error, const char* stopped,
                   const std::function<void(const test_support::FaultOutcome&, const std::string&)>& check)
    {
        int step = 1;
        for (; step < kMostSteps; ++step) {
            lay_out(way);
            const auto outcome = test_support::run_with_file_fault(step, fault, error, way.foreign, save(way));
            if (!outcome)
                return false;
            const std::string where = std::string(way.what) + ", " + stopped + " step " + std::to_string(step);
            expect_whole(way, outcome->returned, where);
            check(*outcome, where);
            expect_later_save(way, where);
            if (!outcome->reached)
                break;
        }
        EXPECT_LT(step, kMostSteps) << way.what;
        return true;
    }

    std::unique_ptr<test_support::TempFolder> folder_;
};

TEST_F(SaveSteps, KilledAtAnyStepEachFileIsWhole)
{
    for (const Way& way : kWays) {
        const auto check = [&](const test_support::FaultOutcome& outcome, const std::string& where) {
            // A set killed half-way has put its first files in place, the others not yet.
            for (int i = 1; i < way.files; ++i)
                if (held(i) == Held::New) {
                    EXPECT_EQ(held(i - 1), Held::New) << where;
                }
            if (!outcome.reached) {
                EXPECT_TRUE(outcome.returned) << where;
            }
        };
        if (!each_step(way, FileFault::Kill, 0, "killed at", check))
            GTEST_SKIP() << "this machine cannot trace a process to stop it at each step";
    }
}

TEST_F(SaveSteps, AStepThatFailsIsReportedAndEveryFileKeepsItsEarlierContent)
{
    for (const Way& way : kWays) {
        bool failed_once_renamed = false;  // a failure reported once the new content was in the target's place
        const auto check = [&](const test_support::FaultOutcome& outcome, const std::string& where) {
            if (!outcome.reached || outcome.returned)
                return;
            for (int i = 0; i < way.files; ++i) {
                if (held(i) == Held::New) {
                    // Only the sync of the folder, which makes the new name last, was left after the rename, and a
                    // set then puts its earlier files back.
                    EXPECT_EQ(way.files, 1) << where;
                    EXPECT_EQ(outcome.call, SYS_fsync) << where;
                    failed_once_renamed = true;
                }
            }
            EXPECT_TRUE(second_names().empty()) << where;
        };
        if (!each_step(way, FileFault::Fail, ENOSPC, "failing at", check))
            GTEST_SKIP() << "this machine cannot trace a process to make each step fail";
        EXPECT_EQ(failed_once_renamed, way.files == 1) << way.what;
    }
}

TEST_F(SaveSteps, WhenEveryStepFromOneOnFailsEachFileIsWhole)
{
    for (const Way& way : kWays) {
        const auto check = [](const test_support::FaultOutcome&, const std::string&) {};
        if (!each_step(way, FileFault::Break, EIO, "failing from", check))
            GTEST_SKIP() << "this machine cannot trace a process to make its steps fail";
    }
}

}  // namespace
