/*
 * Tests reading and writing of INI profiles through the private profile calls and through
 * ProfileBatch, which gathers writes and rewrites the file once. Each test works in its own
 * TempFolder, which serves as both the current folder and the Windows directory, so bare names
 * such as p.ini land there. A call outside a batch goes to the file at once; inside one, reads and
 * writes use the batch's image until commit or destruction. File bytes, folder contents and rename
 * counts show what reached the disk.
 */
#include "platform/windows/profile.h"

#include "platform/runtime/line_reader.h"

#include "file_bytes.h"
#include "file_size_limit.h"
#include "folder_watch.h"
#include "hostile_inputs.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

// Reads one entry with the real call. The default "def" is a value no test file holds, so getting
// it back means that the entry was not found.
std::string get(const char* section, const char* key, const char* file = "p.ini", const char* fallback = "def")
{
    char out[256];
    GetPrivateProfileString(section, key, fallback, out, sizeof out, file);
    return out;
}

// Each line tries one rule of the format, and the last one has no line end. The literal is written
// to the file byte for byte.
const char* const kProfile = "top=ignored\r\n"
                             "[Options]\r\n"
                             "Seuil=12\r\n"
                             "  espace avant = valeur\r\n"
                             "vide=\r\n"
                             "; commentaire=oui\r\n"
                             "sans egal\r\n"
                             "[options]\r\n"
                             "Seuil=99\r\n"
                             "autre=2\r\n"
                             "[Lecture de symbole]\r\n"
                             "ABCD.A=10,20\r\n"
                             "[pas ferme\r\n"
                             "x=1\r\n"
                             "[]\r\n"
                             "perdu=1";

TEST(ProfileRead, FormatRulesTable)
{
    test_support::TempFolder folder;
    write_bytes("p.ini", kProfile);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } const cases[] = {
        {"OPTIONS", "seuil", "12"},              // names and keys ignore case; first entry wins
        {"options", "autre", "2"},               // found in a later section of the same name
        {"options", "espace avant", " valeur"},  // key trimmed, value as it stands
        {"options", "vide", ""},
        {"options", "; commentaire", "def"},
        {"options", "top", "def"},  // lines before any header belong to nothing
        {"Lecture de symbole", "ABCD.A", "10,20"},
        {"", "perdu", "def"},              // an empty name selects nothing; no final line end
        {"Lecture de symbole", "x", "1"},  // "[pas ferme" is no header
        {"absent", "seuil", "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // The key lookup follows the same rules as for strings: case is ignored and the first entry
    // wins, so 12 and not 99.
    EXPECT_EQ(GetPrivateProfileInt("options", "seuil", 5, "p.ini"), 12u);
    EXPECT_EQ(GetPrivateProfileInt("options", "absent", 5, "p.ini"), 5u);
    // The default is for a missing key only. An entry that is there but does not start with a
    // number reads as 0, here " valeur" and, below, an empty value.
    EXPECT_EQ(GetPrivateProfileInt("options", "espace avant", 5, "p.ini"), 0u);
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("options", "vide", -3, "p.ini")), 0);
}

TEST(ProfileRead, MissingFilesNullArgumentsAndSmallBuffers)
{
    test_support::TempFolder folder;
    EXPECT_EQ(get("s", "k", "missing.ini"), "def");
    EXPECT_EQ(get("s", "k", nullptr), "def");
    // A null default counts as an empty string.
    EXPECT_EQ(get("s", "k", "p.ini", nullptr), "");
    EXPECT_EQ(GetPrivateProfileInt(nullptr, "k", 7, "p.ini"), 7u);
    write_bytes("p.ini", "[s]\nk=abcdef\n");
    char small[4];
    // Four bytes hold three characters and the terminating null; the result counts the characters
    // copied, without the null.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", small, sizeof small, "p.ini"), 3);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", nullptr, 10, "p.ini"), 0);
}

