/*
 * Covers reading and writing profile values, the typed forms built on them, path resolution,
 * section scanning and text copies. Most tests write a small profile by hand and then check the
 * answers, including those for missing files, null arguments and short buffers. The switch
 * fDOSIniAccess chooses between the project's own parser and the Windows functions. The fixture
 * sets it to the own parser before each test, and two tests flip it to compare both paths. Bare
 * file names resolve to the test's temporary folder, which is why expected paths are built from
 * it.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/profile.h"
#include "source/profile_parser.h"
#include "source/profile_path.h"
#include "source/profile_rewrite.h"
#include "source/ruban.h"
#include "source/trace.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

class ProfileTest : public BaseTest {
protected:
    void SetUp() override
    {
        BaseTest::SetUp();
        fDOSIniAccess = 1;
    }
    // Reads into a 64-byte buffer and returns a string, so that the tables can compare with ==.
    // Null arguments are passed on unchanged, which lets the tests check how the reader treats
    // them.
    std::string get(const char* section, const char* key, const char* file = "p.ini", const char* fallback = "def")
    {
        char out[64];
        GetPrivateString(section, key, fallback, out, sizeof out, file);
        return out;
    }
};

TEST_F(ProfileTest, OwnParserRulesTable)
{
    // Each line sets up one rule: an entry before any section, a blank before "=", blanks around a
    // value, a section that comes back in another case with a duplicate key, an empty header, a
    // header without its closing bracket, text after a header, and a last line without a line end.
    write_profile("p.ini", "top=1\r\n"
                           "[S]\r\n"
                           "A=1\r\n"
                           "b =2\r\n"
                           "  c= x \r\n"
                           "[autre]\r\n"
                           "k=first\r\n"
                           "[s]\r\n"
                           "only=second\r\n"
                           "a=ignored\r\n"
                           "[]\r\n"
                           "lost=1\r\n"
                           "[open\r\n"
                           "[Lecture de symbole] comment\r\n"
                           "ABCD.A=10,20");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } const cases[] = {
        {"s", "a", "1"},                             // case ignored, first entry wins
        {"s", "b", "def"},                           // the key is "b " here
        {"s", "b ", "2"},        {"s", "c", " x "},  // value as it stands
        {"s", "only", "second"},                     // a later section of the same name
        {"S", "top", "def"},     {"", "lost", "def"}, {"Lecture de symbole", "ABCD.A", "10,20"},
        {"missing", "a", "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(get("s", "a", "missing.ini"), "def");
    // A null file or section gives the default, just as a missing one does, and a null default
    // reads as an empty string.
    EXPECT_EQ(get("s", "a", nullptr), "def");
    EXPECT_EQ(get(nullptr, "a"), "def");
    EXPECT_EQ(get("s", "none", "p.ini", nullptr), "");
    EXPECT_EQ(GetPrivateInt("s", "a", 5, "p.ini"), 1);
    // The value " x " is not a number, so the default comes back instead of 0.
    EXPECT_EQ(GetPrivateInt("s", "c", 5, "p.ini"), 5);
    EXPECT_EQ(GetPrivateInt("s", "none", -5, "p.ini"), -5);
}

TEST_F(ProfileTest, ValuesAreCutToTheBuffer)
{
    write_profile("p.ini", "[s]\nk=abcdefgh\n");
    // Four bytes hold three characters and the terminator, so "abcdefgh" is cut to "abc". The old
    // content makes sure that the call really writes.
    char out[4] = "zzz";
    GetPrivateString("s", "k", "", out, sizeof out, "p.ini");
    EXPECT_STREQ(out, "abc");
    // A null buffer and a size of zero leave nowhere to write, not even a terminator. These two
    // calls pass by returning without a crash.
    GetPrivateString("s", "k", "", nullptr, 4, "p.ini");
    GetPrivateString("s", "k", "", out, 0, "p.ini");
}

TEST_F(ProfileTest, TypedValuesRoundTrip)
{
    // Runs the same round trips once for each access path; the DOS build runs just the own parser.
    for (int own : {1, 0}) {
#if SUITE_DOS
        if (own == 0)
            continue;
#endif
        fDOSIniAccess = static_cast<std::uint16_t>(own);
        SCOPED_TRACE(own ? "own parser" : "Windows functions");
        // Starts each pass without a file, so that values written by the other path cannot satisfy
        // the reads.
        std::filesystem::remove("t.ini");
        EXPECT_EQ(WritePrivateInt("s", "i", -1234, "t.ini"), 1);
        EXPECT_EQ(GetPrivateInt("s", "i", 0, "t.ini"), -1234);
        EXPECT_EQ(WritePrivateFlag("s", "f", 7, "t.ini"), 1);
        EXPECT_EQ(GetPrivateFlag("s", "f", 0, "t.ini"), 7);
        for (float value : {0.5f, 1234567.0f, 1.5e-5f, -3.25f}) {
            EXPECT_EQ(WritePrivateFloat("s", "x", value, "t.ini"), 1);
            // The tolerance is relative because a float goes through decimal text of limited
            // precision. With six digits 1234567 would come back as 1234570, which is 3 off and
            // within the allowed 12 or so. The default 99 is far from each value, so a failed read
            // cannot pass.
            EXPECT_NEAR(GetPrivateFloat("s", "x", 99.0f, "t.ini"), value, std::abs(value) * 1e-5f);
        }
        const std::int16_t list[] = {1, 2, 3};
        EXPECT_EQ(WritePrivateIntList("s", "l", list, 3, "t.ini"), 1);
        char text[32];
        GetPrivateString("s", "l", "", text, sizeof text, "t.ini");
        EXPECT_STREQ(text, "1, 2, 3");
        // There is room for five values but three are stored; the return value is the number read,
        // not the capacity.
        std::int16_t read[5] = {};
        EXPECT_EQ(GetPrivateIntList("s", "l", read, 5, "t.ini", 0), 3);
        EXPECT_EQ(read[2], 3);
        // Writing zero items succeeds, and the list then reads back as empty.
        EXPECT_EQ(WritePrivateIntList("s", "l", list, 0, "t.ini"), 1);
        EXPECT_EQ(GetPrivateIntList("s", "l", read, 5, "t.ini", 0), 0);
        EXPECT_EQ(WritePrivateLetter("s", "c", 'Q', "t.ini"), 1);
        EXPECT_EQ(GetPrivateLetter("s", "c", 'z', "t.ini"), 'Q');
    }
}

TEST_F(ProfileTest, FlagsLettersAndListsFromHandWrittenValues)
{
    write_profile("p.ini", "[s]\nOui=Oui\nOFF=OFF\nsept=7\nmot=peut-etre\ntwo=ab\nnone=\n"
                           "long=1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\nbad=1.5x\n");
    EXPECT_EQ(GetPrivateFlag("s", "oui", 0, "p.ini"), 1);
    EXPECT_EQ(GetPrivateFlag("s", "off", 1, "p.ini"), 0);
    EXPECT_EQ(GetPrivateFlag("s", "sept", 0, "p.ini"), 7);
    // An unknown word gives back the default as it stands, 3. In the next check the key is absent
    // and a default of 5 comes back as 1, so callers cannot count on getting their default
    // unchanged in both cases.
    EXPECT_EQ(GetPrivateFlag("s", "mot", 3, "p.ini"), 3);
    EXPECT_EQ(GetPrivateFlag("s", "absent", 5, "p.ini"), 1);
    // A letter must be a single character, so "ab" falls back to the default. An empty value is
    // different: it yields the null character, while an absent key yields the default.
    EXPECT_EQ(GetPrivateLetter("s", "two", 'd', "p.ini"), 'd');
    EXPECT_EQ(GetPrivateLetter("s", "none", 'd', "p.ini"), '\0');
    EXPECT_EQ(GetPrivateLetter("s", "absent", 'd', "p.ini"), 'd');
    // A number followed by other text is refused as a whole rather than read as 1.5.
    EXPECT_FLOAT_EQ(GetPrivateFloat("s", "bad", 2.5f, "p.ini"), 2.5f);
    EXPECT_FLOAT_EQ(GetPrivateFloat(nullptr, "bad", 2.5f, "p.ini"), 2.5f);
    std::int16_t values[12] = {};
    // A buffer that the value fills exactly is read again with more room.
    EXPECT_EQ(GetPrivateIntList("s", "long", values, 12, "p.ini", 10), 12);
    // The list is 37 characters of text, 15 digits and 22 for the separators. Checking the last
    // value shows that the end was not lost when the text was read.
    EXPECT_EQ(values[11], 12);

    // The odd starting value shows that 1 and then 0 were really stored. Unknown or null text
    // returns 0.
    std::int16_t flag = 9;
    EXPECT_EQ(String2FlagEF("VRAI", &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(String2FlagEF("arret", &flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(String2FlagEF("bof", &flag), 0);
    EXPECT_EQ(String2FlagEF(nullptr, &flag), 0);
    char buffer[4];
    EXPECT_STREQ(Flag2String(5, buffer), "1");
    EXPECT_STREQ(Flag2String(0, buffer), "0");
}

TEST_F(ProfileTest, BareNamesResolveToTheWindowsDirectory)
{
    // A bare name goes to the Windows directory, and so does one with just a drive before it. A
    // name that contains a folder, written with either slash, is left alone.
    struct Case {
        const char* name;
        std::string expected;
    } const cases[] = {
        {"x.ini", folder.path().string() + "/x.ini"},
        {"c:x.ini", folder.path().string() + "/x.ini"},
        {".\\x.ini", ".\\x.ini"},
        {"data/x.ini", "data/x.ini"},
    };
    for (const Case& c : cases) {
        char out[1024];
        EXPECT_EQ(SetIniSourceFile(out, sizeof out, c.name), 1) << c.name;
        EXPECT_EQ(std::string(out), c.expected) << c.name;
    }
    char small[40];
    EXPECT_EQ(SetIniSourceFile(small, sizeof small, "x.ini"), 1);
    EXPECT_STREQ(small, "x.ini");  // below 80 characters the name is taken as it is
    char tight[80];
    // The path has 2 + 100 + 6 = 108 characters and cannot fit in 80 bytes. The call fails with an
    // empty string, so a caller never opens a shortened path.
    std::string deep = "d/" + std::string(100, 'd') + "/x.ini";
    EXPECT_EQ(SetIniSourceFile(tight, sizeof tight, deep.c_str()), 0);
    EXPECT_STREQ(tight, "");

    SetWindowsDirectory("elsewhere");
    char out[1024];
    SetIniSourceFile(out, sizeof out, "x.ini");
    EXPECT_STREQ(out, "elsewhere/x.ini");
    char directory[1024], drive[3];
    EXPECT_EQ(fnSplitWindowsPath(directory, drive), 1);
    // The directory found by the split is still the test folder, although bare names now go to
    // "elsewhere".
    EXPECT_EQ(std::string(directory), folder.path().string());
    EXPECT_STREQ(drive, "");

    // A drive is kept as the DOS tools give it, within its two characters; paths ignore it.
    EXPECT_EQ(SetWindowsDrive("d:\\dos"), 0);
    EXPECT_STREQ(szWindowsDrive, "d:");
    SetIniSourceFile(out, sizeof out, "x.ini");
    EXPECT_STREQ(out, "elsewhere/x.ini");
    EXPECT_EQ(SetWindowsDrive(""), 0);
    EXPECT_STREQ(szWindowsDrive, "");
}

TEST_F(ProfileTest, ScanCallsTheRoutinesInFileOrder)
{
    write_profile("p.ini", "[A]\r\nk=1\r\n[]\r\nz=0\r\n[B]\r\nj=2\r\nstop=here\r\nafter=3\r\n[C]\r\n");
    // The lambdas capture nothing, so the log reaches them through the user pointer that the scan
    // hands on.
    struct Log {
        std::string text;
    } log;
    auto end = [](const char* section, void* user) -> std::uint16_t {
        static_cast<Log*>(user)->text += "end " + std::string(section) + ";";
        return 1;
    };
    // Refuses section C by returning 0. The entry routine uses its return value in a similar way:
    // 0 at "stop" ends the scan.
    auto accept = [](const char* section, void*) -> std::uint16_t { return std::strcmp(section, "C") != 0; };
    auto entry = [](const char* section, const char* key, const char* value, void* user) -> std::uint16_t {
        static_cast<Log*>(user)->text += std::string(section) + ":" + key + "=" + value + ";";
        return std::strcmp(key, "stop") != 0;
    };
    EXPECT_EQ(ScanWindowProfileFile("p.ini", &log, end, accept, entry, "Lecture"), 1);
    // Section A is closed before B begins, and z=0 under the empty header is not reported. The
    // stop entry is logged before its routine returns 0; after that come neither after=3, nor an
    // end for B, nor section C. A scan stopped in this way still returns 1.
    EXPECT_EQ(log.text, "A:k=1;end A;B:j=2;B:stop=here;");
    EXPECT_EQ(ScanWindowProfileFile("missing.ini", &log, end, accept, entry, nullptr), 0);
    write_profile("empty.ini", "");
    // An empty file counts as scanned, unlike a missing one.
    EXPECT_EQ(ScanWindowProfileFile("empty.ini", &log, end, accept, entry, "t"), 1);
}

TEST_F(ProfileTest, HeaderAndEntryTests)
{
    // Eight bytes hold seven characters and the terminator, so "Lecture de symbole" is cut to
    // "Lecture" and the call still succeeds.
    char name[8];
    EXPECT_EQ(IsAnySection("  [Lecture de symbole] x", name, sizeof name), 1);
    EXPECT_STREQ(name, "Lecture");
    EXPECT_EQ(IsAnySection("[open", name, sizeof name), 0);
    EXPECT_EQ(IsAnySection("x=[y]", name, sizeof name), 0);
    EXPECT_EQ(IsSection("[Options]", "options"), 1);
    EXPECT_EQ(IsSection("[Options]", "option"), 0);
    // A null name matches any header.
    EXPECT_EQ(IsSection("[Options]", nullptr), 1);
    char value[8];
    // Blanks around the value are removed here, whereas GetPrivateString returns them. A blank
    // before "=" still belongs to the key in both, so "key =v" does not match "key".
    EXPECT_EQ(IsEntry("  Key=  v  ", "key", value, sizeof value), 1);
    EXPECT_STREQ(value, "v");
    EXPECT_EQ(IsEntry("key =v", "key", value, sizeof value), 0);
    // A line in header form is not an entry, even when the text before its "=" equals the key.
    EXPECT_EQ(IsEntry("[a=b]", "[a", value, sizeof value), 0);
    EXPECT_EQ(IsEntry(nullptr, "key", value, sizeof value), 0);
}

TEST_F(ProfileTest, ExistSectionAndTheHeaderList)
{
    write_profile("p.ini", "[A]\r\nx=1\r\n[]\r\n[B]\r\n[A]\r\n");
    EXPECT_EQ(ExistSection("b", "p.ini"), 1);
    EXPECT_EQ(ExistSection("c", "p.ini"), 0);
    EXPECT_EQ(ExistSection("a", "missing.ini"), 0);
    EXPECT_EQ(ExtractAllHeaders("p.ini", "list.txt"), 1);
    // The list keeps file order and repeats, and skips the empty header.
    EXPECT_EQ(read_bytes("list.txt"), "[A]\r\n[B]\r\n[A]\r\n");
    // Starts with the opposite value, so the check proves that the failing call set it.
    HeadersList list = HeadersList::written;
    EXPECT_EQ(ExtractAllHeaders("p.ini", "no/such/list.txt", &list), 0);
    EXPECT_EQ(list, HeadersList::not_created);
    // A file that cannot be read gives an empty list.
    EXPECT_EQ(ExtractAllHeaders("missing.ini", "list.txt", &list), 0);
    EXPECT_EQ(list, HeadersList::written);
    // The file held three headers from the earlier call, so being empty now shows that it was
    // rewritten. The return value 0 alone does not tell this case from a list that could not be
    // created, which is what the third argument is for.
    EXPECT_EQ(read_bytes("list.txt"), "");
}

TEST_F(ProfileTest, ProfilesInFoldersPastAThousandCharactersAreReadAndRewritten)
{
    std::string deep = "./";
    // Each folder adds 202 characters, separator included, so six of them make 1214 with the
    // leading "./". A single name stays at 201, below the usual limit of 255, so just the total
    // length is put to the test.
    for (int i = 0; i < 6; ++i)
        deep += "dossier des profils " + std::to_string(i) + std::string(180, 'p') + "/";
    ASSERT_GT(deep.size(), 1100u);
    std::filesystem::create_directories(deep);
    const std::string ini = deep + "p.ini";
    write_bytes(ini, "[A]\r\nk=1\r\n[B]\r\n");
    EXPECT_EQ(get("A", "k", ini.c_str()), "1");
    EXPECT_EQ(ExistSection("b", ini.c_str()), 1);
    EXPECT_EQ(ExtractAllHeaders(ini.c_str(), (deep + "list.txt").c_str()), 1);
    EXPECT_EQ(read_bytes(deep + "list.txt"), "[A]\r\n[B]\r\n");
    EXPECT_EQ(WritePrivateString("A", "k", "2", ini.c_str()), 1);
    EXPECT_EQ(read_bytes(ini), "[A]\r\nk=2\r\n[B]\r\n");
}

TEST_F(ProfileTest, TextCopiesAndBackups)
{
    // One line ends in LF and the other in CRLF. Both must come out as CRLF, with no CR doubled.
    write_bytes("a.txt", "one\ntwo\r\n");
    EXPECT_EQ(CopyTextFile("a.txt", "b.txt"), 1);
    EXPECT_EQ(read_bytes("b.txt"), "one\r\ntwo\r\n");
    EXPECT_EQ(CopyTextFile("missing.txt", "c.txt"), 0);
    EXPECT_FALSE(test_support::file_exists("c.txt"));
    write_profile("w.ini", "[s]\r\nk=1\r\n");
    // Tracing has to be on before the backup is made, because the test learns the name of the copy
    // from the trace alone.
    ActiveTracage(1);
    EXPECT_EQ(TmpCopyIniFile("w.ini"), 1);
    std::vector<std::string> lines = trace_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Backup of " + folder.path().string() + "/w.ini (Ref. 285).");
    // Cuts the fixed text before and after the path, leaving the name of the backup file.
    std::string copy = lines[2].substr(std::strlen("... is in file: "));
    copy = copy.substr(0, copy.size() - std::strlen(" (Ref. 286)."));
    EXPECT_EQ(read_bytes(copy), "[s]\r\nk=1\r\n");
}

#if !SUITE_DOS
TEST_F(ProfileTest, AValueWrittenByOnePathIsReadByTheOther)
{
    // Values that two parsers could treat differently: outer blanks, a second "=", nothing at all,
    // and bytes above 0x7F.
    const char* values[] = {"plain", " leading blank", "with = sign", "trailing ", "", "\xE9t\xE9"};
    // Each path writes its own key in the same file and the other path reads it. The switch is
    // therefore changed between each write and its read.
    for (const char* value : values) {
        fDOSIniAccess = 1;
        ASSERT_EQ(WritePrivateString("Lecture de symbole", "ABCD.A", value, "x.ini"), 1);
        fDOSIniAccess = 0;
        EXPECT_EQ(get("Lecture de symbole", "ABCD.A", "x.ini"), value);
        ASSERT_EQ(WritePrivateString("Lecture de symbole", "ABCD.B", value, "x.ini"), 1);
        fDOSIniAccess = 1;
        EXPECT_EQ(get("Lecture de symbole", "ABCD.B", "x.ini"), value);
    }
}
#endif

}  // namespace
