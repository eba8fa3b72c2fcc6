#pragma once

// Port I/O as the programs did it, reaching the simulated frame-grabber.
// Ports that no device answers read 0xFF, as an empty bus does.

namespace board {

unsigned char inportb(unsigned port);
void outportb(unsigned port, unsigned char value);

}  // namespace board
