#pragma once

#include <string>
#include <vector>

namespace test_support {

// Names that are no plain file, as a user or a settings file may give one: a
// pipe that nobody writes to (a reader that opened it and waited would never
// come back), links to the endless devices /dev/zero and /dev/urandom, and a
// folder.
inline const std::vector<std::string> kHostileKinds{"pipe", "zero", "random", "folder"};

// Makes one of these kinds at the path.
void make_hostile_input(const std::string& kind, const std::string& path);

struct HostileInput {
    std::string kind;
    std::string path;
};

// One of each kind in the folder (the current folder when empty), named
// "<stem>-<kind><extension>" so that a reader that goes by the extension
// takes it for its own.
std::vector<HostileInput> hostile_inputs(const std::string& folder, const std::string& stem,
                                         const std::string& extension);

}  // namespace test_support
