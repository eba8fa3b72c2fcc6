// The reformatters' targets and the lists they read back: a target that
// cannot be written or that names a file of the run is refused, a result is
// whole or absent, and no file makes a run read for ever.

#include "run_tool.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

using catalogue_test::Error;
using catalogue_test::Exists;
using catalogue_test::RunTool;
using catalogue_test::ToolOnTerminal;
using catalogue_test::ToolRun;
using catalogue_test::Write;
using test_support::read_bytes;
using test_support::TempFolder;

// Base settings of the whole fixture. default.dat is the result a run writes when it is given no
// target, and records.hdr is a file of the run that a target must not name. [files] has no source
// for records, so a test that wants its source from the settings adds one in a further [files]
// section.
const char kVelmoraIni[] = "[files]\n"
                           "series=series.lst\n"
                           "[Database reformater]\n"
                           "Videon headers file=videons.hdr\n"
                           "Record headers file=records.hdr\n"
                           "Records headers file=records.hdr\n"
                           "Videon access file=default.dat\n"
                           "Record access file=default.dat\n"
                           "videon Splitting=1\n"
                           "record Splitting=1\n"
                           "Splitting=1\n";

// Source for the /vmr=rec runs, with bare \n line ends on purpose: the results that come out of it
// end their lines with \r\n.
const char kRecords[] = "[12-3]\nO=Disque\n[12-4]\nO=Bande\n";
// What kRecords becomes. [12-3] is cut at the hyphen into the first two fields, the O value is the
// third, and four empty ones follow: 12, 3, Disque and four blanks make seven fields parted by six
// tabs.
const char kArticles[] = "12\t3\tDisque\t\t\t\t\r\n12\t4\tBande\t\t\t\t\r\n";

// Joins count copies of text; a count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

class Targets : public ::testing::Test {
protected:
    // Runs after folder is built, so these bare names fall inside it. A test that needs other
    // settings or another source writes the same name again.
    void SetUp() override
    {
        Write("velmora.ini", kVelmoraIni);
        Write("catalogue.vmr", kRecords);
    }

    // Must live as long as the test: the tests and the tools name their files relative to this
    // folder.
    TempFolder folder;
};

TEST_F(Targets, ATargetThatCannotBeWrittenIsRefusedNotReplacedByTheDefaultOne)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The folder in the bad path does not exist, so the file cannot be created there. The second
    // case adds /split=1 to show that asking for parts does not change the refusal.
    const Case cases[] = {
        {{"catalogue.vmr", "no such folder/out.dat", "velmora.ini", "/vmr=rec"},
         "Wrong target file. You asked : no such folder/out.dat (Ref. 34)."},
        {{"catalogue.vmr", "no such folder/out.dat", "velmora.ini", "/vmr=rec", "/split=1"},
         "Wrong target file. You asked : no such folder/out.dat (Ref. 34)."},
        // No source readable and no target writable: the defaults are not taken instead.
        {{"no such folder/catalogue.vmr", "out.dat", "velmora.ini", "/vmr=rec"},
         "Wrong source file. You asked : no such folder/catalogue.vmr (Ref. 28)."},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool("kamblorf", c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        // The whole output is compared, so a second message or a progress line would fail the case
        // too.
        EXPECT_EQ(run.output, Error(c.message));
        // default.dat and records.hdr are what a run on the defaults would leave, so their absence
        // shows that the tool stopped instead of falling back.
        EXPECT_FALSE(Exists("default.dat")) << c.message;
        EXPECT_FALSE(Exists("records.hdr")) << c.message;
    }
    // A switch in the target's place is no target: the default one is written, as before.
    const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", "/vmr=rec", "velmora.ini"});
    EXPECT_EQ(run.status, 0) << run.output;
    // The result under the default name shows that /vmr=rec was taken as a switch although it
    // stands where the target belongs.
    EXPECT_EQ(read_bytes("default.dat"), kArticles);
}

