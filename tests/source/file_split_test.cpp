/*
 * Splits text and profile files into numbered parts in a scratch folder and compares the parts
 * byte for byte. Plain text is cut by line count, while a profile is cut in front of section
 * headers. The failure tests first put old parts in place and then make the split fail, to hold it
 * to one rule: either the new parts all take their places or the old ones all stay. Success is 1
 * and failure 0, and a refusal is reported except when the source does not exist.
 */
#include "base_fixture.h"

#include "file_bytes.h"
#include "file_size_limit.h"
#include "unprivileged.h"

#include "source/file_split.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using test_support::file_exists;
using test_support::read_bytes;
using test_support::write_bytes;
using Reports = std::vector<std::string>;

std::string numbered_lines(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "line" + std::to_string(i) + "\r\n";
    return text;
}

class FileSplitTest : public BaseTest {};

TEST_F(FileSplitTest, PartNames)
{
    // The digit replaces the third letter of an extension, as in .vmr to .vm2. A shorter extension
    // has the digit added (.c to .c3), and a name without one gets ".1".
    struct Case {
        const char* name;
        unsigned k;
        const char* part;
    } const cases[] = {
        {"series.vmr", 2, "series.vm2"}, {"velmora.ini", 1, "velmora.in1"}, {"prog.c", 3, "prog.c3"},
        {"noext", 1, "noext.1"},         {"dir\\a.ini", 9, "dir\\a.in9"},
    };
    char out[64];
    for (const Case& c : cases)
        EXPECT_STREQ(SplitTextFileTellFileName(c.name, c.k, out), c.part) << c.name;
}

TEST_F(FileSplitTest, TextSplitGivesTheRestToTheLastPart)
{
    write_bytes("t.txt", numbered_lines(1, 10));
    std::uint32_t longest = 0;
    // Ten lines over three parts give 10 / 3 = 3 lines a part, and the last part takes the
    // remaining line as well.
    ASSERT_EQ(SplitTextFile("t.txt", 3, &longest), 1);
    EXPECT_EQ(read_bytes("t.tx1"), numbered_lines(1, 3));
    EXPECT_EQ(read_bytes("t.tx2"), numbered_lines(4, 6));
    EXPECT_EQ(read_bytes("t.tx3"), numbered_lines(7, 10));
    // The longest line is "line10": six characters, plus one for the line feed.
    EXPECT_EQ(longest, 7u);
    EXPECT_EQ(read_bytes("t.txt"), numbered_lines(1, 10));
}

