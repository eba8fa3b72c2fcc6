// The reformatters on broken catalogues and settings: a message, a failure
// status, and no target that looks like a finished conversion.

#include "run_tool.h"

#include "file_bytes.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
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

// Both "Record headers file" and "Records headers file" are needed: kamblorf reads the first and
// halvimot the second.
const char kVelmoraIni[] = "[files]\n"
                           "series=series.lst\n"
                           "[Database reformater]\n"
                           "Videon headers file=videons.hdr\n"
                           "Record headers file=records.hdr\n"
                           "Records headers file=records.hdr\n"
                           "videon Splitting=1\n"
                           "Splitting=1\n";

// The folder is a member, so it exists before SetUp writes the settings and lasts until the test
// is over. A test that needs other settings writes velmora.ini again.
class BadInput : public ::testing::Test {
protected:
    void SetUp() override { Write("velmora.ini", kVelmoraIni); }

    ToolRun Kamblorf(const char* type)
    {
        // The catalogue is not created here: the test must have written catalogue.vmr first.
        return RunTool("kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", type});
    }

    TempFolder folder;
};

TEST_F(BadInput, MissingSourceIsRefusedByTheDriver)
{
    const ToolRun run = RunTool("halvimot", {"nosuch.vmr", "out.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 1);
    // rfind from position 0 asks that the output begin with this message; more text may follow it.
    EXPECT_EQ(run.output.rfind(Error("Wrong source file. You asked:nosuch.vmr (Ref. 28)."), 0), 0u) << run.output;
    EXPECT_FALSE(Exists("out.dat"));
}

TEST_F(BadInput, NoSourceAnywhereCannotBeMeasured)
{
    // Neither the command line nor the settings file, which does not exist, names a source.
    const ToolRun run = RunTool("kamblorf", {"/vmr=rec", "/split=1", "nosuch.ini"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("Unable to processtat on source file (none named in nosuch.ini) (Ref. 59)."));
}

TEST_F(BadInput, CataloguesWithoutAnyItemGiveAnEmptyResult)
{
    // An empty file, text without a section, and binary bytes. The length 7 is given because the
    // third text holds a zero byte, at which the string would otherwise end after two characters.
    const std::string catalogues[] = {"", "no section here\nkey=value\n", std::string("\x01\x02\0\x7f\n\xff\xfe", 7)};
    for (const std::string& catalogue : catalogues) {
        Write("catalogue.vmr", catalogue);
        const ToolRun run = Kamblorf("/vmr=rec");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
        EXPECT_EQ(read_bytes("out.dat"), "");
    }
}

TEST_F(BadInput, KamblorfRefusesLinesOfMoreThan1023Characters)
{
    // "N=" and 1998 letters make 2000 characters; the 2001 in the message counts the line end too.
    Write("catalogue.vmr", "[12-3]\nN=" + std::string(1998, 'n') + "\n");
    ToolRun run = Kamblorf("/vmr=rec");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("Lines too long : 2001 (Ref. 58)."));
    EXPECT_FALSE(Exists("out.dat"));

    // Halvimot accepts lines up to 65,535 characters.
    run = RunTool("halvimot", {"catalogue.vmr", "out.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string articles = read_bytes("out.dat");
    EXPECT_EQ(articles.rfind("12\t3\t\t\t\t\tnnn", 0), 0u);
    // The first line end is also the last character, so the long text stayed in a single article.
    EXPECT_EQ(articles.find('\n'), articles.size() - 1);
}

TEST_F(BadInput, HalvimotRefusesLinesOfMoreThan65535Characters)
{
    // The line has 70,000 characters. Unlike kamblorf's, halvimot's message gives its module and
    // not the length.
    Write("catalogue.vmr", "[12-3]\nN=" + std::string(69998, 'n') + "\n");
    const ToolRun run = RunTool("halvimot", {"catalogue.vmr", "out.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("(in module halvimot): Lines too long (Ref. 58)."));
    EXPECT_FALSE(Exists("out.dat"));
}

TEST_F(BadInput, FileNamesLongerThanTheSettingsHoldAreRefusedNotCut)
{
    // Cut to 79 characters, this name would be the catalogue's own.
    std::string name;
    // Each "./" leaves the path in the same folder. The loop stops at 66 characters, so with the
    // 13 of "catalogue.vmr" the name reaches exactly 79, and ".hdr" takes it to 83.
    while (name.size() + std::strlen("catalogue.vmr") < 79)
        name += "./";
    name += "catalogue.vmr.hdr";
    Write("catalogue.vmr", "[12-3]\nO=a\n");
    struct Case {
        const char* tool;
        std::vector<std::string> arguments;
        const char* key;
    };
    const Case cases[] = {
        {"kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=rec"}, "Record headers file"},
        {"kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=vid"}, "series"},
        {"halvimot", {"catalogue.vmr", "out.dat", "velmora.ini"}, "Records headers file"},
    };
    for (const Case& c : cases) {
        // Starts from the full settings again, so that one key at a time is too long.
        std::string settings = kVelmoraIni;
        // The line end in front of the key ties the match to the start of a line; the + 1 steps
        // over it.
        const std::size_t line = settings.find(std::string("\n") + c.key + "=") + 1;
        const std::size_t value = line + std::strlen(c.key) + 1;
        settings.replace(value, settings.find('\n', value) - value, name);
        Write("velmora.ini", settings);
        const ToolRun run = RunTool(c.tool, c.arguments);
        EXPECT_EQ(run.status, 1) << c.key;
        EXPECT_EQ(run.output, Error(std::string("Setting longer than 79 characters : ") + c.key)) << c.key;
        // A tool that cut the name would have written its headers list over the catalogue.
        EXPECT_EQ(read_bytes("catalogue.vmr"), "[12-3]\nO=a\n") << c.key;
        EXPECT_FALSE(Exists("out.dat")) << c.key;
    }
}

TEST_F(BadInput, MalformedDurationsAndDatesGiveEmptyOrDefaultFields)
{
    Write("catalogue.vmr", "[12-3]\nA@=abc\nA/==x\nR/=!1:0'0\"\n");
    ToolRun run = Kamblorf("/vmr=rec");
    EXPECT_EQ(run.status, 0) << run.output;
    // None of the three malformed durations leaves any text: the article has its two numbers and
    // empty fields.
    EXPECT_EQ(read_bytes("out.dat"), "12\t3\t\t\t\t\t\r\n");

    // One date has an impossible month and the other is no date at all. Both come out as
    // 01/1/1995, with the year that stands in the section key.
    Write("catalogue.vmr", "[doc|Film|1995]\nd=31/31/1995\n[doc|Other|1995]\nd=yesterday\n");
    run = Kamblorf("/vmr=vid");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("out.dat"),
              "doc|Film|1995\tmov\tFilm\t\t\t\t\t01/1/1995\ty\tN\tC\tUnknown\t\t\t\t\t\t\t\r\n"
              "doc|Other|1995\tmov\tOther\t\t\t\t\t01/1/1995\ty\tN\tC\tUnknown\t\t\t\t\t\t\t\r\n");
}

TEST_F(BadInput, AnUndecipherableItemStopsTheConversionWithAFailure)
{
    struct Case {
        const char* tool;
        const char* type;
        const char* catalogue;
        const char* kept;
        const char* message;
    };
    // In the first two cases a good item, [12-5], follows the bad one and is absent from the kept
    // text: the tool stops there and does not skip ahead. The wording of the messages varies with
    // the tool and the type, down to the space before the name.
    const Case cases[] = {
        {"kamblorf", "/vmr=rec", "[12-3]\nO=a\n[bad]\nO=b\n[12-5]\n", "12\t3\ta\t\t\t\t\r\n",
         "Undecipherable section bad (Ref. 127)."},
        {"halvimot", "", "[12-3]\nO=a\n[bad]\nO=b\n[12-5]\n", "12\t3\ta\t\t\t\t\r\n",
         "Undecipherable sectionbad (Ref. 127)."},
        {"kamblorf", "/vmr=vid", "[ABC]\n[ab]\n[DEF]\n", "ABC\tABC\r\n", "Undecipherable sectionab (Ref. 65)."},
        // Catalogue texts are code page 850; the terminal gets them in UTF-8.
        {"kamblorf", "/vmr=rec", "[12-3]\nO=a\n[é]\n", "12\t3\ta\t\t\t\t\r\n",
         "Undecipherable section \xC3\xA9 (Ref. 127)."},
        {"kamblorf", "/vmr=vid", "[ABC]\n[mov|x|1995]\n", "ABC\tABC\r\n",
         "Unable to split Document key mov|x|1995 (Ref. 68)."},
        {"kamblorf", "/vmr=vid", "[ABC]\n[doc|no year]\n", "ABC\tABC\r\n",
         "Unable to split Document key doc|no year (Ref. 68)."},
    };
    for (const Case& c : cases) {
        Write("catalogue.vmr", c.catalogue);
        std::vector<std::string> arguments{"catalogue.vmr", "out.dat", "velmora.ini"};
        // halvimot takes no type, and an empty argument would not be the same as none.
        if (*c.type != '\0')
            arguments.push_back(c.type);
        const ToolRun run = RunTool(c.tool, arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        // Looked for anywhere in the output, which may hold other lines as well.
        EXPECT_NE(run.output.find(Error(c.message)), std::string::npos) << run.output;
        // The articles before the faulty item stay, as a record of where it stopped.
        EXPECT_EQ(read_bytes("out.dat"), c.kept) << c.message;
    }
}

TEST_F(BadInput, WithoutVelmoraIniNoHeadersListIsNamedAndNoResultWritten)
{
    Write("catalogue.vmr", "[12-3]\n");
    // The catalogue is good and the type is given, so the missing settings are the one reason to
    // fail.
    const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", "out.dat", "nosuch.ini", "/vmr=rec"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, Error("Unable to create the headers list (none named in nosuch.ini) (Ref. 118)."));
    EXPECT_FALSE(Exists("out.dat"));
}

TEST_F(BadInput, SplittingOutsideOneToNineIsRefusedBeforeAnyPartIsWritten)
{
    Write("catalogue.vmr", "[ABC]\n");
    // The values next to the range on both sides, and a negative one.
    const char* const values[] = {"0", "-2", "10"};
    for (const char* value : values) {
        // Both splitting keys get the bad value, so the tool meets it whichever one it reads.
        const std::string settings = std::string("[Database reformater]\nVideon headers file=videons.hdr\n") +
                                     "videon Splitting=" + value + "\nSplitting=" + value + "\n";
        Write("velmora.ini", settings);
        Write("bad.ini", settings);
        ToolRun run = Kamblorf("/vmr=vid");
        EXPECT_EQ(run.status, 1) << value;
        // catalogue.vm1 would be the first part; its absence shows that the value was refused
        // before the catalogue was split.
        EXPECT_FALSE(Exists("catalogue.vm1")) << value;
        run = RunTool("pendrusk", {"catalogue.vmr", "out.dat", "bad.ini"});
        EXPECT_EQ(run.status, 1) << value;
        EXPECT_FALSE(Exists("catalogue.vm1")) << value;
        EXPECT_FALSE(Exists("out.dat")) << value;
    }
}

TEST_F(BadInput, APartThatWasNeverWrittenGivesAnEmptyResult)
{
    Write("catalogue.vmr", "[ABC]\n");
    // The settings ask for one part and the command line for the second, which no run has made.
    // That is a success without a message, and both the result and the headers list read back
    // empty.
    const ToolRun run = RunTool("kamblorf", {"catalogue.vmr", "out.dat", "velmora.ini", "/vmr=vid", "/split=2"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(read_bytes("out.dat"), "");
    EXPECT_EQ(read_bytes("videons.hdr"), "");
}

TEST_F(BadInput, NoRunWritesOverAFileItReads)
{
    Write("catalogue.vmr", "[12-3]\n");
    Write("series.lst", "[list]\n");
    struct Case {
        const char* tool;
        std::vector<std::string> arguments;
        const char* output;
    };
    // The output is in turn the catalogue, the series list and the settings. Series.lst,
    // VELMORA.INI and Catalogue.vmr differ from the input in case alone and must be refused too,
    // even where the file system would take them for other files. The message repeats the name as
    // it was typed.
    const Case cases[] = {
        {"kamblorf", {"catalogue.vmr", "catalogue.vmr", "velmora.ini", "/vmr=rec"}, "catalogue.vmr"},
        {"kamblorf", {"catalogue.vmr", "Series.lst", "velmora.ini", "/vmr=vid"}, "Series.lst"},
        {"kamblorf", {"catalogue.vmr", "VELMORA.INI", "velmora.ini", "/vmr=tap"}, "VELMORA.INI"},
        {"pendrusk", {"catalogue.vmr", "series.lst", "velmora.ini"}, "series.lst"},
        {"halvimot", {"catalogue.vmr", "Catalogue.vmr", "velmora.ini"}, "Catalogue.vmr"},
        {"gorvelin", {"catalogue.vmr", "velmora.ini", "velmora.ini"}, "velmora.ini"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.tool, c.arguments);
        EXPECT_EQ(run.status, 1) << c.tool << " " << c.output;
        EXPECT_EQ(
            run.output.rfind(Error(std::string("Output file is also an input file : ") + c.output + " (Ref. 116)."), 0),
            0u)
            << run.output;
        // The three inputs are checked after each run, which also lets the next case use them
        // without writing them again.
        EXPECT_EQ(read_bytes("catalogue.vmr"), "[12-3]\n");
        EXPECT_EQ(read_bytes("series.lst"), "[list]\n");
        EXPECT_EQ(read_bytes("velmora.ini"), kVelmoraIni);
    }
}

TEST_F(BadInput, HeadersListReadFromWhereItWasWritten)
{
    // A bare headers name: written in the current folder, and read back from there,
    // not from the Windows directory, even when that one holds a file of that name.
    Write("catalogue.vmr", "[12-3]\nO=Disque\n");
    std::filesystem::create_directory("windows");
    // A decoy: had this list been read, its 99-9 would stand where 12-3 is expected.
    Write("windows/records.hdr", "[99-9]\n");
    // Set in the test's own environment, from which the tool inherits it; the last argument
    // replaces a value already there.
    setenv("WINDIR", (folder.path() / "windows").c_str(), 1);
    const ToolRun run = RunTool("kamblorf", {"./catalogue.vmr", "./out.dat", "./velmora.ini", "/vmr=rec"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("records.hdr"), "[12-3]\r\n");
    EXPECT_EQ(read_bytes("out.dat").substr(0, 5), "12\t3\t");
}

TEST_F(BadInput, ArticlesThatCannotBeWrittenAreReportedAndTheEarlierResultKept)
{
    // Three-letter items: their articles are longer than the part and the
    // headers list, so a disk that takes those two is full for the articles.
    std::string catalogue;
    // A hundred items give 600 bytes of catalogue, 700 of headers ("[ABC]" and two line-end
    // characters) and 900 of articles ("ABC", a tab, "ABC" and the line end). A limit of 800
    // therefore falls between the headers and the articles.
    for (int i = 0; i < 100; ++i)
        catalogue += "[ABC]\n";
    Write("catalogue.vmr", catalogue);
    Write("out.dat", "earlier result\r\n");
    const std::string message = Error("Unable to write result file out.dat (Ref. 117).");
    {
        // The block confines the limit to this run; the one further down must fail because of the
        // device alone.
        const test_support::FileSizeLimit fullDisk(800);
        const ToolRun run = Kamblorf("/vmr=vid");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(EndsWith(run.output, message)) << run.output;
    }
    // The old result is intact to the byte, so a failed run must not have begun to overwrite it,
    // while the headers list was written in full.
    EXPECT_EQ(read_bytes("out.dat"), "earlier result\r\n");
    EXPECT_EQ(read_bytes("videons.hdr").size(), 700u);

    // A device is written where it is; the user's link to it stays.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    std::filesystem::remove("out.dat");
    // On Linux each write to /dev/full fails as on a full disk, so the same message is expected
    // without a size limit.
    std::filesystem::create_symlink("/dev/full", "out.dat");
    const ToolRun run = Kamblorf("/vmr=vid");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(EndsWith(run.output, message)) << run.output;
    // A tool that put a new file in place of its target, or removed it after the failure, would
    // have destroyed the link.
    EXPECT_TRUE(std::filesystem::is_symlink("out.dat"));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
