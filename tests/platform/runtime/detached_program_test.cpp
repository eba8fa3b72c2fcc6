#include "platform/runtime/detached_program.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Nothing of this process is left to reap, running or defunct.
bool no_child_left()
{
    return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

TEST(DetachedProgram, TheProgramRunsAndLeavesNoChildToReap)
{
    test_support::TempFolder folder;
    test_support::write_bytes(folder.file("mot.txt"), "lu");
    const std::string pipe = folder.file("tube de sortie");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(runtime::start_detached({"cp", folder.file("mot.txt"), pipe}));
    EXPECT_TRUE(no_child_left()) << "the program would stay a defunct child once it ends";
    // The program writes through the pipe and closes it as it ends: reading to the end waits for it.
    EXPECT_EQ(test_support::read_bytes(pipe), "lu");
    EXPECT_TRUE(no_child_left());
}

TEST(DetachedProgram, AProgramThatCannotStartIsSaidAndLeavesNoChild)
{
    test_support::TempFolder folder;
    test_support::write_bytes(folder.file("pas un programme"), "texte");
    EXPECT_FALSE(runtime::start_detached({"programme-introuvable"}));
    EXPECT_FALSE(runtime::start_detached({folder.file("pas un programme")}));
    EXPECT_FALSE(runtime::start_detached({}));
    EXPECT_TRUE(no_child_left());
}

}  // namespace