// A pipe nobody writes to, an endless device or a folder named as a profile reads as a missing profile, at once;
// nothing is written into it.
TEST(ProfileRead, ANameThatIsNoPlainFileReadsAsAMissingProfile)
{
    test_support::TempFolder folder;
    for (const test_support::HostileInput& input : test_support::hostile_inputs("", "p", ".ini"))
        for (const bool batched : {false, true}) {
            SCOPED_TRACE(input.kind + (batched ? " in a batch" : ""));
            const char* name = input.path.c_str();
            // A batch has to exist before the calls it should catch, and the optional lets both
            // passes share the same body. It is destroyed at the end of each pass, so the next
            // starts without one.
            std::optional<windows::ProfileBatch> batch;
            if (batched)
                batch.emplace(name);
            EXPECT_EQ(get("Options", "Seuil", name), "def");
            EXPECT_EQ(GetPrivateProfileInt("Options", "Seuil", 5, name), 5u);
            // Filled beforehand, so that the buffer does not look like an empty answer before the
            // call.
            char list[64] = "x";
            EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", list, sizeof list, name), 0);
            EXPECT_FALSE(WritePrivateProfileString("Options", "Seuil", "3", name));
            if (batch) {
                EXPECT_TRUE(batch->commit()) << "nothing was taken, so nothing is written";
            }
        }
    // The refused writes must not have replaced the pipe or the folder with a plain file.
    EXPECT_TRUE(std::filesystem::is_fifo("p-pipe.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("p-folder.ini"));
}

// Held in memory a short line costs tens of times its bytes: a file too large to hold is no profile, read as missing
// and never rewritten, and the memory stays as it was.
TEST(ProfileRead, AFileTooLargeToHoldIsNoProfile)
{
    test_support::TempFolder folder;
    // A valid entry at the very start: getting "def" for it later shows that the whole file was
    // refused, not just cut short.
    const std::string start = "[Options]\r\nSeuil=12\r\n";
    std::string block;
    // 4096 lines of 5 bytes make blocks of 20480 bytes, so the loop below passes the limit in few
    // steps.
    for (int i = 0; i < 4096; ++i)
        block += "a=b\r\n";
    std::string lines = start;
    while (lines.size() <= static_cast<std::size_t>(runtime::kMostHeldBytes))
        lines += block;
    write_bytes("p.ini", lines);
    const std::uintmax_t lines_size = lines.size();
    // Frees the test's own copy of the text before memory is measured.
    lines.clear();
    lines.shrink_to_fit();
    struct rusage before;
    struct rusage after;
    ::getrusage(RUSAGE_SELF, &before);
    for (const bool batched : {false, true}) {
        std::optional<windows::ProfileBatch> batch;
        if (batched)
            batch.emplace("p.ini");
        EXPECT_EQ(get("Options", "Seuil"), "def") << batched;
        EXPECT_EQ(GetPrivateProfileInt("Options", "Seuil", 5, "p.ini"), 5u) << batched;
        EXPECT_FALSE(WritePrivateProfileString("Options", "Seuil", "3", "p.ini")) << batched;
    }
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is a high-water mark in kilobytes on Linux, so even a brief load of the file would
    // raise it. The bound is 32 x 1024 kB, or 32 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32L << 10) << "kilobytes";
    EXPECT_EQ(std::filesystem::file_size("p.ini"), lines_size);
    // The same entry in a small file is found, so the size alone caused the refusal.
    write_bytes("p.ini", start);
    EXPECT_EQ(get("Options", "Seuil"), "12");
}

TEST(ProfileRead, NullKeyListsKeysAndNullSectionListsSections)
{
    test_support::TempFolder folder;
    write_bytes("p.ini", "[A]\na=1\nb=2\n[B]\n[A]\nc=3\n");
    char out[64];
    int length = GetPrivateProfileString("a", nullptr, "", out, sizeof out, "p.ini");
    // The names come one after another, each with its null, and one more null ends the list. The
    // length counts all but that last one: a, b and c give 6, and the + 1 brings the final null
    // into the comparison. Keys from both [A] sections are listed together.
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(length) + 1), std::string("a\0b\0c\0", 7));
    length = GetPrivateProfileString(nullptr, nullptr, "", out, sizeof out, "p.ini");
    // Sections are listed by header, so a name used twice appears twice.
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(length) + 1), std::string("A\0B\0A\0", 7));
}

