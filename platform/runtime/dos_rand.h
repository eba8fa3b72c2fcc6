#pragma once

// The run-time's pseudo-random generator: values 0 to 32767, and the same
// sequence for the same seed on every machine (whatever is made "at random"
// is reproducible from its seed).

constexpr int DOS_RAND_MAX = 0x7FFF;

int dos_rand();
void dos_srand(unsigned seed);
