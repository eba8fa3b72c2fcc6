/*
 * Converts durations between seconds with a precision mark and text, and stores them in INI files
 * as that text. Reading takes an optional minus, an optional precision and the time, in that
 * order; the INI functions go through the same two conversions.
 */
#include "catalogue_tools/mesure.h"

#include "source/dates.h"
#include "source/profile.h"

#include <cstdio>

char cDefaultMesureType = '?';

lenght_precision Char2LenghtPrecision(char c)
{
    return c == '=' || c == '?' || c == '~' ? c : '!';
}

std::string Mesure2String(const TMesure& m)
{
    // Both members are compared, so zero seconds marked '=' is still written out.
    if (m == mesNul)
        return "";
    // Hours are not cut to a byte: a long duration keeps all its hours.
    char time[48];
    std::snprintf(time, sizeof time, szTimeFormat, static_cast<int>(m.seconds / 3600),
                  static_cast<int>(m.seconds % 3600 / 60), static_cast<int>(m.seconds % 60));
    return std::string(1, m.precision) + time;
}

int String2MesureEF(const char* text, TMesure* m, std::int16_t* negative)
{
    if (text == nullptr)
        return 0;
    while (*text == ' ')
        ++text;
    const bool minus = *text == '-';
    if (minus)
        ++text;
    // The sign is only reported here; m->seconds never carries it.
    if (negative != nullptr)
        *negative = minus ? 1 : 0;
    lenght_precision precision = Char2LenghtPrecision(*text);
    // Only a valid mark is stepped over; any other character already belongs to the time.
    if (precision != '!')
        ++text;
    else
        precision = *text == '\0' ? '?' : cDefaultMesureType;
    struct time read {};
    const int timeRead = String2TimeEF(text, &read);
    m->precision = precision;
    m->seconds = timeRead ? read.ti_sec + 60u * read.ti_min + 3600u * read.ti_hour : 0;
    return timeRead && precision != '!' ? 1 : 0;
}

TMesure* GetPrivateMesure(TMesure* out, const char* section, const char* key, const TMesure& def, const char* file)
{
    char text[23];
    GetPrivateString(section, key, Mesure2String(def).c_str(), text, sizeof text, file);
    // String2MesureEF writes its output even when it fails, hence the separate variable and the
    // fallback to def.
    TMesure read;
    *out = String2MesureEF(text, &read, nullptr) ? read : def;
    return out;
}

int WritePrivateMesure(const char* section, const char* key, const TMesure& m, const char* file)
{
    return WritePrivateString(section, key, Mesure2String(m).c_str(), file);
}
