/*
 * Checks how the two command line drivers, Moulinette and AncienneMoulinette, sort a tool's words
 * into source, target and INI path, and when they refuse to start the tool's routine. The Driver
 * fixture builds an argument vector, runs one of the drivers with a recording routine and keeps
 * what was printed. That routine writes no file: it leaves its arguments in lastCall and returns
 * routineResult, two globals that SetUp resets. An empty lastCall after a run therefore means that
 * the driver refused, and a test with several runs must clear it before a run whose outcome it
 * wants to tell apart.
 */
#include "catalogue_tools/moulinette.h"

#include "platform/runtime/keyboard.h"
#include "file_bytes.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

using test_support::TempFolder;

// What the routine was handed, copied into strings so that it can be compared after the driver has
// returned.
struct RoutineCall {
    std::string source;
    std::string target;
    // Empty when the driver passed a null pointer, which is not the same as an empty path.
    std::optional<std::string> ini;
    // Tells whether the target was on disk when the routine started, and so whether the driver had
    // removed it beforehand.
    bool targetExisted;
};

std::optional<RoutineCall> lastCall;
// What the routine will report to the driver: 1 for success, 0 for failure.
std::uint16_t routineResult = 1;

std::uint16_t RecordingRoutine(const char* source, const char* target, const char* ini)
{
    // The INI pointer is tested first, since a std::string must not be built from null. An empty
    // target is fine here: exists answers false for an empty path.
    lastCall = RoutineCall{source, target, ini != nullptr ? std::optional<std::string>(ini) : std::nullopt,
                           std::filesystem::exists(target)};
    return routineResult;
}

class Driver : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals outlive a test, so what the test before left in them is wiped here.
        lastCall.reset();
        routineResult = 1;
        // An error that waits for a key gets this one at once, so no test stops for a person at
        // the keyboard.
        runtime::set_key_source([] { return int{'x'}; });
        test_support::write_bytes(folder.file("in.ini"), "[a]\nk=v\n");
    }
    // Takes the key source away again, so that it does not stay set for tests outside this
    // fixture.
    void TearDown() override { runtime::set_key_source(nullptr); }

    // Runs a driver on words given as the command line, the program name first.
    int Run(bool older, std::uint16_t flags, std::vector<std::string> words)
    {
        // Must be done before the pointers are gathered: inserting moves the strings, and pointers
        // taken earlier would be left dangling.
        words.insert(words.begin(), "tool");
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        // The vector ends with a null pointer, as the argv of main does. argc is taken from words
        // and so does not count it.
        argv.push_back(nullptr);
        // Standard output is captured from here until GetCapturedStdout below. Captures do not
        // nest, so a test must not call Run inside a capture of its own.
        testing::internal::CaptureStdout();
        const int argc = static_cast<int>(words.size());
        const int status = older ? AncienneMoulinette(argc, argv.data(), RecordingRoutine, flags, "  usage\n")
                                 : Moulinette(argc, argv.data(), RecordingRoutine, flags, "  usage\n");
        // Replaced by each run, so printed holds the text of the latest one alone.
        printed = testing::internal::GetCapturedStdout();
        return status;
    }

    TempFolder folder;
    std::string printed;
};

TEST(DosFileName, SwitchesAndForbiddenCharactersAreNoFileNames)
{
    // A leading slash does not make a switch: /tmp/x/videons.dat is a path. A hyphen inside a name
    // is allowed as well.
    const char* const files[] = {"in.ini", "./out.dat", ".\\out.dat", "/tmp/x/videons.dat", "a-b.txt"};
    // Most of these hold a character that is not allowed in a name, such as = or +. /trace- holds
    // none, since a-b.txt passes with its hyphen, so a switch of that form has to be recognised by
    // its shape.
    const char* const notFiles[] = {"",    "/vmr=vid", "/trace+", "/trace-", "/split=2", "a=b", "a\"b", "a*",
                                    "a+b", "a,b",      "a;b",     "a<b",     "a>b",      "a?",  "a[1]", "a|b"};
    for (const char* name : files)
        EXPECT_TRUE(IsDosFileName(name)) << name;
    for (const char* name : notFiles)
        EXPECT_FALSE(IsDosFileName(name)) << name;
    // Null is a permitted argument and counts as no name.
    EXPECT_FALSE(IsDosFileName(nullptr));
}

