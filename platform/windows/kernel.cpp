/*
 * Answers the calls that reach outside the program: starting other programs, opening help files,
 * beeping and reporting free memory. Launches, help requests and beeps are recorded in one shared
 * Logs object. WinExec splits its command line and hands it to start_program, which logs it before
 * deciding whether to launch anything. WinHelp logs first too, then looks for the file and passes
 * it to the desktop's viewer.
 */
#include "platform/windows/kernel.h"

#include "platform/runtime/detached_program.h"
#include "platform/runtime/dos_path.h"
#include "platform/windows/message_box.h"
#include "platform/windows/profile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

namespace {

// Logging alone is the starting state, so nothing is launched until
// set_outside_programs_logged_only(false) is called. A free_space of 0 means the real figure is
// read.
struct Logs {
    bool logged_only = true;
    std::vector<ExecRecord> exec;
    std::vector<HelpRecord> help;
    int beeps = 0;
    DWORD free_space = 0;
};

Logs& logs()
{
    static Logs l;
    return l;
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Notepad is the desktop's text viewer: $VISUAL when set, else xdg-open.
std::vector<std::string> resolve_program(std::vector<std::string> args)
{
    if (args.empty())
        return args;
    std::string program = lower(std::filesystem::path(args[0]).filename().string());
    if (program == "notepad" || program == "notepad.exe") {
        const char* visual = std::getenv("VISUAL");
        args[0] = visual != nullptr && *visual != '\0' ? visual : "xdg-open";
    }
    return args;
}

}  // namespace

// Tries the name as given first; a bare file name is then sought in the Windows directory and
// beside the running program. Returns the absolute path of the first regular file, or an empty
// string.
std::string find_help_file(const std::string& name)
{
    if (name.empty())
        return std::string();
    namespace fs = std::filesystem;
    const fs::path given = runtime::translate_path(name.c_str());
    std::vector<fs::path> places = {given};
    if (!given.has_parent_path()) {
        char windows[1024] = {};
        GetWindowsDirectory(windows, sizeof windows);
        places.push_back(fs::path(windows) / given);
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (!error)
            places.push_back(program.parent_path() / given);
    }
    for (const fs::path& place : places) {
        const std::string resolved = runtime::resolve_path(place.string().c_str());
        std::error_code error;
        if (fs::is_regular_file(resolved, error))
            return fs::absolute(resolved, error).string();
    }
    return std::string();
}

void set_outside_programs_logged_only(bool on)
{
    logs().logged_only = on;
}
const std::vector<ExecRecord>& exec_log()
{
    return logs().exec;
}
const std::vector<HelpRecord>& help_log()
{
    return logs().help;
}
int beep_count()
{
    return logs().beeps;
}
void set_free_space(DWORD bytes)
{
    logs().free_space = bytes;
}

// Leaves the logged-only switch and the free-space figure as they were.
void reset_kernel_logs()
{
    logs().exec.clear();
    logs().help.clear();
    logs().beeps = 0;
}

UINT start_program(const std::string& command_line, std::vector<std::string> arguments)
{
    std::vector<std::string> args = resolve_program(std::move(arguments));
    if (args.empty())
        return 2;
    // Recorded before the launch, so a program that fails to start is in the log too, with its
    // resolved arguments.
    logs().exec.push_back(ExecRecord{command_line, args});
    if (logs().logged_only)
        return 33;
    // Values above 31 mean started; 2 is "file not found".
    return runtime::start_detached(args) ? 33 : 2;
}

// Splits at white space outside double quotes and drops the quotes, so notepad "my file.txt" gives
// two arguments. A quote also marks an argument as present, which lets "" stand for an empty one.
// An unclosed quote runs to the end of the line.
std::vector<std::string> split_command_line(const std::string& line)
{
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (any)
                args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        args.push_back(current);
    return args;
}

}  // namespace platform

// The machine's available memory, up to 16 MB, so that the figure the programs show keeps its size
// (eight digits at most) on the screen.
DWORD GetFreeSpace(UINT)
{
    constexpr unsigned long long pc_memory = 16ull * 1024 * 1024;
    if (platform::logs().free_space != 0)
        return platform::logs().free_space;
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    unsigned long long kb = 0;
    std::string unit;
    // Each pass reads a name, a number and a unit. The value is in kilobytes: 8,000,000 is capped
    // to 16,777,216 bytes. If the entry isn't found, the result is 0.
    while (meminfo >> name >> kb >> unit)
        if (name == "MemAvailable:")
            return static_cast<DWORD>(std::min(kb * 1024, pc_memory));
    return 0;
}

UINT WinExec(LPCSTR command_line, UINT)
{
    if (command_line == nullptr)
        return 2;
    return platform::start_program(command_line, platform::split_command_line(command_line));
}

BOOL WinHelp(HWND window, LPCSTR help_file, UINT command, DWORD data)
{
    std::string file = help_file == nullptr ? "" : help_file;
    platform::logs().help.push_back(platform::HelpRecord{file, command, data});
    // HELP_QUIT asks for a viewer to close, so there is no file to open.
    if (platform::logs().logged_only || command == HELP_QUIT)
        return TRUE;
    // The system has no help viewer of its own: an installed help file goes to the desktop's viewer.
    const std::string found = platform::find_help_file(file);
    const char* failure = found.empty()                                   ? "Fichier d'aide introuvable."
                          : !runtime::start_detached({"xdg-open", found}) ? "Le fichier d'aide ne peut pas être ouvert."
                                                                          : nullptr;
    if (failure == nullptr)
        return TRUE;
    // Names the resolved path when the file was found but couldn't be opened, and otherwise the
    // name the caller gave.
    const std::string text = (found.empty() ? file : found) + "\n" + failure;
    MessageBox(window, text.c_str(), "Aide", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void MessageBeep(UINT)
{
    ++platform::logs().beeps;
}
