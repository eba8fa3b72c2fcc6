/*
 * Fills the caller's date and time records from the platform's clock, narrowing each field to the
 * record's type. getdate and gettime each read the clock for themselves, so midnight can pass
 * between the two calls.
 */
#include "platform/runtime/dos_time.h"

#include "platform/runtime/clock.h"

void getdate(struct date* out)
{
    // A null record is ignored, and the clock is not read for it.
    if (out == nullptr)
        return;
    runtime::Moment moment = runtime::clock_moment();
    out->da_year = static_cast<std::int16_t>(moment.year);
    out->da_day = static_cast<char>(moment.day);
    out->da_mon = static_cast<char>(moment.month);
}

void gettime(struct time* out)
{
    if (out == nullptr)
        return;
    runtime::Moment moment = runtime::clock_moment();
    out->ti_min = static_cast<unsigned char>(moment.minute);
    out->ti_hour = static_cast<unsigned char>(moment.hour);
    out->ti_hund = static_cast<unsigned char>(moment.hundredths);
    out->ti_sec = static_cast<unsigned char>(moment.second);
}

namespace runtime {

void freeze_clock(int year, int month, int day, int hour, int minute, int second)
{
    set_clock_moment(Moment{year, month, day, hour, minute, second, 0});
}

void thaw_clock()
{
    use_real_clock();
}

}  // namespace runtime
