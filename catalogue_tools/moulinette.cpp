#include "catalogue_tools/moulinette.h"
#include "catalogue_tools/terminal_console.h"

#include "platform/runtime/dos_file.h"
#include "platform/runtime/dos_path.h"
#include "platform/runtime/file_names.h"
#include "source/command_line.h"
#include "source/console_tools.h"
#include "source/profile_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

const char szModuleName[] = "MOULINEX";

// Save the command line, in code page 850, for the switch readers. An error waits for a key only
// when someone sits at a terminal: a tool run from a script or a pipe never blocks.
void StartTool(int argc, char** argv)
{
    runtime::take_arguments(runtime::CodePage::dos_850, argc, argv);
    iUserArguments = argc;
    aszUserArguments = argv;
    UseUtf8TerminalConsole();
    if (!::isatty(STDIN_FILENO))
        wMessPause = 0;
}

int MissingArguments(const char* usage)
{
    Erreur("Missing arguments");
    Erreur(usage);
    return 1;
}

int Refused()
{
    return 1;
}

int ModuleRefusal(const char* text, std::uint16_t ref)
{
    MErreur(text, ref);
    return Refused();
}

// The third argument when it names a file: a switch standing third is not an INI file either.
const char* IniArgument(int argc, char** argv)
{
    return argc >= 4 && IsDosFileName(argv[3]) ? argv[3] : nullptr;
}

int RunRoutine(ToolRoutine routine, const char* source, const char* target, int argc, char** argv)
{
    return routine(source, target, IniArgument(argc, argv)) != 0 ? 0 : 1;
}

bool Exists(const char* path)
{
    return dos_access(path, 0) == 0;
}

// The new result is written beside the target and renamed over it, so its
// folder must take a new file. A device is written where it is; a folder is
// no result.
bool Replaceable(const char* path)
{
    if (dos_is_directory(path))
        return false;
    if (Exists(path) && !dos_is_regular(path))
        return true;
    // A link is followed: the file it points to is the one replaced.
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::weakly_canonical(std::filesystem::absolute(runtime::resolve_path(path)), error);
    return !error && ::access(file.parent_path().c_str(), W_OK | X_OK) == 0;
}

// A word that names a file where a tool that replaces its target, given no
// file it can use, would fall back on its default one: a file it can neither
// read nor write must then be refused.
bool NamesAFileToRefuse(const char* path, std::uint16_t flags)
{
    return (flags & mfKeepTarget) == 0 && (flags & mfLooseArguments) != 0 && IsDosFileName(path);
}

// A file that is there but cannot be read, named in the source's place: it
// is the user's, and taken as the target it would be replaced by a result.
bool IsUnreadableFile(const char* path)
{
    return IsDosFileName(path) && dos_is_regular(path) && dos_access(path, 4) != 0;
}

// True, after the message, when the target is one of the files the run reads.
// The INI file and the files its settings name are read where the profile
// functions find them (a bare name in the Windows directory).
bool TargetIsAnInput(const char* target, const char* source, int argc, char** argv, SettingInputs inputs)
{
    const char* ini = IniArgument(argc, argv);
    if (OutputIsAnInput(target, {source, ini != nullptr ? profile_file::path_of(ini).c_str() : nullptr}))
        return true;
    if (inputs == nullptr)
        return false;
    for (const std::string& input : inputs(ini))
        if (OutputIsAnInput(target, {profile_file::path_of(input.c_str()).c_str()}))
            return true;
    return false;
}

}  // namespace

bool IsDosFileName(const char* path)
{
    if (path == nullptr || *path == '\0')
        return false;
    if (std::strpbrk(path, "=\"*+,;<>?[]|") != nullptr)
        return false;
    // "/name" is a DOS switch; a Linux path from the root has a folder part after it.
    return !(path[0] == '/' && std::strchr(path + 1, '/') == nullptr);
}

int IsPossibleSource(const char* path)
{
    return IsDosFileName(path) && dos_access(path, 4) == 0 && dos_is_regular(path) ? 1 : 0;
}

int IsPossibleTarget(const char* path)
{
    if (!IsDosFileName(path))
        return 0;
    if (Exists(path))
        return dos_access(path, 2) == 0 ? 1 : 0;
    std::FILE* probe = dos_fopen(path, "wt");
    if (probe == nullptr)
        return 0;
    std::fclose(probe);
    dos_remove(path);
    return 1;
}

