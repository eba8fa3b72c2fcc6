#pragma once

// The platform's one clock. The window system's tick count and timers, the
// run-time's date and time and the PC's time of day all read it, so they
// never disagree. Real: a monotonic clock for intervals and the system's
// wall clock for dates. Virtual (tests): it moves only when told, so waits
// end at once and every time read is known in advance.

#include <cstdint>

namespace runtime {

// A local date and time of day.
struct Moment {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};

// Milliseconds since the clock started (any thread); wraps after 49 days, as the tick count did.
std::uint32_t clock_milliseconds();
// The local date and time (any thread).
Moment clock_moment();

// Makes the clock virtual at `start_ms` milliseconds. The date and time go on from where they were.
void use_virtual_clock(std::uint32_t start_ms);
void use_real_clock();
bool clock_is_virtual();
// Moves the virtual clock on (any thread); the real clock ignores it.
void advance_clock(std::uint32_t ms);
// Waits until the clock reaches `deadline_ms` (compared as the tick count wraps), asleep, never
// spinning; a virtual clock is moved on to it instead, so that the wait ends at once.
void wait_until(std::uint32_t deadline_ms);
// Makes the clock virtual, showing this date and time from now on; its milliseconds do not move.
void set_clock_moment(const Moment& moment);

}  // namespace runtime