TEST_F(Driver, ProbingATargetLeavesNoFileAndNeverTouchesASwitch)
{
    // The answer is yes for a file that does not exist but could be created, and asking must leave
    // no trace of it on disk.
    EXPECT_EQ(IsPossibleTarget("new.dat"), 1);
    EXPECT_FALSE(std::filesystem::exists("new.dat"));
    EXPECT_EQ(IsPossibleTarget("/trace-"), 0);
    // The folder is missing, so a file cannot be created there.
    EXPECT_EQ(IsPossibleTarget("missing/new.dat"), 0);
    EXPECT_EQ(IsPossibleSource("in.ini"), 1);
    // A source has to exist already, so the name that has just passed as a target fails as a
    // source.
    EXPECT_EQ(IsPossibleSource("new.dat"), 0);
}

// One command line and what should come of it. When runs is false the routine is not reached, and
// source, target and ini are not looked at.
struct ClassificationCase {
    const char* name;
    bool older;
    std::uint16_t flags;
    std::vector<std::string> words;
    bool runs;
    const char* source;
    const char* target;
    const char* ini;  // null: no INI path handed over
    int status;
};

TEST_F(Driver, ClassifiesTheCommandLine)
{
    // The outcome hangs on the flags as much as on the words. /vmr=vid alone runs with flags 14
    // and is refused with 8; a switch after in.ini gives an empty target with flags 6 and is
    // refused with 0. A change to a driver has to hold for each pairing listed here.
    const ClassificationCase cases[] = {
        {"kamblorf without argument runs on defaults", false, 14, {}, true, "", "", nullptr, 0},
        {"a switch alone is neither source nor target", false, 14, {"/vmr=vid"}, true, "", "", nullptr, 0},
        {"a lone new file is the target", false, 14, {"out.dat"}, true, "", "out.dat", nullptr, 0},
        {"source, target and INI",
         false,
         14,
         {"in.ini", "out.dat", "v.ini", "/vmr=vid"},
         true,
         "in.ini",
         "out.dat",
         "v.ini",
         0},
        {"a first name that names no file is the target",
         false,
         14,
         {"missng.vmr", "res.dat", "v.ini", "/vmr=vid"},
         true,
         "",
         "missng.vmr",
         "v.ini",
         0},
        {"a switch standing third is no INI",
         false,
         14,
         {"in.ini", "out.dat", "/vmr=vid"},
         true,
         "in.ini",
         "out.dat",
         nullptr,
         0},
        {"a switch in the target's place leaves it empty",
         false,
         6,
         {"in.ini", "/split=3"},
         true,
         "in.ini",
         "",
         nullptr,
         0},
        {"trabisko without argument prints the usage", false, 6, {}, false, "", "", nullptr, 1},
        {"welkarno with a readable source alone", false, 0, {"in.ini"}, true, "in.ini", "", nullptr, 0},
        {"welkarno with source and target", false, 0, {"in.ini", "out.lst"}, true, "in.ini", "out.lst", nullptr, 0},
        {"welkarno with three arguments", false, 0, {"in.ini", "out.lst", "x.ini"}, false, "", "", nullptr, 1},
        {"welkarno with a switch for target", false, 0, {"in.ini", "/x=1"}, false, "", "", nullptr, 1},
        {"unreadable source with the source required", false, 0, {"nosuch.ini"}, false, "", "", nullptr, 1},
        {"optional source without switches alone", false, 8, {"/vmr=vid"}, false, "", "", nullptr, 1},
        {"older driver with source and target", true, 2, {"in.ini", "out.dat"}, true, "in.ini", "out.dat", nullptr, 0},
        {"older driver with INI and switch",
         true,
         2,
         {"in.ini", "out.dat", "v.ini", "/split=2"},
         true,
         "in.ini",
         "out.dat",
         "v.ini",
         0},
        {"older driver with a switch for INI",
         true,
         2,
         {"in.ini", "out.dat", "/split=2"},
         true,
         "in.ini",
         "out.dat",
         nullptr,
         0},
        {"older driver with the source only", true, 2, {"in.ini"}, false, "", "", nullptr, 1},
        {"older driver with five arguments and flags 0", true, 0, {"in.ini", "o", "v", "w"}, false, "", "", nullptr, 1},
        {"older driver with an unreadable source", true, 2, {"nosuch", "out.dat"}, false, "", "", nullptr, 1},
        {"older driver with a switch for target", true, 2, {"in.ini", "/trace+"}, false, "", "", nullptr, 1},
    };
    for (const ClassificationCase& c : cases) {
        // Without this, a refused case would still see the call of the case before it.
        lastCall.reset();
        EXPECT_EQ(Run(c.older, c.flags, c.words), c.status) << c.name;
        // Stops the test on a mismatch, because the lines below read through lastCall, which must
        // not be done while it is empty.
        ASSERT_EQ(lastCall.has_value(), c.runs) << c.name;
        if (!c.runs)
            continue;
        EXPECT_EQ(lastCall->source, c.source) << c.name;
        EXPECT_EQ(lastCall->target, c.target) << c.name;
        EXPECT_EQ(lastCall->ini.has_value(), c.ini != nullptr) << c.name;
        // Both sides are tested so that a mismatch, already reported above, does not lead to
        // reading an absent path.
        if (c.ini != nullptr && lastCall->ini) {
            EXPECT_EQ(*lastCall->ini, c.ini) << c.name;
        }
    }
    // A switch taken for a target would have been created as a file in the root folder.
    EXPECT_FALSE(std::filesystem::exists("/x=1"));
}

