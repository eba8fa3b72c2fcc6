#pragma once

// Port I/O as the programs do it, reaching the simulated frame-grabber.
// Ports that no device answers read 0xFF, as an empty bus does.

namespace board {

unsigned char inportb(unsigned port);
// Runs at every port read, as an interrupt can come between two reads of a busy-waiting
// program (the DOS stand-in's timer tick); null: nothing.
void set_read_hook(void (*hook)());
void outportb(unsigned port, unsigned char value);

// The wait a program makes after a control change for the board's lines to settle, about
// `hundredths` of a second on the hardware. The simulated board settles at once: no time passes,
// on the real clock or a virtual one, so its start-up probe keeps nobody waiting.
void settle(unsigned hundredths);

}  // namespace board
