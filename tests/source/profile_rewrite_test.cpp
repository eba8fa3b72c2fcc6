/*
 * Pins down, byte for byte, what the profile writers and section editors leave on disk. Most tests
 * follow one pattern: write known bytes, make one edit, then compare its result code and the whole
 * file with what is expected. Raw bytes are compared rather than values read back, because line
 * ends, odd lines and duplicate sections outside the edit have to survive. Several tests also
 * count the files in the current folder, so they rely on starting in an empty one.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/hooks.h"
#include "source/profile.h"
#include "source/profile_parser.h"
#include "source/profile_rewrite.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

class ProfileRewriteTest : public BaseTest {
protected:
    void SetUp() override
    {
        BaseTest::SetUp();
        fDOSIniAccess = 1;
    }
};

// One edit of p.ini: the bytes before it, the call, the code it must return and the bytes after
// it. The edit is a stored call, so that run can create the file first.
struct RewriteCase {
    const char* name;
    const char* before;
    std::function<int()> edit;
    int result;
    const char* after;
};

void run(const RewriteCase& c)
{
    write_bytes("p.ini", c.before);
    EXPECT_EQ(c.edit(), c.result) << c.name;
    EXPECT_EQ(read_bytes("p.ini"), c.after) << c.name;
    // The folder may hold p.ini and nothing else, so a temporary file that outlives the edit makes
    // the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << c.name << ": a work file was left";
}

TEST_F(ProfileRewriteTest, OwnWriterPlacesEachEntryAndKeepsTheRestOfTheFile)
{
    // Captures by copy because the returned call runs after write has returned; references to its
    // parameters would dangle. The copied pointers stay valid since they point to string literals.
    auto write = [](const char* section, const char* key, const char* value) {
        return [=] { return Dos_WritePrivateString(section, key, value, "p.ini"); };
    };
    // In the third case k=1 becomes k=9 in place. The [S] right after it is dropped because that
    // section is already open, and k=2 goes with it while x=1 stays. The [S] after [T] keeps its
    // header, as without it y=2 would fall into T, and loses just k=4. The first case shows that
    // the match ignores case and that the line takes the caller's spelling, K.
    const RewriteCase cases[] = {
        {"replaces the entry, keeps the rest", "; note\r\n[S]\r\na=1\r\nk=old\r\nz=2\r\n", write("s", "K", "new"), 1,
         "; note\r\n[S]\r\na=1\r\nK=new\r\nz=2\r\n"},
        {"adds the key at the end of the section", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", write("S", "k", "v"), 1,
         "[S]\r\na=1\r\n\r\nk=v\r\n[T]\r\nb=2\r\n"},
        {"first occurrence takes the key, later ones lose it, inner header merges",
         "[S]\r\nk=1\r\n[S]\r\nk=2\r\nx=1\r\n[T]\r\nk=3\r\n[S]\r\nk=4\r\ny=2\r\n", write("S", "k", "9"), 1,
         "[S]\r\nk=9\r\nx=1\r\n[T]\r\nk=3\r\n[S]\r\ny=2\r\n"},
        {"adds a missing section at the end", "[T]\r\nb=2", write("S", "k", "v"), 1, "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        {"keeps LF line ends", "[S]\nk=1\n", write("S", "k", "2"), 1, "[S]\nk=2\n"},
        {"a section ending the file without a line end", "[S]\r\na=1", write("S", "k", "v"), 1,
         "[S]\r\na=1\r\nk=v\r\n"},
        {"control bytes and odd lines are copied", "\x01\x02\r\n[S]\r\nno equals\r\n=empty key\r\n",
         write("S", "k", "v"), 1, "\x01\x02\r\n[S]\r\nno equals\r\n=empty key\r\nk=v\r\n"},
        {"null arguments change nothing", "[S]\r\nk=1\r\n", write("S", "k", nullptr), 0, "[S]\r\nk=1\r\n"},
    };
    for (const RewriteCase& c : cases)
        run(c);
}

TEST_F(ProfileRewriteTest, SectionEditorsReachEveryOccurrenceAndKeepTheRestOfTheFile)
{
    // A rename replaces the whole header line, so the text after "[a]" is lost. Removing a section
    // leaves lines before the first header alone, and an edit that finds nothing returns 0 with
    // the file unchanged. Removing an entry merges neighbouring headers of the same section, as
    // the writer does.
    const RewriteCase cases[] = {
        {"renames every header of the section", "[A]\r\nx=1\r\n[a] tail\r\n[B]\r\n",
         [] { return ChangePrivateSectionName("a", "Z", "p.ini"); }, 1, "[Z]\r\nx=1\r\n[Z]\r\n[B]\r\n"},
        {"rename without a match leaves the file", "[A]\r\n",
         [] { return ChangePrivateSectionName("q", "Z", "p.ini"); }, 0, "[A]\r\n"},
        {"removes every occurrence of a section", "top\r\n[A]\r\nx=1\r\n[A]\r\ny=2\r\n[B]\r\nz=3\r\n[a]\r\n",
         [] { return RemovePrivateSection("A", "p.ini"); }, 1, "top\r\n[B]\r\nz=3\r\n"},
        {"removing a missing section", "[B]\r\n", [] { return RemovePrivateSection("A", "p.ini"); }, 0, "[B]\r\n"},
        {"removes an entry from every occurrence, merging inner headers",
         "[A]\r\nk=1\r\n[A]\r\nk=2\r\nx=1\r\n[B]\r\nk=3\r\n[A]\r\nK=4\r\n",
         [] { return RemovePrivateEntry("a", "k", "p.ini"); }, 1, "[A]\r\nx=1\r\n[B]\r\nk=3\r\n[A]\r\n"},
        {"removing a missing entry", "[A]\r\nx=1\r\n", [] { return RemovePrivateEntry("A", "k", "p.ini"); }, 0,
         "[A]\r\nx=1\r\n"},
    };
    for (const RewriteCase& c : cases)
        run(c);
}

TEST_F(ProfileRewriteTest, UnchangedLinesKeepEveryByteWhateverTheirLength)
{
    // The long line appears once before the edited section and once inside it, the second time
    // with a bare LF. Cutting the line or unifying the line ends would show up in the comparison.
    std::string long_line = "data=" + std::string(1500, 'x');
    std::string before = "[A]\r\n" + long_line + "\r\n[S]\r\nk=1\r\n" + long_line + "\n";
    write_bytes("p.ini", before);
    ASSERT_EQ(Dos_WritePrivateString("S", "k", "2", "p.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[A]\r\n" + long_line + "\r\n[S]\r\nk=2\r\n" + long_line + "\n");
    ASSERT_EQ(RemovePrivateEntry("S", "k", "p.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[A]\r\n" + long_line + "\r\n[S]\r\n" + long_line + "\n");
}

TEST_F(ProfileRewriteTest, AMissingFileGetsExactlyTheSectionAndTheEntry)
{
    EXPECT_EQ(WritePrivateString("Options", "seuil", "12", "new.ini"), 1);
    EXPECT_EQ(read_bytes("new.ini"), "[Options]\r\nseuil=12\r\n");
    // A removal with no file to work on returns 0 and must not create an empty one, unlike a
    // write.
    EXPECT_EQ(RemovePrivateSection("Options", "none.ini"), 0);
    EXPECT_FALSE(test_support::file_exists("none.ini"));
    // The writer creates a missing file but not missing folders, and reports 0.
    EXPECT_EQ(WritePrivateString("Options", "seuil", "12", "no/such/folder/x.ini"), 0);
}

TEST_F(ProfileRewriteTest, WorkFilesNeverClobberOtherFiles)
{
    // Files that differ from the profile by a .pre extension, replaced or appended, must not be
    // used as scratch space. Two profiles share the stem x, so a work name built from the stem
    // alone would serve both.
    write_bytes("x.ini", "[s]\r\nk=1\r\n");
    write_bytes("x.cfg", "[s]\r\nk=1\r\n");
    write_bytes("x.pre", "precious");
    write_bytes("x.ini.pre", "precious too");
    ASSERT_EQ(Dos_WritePrivateString("s", "k", "2", "x.ini"), 1);
    ASSERT_EQ(Dos_WritePrivateString("s", "k", "3", "x.cfg"), 1);
    // Here the profile itself ends in .pre, so its own name must not be taken for a leftover work
    // file.
    write_bytes("y.pre", "[s]\r\n");
    ASSERT_EQ(Dos_WritePrivateString("s", "k", "4", "y.pre"), 1);
    EXPECT_EQ(read_bytes("x.ini"), "[s]\r\nk=2\r\n");
    EXPECT_EQ(read_bytes("x.cfg"), "[s]\r\nk=3\r\n");
    EXPECT_EQ(read_bytes("y.pre"), "[s]\r\nk=4\r\n");
    EXPECT_EQ(read_bytes("x.pre"), "precious");
    EXPECT_EQ(read_bytes("x.ini.pre"), "precious too");
}

TEST_F(ProfileRewriteTest, AnotherSpellingOfTheNameRewritesTheSameFile)
{
    write_bytes("qubren.ini", "[s]\r\nk=1\r\n");
    // The name is matched without regard to case and the "c:" prefix is ignored, so both edits
    // reach qubren.ini. The count at the end shows that no second file was created under another
    // spelling.
    ASSERT_EQ(Dos_WritePrivateString("s", "k", "2", "QUBREN.INI"), 1);
    ASSERT_EQ(RemovePrivateEntry("S", "K", "c:Qubren.Ini"), 1);
    EXPECT_EQ(read_bytes("qubren.ini"), "[s]\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(ProfileRewriteTest, AProfileThatCannotBeReadIsLeftAlone)
{
    // A folder named p.ini exists but cannot be read as a profile. That has to be told apart from
    // a missing file, for which the writer would create a new one.
    std::filesystem::create_directory("p.ini");
    EXPECT_EQ(Dos_WritePrivateString("s", "k", "v", "p.ini"), 0);
    EXPECT_EQ(RemovePrivateSection("s", "p.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_directory("p.ini"));
}

TEST_F(ProfileRewriteTest, StrayCarriageReturnsAreReadAsTheParserReadsThem)
{
    // The parser reads in text mode, which drops every CR: the writers see the same names and keys.
    struct Case {
        const char* before;
        const char* after;
    } const cases[] = {
        {"[S\r]\r\nk=1\r\n", "[S\r]\r\nk=2\r\n"},
        {"[S]\r\nk\r=1\r\n", "[S]\r\nk=2\r\n"},
        {"\r[S]\r\nk=1\r\r\n", "\r[S]\r\nk=2\r\n"},
    };
    // The header keeps its stray CR because its line is copied, while the matched entry is written
    // afresh: "k\r=1" becomes "k=2". Losing the CR from the header too would mean that untouched
    // lines are being rebuilt.
    for (const Case& c : cases) {
        write_bytes("p.ini", c.before);
        ASSERT_EQ(Dos_WritePrivateString("S", "k", "2", "p.ini"), 1);
        EXPECT_EQ(read_bytes("p.ini"), c.after);
        char value[8];
        Dos_GetPrivateString("S", "k", "", value, sizeof value, "p.ini");
        EXPECT_STREQ(value, "2");
        // The first pass changed the file, so the starting bytes are put back before the same edit
        // is made between Hook and UnHook. Both ways must give the same result.
        write_bytes("p.ini", c.before);
        ASSERT_EQ(Hook("p.ini"), 1);
        WritePrivateString("S", "k", "2", "p.ini");
        ASSERT_EQ(UnHook("p.ini"), 1);
        EXPECT_EQ(read_bytes("p.ini"), c.after);
    }
}

}  // namespace
