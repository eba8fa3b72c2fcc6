#pragma once

// The PC's time-of-day clock: the platform's one clock (platform/runtime/clock.h)
// read as a time of day. When virtual, each reading moves it on by a fixed
// step, so that busy waits end without real waiting.

namespace board {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

TimeOfDay read_clock();

// Makes the clock virtual at the given time of day (in hundredths since
// midnight), the date kept; each reading advances it by step hundredths.
void use_virtual_clock(long start_hundredths, long step = 1);
void use_real_clock();

}  // namespace board
