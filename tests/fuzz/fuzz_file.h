#pragma once

// The fuzz input as an open binary file, as the readers get it.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace fuzz {

inline FILE* open_input(const uint8_t* data, size_t size)
{
    FILE* f = std::tmpfile();
    if (f && size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);
        return nullptr;
    }
    if (f)
        std::rewind(f);
    return f;
}

}  // namespace fuzz
