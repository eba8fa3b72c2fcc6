#include "imaging/board.h"

#include "platform/board/clock.h"
#include "platform/runtime/clock.h"

long Caltime()
{
    const board::TimeOfDay t = board::read_clock();
    return t.hours * 360000L + t.minutes * 6000L + t.seconds * 100L + t.hundredths;
}

void delay100(unsigned n)
{
    // Asleep, not polling: n + 1 hundredths from now, the time of day has moved on by more than n
    // from the hundredth it showed at the call, wherever in that hundredth the call came.
    runtime::wait_until(runtime::clock_milliseconds() + 10 * (n + 1));
}
