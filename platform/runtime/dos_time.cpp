#include "platform/runtime/dos_time.h"

#include <chrono>
#include <ctime>

namespace {

struct Moment {
    int year, month, day, hour, minute, second, hundredths;
};

bool frozen = false;
Moment frozen_moment{};

Moment now()
{
    if (frozen)
        return frozen_moment;
    auto clock = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900,           local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(fraction / 10)};
}

}  // namespace

void getdate(struct date* out)
{
    if (out == nullptr)
        return;
    Moment moment = now();
    out->da_year = static_cast<std::int16_t>(moment.year);
    out->da_day = static_cast<char>(moment.day);
    out->da_mon = static_cast<char>(moment.month);
}

void gettime(struct time* out)
{
    if (out == nullptr)
        return;
    Moment moment = now();
    out->ti_min = static_cast<unsigned char>(moment.minute);
    out->ti_hour = static_cast<unsigned char>(moment.hour);
    out->ti_hund = static_cast<unsigned char>(moment.hundredths);
    out->ti_sec = static_cast<unsigned char>(moment.second);
}

namespace runtime {

void freeze_clock(int year, int month, int day, int hour, int minute, int second)
{
    frozen = true;
    frozen_moment = {year, month, day, hour, minute, second, 0};
}

void thaw_clock()
{
    frozen = false;
}

}  // namespace runtime
