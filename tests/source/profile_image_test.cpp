/*
 * Compares a profile held in memory with the same profile worked on directly on disk. HoldProfile
 * starts the hold, the ordinary read and write calls then answer from the held copy, and
 * ReleaseProfile brings the result to disk. Two of the tests therefore run the same calls on a
 * held file and on an unheld twin, then compare bytes after the hold has ended. The third starts
 * from a file that does not exist and looks at nested holds.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/profile.h"
#include "source/profile_image.h"
#include "source/profile_parser.h"
#include "source/profile_rewrite.h"

#include <string>
#include <vector>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

class ProfileImageTest : public BaseTest {
protected:
    void SetUp() override
    {
        BaseTest::SetUp();
        // Non-zero selects the project's own parser instead of the Windows functions.
        fDOSIniAccess = 1;
    }
};

struct Step {
    const char* section;
    const char* key;
    const char* value;  // null: a read
};

// The default "(none)" tells a missing key from a key with an empty value, which would read as "".
std::string Read(const Step& step, const char* file)
{
    char value[64];
    Dos_GetPrivateString(step.section, step.key, "(none)", value, sizeof value, file);
    return value;
}

// The same reads and writes on the file and on a held copy give the same
// answers and, once released, the same bytes.
TEST_F(ProfileImageTest, AHeldFileAnswersAsTheFileItselfWould)
{
    // The steps build on one another, so their order matters: T/new is added with 1 and later
    // replaced by 2, and U gets a, then b, before a is read back.
    const std::vector<Step> steps = {
        {"S", "k", nullptr}, {"s", "K", "9"},     {"S", "k", nullptr}, {"S", "x", nullptr}, {"T", "k", nullptr},
        {"T", "new", "1"},   {"U", "a", "1"},     {"T", "new", "2"},   {"U", "b", "2"},     {"", "k", nullptr},
        {"", "k", "e"},      {"S", "k", "last"},  {"U", "a", nullptr}, {"V", "k", nullptr}, {"S", "y", "1"},
        {"T", "k", nullptr}, {"S", "y", nullptr},
    };
    const char* const profiles[] = {
        "",
        "; a note before any section\r\nk=outside\r\n",
        "[S]\r\nk=1\r\n[S]\r\nk=2\r\nx=1\r\n[T]\r\nk=3\r\n[S]\r\nk=4\r\ny=2\r\n",
        "[T]\nk=3\n[s]\n  k = spaced\nK=upper\n[]\nk=nameless\n[S]\nk=later",
        "[S]\r\nk=1\r\n[S]\r\n[S]\r\nx=2\r\n[T]\r\n[U]\r\na=0\r\n[U]\r\na=00",
        "[S]\r\nk=a=b\r\nstray line\r\n[ T ]\r\nk=blank name\r\n[T]\r\nk=cr\rinside\r\n",
    };
    for (const char* profile : profiles) {
        write_bytes("plain.ini", profile);
        write_bytes("held.ini", profile);
        ASSERT_TRUE(HoldProfile("held.ini"));
        for (const Step& step : steps) {
            if (step.value == nullptr) {
                EXPECT_EQ(Read(step, "held.ini"), Read(step, "plain.ini")) << profile << step.section << step.key;
            } else {
                EXPECT_EQ(Dos_WritePrivateString(step.section, step.key, step.value, "held.ini"),
                          Dos_WritePrivateString(step.section, step.key, step.value, "plain.ini"));
            }
        }
        // Still the starting bytes, although the steps have written several keys: the held copy
        // takes the writes until the release.
        EXPECT_EQ(read_bytes("held.ini"), profile) << "written before the release";
        EXPECT_TRUE(ReleaseProfile("held.ini"));
        EXPECT_EQ(read_bytes("held.ini"), read_bytes("plain.ini")) << profile;
    }
}

TEST_F(ProfileImageTest, ALineTheParserWouldCutEndsTheHoldBeforeItIsWritten)
{
    const std::string longValue(1100, 'v');
    write_bytes("held.ini", "[S]\r\nk=1\r\n");
    write_bytes("plain.ini", "[S]\r\nk=1\r\n");
    ASSERT_TRUE(HoldProfile("held.ini"));
    for (const char* file : {"held.ini", "plain.ini"}) {
        EXPECT_EQ(Dos_WritePrivateString("S", "a", "2", file), 1);
        // Key a is written while held.ini is still held, this long line ends the hold, and b then
        // goes straight to the file. The final bytes must show no seam between the two modes.
        EXPECT_EQ(Dos_WritePrivateString("S", "long", longValue.c_str(), file), 1);
        EXPECT_EQ(Dos_WritePrivateString("S", "b", "3", file), 1);
    }
    EXPECT_FALSE(IsProfileHeld("held.ini"));
    EXPECT_EQ(read_bytes("held.ini"), read_bytes("plain.ini"));
    // Releasing a profile whose hold has already ended still counts as success.
    EXPECT_TRUE(ReleaseProfile("held.ini"));
}

TEST_F(ProfileImageTest, TypedReadersAndAMissingFileAreHeldToo)
{
    ASSERT_TRUE(HoldProfile("new.ini"));
    EXPECT_EQ(GetPrivateInt("S", "n", 7, "new.ini"), 7);
    EXPECT_EQ(WritePrivateString("S", "n", "12", "new.ini"), 1);
    EXPECT_EQ(GetPrivateInt("S", "n", 7, "new.ini"), 12);
    EXPECT_EQ(GetPrivateLetter("S", "q", 'C', "new.ini"), 'C');
    EXPECT_FALSE(test_support::file_exists("new.ini"));
    {
        // A second hold on a held profile does not own it: its release succeeds, yet the outer
        // hold goes on after the scope ends.
        ProfileHold again("new.ini");
        EXPECT_TRUE(again.Release());
    }
    EXPECT_TRUE(IsProfileHeld("new.ini")) << "held once only";
    EXPECT_TRUE(ReleaseProfile("new.ini"));
    EXPECT_EQ(read_bytes("new.ini"), "[S]\r\nn=12\r\n");
}

}  // namespace
