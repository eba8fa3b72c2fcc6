#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// A tool's routine: source, target (each "" when not given) and the INI path
// (null when not given). Returns 1 when the work was done, 0 on a failure.
using ToolRoutine = std::uint16_t (*)(const char* source, const char* target, const char* ini);

// Flags each tool's main hands to the driver.
enum MoulinetteFlag : std::uint16_t {
    mfKeepTarget = 1,      // do not delete an existing target before the routine runs
    mfLooseArguments = 2,  // more than two arguments; the source or the target may be missing
    mfSwitchAlone = 4,     // a lone argument that is no file (a switch) is accepted
    mfOptionalSource = 8,  // the source file is optional
};

// The files a tool's routine reads besides its source and INI file, as its
// settings in that INI file (null when none given) name them.
using SettingInputs = std::vector<std::string> (*)(const char* ini);

// The conversion driver: classifies the command line, refuses what it cannot
// use, prints the usage text when arguments are missing, checks that the
// target can be replaced and runs the routine. Returns the program's exit
// status: 0 when the routine did its work, 1 on a refusal or a failure. An
// existing target stays until the routine's complete result takes its place:
// a refused or failed run leaves it as it was. A target that is the same file
// as the source, the INI file or one of `inputs` is refused.
int Moulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage,
               SettingInputs inputs = nullptr);

// The older, shorter driver of the single-type reformatters: source and target
// both required, every refusal followed by the usage text.
int AncienneMoulinette(int argc, char** argv, ToolRoutine routine, std::uint16_t flags, const char* usage,
                       SettingInputs inputs = nullptr);

// Whether a command-line word may name a file at all. Switches ("/split=2",
// "/trace-") and words with characters DOS never allows in a file name are
// not files, so they are never probed, created or read as one.
bool IsDosFileName(const char* path);

// 1 when the file exists and may be read (a folder, a device or a pipe is no source).
int IsPossibleSource(const char* path);

// 1 when the file exists and may be written, or does not exist and could be
// created (it is created and removed again to find out).
int IsPossibleTarget(const char* path);

// True, after an error message, when the output is the same file as one of
// the inputs, or is named as one that is still to be made (null inputs are
// skipped): writing it would destroy that input.
bool OutputIsAnInput(const char* output, std::initializer_list<const char*> inputs);