// Two writes of the same length in quick succession: a cache checked by size or by a coarse file
// time would still answer 1.
TEST(ProfileRead, NeverCached)
{
    test_support::TempFolder folder;
    write_bytes("p.ini", "[s]\nk=1\n");
    EXPECT_EQ(get("s", "k"), "1");
    write_bytes("p.ini", "[s]\nk=2\n");
    EXPECT_EQ(get("s", "k"), "2");
}

TEST(ProfileWrite, WholeFileBeforeAndAfter)
{
    // Each case gives the whole file before and after, so a change to any other line shows. The
    // key is written with the spelling of the call: K=9 takes the place of k=1. A new key goes
    // before the blank lines that close a section, and a last line without an end gets one before
    // a section is added.
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } const cases[] = {
        {"replaces the first entry", "[s]\r\nk=1\r\nk=2\r\n[t]\r\nk=3\r\n", "S", "K", "9",
         "[s]\r\nK=9\r\nk=2\r\n[t]\r\nk=3\r\n"},
        {"adds a missing key after the last line of the section", "[s]\r\na=1\r\n\r\n[t]\r\n", "s", "b", "2",
         "[s]\r\na=1\r\nb=2\r\n\r\n[t]\r\n"},
        {"adds a missing section at the end", "[s]\r\na=1", "t", "b", "2", "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
        {"keeps the file's line ends", "[s]\na=1\n", "s", "a", "2", "[s]\na=2\n"},
        {"null value removes the key everywhere", "[s]\r\na=1\r\nb=2\r\n[s]\r\na=3\r\n", "s", "a", nullptr,
         "[s]\r\nb=2\r\n[s]\r\n"},
        {"null key removes the section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n[S]\r\nc=3\r\n", "s", nullptr, nullptr,
         "[t]\r\nb=2\r\n"},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        write_bytes("p.ini", c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "p.ini")) << c.name;
        EXPECT_EQ(read_bytes("p.ini"), c.after) << c.name;
        // p.ini must be the only entry in the folder; a second one would be a work file left
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
            << c.name;
    }
}

TEST(ProfileWrite, UntouchedLinesComeOutByteForByte)
{
    test_support::TempFolder folder;
    std::string long_line = "note=" + std::string(3000, 'n');
    // Holds a very long line, control bytes and a byte that is not valid UTF-8, to show that lines
    // not written to are neither cut nor converted.
    std::string before = "[a]\r\n" + long_line + "\r\n\x01\x7F\xE9 bytes\r\n[s]\r\nk=1\r\n";
    write_bytes("p.ini", before);
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", "p.ini"));
    EXPECT_EQ(read_bytes("p.ini"), "[a]\r\n" + long_line + "\r\n\x01\x7F\xE9 bytes\r\n[s]\r\nk=2\r\n");
}

TEST(ProfileWrite, MissingFileIsCreatedWithTheOneEntry)
{
    test_support::TempFolder folder;
    EXPECT_TRUE(WritePrivateProfileString("Options", "seuil", "12", "new.ini"));
    EXPECT_EQ(read_bytes("new.ini"), "[Options]\r\nseuil=12\r\n");
    // Removing a key from a file that does not exist succeeds, since there is nothing to remove,
    // and must not create the file.
    EXPECT_TRUE(WritePrivateProfileString("Options", "seuil", nullptr, "none.ini"));
    EXPECT_FALSE(test_support::file_exists("none.ini"));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", "new.ini"));
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", nullptr));
    // Folders on the way are not created, so the write fails.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "./no/such/folder/x.ini"));
    EXPECT_FALSE(std::filesystem::exists("no"));
}

