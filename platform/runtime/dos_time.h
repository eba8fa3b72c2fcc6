#pragma once

// The run-time's date and time of day, in its records. `struct date` and
// `struct time` are named with their tag, as the run-time's callers do
// (`time` is also the C library's function).

#include <cstdint>

struct date {
    std::int16_t da_year;
    char da_day;
    char da_mon;  // 1 to 12
};

struct time {
    unsigned char ti_min;
    unsigned char ti_hour;
    unsigned char ti_hund;
    unsigned char ti_sec;
};

void getdate(struct date* out);
void gettime(struct time* out);

namespace runtime {

// Tests freeze the clock so that dates and times are known: the platform's
// clock turns virtual at that moment (it moves only when a test moves it);
// thawing makes it real again.
void freeze_clock(int year, int month, int day, int hour, int minute, int second);
void thaw_clock();

}  // namespace runtime
