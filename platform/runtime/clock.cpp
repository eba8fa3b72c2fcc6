#include "platform/runtime/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace runtime {

namespace {

using namespace std::chrono;

struct Clock {
    std::atomic<bool> is_virtual{false};
    std::atomic<std::uint32_t> virtual_ms{0};
    // The virtual wall clock, in milliseconds of local time since 1970, less virtual_ms.
    std::atomic<std::int64_t> wall_offset_ms{0};
    steady_clock::time_point start = steady_clock::now();
};

Clock& state()
{
    static Clock c;
    return c;
}

// Local time as milliseconds counted as if it were UTC, so that the virtual clock has no time zone to mind.
std::int64_t real_local_ms()
{
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::int64_t fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<std::int64_t>(timegm(&local)) * 1000 + fraction;
}

Moment moment_of(std::int64_t local_ms)
{
    std::time_t seconds = static_cast<std::time_t>(local_ms / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return Moment{t.tm_year + 1900,
                  t.tm_mon + 1,
                  t.tm_mday,
                  t.tm_hour,
                  t.tm_min,
                  t.tm_sec,
                  static_cast<int>(local_ms % 1000 / 10)};
}

std::int64_t local_ms_of(const Moment& m)
{
    std::tm t{};
    t.tm_year = m.year - 1900;
    t.tm_mon = m.month - 1;
    t.tm_mday = m.day;
    t.tm_hour = m.hour;
    t.tm_min = m.minute;
    t.tm_sec = m.second;
    return static_cast<std::int64_t>(timegm(&t)) * 1000 + m.hundredths * 10;
}

std::int64_t current_local_ms()
{
    Clock& c = state();
    return c.is_virtual ? c.wall_offset_ms + c.virtual_ms : real_local_ms();
}

}  // namespace

std::uint32_t clock_milliseconds()
{
    Clock& c = state();
    if (c.is_virtual)
        return c.virtual_ms;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - c.start).count());
}

Moment clock_moment()
{
    return moment_of(current_local_ms());
}

void use_virtual_clock(std::uint32_t start_ms)
{
    Clock& c = state();
    std::int64_t wall = current_local_ms();
    c.virtual_ms = start_ms;
    c.wall_offset_ms = wall - start_ms;
    c.is_virtual = true;
}

void use_real_clock()
{
    Clock& c = state();
    c.is_virtual = false;
    c.start = steady_clock::now();
}

bool clock_is_virtual()
{
    return state().is_virtual;
}

void advance_clock(std::uint32_t ms)
{
    state().virtual_ms += ms;
}

void wait_until(std::uint32_t deadline_ms)
{
    // A difference read as signed stays right across the wrap of the count.
    auto left = [deadline_ms] { return static_cast<std::int32_t>(deadline_ms - clock_milliseconds()); };
    if (clock_is_virtual()) {
        if (left() > 0)
            advance_clock(static_cast<std::uint32_t>(left()));
        return;
    }
    // Sleeps the rest of the wait; sleep_for may wake early (a signal), so the deadline is looked at again.
    for (std::int32_t ms = left(); ms > 0; ms = left())
        std::this_thread::sleep_for(milliseconds(ms));
}

void set_clock_moment(const Moment& moment)
{
    Clock& c = state();
    if (!c.is_virtual)
        c.virtual_ms = clock_milliseconds();
    c.wall_offset_ms = local_ms_of(moment) - c.virtual_ms;
    c.is_virtual = true;
}

}  // namespace runtime
