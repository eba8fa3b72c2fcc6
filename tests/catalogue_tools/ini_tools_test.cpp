// Trabisko and Welkarno run as programs on INI files written here.

#include "run_tool.h"

#include "file_bytes.h"
#include "file_size_limit.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using catalogue_test::EndsWith;
using catalogue_test::Error;
using catalogue_test::Exists;
using catalogue_test::RunTool;
using catalogue_test::ToolRun;
using catalogue_test::Write;
using test_support::read_bytes;
using test_support::TempFolder;

// One long section first, then two short ones: nine lines.
const char kFile[] = "[A]\r\n"
                     "a1=1\r\n"
                     "a2=2\r\n"
                     "a3=3\r\n"
                     "a4=4\r\n"
                     "[B]\r\n"
                     "b1=1\r\n"
                     "[C]\r\n"
                     "c1=1\r\n";

// Compared with the tool's output character for character, so its wording, spelling and line
// breaks must follow what the tool prints.
const char kTrabiskoUsage[] = "  Trabisko.EXE is supposed to split an Ini M$-Windows file into separate files, keeping "
                              "the entries within their respective sections.\n"
                              "Syntax :\n"
                              "  Trabisko.exe .\\file.ini /split=3\n"
                              "Parameter split is the numner of parts.\n"
                              "Names of the parts will be .\\file.in1, .\\file.in2...\n"
                              "Files are loaded and stored in Windows directory if no path specified.\n";

// Gives each test a fresh folder holding file.ini. The tools put their parts and lists there too,
// so nothing passes from one test to another.
class IniTools : public ::testing::Test {
protected:
    void SetUp() override { Write("file.ini", kFile); }
    TempFolder folder;
};

