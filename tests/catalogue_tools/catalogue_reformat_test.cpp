// The catalogue reformatters run as programs on small catalogues written here.

#include "run_tool.h"

#include "source/profile.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using catalogue_test::Exists;
using catalogue_test::RunTool;
using catalogue_test::ToolRun;
using catalogue_test::Write;
using test_support::read_bytes;
using test_support::TempFolder;

// Catalogue files are DOS text: lines end in CR LF.
std::string Dos(std::string text)
{
    // Puts a CR before each LF, so the text passed in must use bare LF: an existing CR LF would
    // become CR CR LF.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// [files] names the source catalogues and the other section the header lists, the article files
// and the number of parts. Runs that give no file names depend on these entries. One test replaces
// the text "videon Splitting=1", so that line must keep its exact form.
const char kVelmoraIni[] = "[files]\n"
                           "series=series.lst\n"
                           "videons=videons.vmr\n"
                           "records=records.vmr\n"
                           "tapes=tapes.vmr\n"
                           "[Database reformater]\n"
                           "Videon headers file=videons.hdr\n"
                           "Record headers file=records.hdr\n"
                           "Tape headers file=tapes.hdr\n"
                           "Videon access file=videons.dat\n"
                           "Record access file=records.dat\n"
                           "Tape access file=tapes.dat\n"
                           "videon Splitting=1\n"
                           "Splitting=1\n"
                           "Records headers file=records.hdr\n";

// The key ends at the first '=', so "A@==1:30'30\"" is key A@ with the value =1:30'30", whose own
// '=' is the precision mark.
const char kRecords[] = "[12-3]\n"
                        "O=Concerto\n"
                        "A@==1:30'30\"\n"
                        "A/=~0:45'0\"\n"
                        "N=live\n"
                        "[12-4]\n"
                        "O=Sonata\n"
                        "A/=20:0'0\"\n"
                        "R/=?5'0\"\n";

// A duration that is present takes two columns, mark and time; an absent one leaves a single empty
// column. The first record lacks R/ and the second A@, so both lines have nine columns. 20:0'0"
// has no mark in the source and gets '?'.
const char kRecordArticles[] = "12\t3\tConcerto\t=\t1:30:30\t~\t0:45:0\t\tlive\n"
                               "12\t4\tSonata\t\t?\t20:0:0\t?\t0:5:0\t\n";

// [0] and [abc] give no tape number and produce no article. [8] has its keys in another order and
// no L, to show that the article's columns are fixed and a missing length becomes 0.
const char kTapes[] = "[7]\n"
                      "T=Holidays\n"
                      "L=180\n"
                      "Q=A\n"
                      "N=beach\n"
                      "[0]\n"
                      "T=zero\n"
                      "[abc]\n"
                      "T=letters\n"
                      "[8]\n"
                      "Q=\n"
                      "T=Empty quality\n";

const char kTapeArticles[] = "7\tHolidays\t180\tA\tbeach\n"
                             "8\tEmpty quality\t0\t\t\n";

// [list] maps a series name to its section, whose #-ing value selects how the text between '#' and
// '~' is read: 1 as an episode number, 2 with the numbers in the videon's own keys, 3 as a date.
// Lost is left out on purpose, so its episode text cannot be interpreted.
const char kSeries[] = "[list]\n"
                       "Series=Series section\n"
                       "Saga=Saga section\n"
                       "News=News section\n"
                       "[Series section]\n"
                       "#-ing=1\n"
                       "[Saga section]\n"
                       "#-ing=2\n"
                       "[News section]\n"
                       "#-ing=3\n";

// Each videon covers a different path: a header without '|', a series entry that gives no article,
// a PN that contradicts the key, a title wholly in parentheses, one with only the opening
// parenthesis, and each numbering.
const char kVideons[] = "[ABC]\n"
                        "[ser|Series|1990]\n"
                        "[eps|Series#12~Pilot|1995]\n"
                        "PN=13\n"
                        "S=yes B V.O.S.T.F.\n"
                        "A=Someone\n"
                        "d=12/5/1995\n"
                        "[doc|(Hidden title)|1995]\n"
                        "d=12/5/1994\n"
                        "[spc|(Open only|1995]\n"
                        "d=5/3/1995\n"
                        "[eps|Saga#?~Return|1996]\n"
                        "Sea=2\n"
                        "SN=5\n"
                        "PN=7\n"
                        "[eps|Lost#pilot|1997]\n"
                        "[eps|News#12 mars 1996~Special|1996]\n";

// The columns after the version hold the episode number, season, number within the season,
// uninterpreted episode text and a separate date. Without a date, the first of January of the
// key's year is used and marked y. The (Hidden title) date is from 1994 but its key says 1995, so
// the main date takes the key's year with y and the original goes to the separate column. Days are
// padded to two characters, as in " 5/3/1995".
const char kVideonArticles[] =
    "ABC\tABC\n"
    "eps|Series#12~Pilot|1995\teps\tPilot\t\tSeries\tSomeone\t\t12/5/1995\td\tY\tB\tV.O. S.-T. F\t12\t\t\t\t\t\t\n"
    "doc|(Hidden title)|1995\tmov\t\tHidden title\t\t\t\t12/5/1995\ty\tN\tC\tUnknown\t\t\t\t\t12/5/1994\t\t\n"
    "spc|(Open only|1995\tmov\t(Open only\t\t\t\t\t 5/3/1995\td\tN\tC\tUnknown\t\t\t\t\t\t\t\n"
    "eps|Saga#?~Return|1996\teps\tReturn\t\tSaga\t\t\t01/1/1996\ty\tN\tC\tUnknown\t7\t2\t5\t\t\t\t\n"
    "eps|Lost#pilot|1997\teps\t\t\tLost\t\t\t01/1/1997\ty\tN\tC\tUnknown\t\t\t\tpilot\t\t\t\n"
    "eps|News#12 mars "
    "1996~Special|1996\teps\tSpecial\t\tNews\t\t\t12/3/1996\td\tN\tC\tUnknown\t\t\t\t\t12/3/1996\t\t\n";

// GoogleTest builds a new fixture for each test, so the files that one run writes cannot reach the
// next test. The folder member is constructed before SetUp runs, and the relative names used
// throughout depend on it.
class Reformat : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write("velmora.ini", kVelmoraIni);
        Write("records.vmr", kRecords);
        Write("tapes.vmr", kTapes);
        Write("series.lst", kSeries);
        Write("videons.vmr", kVideons);
    }

    TempFolder folder;
};

