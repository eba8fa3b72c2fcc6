/*
 * Reads and writes profile values as text and converts them to and from flags, integers, floats,
 * letters and integer lists. The typed readers and writers go through GetPrivateString and
 * WritePrivateString, apart from GetPrivateInt, and fDOSIniAccess is consulted on each call to
 * choose the Windows functions or the library's own. Writes look for a hook on the file before
 * that choice; reads do not, so an entry still waiting in a hook is not what a read returns.
 */
#include "source/profile.h"

#include "source/hooks.h"
#include "source/profile_parser.h"
#include "source/profile_rewrite.h"
#include "source/strtool.h"
#include "source/strutil.h"

#include "platform/runtime/dos_string.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if !SUITE_DOS
#include "platform/windows/profile.h"
#endif

#if SUITE_DOS
std::uint16_t fDOSIniAccess = 1;
#else
std::uint16_t fDOSIniAccess = 0;
#endif
char cPointSeparator = ',';
char szINIFileName[260] = "";

void GetPrivateString(const char* section, const char* key, const char* fallback, char* output, int size,
                      const char* file)
{
#if !SUITE_DOS
    if (fDOSIniAccess == 0) {
        GetPrivateProfileString(section, key, fallback, output, size, file);
        return;
    }
#endif
    Dos_GetPrivateString(section, key, fallback, output, size, file);
}

std::int16_t GetPrivateInt(const char* section, const char* key, std::int16_t fallback, const char* file)
{
#if !SUITE_DOS
    if (fDOSIniAccess == 0)
        return static_cast<std::int16_t>(GetPrivateProfileInt(section, key, fallback, file));
#endif
    return Dos_GetPrivateInt(section, key, fallback, file);
}

int WritePrivateString(const char* section, const char* key, const char* value, const char* file)
{
    // Tested before the access mode, so a hooked file collects its entries whichever set of
    // functions is in use.
    if (THook3er* hook = FindHook3er(file))
        return Hook3PrivateString(section, key, value, hook);
#if !SUITE_DOS
    if (fDOSIniAccess == 0)
        return WritePrivateProfileString(section, key, value, file) ? 1 : 0;
#endif
    return Dos_WritePrivateString(section, key, value, file);
}

int String2FlagEF(const char* text, std::int16_t* flag)
{
    static const char* const kOn[] = {"marche", "vrai", "oui", "on", "true", "yes"};
    static const char* const kOff[] = {"arret", "faux", "non", "off", "false", "no"};
    if (text == nullptr || flag == nullptr)
        return 0;
    for (const char* word : kOn)
        if (stricmp(text, word) == 0) {
            *flag = 1;
            return 1;
        }
    for (const char* word : kOff)
        if (stricmp(text, word) == 0) {
            *flag = 0;
            return 1;
        }
    // No word matched, so a number is tried and kept as it is: "12" gives 12, not 1. When that
    // fails too, *flag is left untouched.
    int value = 0;
    if (!ExtractValue(text, &value, nullptr))
        return 0;
    *flag = static_cast<std::int16_t>(value);
    return 1;
}

char* Flag2String(std::int16_t flag, char* buffer)
{
    if (buffer != nullptr)
        std::strcpy(buffer, flag != 0 ? "1" : "0");
    return buffer;
}

std::int16_t GetPrivateFlag(const char* section, const char* key, std::int16_t fallback, const char* file)
{
    char text[10];
    // The default travels as a word, so a missing entry gives 1 for any nonzero fallback. The
    // fallback itself comes back only when the text found is neither a known word nor a number.
    GetPrivateString(section, key, fallback != 0 ? "YES" : "NO", text, sizeof text, file);
    std::int16_t flag = 0;
    return String2FlagEF(text, &flag) ? flag : fallback;
}

int WritePrivateFlag(const char* section, const char* key, std::int16_t flag, const char* file)
{
    return WritePrivateInt(section, key, flag, file);
}

float GetPrivateFloat(const char* section, const char* key, float fallback, const char* file)
{
    if (section == nullptr || key == nullptr || file == nullptr)
        return fallback;
    char text[512];
    // The empty default makes a missing entry and an empty one look alike; the fallback is applied
    // below, when no number can be read.
    GetPrivateString(section, key, "", text, sizeof text, file);
    float value = 0;
    return ExtractValue(text, &value, nullptr) ? value : fallback;
}

int WritePrivateFloat(const char* section, const char* key, float value, const char* file)
{
    char text[256];
    // %g keeps six significant digits: 0.1f is stored as 0.1, and 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return WritePrivateString(section, key, text, file);
}

int WritePrivateInt(const char* section, const char* key, std::int16_t value, const char* file)
{
    char text[256];
    itoa(value, text, 10);
    return WritePrivateString(section, key, text, file);
}

int WritePrivateIntList(const char* section, const char* key, const std::int16_t* array, int count, const char* file)
{
    std::string text;
    for (int i = 0; array != nullptr && i < count; ++i)
        text += std::to_string(array[i]) + ", ";
    // Drops the separator after the last item: 1, 2 and 3 build "1, 2, 3, " and are stored as "1,
    // 2, 3". A null array or a count of 0 stores an empty value.
    if (!text.empty())
        text.resize(text.size() - 2);
    return WritePrivateString(section, key, text.c_str(), file);
}

int GetPrivateIntList(const char* section, const char* key, std::int16_t* array, int count, const char* file,
                      int bufferSize)
{
    if (array == nullptr || count <= 0)
        return 0;
    // The longest item, "-32768" with its ", ", takes 8 characters, so 10 items need at most 80
    // and the terminator makes 81.
    int size = bufferSize > 0 ? bufferSize : count * 8 + 1;
    std::vector<char> text;
    // A value that fills the buffer may be cut: read it again with more room.
    while (true) {
        text.assign(static_cast<std::size_t>(size), '\0');
        GetPrivateString(section, key, "", text.data(), size, file);
        // At least one spare byte proves that the value was not cut. Otherwise the room doubles,
        // 81 then 162 and so on, until a size of 1 << 20 or more has been tried; the text is then
        // used as it is.
        if (static_cast<int>(std::strlen(text.data())) + 1 < size || size >= (1 << 20))
            break;
        size *= 2;
    }
    if (text[0] == '\0')
        return 0;
    return GetIntegerList(text.data(), array, count);
}

char GetPrivateLetter(const char* section, const char* key, char fallback, const char* file)
{
    char fallback_text[2] = {fallback, '\0'};
    // Four characters and the terminator are enough to tell a single letter from a longer value,
    // which is all the length test below needs.
    char text[5];
    GetPrivateString(section, key, fallback_text, text, sizeof text, file);
    if (std::strlen(text) > 1)
        return fallback;
    return text[0];
}

int WritePrivateLetter(const char* section, const char* key, char letter, const char* file)
{
    char text[2] = {letter, '\0'};
    return WritePrivateString(section, key, text, file);
}