TEST(ProfileWrite, AReadOnlyFileOrFolderIsLeftAlone)
{
    // Root is not held back by permission bits, so the attempts run as an ordinary user, who needs
    // a folder that he can enter.
    const auto place = test_support::unprivileged_place();
    if (!place)
        GTEST_SKIP() << "the ordinary user can enter neither the tests' temporary folder nor the system's";
    test_support::TempFolder folder(*place);
    write_bytes("p.ini", "[s]\r\nk=1\r\n");
    const auto refused = [] {
        // The file must first prove readable; otherwise a folder that the user cannot enter would
        // pass for a refused write.
        return ::access("p.ini", R_OK) == 0 && !WritePrivateProfileString("s", "k", "2", "p.ini");
    };
    // In a batch the save as a whole fails: the write (a read-only file) or the batch's rewrite (a read-only folder).
    const auto refused_in_batch = [] {
        windows::ProfileBatch batch("p.ini");
        const bool taken = WritePrivateProfileString("s", "k", "2", "p.ini");
        // commit comes first in the condition, so it runs even when the write was already refused.
        return ::access("p.ini", R_OK) == 0 && !(batch.commit() && taken);
    };
    std::filesystem::permissions("p.ini", std::filesystem::perms::owner_read);
    EXPECT_TRUE(test_support::run_unprivileged({folder.path().string(), "p.ini"}, refused));
    EXPECT_TRUE(test_support::run_unprivileged({folder.path().string(), "p.ini"}, refused_in_batch));
    std::filesystem::permissions("p.ini", std::filesystem::perms::owner_all);
    // Now the file is writable but its folder is not, so no work file can be made there or renamed
    // over p.ini.
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(test_support::run_unprivileged({folder.path().string(), "p.ini"}, refused));
    EXPECT_TRUE(test_support::run_unprivileged({folder.path().string(), "p.ini"}, refused_in_batch));
    // Write access comes back so that the folder can be read and removed at the end.
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_EQ(read_bytes("p.ini"), "[s]\r\nk=1\r\n");
}

TEST(ProfileWrite, ALinkedProfileIsRewrittenWhereItPointsAndAFolderIsRefused)
{
    test_support::TempFolder folder;
    std::filesystem::create_directory("real");
    write_bytes("real/p.ini", "[s]\r\nk=1\r\n");
    std::filesystem::create_symlink("real/p.ini", "p.ini");
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "2", "p.ini"));
    // A rename onto the link's own name would have put a plain file in its place and left
    // real/p.ini with the old value.
    EXPECT_TRUE(std::filesystem::is_symlink("p.ini"));
    EXPECT_EQ(read_bytes("real/p.ini"), "[s]\r\nk=2\r\n");
    std::filesystem::create_directory("d.ini");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", "d.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("d.ini"));
    EXPECT_TRUE(std::filesystem::is_empty("d.ini"));
}

// The writes of a save: new and replaced entries, a removed entry, a removed section.
struct Write {
    const char* section;
    const char* key;
    const char* value;
};
// Order matters: ruban is set to 0 and later to 1 under another spelling of the section, so the
// last value has to win in the one existing section.
const Write kSave[] = {
    {"options", "traçage", "1"},   {"options", "ruban", "0"},          {"Talpon", "Seuil ZC", "60"},
    {"options", "vieux", nullptr}, {"ancien", nullptr, nullptr},       {"localisations", "accueil", "c:\\img\\a b.img"},
    {"Options", "ruban", "1"},     {"Talpon", "Seuil densité", "140"},
};
const char* const kBefore = "[options]\r\nvieux=1\r\n; réglages\r\n[ancien]\r\nx=1\r\n";

// Each write of a save alone rewrites the file, syncing it and its folder to the disk; a batch rewrites it once,
// with the same bytes, and until then the file stays as it was while the batch answers with what it took.
TEST(ProfileBatch, ASaveInABatchRewritesTheFileOnce)
{
    test_support::TempFolder folder;
    write_bytes("alone.ini", kBefore);
    write_bytes("p.ini", kBefore);
    // Started after the two files are set up, so that their creation is not counted.
    test_support::FolderWatch watch(folder.path().string());
    for (const Write& w : kSave)
        ASSERT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "alone.ini"));
    // Outside a batch each of the eight writes makes a new file and renames it over the old one.
    EXPECT_EQ(watch.renamed_onto("alone.ini"), static_cast<int>(std::size(kSave)));
    {
        windows::ProfileBatch batch("p.ini");
        for (const Write& w : kSave) {
            ASSERT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "p.ini"));
            // Removals have no value to compare. Entries are read right after their write, so
            // ruban reads 0 the first time and 1 the second.
            if (w.value != nullptr) {
                EXPECT_EQ(get(w.section, w.key), w.value);
            }
        }
        EXPECT_EQ(get("ancien", "x"), "def");
        EXPECT_EQ(GetPrivateProfileInt("Talpon", "Seuil ZC", 0, "p.ini"), 60u);
        EXPECT_EQ(read_bytes("p.ini"), kBefore);
        // The eight work files all come from alone.ini.
        EXPECT_EQ(watch.created(), static_cast<int>(std::size(kSave))) << "no work file made in the batch";
        EXPECT_TRUE(batch.commit());
        EXPECT_EQ(watch.renamed_onto("p.ini"), 1);
        // alone.ini went through the same writes one at a time, so it serves as the expected
        // content.
        EXPECT_EQ(read_bytes("p.ini"), read_bytes("alone.ini"));
        EXPECT_TRUE(batch.commit()) << "nothing new";
        EXPECT_EQ(watch.renamed_onto("p.ini"), 1);
        // Taken after a commit, a write waits for the next one or for the batch's end.
        ASSERT_TRUE(WritePrivateProfileString("options", "fin", "1", "p.ini"));
    }
    // The batch's destructor wrote the entry taken after the last commit.
    EXPECT_EQ(watch.renamed_onto("p.ini"), 2);
    // The same late write, so that the two files can be compared again.
    ASSERT_TRUE(WritePrivateProfileString("options", "fin", "1", "alone.ini"));
    EXPECT_EQ(read_bytes("p.ini"), read_bytes("alone.ini"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);
}

