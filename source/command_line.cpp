/*
 * Each reader scans the whole argument vector for a text built from the switch name, and a later
 * match overwrites an earlier one. CatchCommandLineIntList writes its defaults out as text, lets
 * CatchCommandLineString choose between them and the switch, then parses the outcome, so defaults
 * and typed values take the same path. Blanking writes into the caller's own argument strings, so
 * a blanked switch is gone for later calls too.
 */
#include "source/command_line.h"

#include "source/strutil.h"

#include "platform/runtime/dos_string.h"

#include <cstring>
#include <string>
#include <vector>

int iUserArguments = 0;
char** aszUserArguments = nullptr;

int CatchCommandLineFlagSign(int count, char** arguments, const char* name, char fallback, std::uint16_t blank)
{
    int result = fallback;
    if (arguments == nullptr || name == nullptr)
        return result;
    const std::string on = "/" + std::string(name) + "+";
    const std::string off = "/" + std::string(name) + "-";
    for (int i = 0; i < count; ++i) {
        char* argument = arguments[i];
        if (argument == nullptr)
            continue;
        if (stricmp(argument, on.c_str()) == 0 || stricmp(argument, off.c_str()) == 0) {
            // Both spellings have the same length, so one index finds the sign: for the name "v",
            // "/v+" has size 3 and the sign is at 2.
            result = argument[on.size() - 1] == '+' ? 1 : 0;
            if (blank)
                argument[0] = '\0';
        }
    }
    return result;
}

char* CatchCommandLineString(int count, char** arguments, const char* name, const char* fallback, char* output,
                             unsigned size, std::uint16_t blank)
{
    if (output == nullptr || size == 0)
        return output;
    // A caller may pass its output buffer as the default; the text is then already in place and is
    // not copied onto itself.
    if (fallback != output)
        strNcpy(output, fallback, size);
    if (arguments == nullptr || name == nullptr)
        return output;
    const std::string prefix = "/" + std::string(name) + "=";
    for (int i = 0; i < count; ++i) {
        char* argument = arguments[i];
        if (argument == nullptr || strnicmp(argument, prefix.c_str(), prefix.size()) != 0)
            continue;
        strNcpy(output, std::strchr(argument, '=') + 1, size);
        if (blank)
            argument[0] = '\0';
    }
    return output;
}

int CatchCommandLineIntList(int count, char** arguments, const char* name, const std::int16_t* defaults,
                            int defaultCount, std::int16_t* output, int outputCount, std::uint16_t blank)
{
    if (output == nullptr || outputCount <= 0)
        return 0;
    std::string fallback;
    // Defaults 1 and 5 become "1,5,"; null defaults give an empty text.
    for (int i = 0; defaults != nullptr && i < defaultCount; ++i)
        fallback += std::to_string(defaults[i]) + ",";
    std::vector<char> text(static_cast<std::size_t>(outputCount) * 6 + fallback.size() + 1);
    CatchCommandLineString(count, arguments, name, fallback.c_str(), text.data(), static_cast<unsigned>(text.size()),
                           blank);
    return GetIntegerList(text.data(), output, outputCount);
}
