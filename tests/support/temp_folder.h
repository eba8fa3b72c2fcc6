#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Where the tests make their folders: SUITE_TEST_TMP when set (made when missing), else the system's
// temporary folder.
std::filesystem::path temp_base();

// A fresh folder for one test, removed when the test ends. It is also made
// the Windows directory (WINDIR) and the current directory, so that bare INI
// names and the trace file land inside it and never in the user's files.
class TempFolder {
public:
    // In the tests' own temporary folder (temp_base()), or in `base`.
    TempFolder();
    explicit TempFolder(const std::filesystem::path& base);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_cwd_;
    std::string previous_windir_;
    bool had_windir_ = false;
};

}  // namespace test_support
