/*
 * Serves directory searches from a list made in advance. findfirst reads the folder, sorts and
 * filters it, stores the matches under a new number and writes that number into the caller's
 * block; take_next then hands out one match per call, for findnext too. findnext therefore needs
 * the block findfirst filled, and changes on disk during a search are not seen.
 */
#include "platform/dos/find.h"

#include "platform/dos/drives.h"
#include "platform/dos/short_names.h"
#include "platform/runtime/file_names.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace dos {

namespace {

struct Search {
    std::vector<ffblk> matches;
    // Index of the match to hand out next; at the list's end the search is over.
    std::size_t next = 0;
};

std::map<std::uint32_t, Search>& searches()
{
    static std::map<std::uint32_t, Search> s;
    return s;
}

std::uint32_t new_handle()
{
    static std::uint32_t last = 0;
    // The first handle is 1, so a block whose reserved bytes are zero belongs to no search.
    return ++last;
}

void store_handle(ffblk* f, std::uint32_t handle)
{
    // Copied as bytes, so the reserved field needs no alignment for a 32-bit number.
    std::memcpy(f->ff_reserved, &handle, sizeof handle);
}

std::uint32_t handle_of(const ffblk* f)
{
    std::uint32_t handle = 0;
    std::memcpy(&handle, f->ff_reserved, sizeof handle);
    return handle;
}

ffblk entry(const std::string& name, const struct stat& info)
{
    ffblk f;
    const bool directory = S_ISDIR(info.st_mode);
    // A file always carries the archive bit, and the read-only bit when its owner may not write
    // it.
    f.ff_attrib = static_cast<char>(directory ? FA_DIREC : FA_ARCH | ((info.st_mode & S_IWUSR) ? 0 : FA_RDONLY));
    std::tm t{};
    const std::time_t when = info.st_mtime;
    localtime_r(&when, &t);
    // Two-second steps fit the seconds into five bits: 14:30:10 becomes 14 << 11 | 30 << 5 | 5 =
    // 29637.
    f.ff_ftime = static_cast<std::uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
    // tm_year counts from 1900 and DOS from 1980, so 2024 is stored as 44; earlier years become
    // 1980.
    f.ff_fdate = static_cast<std::uint16_t>(std::max(t.tm_year - 80, 0) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
    f.ff_fsize = directory ? 0 : static_cast<long>(info.st_size);
    const std::string shown = upper_name(name);
    std::strncpy(f.ff_name, shown.c_str(), sizeof f.ff_name - 1);
    return f;
}

// Splits "DIR\*.IMG" into the directory and the name pattern.
void split_pattern(const std::string& pattern, std::string& directory, std::string& names)
{
    const auto cut = pattern.find_last_of("\\/:");
    directory = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    names = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    // The closing separator goes, except in "\" and "C:\", where dropping it would turn the root
    // into the current directory.
    if (directory.size() > 1 && (directory.back() == '\\' || directory.back() == '/') &&
        directory[directory.size() - 2] != ':')
        directory.pop_back();
}

int take_next(ffblk* found)
{
    auto& all = searches();
    auto it = all.find(handle_of(found));
    if (it == all.end())
        return -1;
    if (it->second.next >= it->second.matches.size()) {
        // A finished search is removed, and further calls with its handle keep giving -1.
        all.erase(it);
        return -1;
    }
    const ffblk& f = it->second.matches[it->second.next++];
    // Copied field by field, because the whole record would overwrite the handle in the caller's
    // block.
    std::memcpy(found->ff_name, f.ff_name, sizeof f.ff_name);
    found->ff_attrib = f.ff_attrib;
    found->ff_ftime = f.ff_ftime;
    found->ff_fdate = f.ff_fdate;
    found->ff_fsize = f.ff_fsize;
    return 0;
}

}  // namespace

int findfirst(const char* pattern, ffblk* found, int attributes)
{
    if (pattern == nullptr || found == nullptr)
        return -1;
    std::string directory, names;
    split_pattern(pattern, directory, names);
    HostDirectory where;
    if (!find_directory(directory, where))
        return -1;
    // Each entry as the program sees its name, and as the file system holds it.
    struct Entry {
        std::string name;
        std::string on_disk;
    };
    std::vector<Entry> entries;
    if (DIR* dir = ::opendir(where.host.c_str())) {
        while (dirent* e = ::readdir(dir))
            entries.push_back({runtime::program_name(e->d_name), e->d_name});
        ::closedir(dir);
    }
    // readdir promises no order, so the list is sorted: "." and ".." first, then by upper-case
    // name.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int rank_a = a.name == "." ? 0 : a.name == ".." ? 1 : 2;
        const int rank_b = b.name == "." ? 0 : b.name == ".." ? 1 : 2;
        return rank_a != rank_b ? rank_a < rank_b : upper_name(a.name) < upper_name(b.name);
    });
    Search search;
    for (const auto& [name, on_disk] : entries) {
        if (!is_short_name(name) || !matches_pattern(names, name))
            continue;
        // The root of a DOS drive has no such entries, though the host folder behind it does.
        if ((name == "." || name == "..") && where.root)
            continue;
        struct stat info;
        // An entry that cannot be examined, such as a link to nothing, is left out.
        if (::stat((where.host + "/" + on_disk).c_str(), &info) != 0)
            continue;
        // Directories come only when asked for, and then in addition to the files.
        if (S_ISDIR(info.st_mode) && (attributes & FA_DIREC) == 0)
            continue;
        if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode))
            continue;
        search.matches.push_back(entry(name, info));
    }
    // Searches nobody finished are forgotten once many more have started.
    auto& all = searches();
    // Handles grow, so the map's first entry is the oldest search; at most 64 are held.
    if (all.size() >= 64)
        all.erase(all.begin());
    const std::uint32_t handle = new_handle();
    all[handle] = std::move(search);
    // Has to precede take_next, which finds the search through the block. With no match that call
    // removes the search again and returns -1.
    store_handle(found, handle);
    return take_next(found);
}

int findnext(ffblk* found)
{
    return found == nullptr ? -1 : take_next(found);
}

}  // namespace dos
