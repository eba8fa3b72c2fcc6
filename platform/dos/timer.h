#pragma once

// Interrupt vectors and the timer tick (vector 1Ch), with no real interrupt:
// the tick is a callback run while the program waits, every so many looks at
// the keyboard or reads of the board's ports, standing for the 18.2 ticks a
// second of a busy program, always at the same points so that runs repeat exactly.

namespace dos {

using InterruptHandler = void (*)();

constexpr int kTimerTick = 0x1C;
// Waiting steps (port reads or input looks) per timer tick.
constexpr int kStepsPerTick = 4096;

InterruptHandler getvect(int vector);
void setvect(int vector, InterruptHandler handler);
// While disabled, no tick runs.
void disable();
void enable();

// One waiting step: runs the tick handler when a tick is due.
void timer_step();
int ticks_run();
// True while the tick handler runs: its looks at the keyboard are no waiting.
bool in_timer_tick();
void reset_timer();

}  // namespace dos
