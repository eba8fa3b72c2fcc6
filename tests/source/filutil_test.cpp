/*
 * Exercises the reading, counting and naming helpers for text files. Most readers are given one
 * small file, opened through the fixture in text mode, and are called in a row on the same stream,
 * so each expectation also fixes where the previous call stopped reading. Some readers return
 * memory the caller must free and others fill the caller's buffer; null means the end of the file
 * or a refused argument, while an empty line is an empty string.
 */
#include "base_fixture.h"

#include "file_bytes.h"

#include "source/filutil.h"

#include "platform/runtime/dos_file.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using test_support::write_bytes;

class FilutilTest : public BaseTest {
protected:
    // The stream is kept in the member for TearDown to close. A test that opens a second file
    // closes the first one itself, because the pointer is overwritten.
    std::FILE* open(const std::string& bytes)
    {
        write_bytes("f.txt", bytes);
        stream = dos_fopen("f.txt", "rt");
        return stream;
    }
    void TearDown() override
    {
        if (stream != nullptr)
            std::fclose(stream);
        BaseTest::TearDown();
    }
    // Copies the text and frees the original, so the readers' results do not leak. Null becomes
    // "<null>", which keeps the end of the file apart from an empty line.
    std::string take(char* owned)
    {
        std::string text = owned != nullptr ? owned : "<null>";
        std::free(owned);
        return text;
    }
    std::FILE* stream = nullptr;
};

TEST_F(FilutilTest, BoundedLineReaders)
{
    open("abcdefgh\r\nxy\r\n");
    // The bound limits what is kept, not what is read: "fgh" is dropped with the rest of its line,
    // so the next call starts at "xy".
    EXPECT_EQ(take(fgetlline(stream, 5)), "abcde");
    EXPECT_EQ(take(fgetlline(stream, 5)), "xy");
    EXPECT_EQ(take(fgetlline(stream, 5)), "<null>");
    std::fclose(stream);

    open("abcd\nabcde\nnext\n\nlast");
    // Here the size includes the terminator, so five bytes hold four characters. "abcd" just fits,
    // and "abcde" loses its last letter.
    char buffer[5];
    EXPECT_STREQ(fgetlaline(stream, 5, buffer), "abcd");
    EXPECT_STREQ(fgetlaline(stream, 5, buffer), "abcd");
    EXPECT_STREQ(fgetlaline(stream, 5, buffer), "next");
    EXPECT_STREQ(fgetlaline(stream, 5, buffer), "");
    EXPECT_STREQ(fgetlaline(stream, 5, buffer), "last");
    EXPECT_EQ(fgetlaline(stream, 5, buffer), nullptr);
    EXPECT_EQ(fgetlaline(stream, 0, buffer), nullptr);
    EXPECT_EQ(fgetlaline(nullptr, 5, buffer), nullptr);
}

TEST_F(FilutilTest, IdleLinesAreSkipped)
{
    // A line of blanks and a line starting with "--" are skipped. The third line is kept because a
    // space stands before its dashes.
    open("   \n--comment\n --kept\n");
    EXPECT_EQ(take(fgetslline(stream, 20)), " --kept");
    EXPECT_EQ(take(fgetslline(stream, 20)), "<null>");
    EXPECT_EQ(LigneOiseuse(nullptr), 0);
    EXPECT_EQ(LigneOiseuse(""), 1);
    EXPECT_EQ(LigneOiseuse("a"), 0);
}

TEST_F(FilutilTest, TextReaders)
{
    // fgetltext leaves out the line feed, so it keeps a, b and c and also uses up d. fgetlltext
    // then goes on at e and keeps the line feed among its three characters.
    open("ab\ncdef\ngh");
    EXPECT_EQ(take(fgetltext(stream, 3)), "abc");  // the fourth character read is consumed
    EXPECT_EQ(take(fgetlltext(stream, 3)), "ef\n");
    char buffer[8];
    EXPECT_STREQ(fgetlaltext(stream, 8, buffer), "gh");
    EXPECT_EQ(fgetlaltext(stream, 8, nullptr), nullptr);
    EXPECT_EQ(reports(), std::vector<std::string>{report_of("(in module FILUTIL): Erreur d'allocation. (Ref. 277).")});
}

