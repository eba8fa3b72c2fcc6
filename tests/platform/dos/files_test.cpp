/*
 * Builds real folders on the host, maps them as DOS drives and checks both what the DOS calls
 * report and where they act on the host file system. The fixture resets the simulated machine
 * around each of its tests, so drives and current directories start afresh. Tests usually enter a
 * directory with chdir first, since relative searches, mkdir and plain file names then depend on
 * it. Results are compared in both directions: short upper-case names on the DOS side, real paths
 * on the host side.
 */
#include "platform/dos/command.h"
#include "platform/dos/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/find.h"
#include "platform/dos/input.h"
#include "platform/dos/machine.h"
#include "platform/dos/short_names.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/dos_file.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DosFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dos::reset_machine();
        root = folder.path() / "Mes images" / "poste DOS";
        fs::create_directories(root / "images" / "jour1");
        // This name breaks the 8.3 limit, as do "longue image.img" and "x.imgz" below, so the
        // tests can check that searches and chdir pass over such entries.
        fs::create_directories(root / "Un dossier trop long");
        for (const char* name : {"b.img", "A.IMG", "c.Img", "notes.txt", "longue image.img", "x.imgz"})
            test_support::write_bytes((root / "images" / name).string(), "12");
        // The mapping comes after the reset, which would otherwise belong to an earlier state;
        // relative calls in the tests then start at this drive's root.
        dos::map_drive('C', root.string());
    }
    void TearDown() override { dos::reset_machine(); }

    // Runs a whole search, where 0 means an entry was found, and marks directories with a trailing
    // slash so that one list checks both names and kinds.
    static std::vector<std::string> names(const char* pattern, int attributes)
    {
        std::vector<std::string> out;
        dos::ffblk f;
        for (int done = dos::findfirst(pattern, &f, attributes); done == 0; done = dos::findnext(&f))
            out.push_back(f.ff_name + std::string(f.ff_attrib == dos::FA_DIREC ? "/" : ""));
        return out;
    }

    test_support::TempFolder folder;
    fs::path root;
};

TEST_F(DosFiles, SearchesSeeShortNamesInOrderIgnoringCase)
{
    ASSERT_EQ(dos::chdir("IMAGES"), 0);
    EXPECT_EQ(names("*.img", 0), (std::vector<std::string>{"A.IMG", "B.IMG", "C.IMG"}));
    // FA_DIREC adds directories to the ordinary files rather than replacing them.
    EXPECT_EQ(names("*.*", dos::FA_DIREC),
              (std::vector<std::string>{"./", "../", "A.IMG", "B.IMG", "C.IMG", "JOUR1/", "NOTES.TXT"}));
    EXPECT_EQ(names("?.IMG", 0).size(), 3u);
    EXPECT_TRUE(names("*.RVB", 0).empty());
    // At a drive's root there is no "." nor "..", and a long name is not seen at all.
    EXPECT_EQ(names("\\*.*", dos::FA_DIREC), (std::vector<std::string>{"IMAGES/"}));
}

TEST_F(DosFiles, DirectoriesChangeIgnoringCaseAndStayInsideTheDrive)
{
    char current[dos::kMaxDirectory];
    ASSERT_EQ(dos::chdir("images\\JOUR1"), 0);
    ASSERT_EQ(dos::getcurdir(0, current), 0);
    EXPECT_STREQ(current, "IMAGES\\JOUR1");
    EXPECT_EQ(fs::current_path(), root / "images" / "jour1");
    EXPECT_EQ(dos::chdir(".."), 0);
    EXPECT_EQ(dos::chdir("\\"), 0);
    // The drive's root has no parent, so the call fails instead of climbing into the host folder
    // above it.
    EXPECT_EQ(dos::chdir(".."), -1);
    EXPECT_EQ(dos::chdir("Un dossier trop long"), -1);
    EXPECT_EQ(dos::chdir("nulpart"), -1);
    EXPECT_EQ(dos::chdir("C:\\IMAGES"), 0);
    EXPECT_EQ(dos::getdisk(), 2);
    dos::setdisk(3);  // no drive D: mapped
    EXPECT_EQ(dos::getdisk(), 2);
    // getcurdir counts drives from 1, with 0 for the current one, while getdisk and setdisk count
    // from 0: 4 here and 3 above both mean D:.
    EXPECT_EQ(dos::getcurdir(4, current), -1);
}

