/*
 * Turns typed dates and durations into records and back into text. Dates are cut into two items
 * and an optional year; Month2Int reads both items, and its name flag, then
 * fEnglishDateLectureFormat, decides which is the day. Durations all go through read_clock, which
 * collects up to three numbers with the character after each and gives them to hours, minutes or
 * seconds. The format variables are read at each call, so a change affects later reads at once.
 * read_clock also replaces the shared acUsualSeparators while it runs.
 */
#include "source/dates.h"

#include "source/strtool.h"
#include "source/strutil.h"

#include "platform/runtime/dos_string.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

std::uint16_t fEnglishDateLectureFormat = 0;
std::uint16_t fXXthLectureCentury = 1;
std::uint16_t cDefaultClockMinSec = 1;
const char* szTimeFormat = "%d:%d'%d\"";
const struct date dteError = {0, 0, 0};

namespace {

// Per month, in lookup order: English, French in the Windows and the DOS
// spellings, French without accents, then the same four for the short names.
const char* const kMonths[12][8] = {
    {"january", "janvier", "janvier", "janvier", "jan", "jan", "jan", "jan"},
    {"february", "f\xE9vrier", "f\x82vrier", "fevrier", "feb", "f\xE9v", "f\x82v", "fev"},
    {"march", "mars", "mars", "mars", "mar", "mar", "mar", "mar"},
    {"april", "avril", "avril", "avril", "apr", "avr", "avr", "avr"},
    {"may", "mai", "mai", "mai", "may", "mai", "mai", "mai"},
    {"june", "juin", "juin", "juin", "jun", "jui", "jui", "jui"},
    {"july", "juillet", "juillet", "juillet", "jul", "jui", "jui", "jui"},
    {"august", "ao\xFBt", "ao\x96t", "aout", "aug", "ao\xFB", "ao\x96", "aou"},
    {"september", "septembre", "septembre", "septembre", "sep", "sep", "sep", "sep"},
    {"october", "octobre", "octobre", "octobre", "oct", "oct", "oct", "oct"},
    {"november", "novembre", "novembre", "novembre", "nov", "nov", "nov", "nov"},
    {"december",
     "d\xE9"
     "cembre",
     "d\x82"
     "cembre",
     "decembre", "dec",
     "d\xE9"
     "c",
     "d\x82"
     "c",
     "dec"},
};

// Year 0 stands for a year that was not typed and becomes the current one. With
// fXXthLectureCentury set, 97 becomes 1997; without it, 97 stays 97.
std::int16_t full_year(int year)
{
    if (year == 0) {
        struct date today;
        getdate(&today);
        return today.da_year;
    }
    if (fXXthLectureCentury != 0 && year < 100)
        year += 1900;
    return static_cast<std::int16_t>(year);
}

// A range test only: the upper limit for the day is 31 in every month. Year 0 fails, so dteError
// is never valid.
int valid(const struct date& value)
{
    return value.da_mon >= 1 && value.da_mon <= 12 && value.da_day >= 1 && value.da_day <= 31 && value.da_year != 0;
}

bool in(char c, const char* set)
{
    // strchr also finds the terminating zero of the set, so without the first test a number at the
    // end of the text would seem to carry every unit.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

struct Clock {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Reads the clock fields of a duration; 1 when a time was read.
int read_clock(const char* text, Clock& clock)
{
    clock = {};
    if (text == nullptr || *text == '\0')
        return 0;
    // h, m and s act as separators for the length of the parse.
    std::string separators = std::string(acUsualSeparators) + "hmsHMS";
    // The shared pointer refers to a local string from here until it is restored. The loop
    // therefore leaves by break, never by return: skipping the restore would leave
    // acUsualSeparators pointing at freed text.
    const char* saved = acUsualSeparators;
    acUsualSeparators = separators.c_str();
    std::uint16_t numbers[3];
    char units[3] = {};
    int count = 0;
    char* cursor = const_cast<char*>(text);
    while (count < 3 && cursor != nullptr) {
        // The extraction moves the cursor past the number, so its start is kept to walk over the
        // sign and digits again and find the unit. In "1h30" the first walk stops on 'h', the
        // second on the terminating zero.
        char* before = cursor;
        if (!ExtractIntishValue(cursor, &numbers[count], &cursor))
            break;
        // The unit is the separator the extraction stepped over.
        char* end = AvaleEspace(before);
        if (*end == '+' || *end == '-')
            ++end;
        while (*end >= '0' && *end <= '9')
            ++end;
        units[count++] = *end;
    }
    acUsualSeparators = saved;
    if (count == 0)
        return 0;
    int result = 1;
    // A single number without an hour or minute mark is a total in seconds: 5400 gives 5400 / 3600
    // = 1 hour, 1800 / 60 = 30 minutes and 0 seconds. With a mark nothing is carried over: "90m"
    // stays 90 minutes.
    if (count == 1) {
        int n = numbers[0];
        if (in(units[0], "Hh:"))
            clock.hours = n;
        else if (in(units[0], "Mm'"))
            clock.minutes = n;
        else
            clock = {n / 3600, (n % 3600) / 60, n % 60};
    } else if (count == 2) {
        // The first unit decides if it is an hour or minute mark; otherwise the second one does,
        // and with neither, cDefaultClockMinSec. "10 30" is 10 minutes 30 seconds by default, but
        // 10 hours 30 minutes when that variable is 0.
        int a = numbers[0], b = numbers[1];
        if (in(units[0], "Hh:")) {
            clock.hours = a;
            clock.minutes = b;
        } else if (in(units[0], "Mm'")) {
            clock.minutes = a;
            clock.seconds = b;
        } else if (in(units[1], "Hh")) {
            clock.hours = b;
            // An hour mark only after the second number, as in "5 2h", keeps the 2 hours, drops
            // the 5 and reports that no time was read.
            result = 0;
        } else if (in(units[1], ":Mm'") || cDefaultClockMinSec == 0) {
            clock.hours = a;
            clock.minutes = b;
        } else {
            clock.minutes = a;
            clock.seconds = b;
        }
    } else {
        // Three numbers are hours, minutes and seconds in that order, whatever their units.
        clock = {numbers[0], numbers[1], numbers[2]};
    }
    return result;
}

}  // namespace

int Month2Int(const char* text, std::int16_t* isName)
{
    std::int16_t ignored;
    std::int16_t& flag = isName != nullptr ? *isName : ignored;
    flag = 0;
    if (text == nullptr)
        return 0;
    // Any non-zero figure is returned without a range check, because the date reader also passes
    // days through here: "31" must come back as 31. The range is left to valid().
    if (long number = std::atol(text); number != 0)
        return static_cast<int>(number);
    std::string name = AvaleEspace(text);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // The months are tried in calendar order, so "jui", listed for both June and July, gives 6.
    for (int month = 0; month < 12; ++month) {
        for (const char* spelling : kMonths[month]) {
            if (stricmp(name.c_str(), spelling) == 0) {
                flag = 1;
                return month + 1;
            }
        }
    }
    return 0;
}

int ExtractValue(const char* text, struct date* value, char** rest)
{
    if (text == nullptr || value == nullptr)
        return 0;
    char first[16] = "";
    char second[16] = "";
    char* cursor = const_cast<char*>(text);
    if (!ExtractItem(cursor, first, sizeof first, &cursor, acUsualSeparators))
        first[0] = '\0';
    if (cursor == nullptr || !ExtractItem(cursor, second, sizeof second, &cursor, acUsualSeparators))
        second[0] = '\0';
    std::int16_t first_is_name = 0;
    std::int16_t second_is_name = 0;
    int m1 = Month2Int(first, &first_is_name);
    int m2 = Month2Int(second, &second_is_name);
    int year = 0;
    // The year is optional: when none can be read, 0 goes on to full_year, which supplies the
    // current year.
    if (cursor != nullptr && !ExtractValue(cursor, &year, &cursor))
        year = 0;
    // Set before the checks below, so the caller learns where reading stopped even when the items
    // are refused.
    if (rest != nullptr)
        *rest = cursor;
    if (m1 == 0 || m2 == 0)
        return 0;
    // A month name settles the order wherever it stands: "12 mars" and "mars 12" both give day 12,
    // month 3. Only two figures depend on the format: "12/3" is 12 March when it is 0, and 3
    // December when it is 1.
    if (second_is_name || (!first_is_name && fEnglishDateLectureFormat == 0)) {
        if (first_is_name && second_is_name)
            return 0;
        value->da_day = static_cast<char>(m1);
        value->da_mon = static_cast<char>(m2);
    } else {
        value->da_mon = static_cast<char>(m1);
        value->da_day = static_cast<char>(m2);
    }
    // The fields are stored before the test, so a refused date still leaves its figures in the
    // record.
    value->da_year = full_year(year);
    return valid(*value);
}

int ExtractValue(const char* text, TDate* value, char** rest)
{
    if (value == nullptr)
        return 0;
    // Starting from the null date gives the TDate below defined fields even when the reader
    // returns before storing anything.
    struct date read = dteError;
    int result = ExtractValue(text, &read, rest);
    *value = TDate(static_cast<unsigned char>(read.da_day), static_cast<unsigned char>(read.da_mon), read.da_year);
    return result;
}

struct date String2Date(const char* text)
{
    struct date value = dteError;
    // The result is dropped: text without two usable items gives dteError, but a date out of range
    // comes back with the fields as read.
    ExtractValue(text, &value, nullptr);
    return value;
}

int String2DateEF_Numeric(const char* text, struct date* value)
{
    if (value == nullptr)
        return 0;
    // Zeroed first, so a year missing from the list reaches full_year as 0 and becomes the current
    // year, while a missing day or month fails valid().
    std::int16_t numbers[3] = {0, 0, 0};
    GetIntegerList(text, numbers, 3);
    if (text == nullptr)
        return 0;
    int day = fEnglishDateLectureFormat ? numbers[1] : numbers[0];
    int month = fEnglishDateLectureFormat ? numbers[0] : numbers[1];
    value->da_day = static_cast<char>(day);
    value->da_mon = static_cast<char>(month);
    value->da_year = full_year(numbers[2]);
    return valid(*value);
}

std::size_t SizeOfOutput(const TDate&)
{
    // Must stay equal to the limit used in Item2String. With 32-bit integers the longest text is
    // 10 + 1 + 10 + 1 + 11 characters, 34 with the terminating zero.
    return 36;
}

char* Item2String(const TDate& date, char* buffer)
{
    std::snprintf(buffer, 36, "%u/%u/%d", date.DayOfMonth(), date.Month(), date.Year());
    return buffer;
}

char* Time2String(const struct time& value, char* buffer)
{
    // szTimeFormat can be replaced, but it must take exactly three int values, and the caller's
    // buffer must hold whatever it produces. The default turns 1, 2, 3 into 1:2'3".
    std::sprintf(buffer, szTimeFormat, value.ti_hour, value.ti_min, value.ti_sec);
    return buffer;
}

char* Time2String(const TTime& value, char* buffer)
{
    std::sprintf(buffer, szTimeFormat, static_cast<int>(value.Hour()), static_cast<int>(value.Minute()),
                 static_cast<int>(value.Second()));
    return buffer;
}

int String2TimeEF(const char* text, struct time* value)
{
    Clock clock;
    int result = read_clock(text, clock);
    // A null record is allowed and only asks whether the text holds a time. Otherwise every field
    // is written, as zero when nothing was read.
    if (value != nullptr) {
        value->ti_hour = static_cast<unsigned char>(clock.hours);
        value->ti_min = static_cast<unsigned char>(clock.minutes);
        value->ti_sec = static_cast<unsigned char>(clock.seconds);
        value->ti_hund = 0;
    }
    return result;
}

struct time String2stTimeEF(const char* text)
{
    // Needs no starting value, since the call below sets all the fields even on failure; a failed
    // read is therefore the same as a typed zero time.
    struct time value;
    String2TimeEF(text, &value);
    return value;
}

int String2TimeEF(const char* text, TTime* value)
{
    Clock clock;
    int result = read_clock(text, clock);
    if (value != nullptr)
        *value = TTime(static_cast<unsigned char>(clock.hours), static_cast<unsigned char>(clock.minutes),
                       static_cast<unsigned char>(clock.seconds));
    return result;
}

TTime String2TimeEF(const char* text)
{
    TTime value(0, 0, 0);
    String2TimeEF(text, &value);
    return value;
}
