#include "base_fixture.h"

#include "file_bytes.h"
#include "hostile_inputs.h"

#include "source/file_split.h"
#include "source/filutil.h"
#include "source/profile.h"
#include "source/profile_parser.h"
#include "source/profile_image.h"
#include "source/profile_path.h"
#include "source/profile_rewrite.h"

#include "platform/runtime/line_reader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class HostileFiles : public BaseTest {};

std::uint16_t CountEntry(const char*, const char*, const char*, void* user)
{
    ++*static_cast<int*>(user);
    return 1;
}

// A pipe nobody writes to, an endless device or a folder, named as a profile
// or a text file, reads as a file that is not there: at once, nothing written.
TEST_F(HostileFiles, ANameThatIsNoPlainFileReadsAsNoFile)
{
    const auto inputs = test_support::hostile_inputs("", "texte", ".ini");
#if SUITE_DOS
    const int own_parser[] = {1};
#else
    const int own_parser[] = {0, 1};
#endif
    for (const int parser : own_parser)
        for (const test_support::HostileInput& input : inputs) {
            SCOPED_TRACE(input.kind + (parser ? " own parser" : " system profile"));
            fDOSIniAccess = static_cast<std::uint16_t>(parser);
            const char* name = input.path.c_str();
            char value[80] = "x";
            GetPrivateString("section", "clé", "défaut", value, sizeof value, name);
            EXPECT_STREQ(value, "défaut");
            EXPECT_EQ(GetPrivateInt("section", "nombre", 7, name), 7);
            EXPECT_EQ(WritePrivateString("section", "clé", "valeur", name), 0);
            int entries = 0;
            EXPECT_EQ(ScanWindowProfileFile(name, &entries, nullptr, ScanWPFSayYes, CountEntry, nullptr), 0);
            EXPECT_EQ(entries, 0);
            std::uint32_t chars = 9, lines = 9, longest = 9;
            EXPECT_EQ(StatFile(name, &chars, &lines, &longest), 0);
            EXPECT_EQ(CopyTextFile(name, "copie.txt"), 0);
            EXPECT_FALSE(test_support::file_exists("copie.txt"));
            EXPECT_EQ(SplitTextFile(name, 2, &longest), 0);
            EXPECT_EQ(SplitINITextFile(name, 2), 0);
            char part[260];
            EXPECT_FALSE(test_support::file_exists(SplitTextFileTellFileName(name, 1, part)));
        }
    EXPECT_TRUE(std::filesystem::is_fifo(inputs[0].path));
    EXPECT_TRUE(std::filesystem::is_directory(inputs[3].path));
}

// The own parser reads a profile line by line, whatever its size; the own writer holds it whole, so it leaves alone
// a profile too large to hold, and a hold of it reads from the file.
TEST_F(HostileFiles, AProfileTooLargeToHoldIsReadButNotRewritten)
{
    fDOSIniAccess = 1;
    const std::string start = "[section]\r\nclé=valeur\r\n";
    write_profile("grand.ini", start);
    std::filesystem::resize_file("grand.ini", runtime::kMostHeldBytes + 1);
    char value[80];
    GetPrivateString("section", "clé", "défaut", value, sizeof value, "grand.ini");
    EXPECT_STREQ(value, "valeur");
    EXPECT_EQ(WritePrivateString("section", "clé", "autre", "grand.ini"), 0);
    EXPECT_EQ(RemovePrivateEntry("section", "clé", "grand.ini"), 0);
    EXPECT_EQ(std::filesystem::file_size("grand.ini"), static_cast<std::uintmax_t>(runtime::kMostHeldBytes + 1));
    std::string head(start.size(), '\0');
    std::ifstream("grand.ini", std::ios::binary).read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, start);
    EXPECT_FALSE(HoldProfile("grand.ini"));
    GetPrivateString("section", "clé", "défaut", value, sizeof value, "grand.ini");
    EXPECT_STREQ(value, "valeur");
}

}  // namespace
