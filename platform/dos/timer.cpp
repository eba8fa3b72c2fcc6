/*
 * Keeps a table of 256 handlers and runs the tick's handler from counted waiting steps. Setting
 * the tick vector also hooks timer_step to the board's port reads, and the functions share one
 * Timer made on first use.
 */
#include "platform/dos/timer.h"

#include "platform/board/ports.h"

#include <array>

namespace dos {

namespace {

// What the BIOS leaves on every vector: a return at once.
void bios_return() {}

struct Timer {
    std::array<InterruptHandler, 256> vectors;
    bool enabled = true;
    bool in_tick = false;
    int steps = 0;
    int ticks = 0;

    Timer() { vectors.fill(&bios_return); }
};

Timer& timer()
{
    static Timer t;
    return t;
}

}  // namespace

InterruptHandler getvect(int vector)
{
    return timer().vectors[vector & 0xFF];
}

void setvect(int vector, InterruptHandler handler)
{
    timer().vectors[vector & 0xFF] = handler != nullptr ? handler : &bios_return;
    if ((vector & 0xFF) == kTimerTick)
        board::set_read_hook(&timer_step);
}

void disable()
{
    timer().enabled = false;
}

void enable()
{
    timer().enabled = true;
}

void timer_step()
{
    Timer& t = timer();
    // Steps go on counting while ticks are disabled or a handler runs, so an overdue tick comes at
    // the first step allowed, once however many were missed.
    if (++t.steps < kStepsPerTick || !t.enabled || t.in_tick)
        return;
    t.steps = 0;
    ++t.ticks;
    t.in_tick = true;
    // A handler may leave by an exception; with in_tick left set, no tick would run until
    // reset_timer.
    try {
        t.vectors[kTimerTick]();
    } catch (...) {
        t.in_tick = false;
        throw;
    }
    t.in_tick = false;
}

int ticks_run()
{
    return timer().ticks;
}

bool in_timer_tick()
{
    return timer().in_tick;
}

void reset_timer()
{
    timer() = Timer{};
    board::set_read_hook(nullptr);
}

}  // namespace dos
