#include "imaging/board.h"

#include <cstdlib>

#include "platform/board/clock.h"

long Caltime()
{
    const board::TimeOfDay t = board::read_clock();
    return t.hours * 360000L + t.minutes * 6000L + t.seconds * 100L + t.hundredths;
}

void delay100(unsigned n)
{
    const long start = Caltime();
    while (std::labs(Caltime() - start) <= static_cast<long>(n)) {}
}
