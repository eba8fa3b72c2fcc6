#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder for one test, removed when the test ends. It is also made
// the Windows directory (WINDIR) and the current directory, so that bare INI
// names and the trace file land inside it and never in the user's files.
class TempFolder {
public:
    TempFolder();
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
