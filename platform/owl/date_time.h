#pragma once

// The class library's date and time classes, as values. A default-built
// TDate is today and a default-built TTime is now (the run-time clock).

#include <cstdint>

class TDate {
public:
    TDate();
    TDate(unsigned day, unsigned month, int year);

    unsigned DayOfMonth() const { return day_; }
    unsigned Month() const { return month_; }
    int Year() const { return year_; }
    // A day that exists in that month of that year (Gregorian calendar).
    bool IsValid() const;

    bool operator==(const TDate& other) const = default;

private:
    unsigned day_;
    unsigned month_;
    int year_;
};

class TTime {
public:
    TTime();
    TTime(unsigned hour, unsigned minute, unsigned second = 0);

    unsigned Hour() const { return hour_; }
    unsigned Minute() const { return minute_; }
    unsigned Second() const { return second_; }

    bool operator==(const TTime& other) const = default;

private:
    unsigned hour_;
    unsigned minute_;
    unsigned second_;
};
