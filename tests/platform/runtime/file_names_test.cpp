/*
 * Checks how file names and arguments cross between the program's single-byte code page and the
 * UTF-8 names on disk. The code page is one setting for the whole process: a test sets it before
 * the calls that depend on it and puts Windows-1252 back at its end, so that later tests start
 * from the same state. Tables pair the program's spelling with the one on disk, and the last tests
 * check the conversions themselves byte by byte.
 */
#include "platform/runtime/code_page.h"
#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_string.h"
#include "platform/runtime/file_names.h"
#include "platform/runtime/find_files.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The texts of this file are Windows-1252; code page 850 bytes are written out, u8"" strings are the file
// system's UTF-8 names.

namespace {

namespace fs = std::filesystem;
using runtime::CodePage;

// In C++20 u8 literals are made of char8_t, which std::string does not take; the cast keeps the
// bytes as they are.
std::string utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string read_all(const std::string& name)
{
    std::FILE* in = dos_fopen(name.c_str(), "rb");
    // This text equals no expected content, so a failed opening shows up as a plain mismatch.
    if (in == nullptr)
        return "(not opened)";
    std::string text;
    for (int c; (c = std::fgetc(in)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(in);
    return text;
}

std::string folder_of(const std::string& path)
{
    // Both separators count, since the program's names use either.
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut);
}

std::string name_of(const std::string& path)
{
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// One file under its two spellings. The bytes of program mean something only under page.
struct Named {
    CodePage page;
    std::string program;  // the name as the program holds it
    std::string disk;     // the name the file system holds
};

const std::string kDeep = utf8(u8"dossier à espaces/sous dossier/encore plus loin");

// The rows differ from the disk in separators, letter case or encoding, and some in several at
// once. Accented letters take part in the case matching too: byte 0x90 is É in code page 850.
const std::vector<Named>& existing_names()
{
    static const std::vector<Named> names = {
        {CodePage::windows_1252, "dossier à espaces/sous dossier/encore plus loin/été.img", kDeep + utf8(u8"/été.img")},
        {CodePage::windows_1252, "dossier à espaces\\sous dossier\\encore plus loin\\Ça va.IMG",
         kDeep + utf8(u8"/Ça va.img")},
        {CodePage::windows_1252, "DOSSIER à ESPACES/Élan œuvre.img", utf8(u8"dossier à espaces/Élan œuvre.img")},
        // été and ÉLAN in code page 850
        {CodePage::dos_850, "dossier \x85 espaces/sous dossier/encore plus loin/\x82t\x82 2.img",
         kDeep + utf8(u8"/été 2.img")},
        {CodePage::dos_850, "dossier \x85 espaces/\x90LAN.IMG", utf8(u8"dossier à espaces/ÉLAN.IMG")},
        // Code page 850 has no œ: the name stays as the file system gave it.
        {CodePage::dos_850, "dossier \x85 espaces/" + utf8(u8"œuvre.img"), utf8(u8"dossier à espaces/œuvre.img")},
        {CodePage::windows_1252, utf8(u8"日本.img"), utf8(u8"日本.img")},
        {CodePage::dos_850, utf8(u8"日本/carte.img"), utf8(u8"日本/carte.img")},
    };
    return names;
}

TEST(FileNames, ASingleByteNameOpensAndIsListedAsTheProgramNamesIt)
{
    test_support::TempFolder folder;
    for (const Named& n : existing_names()) {
        if (fs::path(n.disk).has_parent_path())
            fs::create_directories(fs::path(n.disk).parent_path());
        // Each file holds its own program name, so reading it back proves that the right file was
        // opened and not a neighbour.
        test_support::write_bytes(n.disk, n.program);
    }
    for (const Named& n : existing_names()) {
        runtime::set_code_page(n.page);
        EXPECT_EQ(read_all(n.program), n.program) << n.program;
        EXPECT_EQ(dos_access(n.program.c_str(), 4), 0) << n.program;
        const std::vector<std::string> listed = runtime::find_files((folder_of(n.program) + "/*.img").c_str());
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&n](const std::string& name) {
            // A listing gives the case on disk, as in Ça va.img for the program's Ça va.IMG, hence
            // the comparison without case. It also needs the listed name in the program's code
            // page, or the accented bytes would differ.
            return stricmp(name.c_str(), name_of(n.program).c_str()) == 0;
        })) << n.program;
    }
    runtime::set_code_page(CodePage::windows_1252);
}

TEST(FileNames, ANewFileGetsItsNameInUtf8)
{
    const std::vector<Named> made = {
        {CodePage::windows_1252, "dossier à espaces/sous dossier/nouveau é.txt",
         utf8(u8"dossier à espaces/sous dossier/nouveau é.txt")},
        {CodePage::windows_1252, "dossier à espaces/Œuvres complètes.TXT",
         utf8(u8"dossier à espaces/Œuvres complètes.TXT")},
        {CodePage::dos_850, "dossier \x85 espaces/r\x82sum\x82.txt", utf8(u8"dossier à espaces/résumé.txt")},
        // A name the program took from the command line or a listing as UTF-8 is no mojibake.
        {CodePage::windows_1252, utf8(u8"dossier à espaces/日本.txt"), utf8(u8"dossier à espaces/日本.txt")},
    };
    for (const Named& n : made) {
        // A fresh folder for each name keeps the count of entries below exact.
        test_support::TempFolder folder;
        fs::create_directories(utf8(u8"dossier à espaces/sous dossier"));
        runtime::set_code_page(n.page);
        // The folders exist under UTF-8 names, so the opening must match the existing parts and
        // encode the new last one.
        std::FILE* out = dos_fopen(n.program.c_str(), "w");
        ASSERT_NE(out, nullptr) << n.program;
        std::fputs("x", out);
        std::fclose(out);
        EXPECT_TRUE(fs::is_regular_file(n.disk)) << n.program;
        EXPECT_EQ(read_all(n.program), "x") << n.program;
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(folder.path()))
            ++entries;
        // Two folders and the new file make three. A name written in raw code page bytes, or a
        // second folder, would fail this check or the one on the disk name.
        EXPECT_EQ(entries, 3u) << n.program << ": no other file beside the two folders";
    }
    runtime::set_code_page(CodePage::windows_1252);
}

