#include "catalogue_tools/moulinette.h"
#include "catalogue_tools/terminal_console.h"

#include "platform/runtime/dos_file.h"
#include "source/command_line.h"
#include "source/console_tools.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char szModuleName[] = "MOULINEX";

// Save the command line for the switch readers. An error waits for a key only
// when someone sits at a terminal: a tool run from a script or a pipe never blocks.
void StartTool(int argc, char** argv)
{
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

int RunRoutine(ToolRoutine routine, const char* source, const char* target, int argc, char** argv)
{
    // A switch standing third is not an INI file either.
    const char* ini = argc >= 4 && IsDosFileName(argv[3]) ? argv[3] : nullptr;
    return routine(source, target, ini) != 0 ? 0 : 1;
}

bool Exists(const char* path)
{
    return dos_access(path, 0) == 0;
}

// The older driver's target test: a target that may be written is removed, so
// that a run that fails later leaves no earlier result behind.
bool ClearTarget(const char* path)
{
    return IsPossibleTarget(path) && (!Exists(path) || dos_remove(path) == 0);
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
    return IsDosFileName(path) && dos_access(path, 4) == 0 ? 1 : 0;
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

int Moulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage)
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
            if (IsPossibleTarget(argv[2]))
                target = argv[2];
        } else if ((flags & mfOptionalSource) == 0) {
            Erreur("Wrong source file. You asked : ", first, 28);
            return Refused();
        } else if (IsPossibleTarget(first)) {
            target = first;
        }
        if (argc > 3 && (flags & mfLooseArguments) == 0)
            return ModuleRefusal("Too many arguments.", 105);
        if ((*source == '\0' || *target == '\0') && (flags & mfLooseArguments) == 0)
            return ModuleRefusal("Too many not-file arguments.", 107);
    }
    if (*target != '\0' && (flags & mfKeepTarget) == 0) {
        if (dos_access(target, 2) == 0)
            dos_remove(target);
        if (Exists(target)) {
            Erreur("Unable to write on target file : ", target, 115);
            return Refused();
        }
    }
    return RunRoutine(routine, source, target, argc, argv);
}

int AncienneMoulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage)
{
    StartTool(argc, argv);
    if (argc <= 2)
        Erreur("Missing arguments");
    else if (argc >= 5 && (flags & mfLooseArguments) == 0)
        Erreur("Too many arguments.");
    else if (!IsPossibleSource(argv[1]))
        Erreur("Wrong source file. You asked:", argv[1], 28);
    else if ((flags & mfKeepTarget) == 0 && !ClearTarget(argv[2]) && (flags & mfSwitchAlone) == 0)
        Erreur("Wrong target file. You asked:", argv[2], 34);
    else
        return RunRoutine(routine, argv[1], argv[2], argc, argv);
    Erreur(usage);
    return Refused();
}
