#include "platform/windows/kernel.h"

#include <gtest/gtest.h>

TEST(Kernel, FreeMemoryIsTheMachinesUpTo16MBOrTheOneATestSets)
{
    platform::set_free_space(0);
    DWORD machine = GetFreeSpace(0);
    EXPECT_GT(machine, 0u);
    EXPECT_LE(machine, 16u * 1024 * 1024) << "never the 4 GB a 32-bit count saturates at";
    platform::set_free_space(3145728);
    EXPECT_EQ(GetFreeSpace(0), 3145728u);
    platform::set_free_space(0);
}

#include "headless_screen.h"
#include "temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

// A help file is looked for as given, then (a bare name) in the Windows directory, case ignored.
TEST(Kernel, AHelpFileIsFoundWhereItIsInstalled)
{
    test_support::TempFolder folder;
    setenv("WINDIR", folder.path().c_str(), 1);
    std::ofstream(folder.file("wqubren.hlp")) << "?";
    EXPECT_EQ(platform::find_help_file("WQUBREN.HLP"), folder.file("wqubren.hlp"));
    EXPECT_EQ(platform::find_help_file(folder.path().string() + "/WQUBREN.HLP"), folder.file("wqubren.hlp"));
    EXPECT_EQ(platform::find_help_file("HELP.HLP"), "");
    EXPECT_EQ(platform::find_help_file(""), "");
}

// On a screen, a help file that is not there is said in a box (headless, the request is only logged).
TEST(Kernel, AMissingHelpFileIsSaidInABox)
{
    test_support::TempFolder folder;
    setenv("WINDIR", folder.path().c_str(), 1);
    test_support::HeadlessScreen screen;
    platform::set_outside_programs_logged_only(false);
    EXPECT_FALSE(WinHelp(nullptr, "WQUBREN.HLP", HELP_INDEX, 0));
    EXPECT_FALSE(WinHelp(nullptr, "HELP.HLP", HELP_HELPONHELP, 0));
    platform::set_outside_programs_logged_only(true);
    ASSERT_EQ(screen.boxes().size(), 2u);
    EXPECT_EQ(screen.boxes()[0].caption, "Aide");
    EXPECT_EQ(screen.boxes()[0].text, "WQUBREN.HLP\nFichier d'aide introuvable.");
    EXPECT_EQ(screen.boxes()[1].text, "HELP.HLP\nFichier d'aide introuvable.");
    EXPECT_TRUE(WinHelp(nullptr, "WQUBREN.HLP", HELP_INDEX, 0));
    EXPECT_EQ(screen.boxes().size(), 2u) << "headless: logged only";
    EXPECT_EQ(screen.help_log().size(), 3u);
}

// Notepad's stand-in is never waited for; once it ends it must not stay a defunct child of the program.
TEST(Kernel, NotepadsStandInLeavesNoDefunctProcess)
{
    test_support::TempFolder folder;
    setenv("VISUAL", "true", 1);
    platform::set_outside_programs_logged_only(false);
    EXPECT_EQ(WinExec("notepad rapport.txt", SW_SHOW), 33u);
    platform::set_outside_programs_logged_only(true);
    unsetenv("VISUAL");
    EXPECT_TRUE(::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}
