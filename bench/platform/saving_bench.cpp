// Opening and saving a file in a folder of 10 files and in one of 100,000: the run-time's opening and
// replacement file beside the C library's fopen and a rename of a synced work file.

#include "platform/runtime/dos_file.h"
#include "platform/runtime/replacement_file.h"

#include "temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kImageBytes = 65536;

// A folder of `files` files, one of them the image "a.img"; made once for the whole run.
const std::filesystem::path& folder_of(int files)
{
    // The library may call a benchmark function several times, and making 100,000 files each time
    // would be slow. The static map keeps each folder alive until the process ends, which also
    // keeps the returned path reference valid.
    static std::map<int, std::unique_ptr<test_support::TempFolder>> folders;
    // The first request for a size inserts a null pointer, which the test below takes as "not made
    // yet".
    auto& folder = folders[files];
    if (folder == nullptr) {
        folder = std::make_unique<test_support::TempFolder>();
        const std::string image(kImageBytes, '\x80');
        std::FILE* stream = std::fopen(folder->file("a.img").c_str(), "wb");
        std::fwrite(image.data(), 1, image.size(), stream);
        std::fclose(stream);
        // Counting starts at 1 because a.img is already one of the files: for 10 the folder holds
        // a.img and the empty files f1.dat to f9.dat.
        for (int i = 1; i < files; ++i)
            ::close(::open(folder->file("f" + std::to_string(i) + ".dat").c_str(), O_CREAT | O_WRONLY, 0644));
    }
    return folder->path();
}

// Takes over the stream and closes it whatever was read. A short file shows up as a count below
// kImageBytes.
std::size_t read_whole(std::FILE* stream)
{
    static char buffer[kImageBytes];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
    std::fclose(stream);
    return got;
}

void BM_Read(benchmark::State& state, bool runtime)
{
    // The folder is built here, before the loop, so its cost stays out of the timing.
    const std::string image = (folder_of(static_cast<int>(state.range(0))) / "a.img").string();
    for (auto _ : state) {
        std::FILE* stream = runtime ? dos_fopen(image.c_str(), "rb") : std::fopen(image.c_str(), "rb");
        // The null test comes first, so read_whole is called only with an open stream.
        if (stream == nullptr || read_whole(stream) != kImageBytes)
            state.SkipWithError("the image could not be read");
    }
}

// The order matters: fflush hands the C library's buffer to the system, and only then can fsync
// push those bytes to the disk. A failed step stops the chain and gives false.
bool write_synced(std::FILE* stream, const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0 &&
           ::fsync(::fileno(stream)) == 0;
}

bool plain_save(const std::filesystem::path& folder, const std::string& bytes)
{
    // The work file lies in the same folder as the image, so the rename stays within one file
    // system and replaces the image in one step.
    const std::string work = (folder / "a.img.work").string();
    std::FILE* stream = std::fopen(work.c_str(), "wb");
    if (stream == nullptr)
        return false;
    const bool written = write_synced(stream, bytes);
    std::fclose(stream);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A failed write leaves the old image in place, because the rename is then not attempted.
    // Syncing the folder after the rename makes the new name itself durable. If the folder could
    // not be opened, fsync fails on the bad descriptor and the save counts as failed.
    const bool saved = written && std::rename(work.c_str(), (folder / "a.img").c_str()) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return saved;
}

bool replacement_save(const std::filesystem::path& folder, const std::string& bytes)
{
    runtime::ReplacementFile replacement((folder / "a.img").string());
    // The commit is reached only when the stream opened and all bytes were accepted.
    return replacement.stream() != nullptr &&
           std::fwrite(bytes.data(), 1, bytes.size(), replacement.stream()) == bytes.size() && replacement.commit();
}

void BM_Save(benchmark::State& state, bool runtime)
{
    const std::filesystem::path& folder = folder_of(static_cast<int>(state.range(0)));
    // The saved image has the same size as the one made by folder_of, so BM_Read still finds
    // kImageBytes bytes whichever benchmark runs first.
    const std::string image(kImageBytes, '\x81');
    for (auto _ : state)
        if (!(runtime ? replacement_save(folder, image) : plain_save(folder, image)))
            state.SkipWithError("the image could not be saved");
}

// The last argument selects the side under test: true for the run-time's own code, false for the
// plain C library and system calls.
BENCHMARK_CAPTURE(BM_Read, dos_fopen, true)->Arg(10)->Arg(100000);
BENCHMARK_CAPTURE(BM_Read, fopen, false)->Arg(10)->Arg(100000);
BENCHMARK_CAPTURE(BM_Save, ReplacementFile, true)->Arg(10)->Arg(100000);
BENCHMARK_CAPTURE(BM_Save, rename, false)->Arg(10)->Arg(100000);

}  // namespace
