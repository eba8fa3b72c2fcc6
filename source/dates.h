#pragma once

// Lenient readers of dates and durations typed in French or English
// ("12 mars 97", "mars 12", "12/3", "1h30", "2'15", "90") and their text forms.

#include "platform/owl/date_time.h"
#include "platform/runtime/dos_time.h"

#include <cstddef>
#include <cstdint>

extern std::uint16_t fEnglishDateLectureFormat;  // 1: two numbers are month then day
extern std::uint16_t fXXthLectureCentury;        // 1: a year below 100 is 1900 + year
extern std::uint16_t cDefaultClockMinSec;        // 1: two bare numbers are minutes and seconds
extern const char* szTimeFormat;                 // "%d:%d'%d\""
extern const struct date dteError;               // the null date: not read

// Month number of a figure or a month name (French or English, in the
// Windows or DOS spelling, or without accents); *isName says it was a name.
int Month2Int(const char* text, std::int16_t* isName);

// 1 for a valid date; the record holds what was read.
int ExtractValue(const char* text, struct date* value, char** rest);
int ExtractValue(const char* text, TDate* value, char** rest);
struct date String2Date(const char* text);
int String2DateEF_Numeric(const char* text, struct date* value);
std::size_t SizeOfOutput(const TDate& date);
char* Item2String(const TDate& date, char* buffer);

char* Time2String(const struct time& value, char* buffer);
char* Time2String(const TTime& value, char* buffer);
// 1 when a time was read; the record is always set.
int String2TimeEF(const char* text, struct time* value);
struct time String2stTimeEF(const char* text);
int String2TimeEF(const char* text, TTime* value);
TTime String2TimeEF(const char* text);
