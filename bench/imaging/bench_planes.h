#pragma once

// Test scenes for the imaging benchmarks.

#include <vector>

namespace bench_planes {

// A textured scene: gradients, a disc and fine stripes, like a camera view.
inline std::vector<unsigned char> scene()
{
    std::vector<unsigned char> p(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            int v = (x + y) / 2 + ((x - 128) * (x - 128) + (y - 100) * (y - 100) < 2500 ? 60 : 0);
            v += (x / 4 + y / 8) % 2 ? 12 : 0;
            p[y * 256 + x] = static_cast<unsigned char>(v > 255 ? 255 : v);
        }
    return p;
}

}  // namespace bench_planes
