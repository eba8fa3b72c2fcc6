/*
 * Runs the DOS-style file calls against real files and compares the bytes, names, results or errno
 * they leave. Each test first makes a temporary folder, which is also the current folder while the
 * object lives, so relative names resolve inside it. Raw byte helpers lay out and read back files
 * without line-end translation, which lets a test tell what is on disk from what a text stream
 * shows. Many names are spelled in another letter case than on disk, so a call finds its file only
 * by resolving the name.
 */
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/line_reader.h"

#include "file_bytes.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using test_support::read_bytes;
using test_support::write_bytes;

// Reads from the stream's present position, so a caller may seek first and check just the rest.
// The stream must not be null; it stays open, at its end.
std::string read_all(std::FILE* stream)
{
    std::string text;
    // An int keeps the byte 0xFF apart from EOF.
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        text += static_cast<char>(c);
    return text;
}

TEST(DosTextFiles, TextModeWritesCrLfAndReadingDropsEveryCr)
{
    test_support::TempFolder folder;
    std::FILE* out = dos_fopen("a.txt", "wt");
    ASSERT_NE(out, nullptr);
    std::fputs("one\ntwo\n", out);
    // Formatted output must get its CR just as fputs does.
    std::fprintf(out, "%d\n", 3);
    std::fclose(out);
    EXPECT_EQ(read_bytes("a.txt"), "one\r\ntwo\r\n3\r\n");

    // Appending leaves the CR LF pairs already there alone; translating them again would give two
    // CRs. The added text has no line end and gains none.
    out = dos_fopen("a.txt", "a");
    std::fputs("four", out);
    std::fclose(out);
    EXPECT_EQ(read_bytes("a.txt"), "one\r\ntwo\r\n3\r\nfour");

    // The CR between c and d has no LF after it and still goes, so the letters join as cd. A lone
    // LF passes unchanged.
    write_bytes("mixed.txt", "a\r\nb\nc\rd\r\n");
    std::FILE* in = dos_fopen("mixed.txt", "rt");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(read_all(in), "a\nb\ncd\n");
    std::fclose(in);
}

TEST(DosTextFiles, BinaryModeIsUntouched)
{
    test_support::TempFolder folder;
    std::FILE* out = dos_fopen("b.bin", "wb");
    // One bare LF and one CR LF: translation in either direction would change at least one of
    // them.
    std::fputs("x\ny\r\n", out);
    std::fclose(out);
    EXPECT_EQ(read_bytes("b.bin"), "x\ny\r\n");
    std::FILE* in = dos_fopen("b.bin", "rb");
    EXPECT_EQ(read_all(in), "x\ny\r\n");
    std::fclose(in);
}

TEST(DosTextFiles, TextStreamsSeekAndTellInFileBytes)
{
    test_support::TempFolder folder;
    write_bytes("s.txt", "ab\r\ncd\r\n");
    std::FILE* in = dos_fopen("s.txt", "rt");
    ASSERT_EQ(std::fseek(in, 0, SEEK_END), 0);
    // The file has 8 bytes although reading yields 6 characters: positions count the dropped CRs.
    EXPECT_EQ(std::ftell(in), 8);
    std::rewind(in);
    EXPECT_EQ(read_all(in), "ab\ncd\n");
    std::fclose(in);
}

