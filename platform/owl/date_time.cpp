/*
 * Takes a date or time of day from the system clock or from given numbers, which are stored
 * unchecked; IsValid() tests a date afterwards.
 */
#include "platform/owl/date_time.h"

#include "platform/runtime/dos_time.h"

TDate::TDate()
{
    struct date today;
    getdate(&today);
    day_ = static_cast<unsigned>(today.da_day);
    month_ = static_cast<unsigned>(today.da_mon);
    year_ = today.da_year;
}

TDate::TDate(unsigned day, unsigned month, int year) : day_(day), month_(month), year_(year) {}

bool TDate::IsValid() const
{
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes the table below.
    if (month_ < 1 || month_ > 12 || day_ < 1)
        return false;
    // Century years need division by 400: 2000 has a 29 February, 1900 none.
    bool leap = (year_ % 4 == 0 && year_ % 100 != 0) || year_ % 400 == 0;
    return day_ <= kDays[month_ - 1] + (month_ == 2 && leap ? 1 : 0);
}

TTime::TTime()
{
    struct time now;
    gettime(&now);
    hour_ = now.ti_hour;
    minute_ = now.ti_min;
    second_ = now.ti_sec;
}

TTime::TTime(unsigned hour, unsigned minute, unsigned second) : hour_(hour), minute_(minute), second_(second) {}
