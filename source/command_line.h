#pragma once

// Switches in a program's argument list: on/off ("/name+", "/name-"), text
// ("/name=value") and integer lists ("/name=1,5,7"). Names ignore letter case.
// A taken switch may be blanked (made the empty text) so that later parsing
// of file names skips it. Argument 0, the program path, is looked at too.

#include <cstdint>

// The argument count and vector saved by a DOS tool's driver for later switch reading.
extern int iUserArguments;
extern char** aszUserArguments;

// 1 for the last "/name+", 0 for the last "/name-", else the default.
int CatchCommandLineFlagSign(int count, char** arguments, const char* name, char fallback, std::uint16_t blank);
// The output (size characters) holds the value of the last "/name=" switch, else the default.
char* CatchCommandLineString(int count, char** arguments, const char* name, const char* fallback, char* output,
                             unsigned size, std::uint16_t blank);
// Number of integers stored in the output; the defaults when the switch is absent.
int CatchCommandLineIntList(int count, char** arguments, const char* name, const std::int16_t* defaults,
                            int defaultCount, std::int16_t* output, int outputCount, std::uint16_t blank);