TEST(DosPaths, BackslashesDrivesAndLetterCaseAreTranslated)
{
    test_support::TempFolder folder;
    std::filesystem::create_directories("Images/Serie");
    write_bytes("Images/Serie/Plan1.IMG", "data");
    // Translation works on the text alone: the drive goes and the separators turn, with no such
    // file on disk.
    EXPECT_EQ(runtime::translate_path("C:\\images\\x.img"), "/images/x.img");
    // Resolving looks at the disk and takes its spelling for each part that matches.
    EXPECT_EQ(runtime::resolve_path("images\\serie\\PLAN1.img"), "Images/Serie/Plan1.IMG");
    // A drive with no slash after it leaves a relative path. The folder takes its spelling on
    // disk, while new.img matches nothing and keeps the one given.
    EXPECT_EQ(runtime::resolve_path("d:IMAGES/new.img"), "Images/new.img");

    std::FILE* in = dos_fopen("IMAGES\\SERIE\\plan1.img", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(read_all(in), "data");
    std::fclose(in);

    // Writing to another spelling of an existing name reaches the same file.
    std::FILE* out = dos_fopen("images/serie/PLAN1.img", "wb");
    std::fputs("new", out);
    std::fclose(out);
    EXPECT_EQ(read_bytes("Images/Serie/Plan1.IMG"), "new");
    // On a file system that tells case apart, opening the name as given would have needed this
    // second folder.
    EXPECT_FALSE(std::filesystem::exists("images"));
}

TEST(DosPaths, AccessRemoveAndRenameResolveNames)
{
    test_support::TempFolder folder;
    write_bytes("Data.txt", "x");
    // The second argument is a set of access bits: 0 asks for existence alone, 2 for writing, 4
    // for reading, 6 for both.
    EXPECT_EQ(dos_access("DATA.TXT", 0), 0);
    EXPECT_EQ(dos_access("data.txt", 6), 0);
    EXPECT_EQ(dos_access("missing.txt", 0), -1);
    EXPECT_EQ(dos_access(nullptr, 0), -1);
    std::filesystem::permissions("Data.txt", std::filesystem::perms::owner_read);
    EXPECT_EQ(dos_access("data.txt", 2), -1);
    // The write bit has to come back before the removal below, since a file without one is not
    // deleted.
    std::filesystem::permissions("Data.txt", std::filesystem::perms::owner_all);
    EXPECT_EQ(dos_rename("DATA.txt", "other.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists("other.txt"));
    EXPECT_EQ(dos_remove("OTHER.TXT"), 0);
    EXPECT_FALSE(std::filesystem::exists("other.txt"));
    EXPECT_EQ(dos_fopen(nullptr, "rt"), nullptr);
    EXPECT_EQ(dos_fopen("missing.txt", "rt"), nullptr);
}

// A read-only file, one with no write bit for anyone, is neither written nor deleted, by root's process too;
// a file the program made itself stays its own to delete.
TEST(DosFiles, AReadOnlyFileIsNeitherWrittenNorDeleted)
{
    test_support::TempFolder folder;
    using std::filesystem::perms;
    write_bytes("Report.txt", "kept\r\n");
    std::filesystem::permissions("Report.txt", perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_EQ(dos_access("report.txt", 4), 0);
    EXPECT_EQ(dos_access("report.txt", 2), -1);
    // Both rights are asked for at once, so the missing write right fails the call although
    // reading alone passed.
    EXPECT_EQ(dos_access("report.txt", 6), -1);
    // These are modes that can change the file. The w modes would also empty it on opening, so the
    // refusal has to come before any truncation; the unchanged bytes below show that it does.
    for (const char* mode : {"w", "wb", "wt", "a", "at", "r+", "r+b", "w+"}) {
        EXPECT_EQ(dos_fopen("report.txt", mode), nullptr) << mode;
        EXPECT_EQ(errno, EACCES) << mode;
    }
    EXPECT_EQ(dos_remove("REPORT.TXT"), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(read_bytes("Report.txt"), "kept\r\n");
    // The owner's write bit alone is enough to make the file writable and deletable again.
    std::filesystem::permissions("Report.txt", perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(dos_access("report.txt", 6), 0);
    EXPECT_EQ(dos_remove("REPORT.TXT"), 0);
    char* work = dos_tempnam(".", "work");
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(dos_remove(work), 0);
    EXPECT_FALSE(std::filesystem::exists(work));
    // The caller owns the returned name and releases it with free, here after its last use.
    std::free(work);
}

// Another user's file that this one may not write is read-only to it, even in its own folder.
TEST(DosFiles, AFileTheUserMayNotWriteIsNotDeleted)
{
    const auto place = test_support::foreign_files_place();
    if (!place.where)
        GTEST_SKIP() << place.why_not;
    test_support::TempFolder folder(*place.where);
    write_bytes("root.txt", "root's");
    ::chmod("root.txt", 0644);
    // Under mode 0644 others may read but not write. POSIX lets the owner of a folder delete any
    // entry in it, so the refusal has to come from dos_remove itself. The three answers are folded
    // into the one bool handed back.
    EXPECT_TRUE(test_support::run_unprivileged({folder.path().string()}, [] {
        return dos_access("root.txt", 4) == 0 && dos_access("root.txt", 2) != 0 && dos_remove("root.txt") != 0;
    }));
    EXPECT_EQ(read_bytes("root.txt"), "root's");
}

TEST(DosTemporaryNames, FreshNamesWithThePrefixNeverReused)
{
    test_support::TempFolder folder;
    char* first = dos_tempnam(".", "backup");
    // The first file is still there, so the second call has to find another name.
    char* second = dos_tempnam(".", "backup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STRNE(first, second);
    std::string name = std::filesystem::path(first).filename().string();
    // The prefix is cut to five characters: backup has six and the name starts with backu.
    EXPECT_EQ(name.substr(0, 5), "backu");
    // The call creates the file as well as naming it, which keeps the name taken.
    EXPECT_TRUE(std::filesystem::exists(first));
    std::free(first);
    std::free(second);
}

TEST(RawLines, KeepEachLineEndApartWhateverTheLength)
{
    test_support::TempFolder folder;
    std::string long_line(5000, 'x');
    write_bytes("r.txt", "a\r\n" + long_line + "\nlast");
    std::FILE* in = std::fopen("r.txt", "rb");
    // One record serves every call, so each call must replace both fields; the empty ending of the
    // last line shows that nothing stays from the line before.
    runtime::RawLine line;
    ASSERT_TRUE(runtime::read_raw_line(in, line));
    EXPECT_EQ(line.text, "a");
    EXPECT_EQ(line.ending, "\r\n");
    ASSERT_TRUE(runtime::read_raw_line(in, line));
    EXPECT_EQ(line.text, long_line);
    EXPECT_EQ(line.ending, "\n");
    ASSERT_TRUE(runtime::read_raw_line(in, line));
    // Text after the last line end still counts as a line; only the call after it reports the end.
    EXPECT_EQ(line.text, "last");
    EXPECT_EQ(line.ending, "");
    EXPECT_FALSE(runtime::read_raw_line(in, line));
    std::fclose(in);
}

TEST(DosFiles, AFolderIsNoFileToOpenOrRemove)
{
    test_support::TempFolder folder;
    std::filesystem::create_directory("Images");
    // On Linux plain fopen can open a folder for reading, so the read modes need a check of their
    // own.
    for (const char* mode : {"rb", "rt", "r", "wb", "a"})
        EXPECT_EQ(dos_fopen("images", mode), nullptr) << mode;
    EXPECT_TRUE(dos_is_directory("IMAGES"));
    EXPECT_FALSE(dos_is_directory("missing"));
    // The C library's remove deletes an empty folder, and this one is empty: dos_remove has to
    // refuse it.
    EXPECT_EQ(dos_remove("images"), -1);
    EXPECT_TRUE(std::filesystem::is_directory("Images"));
}

TEST(DosFiles, APipeOrADeviceIsNoFileToReadAndNoOpeningWaits)
{
    test_support::TempFolder folder;
    // Nobody writes to the pipe or reads it: an opening that waited would never come back.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    // The name looks like a data file, so the check has to follow the link to what it points at.
    std::filesystem::create_symlink("/dev/zero", "zero.smb");
    for (const char* name : {"pipe", "zero.smb", "/dev/zero", "/dev/urandom"})
        for (const char* mode : {"r", "rb", "rt", "r+b"}) {
            // Cleared so that ENODEV below can only come from this opening.
            errno = 0;
            std::FILE* f = dos_fopen(name, mode);
            EXPECT_EQ(f, nullptr) << name << " " << mode;
            EXPECT_EQ(errno, ENODEV) << name << " " << mode;
            if (f != nullptr)
                std::fclose(f);
        }
    for (const char* mode : {"wb", "at"})
        EXPECT_EQ(dos_fopen("pipe", mode), nullptr) << mode;
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
    // A device is still written to, as DOS writes to NUL.
    std::FILE* device = dos_fopen("/dev/null", "wt");
    ASSERT_NE(device, nullptr);
    EXPECT_GT(std::fputs("lost\n", device), 0);
    // Closing flushes the buffer, so a failed write to the device would show here.
    EXPECT_EQ(std::fclose(device), 0);
}

TEST(DosFiles, AFileOpenedToReadReadsAsItWasWhenOpened)
{
    test_support::TempFolder folder;
    const std::string first = "one\r\ntwo\r\n";
    for (const char* mode : {"rb", "rt"}) {
        // Written anew for each mode, because the round before made it longer.
        write_bytes("log.txt", first);
        std::FILE* in = dos_fopen("log.txt", mode);
        ASSERT_NE(in, nullptr) << mode;
        // Another program appends while the file is read: the reading still ends where the file did.
        std::FILE* writer = std::fopen("log.txt", "ab");
        std::fputs("three\r\n", writer);
        // Without the flush the bytes would stay in the writer's buffer and the reader would face
        // no change.
        std::fflush(writer);
        EXPECT_EQ(read_all(in), std::strcmp(mode, "rb") == 0 ? first : "one\ntwo\n") << mode;
        std::fputs(std::string(100000, 'x').c_str(), writer);
        std::fflush(writer);
        // Having reached its end, the reader must not find more when the file grows again.
        EXPECT_EQ(std::fgetc(in), EOF) << mode;
        // The end is the one at opening: 10 bytes, so 5 back is offset 5, where the second line
        // starts. Counting from the grown file would land among the x's.
        ASSERT_EQ(std::fseek(in, -5, SEEK_END), 0) << mode;
        EXPECT_EQ(std::ftell(in), static_cast<long>(first.size()) - 5) << mode;
        EXPECT_EQ(read_all(in), std::strcmp(mode, "rb") == 0 ? "two\r\n" : "two\n") << mode;
        // The stream still tells its file, for its date.
        struct stat opened;
        struct stat named;
        ASSERT_EQ(::fstat(dos_fileno(in), &opened), 0) << mode;
        ASSERT_EQ(::stat("log.txt", &named), 0);
        // Equal inode numbers show that the descriptor is still that of the named file.
        EXPECT_EQ(opened.st_ino, named.st_ino) << mode;
        std::fclose(writer);
        std::fclose(in);
    }
    // Read and written, the file is the file as it is now.
    std::FILE* both = dos_fopen("log.txt", "r+b");
    ASSERT_NE(both, nullptr);
    std::fseek(both, 0, SEEK_END);
    // The 10 bytes first written, 7 for the line three and 100000 x's, left by the last round.
    EXPECT_EQ(std::ftell(both), static_cast<long>(first.size() + 7 + 100000));
    std::fclose(both);
}

TEST(DosFiles, OnlyARegularFileIsRegular)
{
    test_support::TempFolder folder;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.smb");
    test_support::write_bytes("image.img", "x");
    EXPECT_TRUE(dos_is_regular("IMAGE.IMG"));
    for (const char* name : {"pipe", "zero.smb", ".", "missing"})
        EXPECT_FALSE(dos_is_regular(name)) << name;
}

TEST(DosFiles, RemovingALinkOrADeviceNameRemovesNoDevice)
{
    test_support::TempFolder folder;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    EXPECT_EQ(dos_remove("pipe"), -1);
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
    // The pipe itself was refused just above, but a link to it may go: removal acts on the link
    // and leaves its target.
    std::filesystem::create_symlink("pipe", "link");
    EXPECT_EQ(dos_remove("link"), 0);
    EXPECT_FALSE(std::filesystem::is_symlink("link"));
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
}

TEST(DosFiles, SameFileWhateverTheSpelling)
{
    test_support::TempFolder folder;
    std::filesystem::create_directory("Sub");
    write_bytes("Sub/Data.ini", "x");
    // The same content as Data.ini, so comparing bytes would wrongly call them one file.
    write_bytes("other.ini", "x");
    // A hard link has an unrelated name but is the same file on disk.
    std::filesystem::create_hard_link("Sub/Data.ini", "hard.ini");
    std::filesystem::create_symlink("Sub/Data.ini", "soft.ini");
    for (const char* spelling : {"sub\\DATA.INI", "./Sub/../Sub/data.ini", "hard.ini", "SOFT.ini", "c:sub/data.ini"})
        EXPECT_TRUE(dos_same_file("Sub/Data.ini", spelling)) << spelling;
    for (const char* other : {"other.ini", "missing.ini", "", "Sub"})
        EXPECT_FALSE(dos_same_file("Sub/Data.ini", other)) << other;
    // Equal names are not enough: a file that does not exist is not the same as itself.
    EXPECT_FALSE(dos_same_file("missing.ini", "missing.ini"));
    EXPECT_FALSE(dos_same_file(nullptr, "other.ini"));
}

}  // namespace
