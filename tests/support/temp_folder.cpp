/*
 * Gives a test a fresh folder as both current directory and WINDIR, then puts both back and
 * deletes it. Both belong to the whole process, so folders alive together must end in reverse
 * order.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace test_support {

namespace {

std::filesystem::path make_unique_folder(const std::filesystem::path& base)
{
    std::string pattern = (base / "suite-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder in " + base.string());
    return pattern;
}

}  // namespace

std::filesystem::path temp_base()
{
    const char* own = std::getenv("SUITE_TEST_TMP");
    if (own == nullptr)
        return std::filesystem::temp_directory_path();
    std::filesystem::create_directories(own);
    return own;
}

TempFolder::TempFolder() : TempFolder(temp_base()) {}

TempFolder::TempFolder(const std::filesystem::path& base)
    : path_(make_unique_folder(base)), previous_cwd_(std::filesystem::current_path())
{
    if (const char* windir = std::getenv("WINDIR")) {
        had_windir_ = true;
        previous_windir_ = windir;
    }
    setenv("WINDIR", path_.c_str(), 1);
    std::filesystem::current_path(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Left before it is removed. The error codes keep the destructor from throwing.
    std::filesystem::current_path(previous_cwd_, ignored);
    if (had_windir_)
        setenv("WINDIR", previous_windir_.c_str(), 1);
    else
        unsetenv("WINDIR");
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