TEST_F(Driver, AFailedRoutineEndsWithAFailureStatus)
{
    // The routine's 0 means failure while a program's 0 means success, so the driver has to turn
    // the value round: 0 becomes exit status 1, in both drivers.
    routineResult = 0;
    EXPECT_EQ(Run(false, 0, {"in.ini", "out.lst"}), 1);
    EXPECT_EQ(Run(true, 2, {"in.ini", "out.dat"}), 1);
}

TEST_F(Driver, MissingArgumentsPrintTheUsageAsASecondError)
{
    EXPECT_EQ(Run(false, 0, {}), 1);
    // Each error is a blank line, the mark, the text and a newline. The usage text brings a
    // newline of its own, hence the two at the end.
    EXPECT_EQ(printed, "\nError [!!!] Missing arguments\n\nError [!!!]   usage\n\n");
    EXPECT_EQ(Run(true, 2, {"in.ini"}), 1);
    EXPECT_EQ(printed, "\nError [!!!] Missing arguments\n\nError [!!!]   usage\n\n");
}

TEST_F(Driver, RefusalsNameTheArgument)
{
    struct Case {
        bool older;
        std::uint16_t flags;
        std::vector<std::string> words;
        const char* printed;
    };
    // The drivers differ in detail: the current one prints "You asked : " and stops there, the
    // older one prints "You asked:" and adds the usage text as a second error.
    const Case cases[] = {
        {false, 0, {"nosuch.ini"}, "\nError [!!!] Wrong source file. You asked : nosuch.ini (Ref. 28).\n"},
        {false, 8, {"/vmr=vid"}, "\nError [!!!] Too many not-file arguments. You asked : /vmr=vid (Ref. 78).\n"},
        {false, 0, {"in.ini", "a", "b"}, "\nError [!!!] (in module MOULINEX): Too many arguments. (Ref. 105).\n"},
        {false,
         0,
         {"in.ini", "/x=1"},
         "\nError [!!!] (in module MOULINEX): Too many not-file arguments. (Ref. 107).\n"},
        {true,
         2,
         {"nosuch", "out.dat"},
         "\nError [!!!] Wrong source file. You asked:nosuch (Ref. 28).\n\nError [!!!]   usage\n\n"},
        {true, 0, {"in.ini", "o", "v", "w"}, "\nError [!!!] Too many arguments.\n\nError [!!!]   usage\n\n"},
    };
    for (const Case& c : cases) {
        // The status is left aside; these same command lines have theirs checked in
        // ClassifiesTheCommandLine.
        Run(c.older, c.flags, c.words);
        EXPECT_EQ(printed, c.printed);
    }
}

TEST_F(Driver, AnEarlierResultStaysUntilTheRoutinesResultTakesItsPlace)
{
    // The routine writes its result beside the earlier one and renames it
    // over it: killed meanwhile, failed or refused, the earlier result stays whole.
    test_support::write_bytes(folder.file("out.dat"), "old");
    // One argument too many with flags 0, so the driver refuses although the target itself is
    // fine.
    EXPECT_EQ(Run(false, 0, {"in.ini", "out.dat", "extra"}), 1);
    EXPECT_EQ(test_support::read_bytes("out.dat"), "old");
    for (bool older : {false, true}) {
        EXPECT_EQ(Run(older, 2, {"in.ini", "out.dat"}), 0);
        // The earlier result was still there when the routine began: the driver does not clear the
        // way for it.
        EXPECT_TRUE(lastCall->targetExisted);
        EXPECT_EQ(test_support::read_bytes("out.dat"), "old");
        routineResult = 0;
        EXPECT_EQ(Run(older, 2, {"in.ini", "out.dat"}), 1);
        EXPECT_EQ(test_support::read_bytes("out.dat"), "old");
        // Put back for the second round of the loop, which begins with a run that must succeed.
        routineResult = 1;
    }
}

