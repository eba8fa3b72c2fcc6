// A run-length code held in memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/seq_runlength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<unsigned char> plane(65536);
    Syntbin(static_cast<int>(size), data, plane.data());
    return 0;
}