TEST_F(FilutilTest, LineContainingAText)
{
    open("alpha\nbeta gamma\ndelta\n");
    char buffer[32];
    EXPECT_STREQ(fGetLineContaining(stream, buffer, sizeof buffer, "gam"), "beta gamma");
    EXPECT_EQ(fGetLineContaining(stream, buffer, sizeof buffer, "zeta"), nullptr);
    // A failed search empties the buffer, so the line found earlier cannot be mistaken for a
    // match.
    EXPECT_STREQ(buffer, "");
}

TEST_F(FilutilTest, CountersTable)
{
    // For "ab\r\ncde\r\n" the real count is 2 + 1 + 3 + 1 = 7, taking each line ending as one
    // character, and real_cr is 9, taking it as two. The chars column leaves out line endings, and
    // also blanks with no text after them: "a  " followed by a blank line gives 1, but "a b "
    // followed by "c" gives 5.
    struct Case {
        const char* bytes;
        int longest;
        int lines;
        int chars;
        std::uint32_t real;
        std::uint32_t real_cr;
    } const cases[] = {
        {"", 0, 0, 0, 0, 0},          {"ab\r\ncde\r\n", 3, 2, 5, 7, 9},
        {"ab\r\ncde", 3, 2, 5, 6, 7}, {"a  \r\n  \r\n", 3, 2, 1, 7, 9},
        {"a b \r\nc", 4, 2, 5, 6, 7},
    };
    for (const Case& c : cases) {
        open(c.bytes);
        EXPECT_EQ(fcontcharline(stream), c.longest) << c.bytes;
        // Every counter reads to the end of the file, so the next one needs the stream back at the
        // start.
        std::rewind(stream);
        EXPECT_EQ(fcontline(stream), c.lines) << c.bytes;
        std::rewind(stream);
        EXPECT_EQ(fcontchar(stream), c.chars) << c.bytes;
        std::rewind(stream);
        EXPECT_EQ(CountRealChar(stream), c.real) << c.bytes;
        std::rewind(stream);
        EXPECT_EQ(CountRealCharCR(stream), c.real_cr) << c.bytes;
        std::fclose(stream);
        // Cleared so that TearDown does not close the same stream a second time.
        stream = nullptr;
    }
}

TEST_F(FilutilTest, StatFileCountsTheLineFeedBeforeEachLaterLine)
{
    write_bytes("s.txt", "abc\r\nabc\r\nab");
    std::uint32_t chars = 0, lines = 0, longest = 0;
    // The name is given in capitals although the file is s.txt: case is ignored when looking it
    // up. The count of 10 is 3 + 1 + 3 + 1 + 2, and the longest line is 4 because the second "abc"
    // is counted with the line feed before it.
    EXPECT_EQ(StatFile("S.TXT", &chars, &lines, &longest), 1);
    EXPECT_EQ(chars, 10u);
    EXPECT_EQ(lines, 2u);
    EXPECT_EQ(longest, 4u);
    EXPECT_EQ(StatFile("missing.txt", &chars, &lines, &longest), 0);
    EXPECT_EQ(StatFile("s.txt", nullptr, &lines, &longest), 0);
}

TEST_F(FilutilTest, FileNameExtensions)
{
    EXPECT_EQ(IsFileExtension("IMAGE.BMP", "bmp"), 1);
    EXPECT_EQ(IsFileExtension("image.bmp", ".BMP"), 1);
    // The second argument may be a bare extension, one with its dot, or a whole file name whose
    // extension is then used.
    EXPECT_EQ(IsFileExtension("image.bmp", "other.bmp"), 1);
    EXPECT_EQ(IsFileExtension("image.bmp", "img"), 0);
    EXPECT_EQ(IsFileExtension("image", ""), 1);
    EXPECT_NE(chem_nom_fichier_conforme("dir\\x.ini"), 0);
    EXPECT_EQ(chem_nom_fichier_conforme("dir\\"), 0);

    char path[32] = "c:\\data\\serie.vmr";
    SetFileExtension(path, ".pre");
    // The form without a size drops the drive letter as well as changing the extension.
    EXPECT_STREQ(path, "\\data\\serie.pre");
    char bounded[12] = "serie.vmr";
    // "serie.longer" needs 12 characters and a terminator, one byte more than the buffer has, so
    // the call fails and leaves the name as it was.
    EXPECT_EQ(SetFileExtension(bounded, "longer", 12), 0);
    EXPECT_STREQ(bounded, "serie.vmr");
    EXPECT_EQ(SetFileExtension(bounded, "in1", 12), 1);
    EXPECT_STREQ(bounded, "serie.in1");
}

}  // namespace