TEST_F(DosFiles, AnotherDriveKeepsItsOwnCurrentDirectory)
{
    fs::create_directories(folder.path() / "disquette" / "sauve");
    dos::map_drive('A', (folder.path() / "disquette").string());
    // A drive prefix moves that drive's own directory without selecting the drive. Only setdisk(0)
    // then takes the host's current path there, and setdisk(2) finds C: still at its root.
    ASSERT_EQ(dos::chdir("A:SAUVE"), 0);
    EXPECT_EQ(dos::getdisk(), 2);
    dos::setdisk(0);
    EXPECT_EQ(dos::getdisk(), 0);
    EXPECT_EQ(fs::current_path(), folder.path() / "disquette" / "sauve");
    dos::setdisk(2);
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(DosFiles, MakingADirectoryWantsAShortNewName)
{
    EXPECT_EQ(dos::mkdir("RESULTAT"), 0);
    EXPECT_TRUE(fs::is_directory(root / "RESULTAT"));
    // The name exists already in another case, so it counts as a duplicate; the next two fail for
    // a long name and a missing parent.
    EXPECT_EQ(dos::mkdir("resultat"), -1);
    EXPECT_EQ(dos::mkdir("resultats du jour"), -1);
    EXPECT_EQ(dos::mkdir("absent\\sous"), -1);
    EXPECT_EQ(dos::mkdir("images\\jour2"), 0);
    EXPECT_TRUE(fs::is_directory(root / "images" / "jour2"));
}

TEST_F(DosFiles, FileNamesWithADriveOrARootLandInTheDrivesFolder)
{
    ASSERT_EQ(dos::chdir("IMAGES"), 0);
    // A plain name comes back untouched, because chdir has already moved the host's current
    // directory. "C:jour1" has no backslash after the colon, so it starts from the drive's current
    // directory, IMAGES.
    EXPECT_EQ(dos::host_file("X.IMG"), "X.IMG");
    EXPECT_EQ(dos::host_file("\\x.img"), (root / "x.img").string());
    EXPECT_EQ(dos::host_file("C:jour1\\x.img"), (root / "images" / "jour1" / "x.img").string());
    EXPECT_EQ(dos::host_file("C:\\IMAGES\\x.img"), (root / "images" / "x.img").string());
    EXPECT_EQ(dos::host_file("absent\\x.img"), "");
}

// Names are UTF-8 on disk and code page 850 in the program; one code page 850 cannot hold stays as the
// file system gave it, and still opens.
TEST_F(DosFiles, AccentedNamesAreSeenListedAndReachedInCodePage850)
{
    // The u8 literals give the bytes stored on disk, and the ordinary literals those the program
    // sees.
    auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    runtime::set_code_page(runtime::CodePage::dos_850);
    const fs::path folder = root / utf8(u8"RÉSULTAT");
    fs::create_directories(folder);
    const std::string foreign = utf8(u8"œUVRE.IMG");
    // Each file holds its name as the program sees it.
    for (const auto& [on_disk, seen] :
         {std::pair{utf8(u8"ÉTÉ.IMG"), std::string("ÉTÉ.IMG")}, std::pair{utf8(u8"ÇA.IMG"), std::string("ÇA.IMG")},
          std::pair{foreign, foreign}})
        test_support::write_bytes((folder / on_disk).string(), seen);

    ASSERT_EQ(dos::chdir("C:\\rÉsultat"), 0);
    char current[dos::kMaxDirectory];
    ASSERT_EQ(dos::getcurdir(0, current), 0);
    EXPECT_STREQ(current, "RÉSULTAT");
    EXPECT_EQ(names("*.IMG", 0), (std::vector<std::string>{"ÇA.IMG", "ÉTÉ.IMG", foreign}));
    for (const std::string& listed : names("*.IMG", 0)) {
        std::FILE* file = dos_fopen(listed.c_str(), "rb");
        ASSERT_NE(file, nullptr) << listed;
        char text[16] = {};
        std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        // Since each file contains its own listed name, this proves that the right file was
        // opened, not just some file. The buffer is zeroed and one byte is held back, so the text
        // stays terminated.
        EXPECT_EQ(text, listed);
    }
    // The directory comes back translated to UTF-8, while the file name keeps the bytes it was
    // given.
    EXPECT_EQ(dos::host_file("\\RÉSULTAT\\ÉTÉ.IMG"), (root / utf8(u8"RÉSULTAT")).string() + "/ÉTÉ.IMG");

    EXPECT_EQ(dos::mkdir("ÉCHANGE"), 0);
    EXPECT_TRUE(fs::is_directory(folder / utf8(u8"ÉCHANGE")));
    EXPECT_EQ(dos::mkdir("\\RÉSULTAT\\ÉCHANGE"), -1);

    dos::clrscr();
    EXPECT_EQ(dos::system("dir"), 0);
    std::vector<std::string> rows;
    for (int row = 0; row < 25; ++row)
        rows.push_back(dos::text_row(row));
    auto shown = [&rows](const std::string& text) {
        return std::any_of(rows.begin(), rows.end(),
                           [&text](const std::string& row) { return row.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(shown(" Directory of C:\\RÉSULTAT"));
    // The name is padded to eight columns, then a space and the extension: three letters and six
    // spaces here. A directory without extension leaves its three columns blank, so <DIR> starts
    // after 8 + 1 + 3 + 1 = 13 columns.
    EXPECT_TRUE(shown("ÉTÉ      IMG"));
    EXPECT_TRUE(shown("ÉCHANGE      <DIR>"));
    // Leaves windows_1252 in force for tests that run later in the same process.
    runtime::set_code_page(runtime::CodePage::windows_1252);
}

// A pattern without a dot asks for an empty extension, so "*" refuses "photo.img", whereas "*.*"
// accepts "photo" because a star also matches nothing.
TEST(DosShortNames, WildcardsMatchNameAndExtensionApart)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.IMG", "photo.img", true}, {"*.IMG", "photo", false},  {"*.*", "photo", true},
        {"PH*.*", "photo.rvb", true}, {"?.IMG", "ab.img", false}, {"*", "photo.img", false},
        {"*.I?G", "x.IMG", true},     {"*.*", "..", true},        {"photo.img", "PHOTO.IMG", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos::matches_pattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    EXPECT_TRUE(dos::is_short_name("TAMPON0.SVG"));
    EXPECT_FALSE(dos::is_short_name("tamponXYZ.svg"));
    EXPECT_FALSE(dos::is_short_name("a.imgz"));
    EXPECT_FALSE(dos::is_short_name("a b.img"));
    EXPECT_FALSE(dos::is_short_name("a."));
}

TEST_F(DosFiles, DirListsThePageAndWaitsForAKeyEveryScreenful)
{
    for (int i = 0; i < 30; ++i)
        test_support::write_bytes((root / ("f" + std::to_string(i) + ".img")).string(), "1234");
    dos::textattr(15);
    dos::clrscr();
    // Thirty files cannot fit on one screen, so the listing pauses and takes this single space.
    // The empty queue afterwards shows that the pause happened; a second pause would have found no
    // key.
    dos::type_keys(" ");
    EXPECT_EQ(dos::system("dir/p"), 0);
    EXPECT_FALSE(dos::input_queued());
    EXPECT_NE(dos::text_row(24).find("file(s)"), std::string::npos);
    EXPECT_EQ(dos::system("del *.*"), -1);
}

}  // namespace