TEST_F(Driver, AFileInTheSourcesPlaceThatCannotBeReadIsRefusedNotTakenAsTheTarget)
{
    // A name that names no file yet is the target, the source then coming
    // from the settings; a file that is there but cannot be read is the
    // user's, and is refused rather than replaced by a result.
    test_support::write_bytes(folder.file("secret.vmr"), "[ABC]\n");
    // Leaves the owner the right to write but not to read: the file is there, and a careless
    // driver could overwrite it.
    std::filesystem::permissions(folder.file("secret.vmr"), std::filesystem::perms::owner_write);
    const std::vector<std::string> owned{folder.path().string(), folder.file("secret.vmr")};
    // Root may read a file whatever its mode, so the check needs a user without privileges. The
    // folder and the file are named for that user in owned.
    EXPECT_TRUE(test_support::run_unprivileged(owned, [this] {
        // The same flags and the same order of words as the missng.vmr case above. The one
        // difference is that this first name exists, and that alone turns a target into a refusal.
        const int status = Run(false, 14, {"secret.vmr", "res.dat", "v.ini", "/vmr=vid"});
        return status == 1 && !lastCall.has_value() &&
               printed == "\nError [!!!] Wrong source file. You asked : secret.vmr (Ref. 28).\n";
    }));
    // The read bit is added to the mode, not set in its place, so that the check below can open
    // the file.
    std::filesystem::permissions(folder.file("secret.vmr"), std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(test_support::read_bytes(folder.file("secret.vmr")), "[ABC]\n");
}

TEST_F(Driver, ATargetThatCannotBeWrittenIsRefused)
{
    // A read-only file (no write bit, which holds for root too) is no possible target, so the current driver
    // finds a file argument missing; a folder with a file in it passes for one but cannot be replaced.
    test_support::write_bytes(folder.file("readonly.dat"), "kept");
    std::filesystem::permissions(folder.file("readonly.dat"), std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::group_read |
                                                                  std::filesystem::perms::others_read);
    // The file put inside matters: a folder with something in it cannot be replaced by a plain
    // file or removed as an empty one.
    std::filesystem::create_directory("locked.dat");
    test_support::write_bytes(folder.file("locked.dat/keep"), "x");
    const struct {
        std::string target;
        std::string refusal;
    } cases[] = {
        {"readonly.dat", "(in module MOULINEX): Too many not-file arguments. (Ref. 107)."},
        {"locked.dat", "Unable to write on target file : locked.dat (Ref. 115)."},
    };
    // The current driver stops the two targets at different points and so has two messages. The
    // older one refuses both with the same text and its usage.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(false, 0, {"in.ini", c.target}), 1);
        EXPECT_EQ(printed, "\nError [!!!] " + c.refusal + "\n");
        EXPECT_FALSE(lastCall.has_value());
        EXPECT_EQ(Run(true, 2, {"in.ini", c.target}), 1);
        EXPECT_EQ(printed,
                  "\nError [!!!] Wrong target file. You asked:" + c.target + " (Ref. 34).\n\nError [!!!]   usage\n\n");
        EXPECT_FALSE(lastCall.has_value());
    }
    EXPECT_EQ(test_support::read_bytes("readonly.dat"), "kept");
}

