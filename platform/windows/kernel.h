#pragma once

// KERNEL and USER odds the programs call: free memory, starting another
// program (an argument vector, never a shell), help files (opened by the
// desktop's viewer; a missing one is said in a box) and the beep.
// With no screen these are logged instead of done, so tests can read them.

#include "platform/windows/types.h"

#include <string>
#include <vector>

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_KEY = 0x0101;

DWORD GetFreeSpace(UINT flags);
UINT WinExec(LPCSTR command_line, UINT show);
BOOL WinHelp(HWND window, LPCSTR help_file, UINT command, DWORD data);
void MessageBeep(UINT type);

namespace platform {

struct ExecRecord {
    std::string command_line;
    std::vector<std::string> arguments;  // as it would be started
};

struct HelpRecord {
    std::string file;
    UINT command = 0;
    DWORD data = 0;
};

// Where a help file named by a program is installed: the name as given (from the current folder), else a
// bare name in the Windows directory or beside the program; case is ignored, as the DOS file system ignores it.
// Empty when there is none.
std::string find_help_file(const std::string& name);
// While on, WinExec and WinHelp only log (headless runs and tests); off, they start programs.
void set_outside_programs_logged_only(bool on);
const std::vector<ExecRecord>& exec_log();
const std::vector<HelpRecord>& help_log();
int beep_count();
// A fixed free-memory figure for tests; 0 reads the machine's (at most 16 MB, see GetFreeSpace).
void set_free_space(DWORD bytes);
// Starts a program from its arguments as they stand (a file name may hold blanks); WinExec splits its
// command line and comes here. The same log and results as WinExec: above 31 started, 2 not found.
UINT start_program(const std::string& command_line, std::vector<std::string> arguments);
// Splits a command line into arguments as WinExec does: blanks separate, double quotes group.
std::vector<std::string> split_command_line(const std::string& command_line);
void reset_kernel_logs();

}  // namespace platform
