#pragma once

// The timer-tick hook that lets ESC stop an acquisition.

#include <cstdint>

// Set to 1 by the hook when ESC was typed; 0 at a tick with no key.
extern volatile std::int16_t testclav;
extern void (*Oldinter)();

// With interrupts disabled: saves the vector's handler in Oldinter and installs `handler`.
void Init_vectit(void (*handler)(), int vector);
// With interrupts disabled: puts Oldinter back.
void Resti_vectit(int vector);
// The tick handler: reads a waiting key (both bytes of an extended one), ESC sets testclav, any
// other key is swallowed; no key clears testclav; then the previous handler runs.
void Testclav_inter();
