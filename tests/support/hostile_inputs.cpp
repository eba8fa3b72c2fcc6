/*
 * Creates paths that are not regular files, one kind at a time or a whole set. The set follows
 * kHostileKinds, so a kind added there needs its own branch in make_hostile_input or the set
 * throws.
 */
#include "hostile_inputs.h"

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace test_support {

void make_hostile_input(const std::string& kind, const std::string& path)
{
    // A name already in use makes the pipe and the links throw, while a folder that already exists
    // is accepted.
    if (kind == "pipe") {
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("no pipe could be made: " + path);
    } else if (kind == "zero") {
        std::filesystem::create_symlink("/dev/zero", path);
    } else if (kind == "random") {
        std::filesystem::create_symlink("/dev/urandom", path);
    } else if (kind == "folder") {
        std::filesystem::create_directory(path);
    } else {
        throw std::invalid_argument("no such hostile input: " + kind);
    }
}

std::vector<HostileInput> hostile_inputs(const std::string& folder, const std::string& stem,
                                         const std::string& extension)
{
    const std::filesystem::path where =
        folder.empty() ? std::filesystem::current_path() : std::filesystem::path(folder);
    std::vector<HostileInput> inputs;
    for (const std::string& kind : kHostileKinds) {
        // Stem "a" and extension ".png" give "a-pipe.png".
        inputs.push_back({kind, (where / (stem + "-" + kind + extension)).string()});
        make_hostile_input(kind, inputs.back().path);
    }
    return inputs;
}

}  // namespace test_support