TEST_F(FileSplitTest, RefusesAboveNineParts)
{
    write_bytes("t.txt", numbered_lines(1, 10));
    // The part number has to stay a single digit to fit the naming scheme, so ten is refused
    // before any part is written.
    EXPECT_EQ(SplitTextFile("t.txt", 10, nullptr), 0);
    EXPECT_EQ(reports(), Reports{report_of("(in module FILUTIL): Cannot split above 9 parts (Ref. 558).")});
    EXPECT_FALSE(file_exists("t.tx1"));
    EXPECT_EQ(SplitINITextFile("t.txt", 10), 0);
    // Throws away the message from the profile split above, so that the check below sees what the
    // missing files produce, which is nothing.
    reports();
    EXPECT_EQ(SplitTextFile("missing.txt", 2, nullptr), 0);
    EXPECT_EQ(SplitINITextFile("missing.ini", 2), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(FileSplitTest, ProfileSplitCutsOnlyInFrontOfHeadersAndRemovesOldParts)
{
    const std::string a = "[A]\r\na1=1\r\na2=2\r\na3=3\r\n";
    const std::string b = "[B]\r\nb1=1\r\n";
    const std::string c = "[C]\r\nc1=1\r\nc2=2\r\nc3=3\r\n";
    write_bytes("v.ini", a + b + c);
    // Old parts stand in all four places, so the checks can tell a part that was replaced or
    // removed from one left alone.
    for (int k = 1; k <= 4; ++k)
        write_bytes("v.in" + std::to_string(k), "old part");
    ASSERT_EQ(SplitINITextFile("v.ini", 4), 1);
    // 12 lines, 3 a part: part 1 runs past its quota to the end of [A].
    EXPECT_EQ(read_bytes("v.in1"), a);
    EXPECT_EQ(read_bytes("v.in2"), b);
    EXPECT_EQ(read_bytes("v.in3"), c);
    // Three sections can fill three parts at most. The fourth old part must go, or it would look
    // like a piece of this split.
    EXPECT_FALSE(file_exists("v.in4"));
}

}  // namespace

TEST_F(FileSplitTest, ASplitCutShortByAFullDiskLeavesEveryEarlierPart)
{
    write_bytes("t.txt", numbered_lines(1, 10));
    write_bytes("v.ini", "[A]\r\na1=1\r\na2=2\r\na3=3\r\n[B]\r\nb1=1\r\n[C]\r\nc1=1\r\n");
    for (const char* part : {"t.tx1", "t.tx2", "t.tx3", "v.in1", "v.in2", "v.in3"})
        write_bytes(part, "old part");
    // Both splitters report a failed write with the same text and reference.
    const Reports cut_short{report_of("(in module FILUTIL): Cannot write a part file (Ref. 571).")};
    {
        // The first part of each file needs more room than this.
        const test_support::FileSizeLimit full_disk(20);
        // Part 1 of t.txt needs 3 x 7 = 21 bytes and part 1 of v.ini needs 5 + 3 x 6 = 23, both
        // just over the limit of 20.
        EXPECT_EQ(SplitTextFile("t.txt", 3, nullptr), 0);
        EXPECT_EQ(reports(), cut_short);
        EXPECT_EQ(SplitINITextFile("v.ini", 3), 0);
        EXPECT_EQ(reports(), cut_short);
    }
    for (const char* part : {"t.tx1", "t.tx2", "t.tx3", "v.in1", "v.in2", "v.in3"})
        EXPECT_EQ(read_bytes(part), "old part") << part;
}

// The last part's place forbids the user to replace it (another user's file in a shared folder with the sticky
// bit): no part takes its place.
TEST_F(FileSplitTest, ASplitWhosePartCannotTakeItsPlaceKeepsEveryEarlierPart)
{
    const auto place = test_support::foreign_files_place();
    if (!place.where)
        GTEST_SKIP() << place.why_not;
    test_support::TempFolder shared(*place.where);
    // With mode 01777 anyone may create files in the folder, but the sticky bit lets a file be
    // renamed over or removed just by its owner or the folder's.
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const char* const parts[] = {"v.in1", "v.in2", "v.in3"};
    for (const char* part : parts) {
        write_bytes(shared.file(part), "old part");
        // Everyone may write into the old parts, so a refusal can come from the sticky bit alone
        // and not from the mode of the file.
        ASSERT_EQ(::chmod(shared.file(part).c_str(), 0666), 0);
    }
    write_bytes(shared.file("v.ini"), "[A]\r\na1=1\r\na2=2\r\na3=3\r\n[B]\r\nb1=1\r\n[C]\r\nc1=1\r\n");
    // v.in3 is left out on purpose and keeps its owner. The first two parts could be replaced, so
    // a splitter that swapped parts one at a time would be caught at the third.
    ASSERT_TRUE(test_support::give_to_unprivileged({shared.file("v.ini"), shared.file("v.in1"), shared.file("v.in2")}));
    EXPECT_TRUE(test_support::run_unprivileged({}, [&] { return SplitINITextFile(shared.file("v.ini").c_str(), 3) == 0; }));
    for (const char* part : parts)
        EXPECT_EQ(read_bytes(shared.file(part)), "old part") << part;
    // The four entries are v.ini and its three old parts. A temporary file left behind would make
    // five.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared.path()), std::filesystem::directory_iterator()),
              4);
}