bool OutputIsAnInput(const char* output, std::initializer_list<const char*> inputs)
{
    for (const char* input : inputs) {
        if (input != nullptr && dos_same_place(output, input)) {
            Erreur("Output file is also an input file : ", output, 116);
            return true;
        }
    }
    return false;
}

int Moulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage, SettingInputs inputs)
{
    StartTool(argc, argv);
    const char* source = "";
    const char* target = "";
    if (argc <= 1) {
        // A run on defaults alone needs both an optional source and accepted switches.
        if ((flags & mfSwitchAlone) != 0 && (flags & mfOptionalSource) != 0)
            return RunRoutine(routine, source, target, argc, argv);
        return MissingArguments(usage);
    }
    const char* first = argv[1];
    if (argc == 2) {
        if (IsPossibleSource(first))
            source = first;
        else if (IsPossibleTarget(first))
            target = first;
        if (*source == '\0' && (flags & mfOptionalSource) == 0) {
            Erreur("Wrong source file. You asked : ", first, 28);
            return Refused();
        }
        if (*source == '\0' && *target == '\0' && (flags & mfSwitchAlone) == 0) {
            Erreur("Too many not-file arguments. You asked : ", first, 78);
            return Refused();
        }
    } else {
        if (IsPossibleSource(first)) {
            source = first;
            if (IsPossibleTarget(argv[2])) {
                target = argv[2];
            } else if (NamesAFileToRefuse(argv[2], flags)) {
                Erreur("Wrong target file. You asked : ", argv[2], 34);
                return Refused();
            }
        } else if ((flags & mfOptionalSource) == 0 || IsUnreadableFile(first)) {
            Erreur("Wrong source file. You asked : ", first, 28);
            return Refused();
        } else if (IsPossibleTarget(first)) {
            target = first;
        } else if (NamesAFileToRefuse(first, flags)) {
            Erreur("Wrong source file. You asked : ", first, 28);
            return Refused();
        }
        if (argc > 3 && (flags & mfLooseArguments) == 0)
            return ModuleRefusal("Too many arguments.", 105);
        if ((*source == '\0' || *target == '\0') && (flags & mfLooseArguments) == 0)
            return ModuleRefusal("Too many not-file arguments.", 107);
    }
    // Checked before anything is written, whatever the tool does with its target.
    if (*target != '\0' && TargetIsAnInput(target, source, argc, argv, inputs))
        return Refused();
    // The earlier target is not removed here: the routine's result takes its
    // place once complete, and a run that fails or is refused leaves it as it was.
    if (*target != '\0' && (flags & mfKeepTarget) == 0 && !Replaceable(target)) {
        Erreur("Unable to write on target file : ", target, 115);
        return Refused();
    }
    return RunRoutine(routine, source, target, argc, argv);
}

namespace {

// The older driver's checks; each refusal prints its message.
bool OlderDriverAccepts(int argc, char** argv, std::uint16_t flags, SettingInputs inputs)
{
    if (argc <= 2) {
        Erreur("Missing arguments");
        return false;
    }
    if (argc >= 5 && (flags & mfLooseArguments) == 0) {
        Erreur("Too many arguments.");
        return false;
    }
    if (!IsPossibleSource(argv[1])) {
        Erreur("Wrong source file. You asked:", argv[1], 28);
        return false;
    }
    if (TargetIsAnInput(argv[2], argv[1], argc, argv, inputs))
        return false;
    if ((flags & mfKeepTarget) == 0 && !(IsPossibleTarget(argv[2]) && Replaceable(argv[2])) &&
        (flags & mfSwitchAlone) == 0) {
        Erreur("Wrong target file. You asked:", argv[2], 34);
        return false;
    }
    return true;
}

}  // namespace

int AncienneMoulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage,
                       SettingInputs inputs)
{
    StartTool(argc, argv);
    if (!OlderDriverAccepts(argc, argv, flags, inputs)) {
        Erreur(usage);
        return Refused();
    }
    return RunRoutine(routine, argv[1], argv[2], argc, argv);
}