TEST_F(Driver, ATargetThatIsOneOfTheInputsIsRefusedAndKept)
{
    test_support::write_bytes(folder.file("set.ini"), "[files]\nseries=series.lst\n");
    // The two links give in.ini further names. No comparison of spellings can catch these; the
    // drivers have to find out that the files are the same.
    std::filesystem::create_hard_link(folder.file("in.ini"), folder.file("hard.lnk"));
    std::filesystem::create_symlink("in.ini", folder.file("soft.lnk"));
    struct Case {
        bool older;
        std::uint16_t flags;
        std::vector<std::string> words;
        const char* target;
    };
    // The target meets the source in the first four cases and in the sixth, and the INI file in
    // the fifth and the last. Letter case and ./ vary, and both drivers must notice.
    const Case cases[] = {
        {false, 0, {"in.ini", "in.ini"}, "in.ini"},
        {false, 0, {"in.ini", "IN.INI"}, "IN.INI"},
        {false, 0, {"in.ini", "hard.lnk"}, "hard.lnk"},
        {false, 14, {"in.ini", "soft.lnk"}, "soft.lnk"},
        {false, 14, {"in.ini", "set.ini", "set.ini"}, "set.ini"},
        {false, 14, {"in.ini", "./In.Ini", "set.ini", "/vmr=vid"}, "./In.Ini"},
        {true, 2, {"in.ini", "In.ini"}, "In.ini"},
        {true, 2, {"in.ini", "SET.INI", "set.ini"}, "SET.INI"},
    };
    for (const Case& c : cases) {
        lastCall.reset();
        EXPECT_EQ(Run(c.older, c.flags, c.words), 1) << c.target;
        // rfind with start 0 can match at the very beginning alone, so this asks whether the
        // output starts with the message; text after it is allowed.
        EXPECT_EQ(printed.rfind(std::string("\nError [!!!] Output file is also an input file : ") + c.target +
                                    " (Ref. 116).\n",
                                0),
                  0u)
            << printed;
        EXPECT_FALSE(lastCall.has_value()) << c.target;
        EXPECT_EQ(test_support::read_bytes(folder.file("in.ini")), "[a]\nk=v\n") << c.target;
        EXPECT_TRUE(std::filesystem::exists(folder.file("set.ini"))) << c.target;
    }
}

// Stands in for a tool's own way of listing the inputs its settings name. It ignores its argument
// and gives the same list each time.
std::vector<std::string> SeriesList(const char*)
{
    return {"series.lst"};
}

TEST_F(Driver, ATargetThatTheSettingsNameAsAnInputIsRefused)
{
    test_support::write_bytes(folder.file("series.lst"), "[list]\n");
    testing::internal::CaptureStdout();
    // Arrays and not literals, because argv takes pointers to characters that may be changed.
    // set.ini is not created in this test: the clash comes from SeriesList alone, whose series.lst
    // differs from the target in letter case.
    char tool[] = "tool", source[] = "in.ini", target[] = "Series.lst", ini[] = "set.ini";
    char* argv[] = {tool, source, target, ini, nullptr};
    // Called directly, since Run has no way to pass the function that lists the inputs. The 4
    // counts the program name but not the closing null.
    EXPECT_EQ(Moulinette(4, argv, RecordingRoutine, 14, "  usage\n", SeriesList), 1);
    EXPECT_EQ(AncienneMoulinette(4, argv, RecordingRoutine, 2, "  usage\n", SeriesList), 1);
    // Ends the capture; the text is dropped, as this test is about the refusal and the kept file.
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(lastCall.has_value());
    EXPECT_EQ(test_support::read_bytes(folder.file("series.lst")), "[list]\n");
}

TEST_F(Driver, FoldersAreNeitherSourcesNorRemovedAsTargets)
{
    // An empty folder is the risky kind: unlike one with files in it, it could be removed by a
    // plain delete of the target.
    std::filesystem::create_directory("empty.dat");
    EXPECT_EQ(IsPossibleSource("empty.dat"), 0);
    EXPECT_EQ(Run(false, 0, {"empty.dat", "out.lst"}), 1);
    EXPECT_EQ(printed, "\nError [!!!] Wrong source file. You asked : empty.dat (Ref. 28).\n");
    EXPECT_EQ(Run(false, 0, {"in.ini", "empty.dat"}), 1);
    EXPECT_EQ(printed, "\nError [!!!] Unable to write on target file : empty.dat (Ref. 115).\n");
    EXPECT_EQ(Run(true, 2, {"in.ini", "empty.dat"}), 1);
    // Checked after both drivers have been given the folder as their target.
    EXPECT_TRUE(std::filesystem::is_directory("empty.dat"));
    EXPECT_FALSE(lastCall.has_value());
}

TEST_F(Driver, ATargetThatIsNoPlainFileIsWrittenWhereItIs)
{
    // A pipe stands for a device such as /dev/null: it is written to, never removed.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    // The run cannot block on the pipe, because the recording routine does not open its target.
    EXPECT_EQ(Run(false, 0, {"in.ini", "pipe"}), 0);
    ASSERT_TRUE(lastCall.has_value());
    EXPECT_EQ(lastCall->target, "pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("pipe")));
    // Cleared so that the check after the older driver's run does not pass on the call recorded
    // above.
    lastCall.reset();
    EXPECT_EQ(Run(true, 2, {"in.ini", "pipe"}), 0);
    EXPECT_TRUE(lastCall.has_value());
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("pipe")));
}

}  // namespace
