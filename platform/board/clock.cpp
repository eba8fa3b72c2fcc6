/*
 * Reads the platform clock as a time of day, moving a virtual clock on after the reading.
 */
#include "platform/board/clock.h"

#include "platform/runtime/clock.h"

namespace board {

namespace {

// In hundredths; read_clock multiplies by 10 for milliseconds.
long reading_step = 1;

}  // namespace

TimeOfDay read_clock()
{
    // Taken before the advance, so the first reading returns the start time itself.
    const runtime::Moment now = runtime::clock_moment();
    // A busy wait on the time of day must end without real waiting.
    if (runtime::clock_is_virtual())
        runtime::advance_clock(static_cast<std::uint32_t>(reading_step * 10));
    return TimeOfDay{now.hour, now.minute, now.second, now.hundredths};
}

void use_virtual_clock(long start_hundredths, long step)
{
    runtime::Moment at = runtime::clock_moment();
    // Wraps at midnight: 8,640,150 becomes 150, or 00:00:01.50.
    start_hundredths %= 24L * 360000;
    at.hour = static_cast<int>(start_hundredths / 360000);
    at.minute = static_cast<int>(start_hundredths / 6000 % 60);
    at.second = static_cast<int>(start_hundredths / 100 % 60);
    at.hundredths = static_cast<int>(start_hundredths % 100);
    runtime::set_clock_moment(at);
    reading_step = step;
}

void use_real_clock()
{
    runtime::use_real_clock();
}

}  // namespace board