TEST_F(IniTools, TrabiskoNeverCutsASection)
{
    // Nine lines in three parts would be three lines each, which falls inside [A]. The part runs
    // on to the end of the section instead: five lines in the first part, then two and two.
    const ToolRun run = RunTool("trabisko", {"file.ini", "/split=3"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(read_bytes("file.in1"), "[A]\r\na1=1\r\na2=2\r\na3=3\r\na4=4\r\n");
    EXPECT_EQ(read_bytes("file.in2"), "[B]\r\nb1=1\r\n");
    EXPECT_EQ(read_bytes("file.in3"), "[C]\r\nc1=1\r\n");
    // Splitting reads the source and must leave it as it was.
    EXPECT_EQ(read_bytes("file.ini"), kFile);
}

TEST_F(IniTools, TrabiskoRemovesPartsLeftFromAnEarlierLargerSplitUpToItsCount)
{
    // One long section, then a short one: three parts asked, two written.
    Write("two.ini", "[A]\r\na1=1\r\na2=2\r\na3=3\r\na4=4\r\na5=5\r\na6=6\r\n[B]\r\nb1=1\r\n");
    // Stale parts on both sides of the count: .in3 is within the three asked for, .in4 and .in9
    // are above it.
    for (const char* part : {"two.in3", "two.in4", "two.in9"})
        Write(part, "[Old]\r\n");
    // [A] alone takes seven of the nine lines, so the two sections fill just two parts. The switch
    // is in capitals to show that its letter case does not matter.
    const ToolRun run = RunTool("trabisko", {"two.ini", "/SPLIT=3"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("two.in1"), "[A]\r\na1=1\r\na2=2\r\na3=3\r\na4=4\r\na5=5\r\na6=6\r\n");
    EXPECT_EQ(read_bytes("two.in2"), "[B]\r\nb1=1\r\n");
    // Had the stale third part stayed, it would pass for a part of this split.
    EXPECT_FALSE(Exists("two.in3"));
    // Above the count asked for, a file with a part's name is not this split's to remove.
    EXPECT_EQ(read_bytes("two.in4"), "[Old]\r\n");
    EXPECT_EQ(read_bytes("two.in9"), "[Old]\r\n");
}

TEST_F(IniTools, TrabiskoRefusesASourceNamedLikeOneOfItsPartsAndKeepsIt)
{
    // All three names are among the parts .in1 to .in3 that the split would write. DATA.IN2
    // differs from its part in letter case alone and is refused as well.
    const char* const sources[] = {"data.in1", "data.in3", "DATA.IN2"};
    for (const char* source : sources) {
        Write(source, kFile);
        const ToolRun run = RunTool("trabisko", {source, "/split=3"});
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_EQ(run.output, Error("(in module FILUTIL): Source file named as one of its parts (Ref. 572)."))
            << source;
        EXPECT_EQ(read_bytes(source), kFile) << source;
        // Needed for the last check of this test: a data.in1 left here would already hold kFile,
        // and finding kFile in it later would not show that the tool wrote it.
        std::filesystem::remove(source);
    }
    // A name past the parts asked for is an ordinary source, and stays.
    Write("data.in9", kFile);
    // With one part asked for, data.in1 is the only name at stake, so data.in9 does not clash.
    const ToolRun run = RunTool("trabisko", {"data.in9", "/split=1"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("data.in1"), kFile);
    EXPECT_EQ(read_bytes("data.in9"), kFile);
}

TEST_F(IniTools, TrabiskoKeepsASecondFileItDoesNotWrite)
{
    Write("series.lst", "[list]\r\n");
    // The second name is no switch and no part. The tool accepts it, leaves that file alone and,
    // with no /split given, writes a single part.
    const ToolRun run = RunTool("trabisko", {"file.ini", "series.lst"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("series.lst"), "[list]\r\n");
    EXPECT_EQ(read_bytes("file.in1"), kFile);
}

TEST_F(IniTools, ASplitCutShortByAFullDiskSaysSoAndLeavesTheEarlierParts)
{
    // The earlier parts are the same size and text, so any one of them replaced by new output is
    // noticed.
    const char* const parts[] = {"file.in1", "file.in2", "file.in3"};
    for (const char* part : parts)
        Write(part, "[Old]\r\n");
    const std::string message = Error("(in module FILUTIL): Cannot write a part file (Ref. 571).");
    {
        // The limit is tied to this block, so the writes further down are free of it.
        const test_support::FileSizeLimit fullDisk(20);  // part 1 holds 29 bytes
        const ToolRun run = RunTool("trabisko", {"file.ini", "/split=3"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, message);
    }
    // Parts 2 and 3 take 11 bytes each and would fit under the limit of 20. They stay old too: one
    // failed part keeps the whole split from taking effect, so old and new parts are never mixed.
    for (const char* part : parts)
        EXPECT_EQ(read_bytes(part), "[Old]\r\n") << part;

    // A part that links to a device is written there; the user's link stays.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    // The plain file has to go first, since a link cannot be created over an existing name.
    std::filesystem::remove("file.in2");
    // Writes to /dev/full fail as on a disk without space, so part 2 is the one that fails here,
    // after part 1.
    std::filesystem::create_symlink("/dev/full", "file.in2");
    const ToolRun run = RunTool("trabisko", {"file.ini", "/split=3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, message);
    // Renaming a finished part over this name would have put a plain file where the link was.
    EXPECT_TRUE(std::filesystem::is_symlink("file.in2"));
    // Part 1 comes before the failing one and had no trouble of its own, yet it is not put in
    // place either.
    EXPECT_EQ(read_bytes("file.in1"), "[Old]\r\n");
    EXPECT_EQ(read_bytes("file.in3"), "[Old]\r\n");
    EXPECT_EQ(read_bytes("file.ini"), kFile);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST_F(IniTools, TrabiskoWithOnePartCopiesTheWholeFile)
{
    // Without /split the count is one, so the only part is equal to the source.
    EXPECT_EQ(RunTool("trabisko", {"file.ini"}).status, 0);
    EXPECT_EQ(read_bytes("file.in1"), kFile);
}

TEST_F(IniTools, TrabiskoRefusesOrdersItCannotSplitInto)
{
    struct Case {
        const char* order;
        const char* message;
    };
    // Zero, a negative number and a word that is no number share one message. 10 is a valid number
    // above the limit of 9 and is refused by another module with its own text.
    const Case cases[] = {
        {"/split=0", "(in module trabisko): Splitting order must be positive. (Ref. 48)."},
        {"/split=-2", "(in module trabisko): Splitting order must be positive. (Ref. 48)."},
        {"/split=x", "(in module trabisko): Splitting order must be positive. (Ref. 48)."},
        {"/split=10", "(in module FILUTIL): Cannot split above 9 parts (Ref. 558)."},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool("trabisko", {"file.ini", c.order});
        EXPECT_EQ(run.status, 1) << c.order;
        EXPECT_EQ(run.output, Error(c.message)) << c.order;
        // The refusal must come before a first part is created.
        EXPECT_FALSE(Exists("file.in1")) << c.order;
    }
}

TEST_F(IniTools, TrabiskoWithoutArgumentPrintsItsUsage)
{
    const ToolRun run = RunTool("trabisko", {});
    EXPECT_EQ(run.status, 1);
    // Two errors are printed one after the other, the short reason and then the usage text, each
    // with its own error frame.
    EXPECT_EQ(run.output, Error("Missing arguments") + Error(kTrabiskoUsage));
}

TEST_F(IniTools, WelkarnoListsTheSectionHeaders)
{
    // Covers what is no header: a comment, a key line and the empty []. [First] stands twice and
    // is listed twice, so the list follows the file's order and drops no duplicates.
    Write("data.ini", "; comment\r\n[First]\r\nk=v\r\n[]\r\n[Second one]\r\n[First]\r\n");
    const ToolRun run = RunTool("welkarno", {"data.ini", "headers.lst"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("headers.lst"), "[First]\r\n[Second one]\r\n[First]\r\n");
}

TEST_F(IniTools, WelkarnoOnAFileWithoutSectionWritesAnEmptyList)
{
    Write("data.ini", "k=v\r\n");
    const ToolRun run = RunTool("welkarno", {"data.ini", "headers.lst"});
    EXPECT_EQ(run.status, 0) << run.output;
    // The list is still created, with nothing in it; a source without sections is a success.
    EXPECT_EQ(read_bytes("headers.lst"), "");
}

TEST_F(IniTools, WelkarnoWithoutTargetFailsWithoutAMessage)
{
    const ToolRun run = RunTool("welkarno", {"file.ini"});
    EXPECT_EQ(run.status, 1);
    // The exit status is the only sign of failure here, so a caller cannot count on a text.
    EXPECT_EQ(run.output, "");
}

TEST_F(IniTools, WelkarnoSaysSoWhenItsListCannotTakeTheTargetsPlace)
{
    // Another user's list that the user may write, in a shared folder whose sticky bit keeps others' files in
    // their places: no list of the user's can replace it.
    const auto place = test_support::foreign_files_place();
    if (!place.where)
        GTEST_SKIP() << place.why_not;
    // From here on the bare names are meant for this second folder, which is why file.ini is
    // written again.
    TempFolder shared(*place.where);
    Write("file.ini", kFile);
    std::filesystem::create_directory("my lists");
    // In a folder with the sticky bit, a file can be renamed or removed just by its owner, the
    // folder's owner or a privileged user, even though everyone may create files there.
    std::filesystem::permissions("my lists", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string target = "my lists/headers.lst";
    Write(target.c_str(), "[Earlier]\r\n");
    // Everyone may write the list itself, so its own mode cannot be what stops the tool. What
    // fails is putting another file in its place.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_write);
    // The tool runs without privileges because root is not bound by the sticky bit. Status and
    // message are folded into the one result that is checked here.
    EXPECT_TRUE(test_support::run_unprivileged({shared.path().string()}, [&] {
        const ToolRun run = RunTool("welkarno", {"file.ini", target});
        return run.status == 1 && run.output == Error("Unable to create the headers list " + target + " (Ref. 118).");
    }));
    EXPECT_EQ(read_bytes(target), "[Earlier]\r\n");
}

TEST_F(IniTools, WelkarnoNeverWritesOverItsSource)
{
    // The same name plain, in capitals, and with ./ and mixed case: the comparison has to see
    // through all of them, and the message repeats the target as it was typed.
    for (const char* target : {"file.ini", "FILE.INI", "./File.ini"}) {
        const ToolRun run = RunTool("welkarno", {"file.ini", target});
        EXPECT_EQ(run.status, 1) << target;
        EXPECT_EQ(run.output, Error(std::string("Output file is also an input file : ") + target + " (Ref. 116)."));
        EXPECT_EQ(read_bytes("file.ini"), kFile) << target;
    }
}

// The command line is UTF-8; the tool works in code page 850, and its files keep their UTF-8 names.
TEST_F(IniTools, WelkarnoTakesAccentedAndForeignNamesFromTheCommandLine)
{
    // A u8 literal is made of char8_t, which std::string does not take. The cast keeps the UTF-8
    // bytes as they are.
    auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    // Makes both levels at once; these two folders are part of the count of entries below.
    std::filesystem::create_directories(utf8(u8"dossier à espaces/sous-dossier"));
    struct Case {
        std::string source;
        std::string target;
    } const cases[] = {
        {utf8(u8"dossier à espaces/sous-dossier/données été.ini"), utf8(u8"dossier à espaces/en-têtes.lst")},
        {utf8(u8"日本.ini"), utf8(u8"dossier à espaces/œuvres.lst")},
    };
    // The first pair has accented letters that code page 850 holds. The second has Japanese
    // characters and an œ, which it lacks, and must work just as well.
    for (const Case& c : cases) {
        test_support::write_bytes(c.source, kFile);
        const ToolRun run = RunTool("welkarno", {c.source, c.target});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(read_bytes(c.target), "[A]\r\n[B]\r\n[C]\r\n") << c.target;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator("."))
            ++files;
        // Counts files and folders, to catch a file created under a garbled name. After the first
        // case there are file.ini, two folders, the source and the list, which makes 5. The second
        // case adds a source and a list, so 7; &c - cases is the index of the case.
        EXPECT_EQ(files, 5u + static_cast<std::size_t>(&c - cases) * 2) << c.target << ": no file of another name";
    }
    // The name reaches the tool as code page 850 and is printed back in UTF-8.
    const std::string source = utf8(u8"dossier à espaces/sous-dossier/données été.ini");
    // The target is the source again behind a ./, so the run is refused and the message has to
    // print the accented name.
    const ToolRun refused = RunTool("welkarno", {source, "./" + source});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, Error("Output file is also an input file : ./" + source + " (Ref. 116)."));
}

TEST_F(IniTools, WelkarnoOnAFullDiskSaysSoAndLeavesTheEarlierList)
{
    Write("headers.lst", "[Earlier]\r\n");
    const std::string message = Error("(in module STRUTIL): Unable to write the headers list (Ref. 480).");
    {
        // Three headers of 5 bytes each make the 15, so the limit cuts the list in its middle.
        const test_support::FileSizeLimit fullDisk(10);  // the list holds 15 bytes
        const ToolRun run = RunTool("welkarno", {"file.ini", "headers.lst"});
        EXPECT_EQ(run.status, 1);
        // Just the end of the output is compared, which leaves room for text before the message.
        EXPECT_TRUE(EndsWith(run.output, message)) << run.output;
    }
    EXPECT_EQ(read_bytes("headers.lst"), "[Earlier]\r\n");

    // A list that links to a device is written there; the user's link stays.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    // The name must be free before the link can be created.
    std::filesystem::remove("headers.lst");
    std::filesystem::create_symlink("/dev/full", "headers.lst");
    const ToolRun run = RunTool("welkarno", {"file.ini", "headers.lst"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(EndsWith(run.output, message)) << run.output;
    // The tool had to write through the link. A rename over it would have replaced the link with a
    // plain file and hidden the full device.
    EXPECT_TRUE(std::filesystem::is_symlink("headers.lst"));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST_F(IniTools, WelkarnoWithThreeArgumentsIsRefused)
{
    const ToolRun run = RunTool("welkarno", {"file.ini", "headers.lst", "more"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("(in module MOULINEX): Too many arguments. (Ref. 105)."));
    // The count is checked before the target is touched, so no empty list is left behind.
    EXPECT_FALSE(Exists("headers.lst"));
}

}  // namespace
