#pragma once

// The PC's time-of-day clock, real or virtual. The virtual clock moves on by a
// fixed step at every reading, so that busy waits end without real waiting.
// FIXME: belongs with the run-time's clock; kept here until one exists there.

namespace board {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

TimeOfDay read_clock();

// Starts the virtual clock at the given time of day (in hundredths since
// midnight); each reading advances it by step hundredths.
void use_virtual_clock(long start_hundredths, long step = 1);
void use_real_clock();

}  // namespace board
