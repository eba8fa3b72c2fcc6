#include "platform/board/clock.h"

#include <chrono>
#include <ctime>

namespace board {

namespace {

constexpr long kHundredthsPerDay = 24L * 360000;

bool virtual_mode = false;
long virtual_now = 0;
long virtual_step = 1;

TimeOfDay split(long hundredths)
{
    hundredths %= kHundredthsPerDay;
    TimeOfDay t;
    t.hours = static_cast<int>(hundredths / 360000);
    t.minutes = static_cast<int>(hundredths / 6000 % 60);
    t.seconds = static_cast<int>(hundredths / 100 % 60);
    t.hundredths = static_cast<int>(hundredths % 100);
    return t;
}

}  // namespace

TimeOfDay read_clock()
{
    if (virtual_mode) {
        TimeOfDay t = split(virtual_now);
        virtual_now = (virtual_now + virtual_step) % kHundredthsPerDay;
        return t;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(centis)};
}

void use_virtual_clock(long start_hundredths, long step)
{
    virtual_mode = true;
    virtual_now = start_hundredths % kHundredthsPerDay;
    virtual_step = step;
}

void use_real_clock()
{
    virtual_mode = false;
}

}  // namespace board