TEST_F(Targets, ATargetNamedAsItsOwnHeadersListOrPartIsRefused)
{
    struct Case {
        const char* target;
        const char* split;
    };
    // records.hdr is the headers list from the settings, and .vm1 and .vm2 are the parts of
    // catalogue.vmr. Other letter case or a leading ./ must not hide the clash. Each part named
    // here lies within the count asked for: VM2 comes with /split=2.
    const Case cases[] = {
        {"records.hdr", "/split=1"},   {"RECORDS.HDR", "/split=1"},   {"./records.hdr", "/split=2"},
        {"catalogue.vm1", "/split=1"}, {"Catalogue.VM2", "/split=2"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", c.target, "velmora.ini", "/vmr=rec", c.split});
        EXPECT_EQ(run.status, 1) << c.target;
        // The message is looked for anywhere in the output, so other text around it is allowed.
        EXPECT_NE(
            run.output.find(Error(std::string("Output file is also an input file : ") + c.target + " (Ref. 116).")),
            std::string::npos)
            << run.output;
        EXPECT_FALSE(Exists(c.target)) << c.target;
        // The source is one of the files at risk when names clash, so it is read back after each
        // case.
        EXPECT_EQ(read_bytes("catalogue.vmr"), kRecords);
    }
}

TEST_F(Targets, AKilledConversionLeavesTheEarlierResultWhole)
{
    // The error on the third item waits for a key: the conversion is killed
    // there, its first articles written, its result not yet complete.
    Write("catalogue.vmr", std::string(kRecords) + "[bad]\nO=x\n[12-5]\n");
    Write("out.dat", "earlier result\r\n");
    // The tool runs on a terminal here because its error must stop and wait for a key; that wait
    // is the moment at which it can be killed halfway.
    ToolOnTerminal tool("kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=rec"});
    // Has to come before Kill: once this message is out, the two good items are behind the tool
    // and the run is still unfinished. Killing sooner could end the tool before it had written
    // anything, and the check would prove little.
    tool.ReadUntil("Undecipherable section bad (Ref. 127).");
    tool.Kill();
    EXPECT_EQ(read_bytes("out.dat"), "earlier result\r\n");

    // Run through, the same conversion replaces it with the articles before the faulty item.
    const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=rec"});
    // The run ends with a failure status and still puts its result in place: [12-3] and [12-4] are
    // in it, while [12-5], after the faulty item, is not.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(read_bytes("out.dat"), kArticles);
}

TEST_F(Targets, ARefusedOrFailedRunSaysWhyAndLeavesTheEarlierResult)
{
    // A folder name with a space also checks that such paths reach the tools in one piece.
    std::filesystem::create_directory("my catalogue");
    Write("plain.txt", "a file, no folder\n");
    struct Case {
        const char* tool;
        std::vector<std::string> switches;
        const char* setting;  // replaces the line that begins the same way
        std::string catalogue;
        const char* message;
    };
    // Each case fails for its own reason. plain.txt is a file, so nothing can be created below it.
    // 12 is outside 1 to 9, both as a switch and as a setting. The long line counts 2 for N=,
    // 70000 letters and 1 for the line end, which gives the 70003 of the message. The last
    // kamblorf source has 65536 lines under one header.
    const Case cases[] = {
        {"kamblorf", {"/vmr=rec"}, "Record headers file=plain.txt/records.hdr", kRecords,
         "Unable to create the headers list plain.txt/records.hdr (Ref. 118)."},
        {"kamblorf", {"/vmr=rec", "/split=12"}, nullptr, kRecords, "Part number must be from 1 to 9 : 12 (Ref. 90)."},
        {"kamblorf", {"/vmr=rec"}, nullptr, "[12-3]\nN=" + std::string(70000, 'n') + "\n",
         "Lines too long : 70003 (Ref. 58)."},
        {"kamblorf", {"/vmr=rec"}, nullptr, "[12-3]\n" + Repeated("N=n\n", 65536),
         "(in module FILUTIL): File too long (split more may cure) (Ref. 616)."},
        {"pendrusk", {}, "Splitting=12", kRecords, "Splitting must be from 1 to 9 : 12 (Ref. 91)."},
    };
    for (const Case& c : cases) {
        std::string settings = kVelmoraIni;
        if (c.setting != nullptr) {
            // The key is the text before the = sign: "Splitting=12" gives "Splitting".
            const std::string key = std::string(c.setting).substr(0, std::string(c.setting).find('='));
            // The newline in front and the = behind make the match a whole key, so "Splitting"
            // does not hit "videon Splitting=1". Adding 1 steps over the newline to the line's
            // start. The key must be in kVelmoraIni: otherwise find returns npos, npos + 1 wraps
            // to 0, and the first line would be replaced.
            const std::size_t at = settings.find("\n" + key + "=") + 1;
            // The length stops short of the next newline, so the lines after this one stay
            // separate.
            settings.replace(at, settings.find('\n', at) - at, c.setting);
        }
        Write("velmora.ini", settings);
        Write("my catalogue/catalogue.vmr", c.catalogue);
        // Written afresh for each case, so damage done by one case cannot pass into the next.
        Write("my catalogue/videons.dat", "earlier result\r\n");
        std::vector<std::string> arguments{"my catalogue/catalogue.vmr", "my catalogue/videons.dat", "velmora.ini"};
        arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
        const ToolRun run = RunTool(c.tool, arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.output.find(Error(c.message)), std::string::npos) << run.output;
        const char* earlier = "my catalogue/videons.dat";
        // A result that has vanished shows up as "(removed)" in the failure text, and no read of a
        // missing file is tried.
        EXPECT_EQ(Exists(earlier) ? read_bytes(earlier) : "(removed)", "earlier result\r\n") << c.message;
    }
}