TEST(FileNames, ArgumentsBecomeTheCodePagesTextWhereItHoldsThem)
{
    // Conversion goes part by part along a path: in /home/日本/Élan.img the middle part has no
    // Windows-1252 form and stays UTF-8, while Élan becomes single bytes. An argument that is not
    // valid UTF-8, such as \xE9t\xE9.img, is taken as it is.
    struct Case {
        CodePage page;
        std::vector<std::string> given;
        std::vector<std::string> taken;
    } const cases[] = {
        {CodePage::windows_1252,
         {"wvorn", utf8(u8"dossier à espaces/été.img"), utf8(u8"/home/日本/Élan.img"), "/vmr=vid", utf8(u8"œuvre.img"),
          "\xE9t\xE9.img"},
         {"wvorn", "dossier à espaces/été.img", "/home/" + utf8(u8"日本") + "/Élan.img", "/vmr=vid", "œuvre.img",
          "\xE9t\xE9.img"}},
        {CodePage::dos_850,
         {"kamblorf", utf8(u8"dossier à espaces/été.vmr"), utf8(u8"œuvre.dat"), "/split=1"},
         {"kamblorf", "dossier \x85 espaces/\x82t\x82.vmr", utf8(u8"œuvre.dat"), "/split=1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<char>> storage;
        // One more than the size, to copy the terminating zero as well.
        for (const std::string& a : c.given)
            storage.emplace_back(a.c_str(), a.c_str() + a.size() + 1);
        std::vector<char*> argv;
        for (auto& s : storage)
            argv.push_back(s.data());
        // As in a real argv, a null pointer follows the last argument; the count leaves it out,
        // and so does the comparison below.
        argv.push_back(nullptr);
        runtime::take_arguments(c.page, static_cast<int>(c.given.size()), argv.data());
        EXPECT_EQ(runtime::code_page(), c.page);
        EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.end() - 1), c.taken);
    }
    runtime::set_code_page(CodePage::windows_1252);
}

TEST(CodePages, EveryByteCrossesToUtf8AndBack)
{
    for (CodePage page : {CodePage::windows_1252, CodePage::dos_850}) {
        // Starts at 1, leaving the zero byte out. Bytes to which Windows-1252 gives no character
        // must survive the round trip too.
        for (int b = 1; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            std::string back;
            ASSERT_TRUE(runtime::code_page_from_utf8(runtime::utf8_from_code_page(byte, page), page, back)) << b;
            EXPECT_EQ(back, byte) << b;
        }
    }
    // These three bytes also form one valid UTF-8 character, yet they give three: this conversion
    // goes by the page it is told and does not guess.
    EXPECT_EQ(runtime::utf8_from_code_page("\xE9\x9C\x80", CodePage::windows_1252), utf8(u8"éœ€"));
    EXPECT_EQ(runtime::utf8_from_code_page("\x82\x85\x87", CodePage::dos_850), utf8(u8"éàç"));
    std::string out;
    EXPECT_FALSE(runtime::code_page_from_utf8(utf8(u8"œ"), CodePage::dos_850, out));
    // In turn: a lead byte followed by a plain letter, an overlong form of the slash, a surrogate,
    // and a sequence cut short. Each must be refused, not half converted.
    for (const char* not_utf8 : {"\xE9t\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xC3"})
        EXPECT_FALSE(runtime::code_page_from_utf8(not_utf8, CodePage::windows_1252, out)) << not_utf8;
}

// The platform's one encoder serves every caller, so it must hold every scalar value, up to the last plane.
TEST(CodePages, EveryLengthOfUtf8IsWrittenAndReadBack)
{
    struct Case {
        std::uint32_t code_point;
        std::string utf8;
    };
    // The values sit at the edges where the length changes: 0x7F takes one byte and 0x80 two,
    // 0x7FF two and 0x800 three, 0x10000 four. 0x10FFFF is the highest Unicode allows.
    const Case cases[] = {
        {0x7F, "\x7F"},           {0x80, "\xC2\x80"},         {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},  {0xFFFD, "\xEF\xBF\xBD"},    {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, utf8(u8"😀")}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        // The leading character shows that encoding appends to the text and does not replace it;
        // decoding then starts behind it, at 1.
        std::string written = "<";
        runtime::append_utf8(written, c.code_point);
        EXPECT_EQ(written, "<" + c.utf8) << std::hex << c.code_point;
        std::size_t pos = 1;
        std::uint32_t read = 0;
        // The position must end exactly at the end of the text, so a decoder that takes too few or
        // too many bytes fails even with the right value.
        EXPECT_TRUE(runtime::next_code_point(written, pos, read) && read == c.code_point && pos == written.size())
            << std::hex << c.code_point;
    }
}

}  // namespace
