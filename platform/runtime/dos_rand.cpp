/*
 * Steps a 32-bit linear congruential state, wrapping modulo 2^32, and returns its bits 16 to 30.
 */
#include "platform/runtime/dos_rand.h"

#include <cstdint>

namespace {

std::uint32_t state = 1;

}  // namespace

int dos_rand()
{
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

void dos_srand(unsigned seed)
{
    state = seed;
}