TEST_F(Targets, ANameInTheSourcesPlaceThatNamesNoFileIsTheTarget)
{
    // The source then comes from the settings; the second file is no
    // target, and is left as it was.
    std::filesystem::create_directory("my catalogue");
    // A second [files] section is added after the first, which holds the series list. The records
    // key in it must be found all the same, since it is the run's source here.
    Write("velmora.ini", std::string(kVelmoraIni) + "[files]\nrecords=catalogue.vmr\n");
    Write("my catalogue/res.dat", "earlier result\r\n");
    const ToolRun run =
        RunTool("kamblorf", {"my catalogue/missng.vmr", "my catalogue/res.dat", "velmora.ini", "/vmr=rec"});
    EXPECT_EQ(run.status, 0) << run.output;
    // missng.vmr did not exist before the run, so the articles in it can only be the result, made
    // from catalogue.vmr.
    EXPECT_EQ(read_bytes("my catalogue/missng.vmr"), kArticles);
    EXPECT_EQ(read_bytes("my catalogue/res.dat"), "earlier result\r\n");
}

TEST_F(Targets, ListsAndSourcesThatAreNoPlainFilesAreRefused)
{
    // Opening a pipe to read normally waits for a writer, and there is none here; a tool that
    // opened it that way would hang the test. An assertion, because the last case means nothing
    // without the pipe.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    Write("catalogue.vmr", "[ABC]\n[doc|Film|1995]\nd=12/5/1994\n");
    struct Case {
        const char* setting;  // replaces the series list
        const char* tool;
        std::vector<std::string> arguments;
        const char* message;
    };
    // /dev/zero has no end and no line ends, so a tool that read it as a list would never finish.
    // Both tools that read the series list are tried.
    const Case cases[] = {
        {"/dev/zero",
         "kamblorf",
         {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=vid", "/split=1"},
         "Not a plain file : /dev/zero"},
        {"/dev/zero",
         "pendrusk",
         {"catalogue.vmr", "out.dat", "velmora.ini", "/split=1"},
         "Not a plain file : /dev/zero"},
        {"./pipe", "kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=vid"}, "Not a plain file : ./pipe"},
    };
    for (const Case& c : cases) {
        std::string settings = kVelmoraIni;
        // 10 is the length of "series.lst", so just the name is replaced and the key before it
        // stays.
        settings.replace(settings.find("series.lst"), 10, c.setting);
        Write("velmora.ini", settings);
        const ToolRun run = RunTool(c.tool, c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.output.find(Error(c.message)), std::string::npos) << run.output;
        EXPECT_FALSE(Exists("out.dat")) << c.message;
    }
}

TEST_F(Targets, ASourceThatIsNoPlainFileIsNeverMeasured)
{
    // No source is given on the command line, so the one from the settings, an endless device, is
    // used.
    Write("velmora.ini", std::string(kVelmoraIni) + "[files]\nrecords=/dev/zero\n");
    const ToolRun run = RunTool("kamblorf", {"/vmr=rec", "/split=1", "velmora.ini"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("Unable to processtat on source file /dev/zero (Ref. 59)."));
    // These two tools take their source from the command line, so the device is handed to them
    // there.
    for (const char* tool : {"trabisko", "welkarno"}) {
        const ToolRun refused = RunTool(tool, {"/dev/zero", "out.lst"});
        EXPECT_EQ(refused.status, 1) << tool;
        EXPECT_NE(refused.output.find("Wrong source file"), std::string::npos) << refused.output;
    }
}

TEST_F(Targets, APipeThatNobodyReadsIsNoTarget)
{
    // Opening a pipe to write normally waits for a reader. The run has to come back with an error
    // instead of waiting for one that never comes.
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", "pipe.dat", "velmora.ini", "/vmr=rec"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(Error("Unable to open result file")), std::string::npos) << run.output;
}

TEST_F(Targets, EveryResultOfTheToolsIsWrittenBesideAndRenamed)
{
    // A result's file is replaced, never rewritten: a reader holding the
    // earlier one keeps it whole.
    Write("out.dat", "earlier\r\n");
    Write("data.ini", "[A]\n[B]\n");
    Write("headers.lst", "earlier\r\n");
    Write("catalogue.vm1", "earlier\r\n");
    // The file numbers are taken before the runs, while the earlier files are still in place.
    struct stat before[3];
    ::stat("out.dat", &before[0]);
    ::stat("headers.lst", &before[1]);
    ::stat("catalogue.vm1", &before[2]);
    // /split=1 makes this one run replace two files, the result out.dat and the part
    // catalogue.vm1.
    EXPECT_EQ(RunTool("kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=rec", "/split=1"}).status, 0);
    EXPECT_EQ(RunTool("welkarno", {"data.ini", "headers.lst"}).status, 0);
    struct stat after[3];
    ::stat("out.dat", &after[0]);
    ::stat("headers.lst", &after[1]);
    ::stat("catalogue.vm1", &after[2]);
    // A file written over in place keeps its inode number. A new file made beside the earlier one
    // has another number, and brings it along when it is renamed over the old name.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(before[i].st_ino, after[i].st_ino) << i;
    EXPECT_EQ(read_bytes("out.dat"), kArticles);
    EXPECT_EQ(read_bytes("headers.lst"), "[A]\r\n[B]\r\n");
    // With one part the whole source is in it, its \n line ends turned into \r\n.
    EXPECT_EQ(read_bytes("catalogue.vm1"), "[12-3]\r\nO=Disque\r\n[12-4]\r\nO=Bande\r\n");
}

}  // namespace
