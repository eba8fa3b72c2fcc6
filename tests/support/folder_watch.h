#pragma once

#include <map>
#include <string>

namespace test_support {

// The names that files take in a folder while this watches it (inotify): each
// file created or renamed into the folder is counted under its new name, so a
// test can tell how many times a file was replaced, whatever became of the
// files in between.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // How many files were renamed onto `name` since the watch began.
    int renamed_onto(const std::string& name);
    // How many files were created in the folder since the watch began.
    int created();

private:
    void collect();

    int fd_ = -1;
    std::map<std::string, int> renamed_;
    int created_ = 0;
};

}  // namespace test_support