// A missing file is made by the batch's rewrite alone, and only when something was written to it; a removal
// makes none.
TEST(ProfileBatch, AMissingFileIsMadeOnlyForAnEntry)
{
    test_support::TempFolder folder;
    {
        windows::ProfileBatch batch("none.ini");
        // Both removals are taken and succeed, yet they leave nothing to write, so the commit is a
        // success without a file.
        EXPECT_TRUE(WritePrivateProfileString("Options", "seuil", nullptr, "none.ini"));
        EXPECT_TRUE(WritePrivateProfileString("Options", nullptr, nullptr, "none.ini"));
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_FALSE(test_support::file_exists("none.ini"));
    {
        windows::ProfileBatch batch("new.ini");
        EXPECT_TRUE(WritePrivateProfileString("Options", "seuil", "12", "new.ini"));
        EXPECT_TRUE(WritePrivateProfileString("Options", "ruban", "0", "new.ini"));
        // Two entries are taken, but the file appears only when the batch goes out of scope.
        EXPECT_FALSE(test_support::file_exists("new.ini"));
    }
    EXPECT_EQ(read_bytes("new.ini"), "[Options]\r\nseuil=12\r\nruban=0\r\n");
    windows::ProfileBatch batch("./no/such/folder/x.ini");
    // Taking the write succeeds because the disk is not touched yet; the missing folder shows only
    // at the commit.
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", "./no/such/folder/x.ini"));
    EXPECT_FALSE(batch.commit());
    EXPECT_FALSE(std::filesystem::exists("no"));
}

// A disk that fills up fails the one rewrite: the failure is told, the file keeps its earlier content whole, no
// work file stays, and the batch answers from the file again.
TEST(ProfileBatch, AFailedRewriteIsReportedAndTheFileStaysWhole)
{
    test_support::TempFolder folder;
    write_bytes("p.ini", kBefore);
    windows::ProfileBatch batch("p.ini");
    for (const Write& w : kSave)
        ASSERT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "p.ini"));
    {
        // Ten bytes more than the old content are too few for the new one, so the rewrite starts
        // and then fails. The limit ends with this block, before the checks that follow.
        const test_support::FileSizeLimit full_disk(std::string(kBefore).size() + 10);
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_EQ(read_bytes("p.ini"), kBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
    // The writes that failed are dropped, not kept for another try: ruban is absent again and the
    // removed [ancien] is back.
    EXPECT_EQ(get("options", "ruban"), "def");
    EXPECT_EQ(get("ancien", "x"), "1");
    // With nothing pending, a second commit succeeds and leaves the file alone.
    EXPECT_TRUE(batch.commit()) << "nothing left to write";
    EXPECT_EQ(read_bytes("p.ini"), kBefore);
}

// A batch opened inside another on the same file (by any of its names) shares its image, and its commit writes
// everything taken so far; another file keeps its own batch, and a file without one is written at once.
TEST(ProfileBatch, NestedBatchesShareTheImageAndOtherFilesGoTheirOwnWay)
{
    test_support::TempFolder folder;
    write_bytes("p.ini", "[s]\r\nk=0\r\n");
    write_bytes("q.ini", "[s]\r\nk=0\r\n");
    write_bytes("r.ini", "[s]\r\nk=0\r\n");
    test_support::FolderWatch watch(folder.path().string());
    {
        windows::ProfileBatch outer("p.ini");
        ASSERT_TRUE(WritePrivateProfileString("s", "a", "1", "p.ini"));
        {
            // The same file under a full path and in capitals; both batches must agree that it is
            // one file.
            windows::ProfileBatch inner((folder.path() / "P.INI").string().c_str());
            EXPECT_EQ(get("s", "a", "P.INI"), "1");
            ASSERT_TRUE(WritePrivateProfileString("s", "b", "2", "P.INI"));
            EXPECT_TRUE(inner.commit());
            // The inner commit writes a=1, taken by the outer batch, together with its own b=2, in
            // one rename.
            EXPECT_EQ(read_bytes("p.ini"), "[s]\r\nk=0\r\na=1\r\nb=2\r\n");
            EXPECT_EQ(watch.renamed_onto("p.ini"), 1);
            windows::ProfileBatch other("r.ini");
            ASSERT_TRUE(WritePrivateProfileString("s", "k", "r", "r.ini"));
            // No batch is open on q.ini, so this reaches the disk at once, while r.ini still waits
            // for its own batch.
            ASSERT_TRUE(WritePrivateProfileString("s", "k", "q", "q.ini"));
            EXPECT_EQ(read_bytes("q.ini"), "[s]\r\nk=q\r\n");
            EXPECT_EQ(read_bytes("r.ini"), "[s]\r\nk=0\r\n");
        }
        // The batch on r.ini ended with the inner block and wrote its entry then.
        EXPECT_EQ(read_bytes("r.ini"), "[s]\r\nk=r\r\n");
        EXPECT_EQ(watch.renamed_onto("p.ini"), 1) << "nothing new when the inner batch ended";
        ASSERT_TRUE(WritePrivateProfileString("s", "c", "3", "p.ini"));
        // The image lives on after the inner batch, and still holds what was taken through it.
        EXPECT_EQ(get("s", "b"), "2");
    }
    // One rename for the inner commit and one for c=3 when the outer batch ended.
    EXPECT_EQ(watch.renamed_onto("p.ini"), 2);
    EXPECT_EQ(watch.renamed_onto("q.ini"), 1);
    EXPECT_EQ(watch.renamed_onto("r.ini"), 1);
    EXPECT_EQ(read_bytes("p.ini"), "[s]\r\nk=0\r\na=1\r\nb=2\r\nc=3\r\n");
    // With the batches gone, nothing is held: the file is read afresh.
    write_bytes("p.ini", "[s]\r\nk=9\r\n");
    EXPECT_EQ(get("s", "k"), "9");
}

TEST(ProfilePaths, BareNamesLiveInTheWindowsDirectory)
{
    test_support::TempFolder folder;
    // The same key in two places tells by its value which file a name led to. Q.INI is in capitals
    // to show that names are matched without regard to case.
    std::filesystem::create_directories("sub");
    write_bytes("sub/Q.INI", "[s]\nk=sub\n");
    write_bytes("q.ini", "[s]\nk=windir\n");
    EXPECT_EQ(get("s", "k", "q.ini"), "windir");
    EXPECT_EQ(get("s", "k", "C:\\SUB\\q.ini"), "def");  // a rooted DOS path is not under the current folder
    // A leading dot makes the path relative to the current folder, with backslashes read as
    // separators and SUB finding sub.
    EXPECT_EQ(get("s", "k", ".\\SUB\\q.ini"), "sub");
    char windir[1024];
    UINT length = GetWindowsDirectory(windir, sizeof windir);
    EXPECT_EQ(std::string(windir, length), folder.path().string());
    // A buffer of 2 is too small, so the result is the size needed with the terminating null, one
    // more than the length returned above.
    EXPECT_EQ(GetWindowsDirectory(windir, 2), length + 1);
    // profile_path gives the full name that a bare one stands for, even though x.ini does not
    // exist.
    EXPECT_EQ(windows::profile_path("x.ini"), folder.path().string() + "/x.ini");
}

}  // namespace
