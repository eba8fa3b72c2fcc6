/*
 * Checks the file lookup and the choice of the hard copy file on real files and through the real
 * dialog. The fixture points the global image and script folders at names with spaces and accents,
 * then restores the globals, which outlive each test. Answers are typed before SelectHardCopyFile
 * is called, because the call returns only once its dialog is closed.
 */
#include "reader/fichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "atelier.h"
#include "platform/owl/file_dialog.h"
#include "source/strutil.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"

namespace {

namespace fs = std::filesystem;

void Cree(const fs::path& path)
{
    // A bare name such as "a1n01x16.smb" has no parent, and create_directories is not given an
    // empty path.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path) << "x";
}

class Fichiers : public Atelier {
protected:
    void SetUp() override
    {
        Atelier::SetUp();
        strNcpy(szRepertoireImages, "photos du jour/série 1", sizeof szRepertoireImages);
        strNcpy(szRepertoireScripts, "scripts de lecture", sizeof szRepertoireScripts);
        pFenetreControle = fen;
    }
    void TearDown() override
    {
        strNcpy(szRepertoireImages, ".", sizeof szRepertoireImages);
        strNcpy(szRepertoireScripts, ".", sizeof szRepertoireScripts);
        pFenetreControle = nullptr;
        fHardCopy = 0;
        strNcpy(szHardCopyFile, "hardcopy.img", sizeof szHardCopyFile);
        Atelier::TearDown();
    }
};

TEST_F(Fichiers, LookupGoesThroughTheNameTheImagesTheScriptsThenTheSymbolFile)
{
    const std::string given = "ailleurs/a1n01x16.img";
    std::string found = "old";
    // A failed lookup also clears the result, so the old name does not linger.
    EXPECT_EQ(ChercheFichier(given.c_str(), found), 0);
    EXPECT_EQ(found, "");

    // Files are created from the last place searched to the first, so each new one must win over
    // those already there.
    Cree("a1n01x16.smb");
    ASSERT_EQ(ChercheFichier(given.c_str(), found), 1);
    EXPECT_EQ(found, "a1n01x16.smb");

    Cree("scripts de lecture/a1n01x16.img");
    ASSERT_EQ(ChercheFichier(given.c_str(), found), 1);
    EXPECT_EQ(found, "scripts de lecture/a1n01x16.img");

    Cree("photos du jour/série 1/a1n01x16.img");
    ASSERT_EQ(ChercheFichier(given.c_str(), found), 1);
    EXPECT_EQ(found, "photos du jour/série 1/a1n01x16.img");

    Cree(given);
    ASSERT_EQ(ChercheFichier(given.c_str(), found), 1);
    EXPECT_EQ(found, given);
}

TEST_F(Fichiers, HardCopyChoiceTakesANewFileAndCancellingSwitchesItOff)
{
    screen.type("/tmp/copie physique.img\r");
    SelectHardCopyFile();
    EXPECT_EQ(fHardCopy, 1);
    EXPECT_STREQ(szHardCopyFile, "/tmp/copie physique.img");
    EXPECT_TRUE(FileData.Flags & OFN_FILEMUSTEXIST);  // the open dialog keeps its rule

    screen.type("\x1b");
    SelectHardCopyFile();
    EXPECT_EQ(fHardCopy, 0);
    // Cancelling clears the flag but keeps the name chosen before.
    EXPECT_STREQ(szHardCopyFile, "/tmp/copie physique.img");
    EXPECT_TRUE(FileData.Flags & OFN_FILEMUSTEXIST);
}

TEST_F(Fichiers, AHardCopyNameTooLongForItsSlotIsRefusedNotCut)
{
    const std::string deep = folder.file("copies physiques/un dossier assez profond/de la semaine/jour un.img");
    fs::create_directories(fs::path(deep).parent_path());
    // A length equal to the slot's size is already too long, as the terminator needs a byte.
    ASSERT_GE(deep.size(), sizeof szHardCopyFile);
    screen.type(deep + "\r");
    SelectHardCopyFile();
    EXPECT_EQ(fHardCopy, 0);
    EXPECT_STREQ(szHardCopyFile, "hardcopy.img");
    ASSERT_FALSE(screen.boxes().empty());
    EXPECT_NE(screen.boxes().back().text.find("wvrnutil"), std::string::npos);
}

}  // namespace
