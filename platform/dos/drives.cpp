/*
 * Translates DOS paths to host folders and keeps the current directories. walk does the main work:
 * it splits a path, finds each component on disk and yields a drive with a list of folders, which
 * host_of joins into a host path and dos_form into a DOS one. chdir, mkdir and find_directory
 * start from walk, and host_file from find_directory. The shared drive table is loaded on first
 * use. After a change to the current drive or its folders, enter must run, so that the process's
 * working directory follows.
 */
#include "platform/dos/drives.h"

#include "platform/dos/short_names.h"
#include "platform/runtime/file_names.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// Counted on the text from dos_form, without drive letter and leading backslash.
constexpr std::size_t kDeepestPath = 62;

struct Drive {
    std::string root;                  // host folder; empty: no such drive
    std::vector<std::string> folders;  // the current directory, names as on disk
};

struct Drives {
    std::array<Drive, 26> drives;
    // Index 2 is C:, as 0 is A:.
    int current = 2;
    // False until the environment has been read; drives() loads the table when it finds it so.
    bool ready = false;
};

std::string current_folder()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

void load_from_environment(Drives& d)
{
    d = Drives{};
    d.ready = true;
    for (int k = 0; k < 26; ++k) {
        const std::string name = std::string("DOS_DRIVE_") + static_cast<char>('A' + k);
        if (const char* folder = std::getenv(name.c_str()))
            d.drives[k].root = folder;
    }
    // C: falls back to the working directory of this moment, which is why the table keeps it as a
    // path: later chdir calls must not move the root.
    if (d.drives[2].root.empty())
        d.drives[2].root = current_folder();
}

Drives& drives()
{
    static Drives d;
    if (!d.ready)
        load_from_environment(d);
    return d;
}

bool is_directory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string host_of(const Drive& drive, const std::vector<std::string>& folders)
{
    std::string path = drive.root;
    for (const std::string& f : folders)
        path += "/" + f;
    return path;
}

std::string dos_form(const std::vector<std::string>& folders)
{
    std::string text;
    // No backslash goes before the first folder, so the root gives an empty text.
    for (const std::string& f : folders)
        text += (text.empty() ? "" : "\\") + upper_name(runtime::program_name(f));
    return text;
}

