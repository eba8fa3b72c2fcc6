#pragma once

// Port I/O as the programs did it, reaching the simulated frame-grabber.
// Ports that no device answers read 0xFF, as an empty bus does.

namespace board {

unsigned char inportb(unsigned port);
// Runs at every port read, as an interrupt can come between two reads of a busy-waiting
// program (the DOS stand-in's timer tick); null: nothing.
void set_read_hook(void (*hook)());
void outportb(unsigned port, unsigned char value);

}  // namespace board