TEST_F(Reformat, KamblorfTurnsRecordsIntoArticles)
{
    const ToolRun run = RunTool("kamblorf", {"records.vmr", "out.dat", "velmora.ini", "/vmr=rec"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
    EXPECT_EQ(read_bytes("out.dat"), Dos(kRecordArticles));
    // The header list and records.vm1 are side products of the run. The latter holds the source's
    // lines with CR LF ends, although the source was written with bare LF.
    EXPECT_EQ(read_bytes("records.hdr"), Dos("[12-3]\n[12-4]\n"));
    EXPECT_EQ(read_bytes("records.vm1"), Dos(kRecords));
}

TEST_F(Reformat, KamblorfTurnsTapesIntoArticlesAndSkipsUnnumberedSections)
{
    // The switch is in capitals here and in small letters elsewhere; both must be accepted.
    const ToolRun run = RunTool("kamblorf", {"tapes.vmr", "out.dat", "velmora.ini", "/VMR=tap"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("out.dat"), Dos(kTapeArticles));
}

TEST_F(Reformat, KamblorfTurnsVideonsIntoArticles)
{
    const ToolRun run = RunTool("kamblorf", {"videons.vmr", "out.dat", "velmora.ini", "/vmr=vid"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("out.dat"), Dos(kVideonArticles));
}

TEST_F(Reformat, KamblorfTakesSourceAndTargetFromVelmoraIni)
{
    // With no other file names, the source tapes.vmr comes from [files] and the target tapes.dat
    // from the "Tape access file" entry. The switches stand before the file name to show that
    // their position does not matter.
    const ToolRun run = RunTool("kamblorf", {"/vmr=tap", "/trace-", "velmora.ini"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("tapes.dat"), Dos(kTapeArticles));
}

TEST_F(Reformat, KamblorfWithoutTypeIsRefused)
{
    const ToolRun run = RunTool("kamblorf", {"records.vmr", "out.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "\nError [!!!] (in module kamblorf): Specify Velmora type (vid,rec or tap) (Ref. 56).\n");
    // The refusal must come before the target is created.
    EXPECT_FALSE(Exists("out.dat"));
}

TEST_F(Reformat, SingleTypeToolsGiveTheSameArticles)
{
    // These tools need no /vmr switch, since each handles one type. Unlike Kamblorf, Halvimot must
    // leave no records.vm1.
    ToolRun run = RunTool("halvimot", {"records.vmr", "records.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("records.dat"), Dos(kRecordArticles));
    EXPECT_FALSE(Exists("records.vm1"));

    run = RunTool("gorvelin", {"tapes.vmr", "tapes.dat", "velmora.ini"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("tapes.dat"), Dos(kTapeArticles));
    // Gorvelin lists its headers in Halvimot's file.
    EXPECT_EQ(read_bytes("records.hdr"), Dos("[7]\n[0]\n[abc]\n[8]\n"));

    run = RunTool("pendrusk", {"videons.vmr", "videons.dat", "velmora.ini", "/split=1"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("videons.dat"), Dos(kVideonArticles));
}

// Reads one entry back through the profile functions. The default "(none)" tells a missing entry
// from an empty one, and the buffer limits the value to 79 characters.
std::string Entry(const char* section, const char* key, const char* file)
{
    char value[80];
    GetPrivateString(section, key, "(none)", value, sizeof value, file);
    return value;
}

TEST_F(Reformat, VideonChecksAreWrittenToTheSeriesList)
{
    // Daily is declared in a second [list] section, which must be searched as well. Its numbering
    // 4 reads a date, a '-' and a number.
    Write("series.lst", std::string(kSeries) + "[list]\nDaily=Daily section\n[Daily section]\n#-ing=4\n");
    // "3/4/1996-12" gives the date and number 12, which PN=11 contradicts. In "?-x" the date is
    // unknown and x is no number, so the article gets -1 and x is reported under "Abuse NumN".
    Write("daily.vmr", "[eps|Daily#3/4/1996-12~Ep|1996]\nPN=11\n[eps|Daily#?-x~Two|1996]\n");
    ToolRun run = RunTool("kamblorf", {"videons.vmr", "out.dat", "velmora.ini", "/vmr=vid"});
    EXPECT_EQ(run.status, 0) << run.output;
    // The article keeps the key's 12; the contradicting PN is what the diagnostic stores.
    EXPECT_EQ(Entry("Abuse PN", "eps|Series#12~Pilot|1995", "series.lst"), "13");
    EXPECT_EQ(Entry("Unknown numbering", "eps|Lost#pilot|1997", "series.lst"), "pilot");
    // A '?' stands for an unknown number and is not reported, unlike the "x1" of a later test.
    EXPECT_EQ(Entry("Abuse OpN", "eps|Saga#?~Return|1996", "series.lst"), "(none)");

    run = RunTool("kamblorf", {"daily.vmr", "out.dat", "velmora.ini", "/vmr=vid"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(read_bytes("out.dat"),
              Dos("eps|Daily#3/4/1996-12~Ep|1996\teps\tEp\t\tDaily\t\t\t 3/4/1996\td\tN\tC\tUnknown\t12\t\t\t\t "
                  "3/4/1996\t\t\n"
                  "eps|Daily#?-x~Two|1996\teps\tTwo\t\tDaily\t\t\t01/1/1996\ty\tN\tC\tUnknown\t-1\t\t\t\t\t\t\n"));
    EXPECT_EQ(Entry("Abuse PN", "eps|Daily#3/4/1996-12~Ep|1996", "series.lst"), "11");
    EXPECT_EQ(Entry("Abuse NumN", "eps|Daily#?-x~Two|1996", "series.lst"), "x");
}

// Whether every line of `before` is in `after`, byte for byte and in the same order.
bool KeepsEveryLine(const std::string& before, const std::string& after)
{
    // Each search starts after the previous match, which enforces the order and makes a repeated
    // line need as many copies in `after`.
    std::size_t from = 0;
    for (std::size_t start = 0; start < before.size();) {
        // If the last line has no LF, find returns npos and the minimum takes the last index
        // instead. For "a\nb" with start 2 that gives end 3, so the loop stops after "b".
        const std::size_t end = std::min(before.find('\n', start), before.size() - 1) + 1;
        const std::string line = before.substr(start, end - start);
        const std::size_t found = after.find(line, from);
        // A match must begin a line. If the first one found lies inside a longer line, the answer
        // is false at once and no later occurrence is tried.
        if (found == std::string::npos || (found > 0 && after[found - 1] != '\n'))
            return false;
        from = found + line.size();
        start = end;
    }
    return true;
}

TEST_F(Reformat, DiagnosticsJoinTheSeriesListAndKeepItsItemsWhole)
{
    // Lists as a user keeps them: a comment, CR LF and LF lines, a
    // diagnostic section left before the items; then a line longer than the
    // parser reads, which makes every diagnostic rewrite the file itself.
    const std::string kept = "; series of the collection\r\n[Abuse PN]\r\nkept=1\r\n" + std::string(kSeries);
    struct Case {
        std::string list;
        // Number of videons to generate, a multiple of three because each pass of the loop below
        // adds three.
        int items;
    } const cases[] = {{kept, 300}, {kept + "note=" + std::string(1500, 'n') + "\r\n", 6}};
    for (const Case& c : cases) {
        Write("series.lst", c.list);
        std::string catalogue;
        // Each group triggers every diagnostic checked below: PN is one more than the episode
        // number, the date is from 1990 under a 1995 key, Lost is not in the list, and "x" with a
        // digit is no number for Saga.
        for (int i = 0; i < c.items / 3; ++i) {
            const std::string n = std::to_string(i);
            catalogue += "[eps|Series#" + n + "~T|1995]\nPN=" + std::to_string(i + 1) + "\nd=1/1/1990\n" +
                         "[eps|Lost#p" + n + "|1997]\n[eps|Saga#x" + n + "~T|1996]\n";
        }
        Write("many.vmr", catalogue);
        ToolRun run = RunTool("kamblorf", {"many.vmr", "out.dat", "velmora.ini", "/vmr=vid"});
        EXPECT_EQ(run.status, 0) << run.output;
        const std::string articles = read_bytes("out.dat");
        const std::string diagnosed = read_bytes("series.lst");
        EXPECT_TRUE(KeepsEveryLine(c.list, diagnosed)) << diagnosed;
        // The section existed before the run, so the new entries must join it without hiding its
        // old one.
        EXPECT_EQ(Entry("Abuse PN", "kept", "series.lst"), "1");
        EXPECT_EQ(Entry("Abuse PN", "eps|Series#1~T|1995", "series.lst"), "2");
        EXPECT_EQ(Entry("Unknown numbering", "eps|Lost#p1|1997", "series.lst"), "p1");
        EXPECT_EQ(Entry("Abuse OpN", "eps|Saga#x1~T|1996", "series.lst"), "x1");
        // This diagnostic is keyed by the series and not by the episode, so one entry remains for
        // all the Series videons. It holds the number of the last group: 99 for 300 items, 1 for
        // 6.
        EXPECT_EQ(Entry("Date incoherences", "Series", "series.lst"), std::to_string(c.items / 3 - 1));

        // Each diagnostic replaces its value: the same run again changes nothing.
        run = RunTool("kamblorf", {"many.vmr", "out.dat", "velmora.ini", "/vmr=vid"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(read_bytes("series.lst"), diagnosed);
        EXPECT_EQ(read_bytes("out.dat"), articles);
    }
}

TEST_F(Reformat, KamblorfConvertsALargeCataloguePartByPart)
{
    std::string settings = kVelmoraIni;
    // 18 is the length of the text being replaced, so only the digit changes.
    settings.replace(settings.find("videon Splitting=1"), 18, "videon Splitting=2");
    Write("velmora.ini", settings);
    // Without /split the run converts the first part, as the opening ABC line confirms.
    ToolRun run = RunTool("kamblorf", {"videons.vmr", "one.dat", "velmora.ini", "/vmr=vid"});
    EXPECT_EQ(run.status, 0) << run.output;
    run = RunTool("kamblorf", {"videons.vmr", "two.dat", "velmora.ini", "/vmr=vid", "/split=2"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string one = read_bytes("one.dat");
    EXPECT_EQ(one.rfind("ABC\tABC\r\n", 0), 0u);
    // The second part starts at the fifth of the eight sections, so the cut falls between
    // sections. Joined, the two parts must equal the unsplit result, with nothing lost or
    // repeated.
    EXPECT_EQ(read_bytes("two.dat").rfind("spc|", 0), 0u);
    EXPECT_EQ(one + read_bytes("two.dat"), Dos(kVideonArticles));
}

TEST_F(Reformat, TracingOnWritesTheStepsToTheTraceFile)
{
    // Pendrusk makes its field buffers to the source's lines; Kamblorf's are fixed.
    const struct {
        const char* tool;
        std::vector<std::string> arguments;
        std::string steps;
    } cases[] = {
        {"pendrusk",
         {"videons.vmr", "out.dat", "velmora.ini", "/trace+"},
         "(in module pendrusk): Ready for stat (Ref. 67).\r\n"
         "(in module pendrusk): Done stat (Ref. 70).\r\n"
         "(in module pendrusk): Ready for allocation (Ref. 73).\r\n"
         "(in module pendrusk): Ready for splitting (Ref. 88).\r\n"
         "(in module pendrusk): Splitted (Ref. 92).\r\n"},
        {"kamblorf",
         {"videons.vmr", "out.dat", "velmora.ini", "/vmr=vid", "/trace+"},
         "(in module kamblorf): Ready for stat (Ref. 67).\r\n"
         "(in module kamblorf): Done stat (Ref. 70).\r\n"
         "(in module kamblorf): Ready for splitting (Ref. 88).\r\n"
         "(in module kamblorf): Splitted (Ref. 92).\r\n"},
    };
    for (const auto& c : cases) {
        // Adds the tool's name to any failure, since both runs share the same assertions.
        SCOPED_TRACE(c.tool);
        const ToolRun run = RunTool(c.tool, c.arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        // The steps follow the line that dates the opening of the trace.
        const std::string trace = read_bytes("wtraceur.txt");
        // The opening line carries a date that changes from run to run, so only its beginning is
        // compared, while the steps after it must match exactly. The second tool's trace must not
        // contain the first one's steps, so each run has to start the file afresh.
        const std::size_t opened = trace.find("\r\n");
        // Has to stop the test: npos + 2 would wrap round to 1 and the comparison below would use
        // a meaningless part of the text.
        ASSERT_NE(opened, std::string::npos) << trace;
        EXPECT_EQ(trace.rfind("Ouverture du traceur le ", 0), 0u) << trace;
        EXPECT_EQ(trace.substr(opened + 2), c.steps);
    }
}

TEST(SampleCatalogue, ConvertsAsTheReadmeShows)
{
    TempFolder folder;
    // The tools write next to their sources, so the samples are copied and the originals stay
    // unchanged. std::string is needed because two string literals cannot be joined with +.
    for (const auto& file : std::filesystem::directory_iterator(std::string(SAMPLES_DIR) + "/catalogue"))
        std::filesystem::copy_file(file.path(), folder.path() / file.path().filename());
    ToolRun run = RunTool("kamblorf", {"./videons.vmr", "./videons.dat", "./velmora.ini", "/vmr=vid"});
    EXPECT_EQ(run.status, 0) << run.output;
    // Code page 850: \x8a is the e with a grave accent, \x82 the e with an acute one.
    EXPECT_EQ(
        read_bytes("videons.dat"),
        Dos("DVR\tDVR\n"
            "eps|Vergeronne#1~La Pendule de Mlle Castagnol|1974\teps\tLa Pendule de Mlle Castagnol\t\tVergeronne\t"
            "Octave Brunequin\t\t10/5/1974\td\tY\tA\tV.F.\t1\t\t\t\t\t\t\n"
            "eps|Vergeronne#2~Le Myst\x8a"
            "re du quai Ferlandin|1974\teps\tLe Myst\x8a"
            "re du quai Ferlandin\t\tVergeronne\tOctave Brunequin\t\t01/1/1974\ty\tN\tC\t"
            "Unknown\t2\t\t\t\t\t\t\n"
            "eps|Carnets#3/4/1986~Le Pr\x82 Ravinel|1986\teps\tLe Pr\x82 Ravinel\t\tCarnets\tSolange Fauberteau\t\t"
            " 3/4/1986\td\tN\tC\tUnknown\t\t\t\t\t 3/4/1986\t\t\n"
            "doc|(Les Moulins de Kerzavel)|1992\tmov\t\tLes Moulins de Kerzavel\t\t\tOuest\t14/2/1992\td\tY\tB\t"
            "V.O. S.-T. F\t\t\t\t\t\t\t\n"
            "spc|Le Bal des Hirondeaux|1961\tmov\tLe Bal des "
            "Hirondeaux\t\t\t\t\t01/1/1961\ty\tN\tC\tUnknown\t\t\t\t\t\t\t\n"));
    run = RunTool("welkarno", {"./videons.vmr", "./headers.lst"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string headers = read_bytes("headers.lst");
    // Seven headers against six articles: the header list counts every section, including one that
    // gives no article.
    EXPECT_EQ(std::count(headers.begin(), headers.end(), '\n'), 7);
}

}  // namespace