// The entry of a folder that a DOS name designates: an 8.3 name, as the program sees it, equal to it
// ignoring case.
bool entry_named(const std::string& folder, const std::string& name, std::string& found)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    bool ok = false;
    while (dirent* e = ::readdir(dir)) {
        const std::string seen = runtime::program_name(e->d_name);
        // Where two disk names differ only in case, the one readdir returns first is taken.
        if (is_short_name(seen) && upper_name(seen) == upper_name(name) && seen != "." && seen != "..") {
            // The name as on disk is handed back, since the host's file system may tell case
            // apart.
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

// Folders run from the drive's root downwards, with their names as on disk.
struct Target {
    int drive = 0;
    std::vector<std::string> folders;
};

// Walks a DOS path from its drive's root or current directory; `keep_last` leaves the last
// component unresolved (for a directory to create) in `last`.
bool walk(const char* path, Target& out, bool keep_last, std::string* last)
{
    // `out` is written only on success, so a failed walk leaves the caller's target as it was.
    Drives& d = drives();
    if (path == nullptr || *path == '\0')
        return false;
    std::string text(path);
    int drive = d.current;
    // "D:SUB" starts from the current directory of D:, "D:\SUB" from its root; without a letter
    // the current drive is used.
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        drive = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
        text.erase(0, 2);
    }
    if (d.drives[drive].root.empty())
        return false;
    std::vector<std::string> folders;
    if (!text.empty() && (text[0] == '\\' || text[0] == '/'))
        text.erase(0, 1);
    else
        folders = d.drives[drive].folders;
    std::vector<std::string> parts;
    std::string part;
    // The added backslash closes the last component. Empty components are dropped, so doubled and
    // trailing separators do not matter.
    for (char c : text + "\\") {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (keep_last) {
        // A path such as "\" has no last component to create.
        if (parts.empty())
            return false;
        *last = parts.back();
        parts.pop_back();
    }
    for (const std::string& p : parts) {
        if (p == ".")
            continue;
        if (p == "..") {
            // Stepping above the drive's root fails, which keeps ".." from leaving the mapped
            // folder.
            if (folders.empty())
                return false;
            folders.pop_back();
            continue;
        }
        std::string found;
        // Each component has to exist as a directory below those already found, so the order of
        // the loop matters.
        if (!is_short_name(p) || !entry_named(host_of(d.drives[drive], folders), p, found) ||
            !is_directory(host_of(d.drives[drive], folders) + "/" + found))
            return false;
        folders.push_back(found);
    }
    // Judged by where the path ends, after ".." has been resolved, not by the length typed.
    if (dos_form(folders).size() > kDeepestPath)
        return false;
    out.drive = drive;
    out.folders = folders;
    return true;
}

bool enter(Drives& d)
{
    return ::chdir(host_of(d.drives[d.current], d.drives[d.current].folders).c_str()) == 0;
}

}  // namespace

void map_drive(char letter, const std::string& folder)
{
    Drives& d = drives();
    const int k = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (k < 0 || k >= 26)
        return;
    // Replaces the whole entry, which puts the drive's current directory back at its root.
    d.drives[k] = Drive{folder, {}};
    // Only the current drive is tied to the process's working directory.
    if (k == d.current)
        enter(d);
}

void reset_drives()
{
    load_from_environment(drives());
}

int getdisk()
{
    return drives().current;
}

int setdisk(int drive)
{
    Drives& d = drives();
    if (drive >= 0 && drive < 26 && !d.drives[drive].root.empty()) {
        const int before = d.current;
        // Set before enter, which reads it to find the folder, and put back when the host refuses
        // the change.
        d.current = drive;
        if (!enter(d))
            d.current = before;
    }
    // The same number comes back after a refused change; getdisk tells whether the drive became
    // current.
    return 26;
}

int getcurdir(int drive, char* directory)
{
    Drives& d = drives();
    // Numbered one higher than in getdisk: 3 is C: here, index 2 in the table.
    const int k = drive == 0 ? d.current : drive - 1;
    if (k < 0 || k >= 26 || d.drives[k].root.empty())
        return -1;
    const std::string text = dos_form(d.drives[k].folders);
    std::strncpy(directory, text.c_str(), kMaxDirectory - 1);
    // strncpy writes no zero when the text fills the space.
    directory[kMaxDirectory - 1] = '\0';
    return 0;
}

int chdir(const char* path)
{
    Target t;
    if (!walk(path, t, false, nullptr))
        return -1;
    Drives& d = drives();
    const std::vector<std::string> before = d.drives[t.drive].folders;
    d.drives[t.drive].folders = t.folders;
    // For another drive the new directory is only remembered; the process moves there when setdisk
    // selects it. A failed move restores the old folders.
    if (t.drive == d.current && !enter(d)) {
        d.drives[t.drive].folders = before;
        return -1;
    }
    return 0;
}

int mkdir(const char* path)
{
    Target t;
    std::string name;
    if (!walk(path, t, true, &name) || !is_short_name(name) || name == "." || name == "..")
        return -1;
    Drives& d = drives();
    const std::string parent = host_of(d.drives[t.drive], t.folders);
    std::string existing;
    // The test ignores case and covers files as well, so "games" is refused beside a file GAMES.
    if (entry_named(parent, name, existing))
        return -1;
    return ::mkdir((parent + "/" + runtime::new_disk_name(name)).c_str(), 0777) == 0 ? 0 : -1;
}

std::string host_file(const char* dos_name)
{
    const std::string name = dos_name != nullptr ? dos_name : "";
    const auto cut = name.find_last_of("\\/:");
    // A bare name is returned unchanged, and the process's working directory decides where it
    // lands.
    if (cut == std::string::npos)
        return name;
    HostDirectory where;
    // The separator stays on the directory part: "C:A.TXT" asks for "C:", the current directory
    // there, and "\A.TXT" for "\", the root. The file itself is not looked for, so a name yet to
    // be created works too.
    if (!find_directory(name.substr(0, cut + 1), where))
        return std::string();
    return where.host + "/" + name.substr(cut + 1);
}

bool find_directory(const std::string& dos_path, HostDirectory& out)
{
    Target t;
    // An empty path means the current directory, where walk alone would refuse it.
    if (!walk(dos_path.empty() ? "." : dos_path.c_str(), t, false, nullptr))
        return false;
    Drives& d = drives();
    out.host = host_of(d.drives[t.drive], t.folders);
    out.display = std::string(1, static_cast<char>('A' + t.drive)) + ":\\" + dos_form(t.folders);
    out.root = t.folders.empty();
    return true;
}

}  // namespace dos
