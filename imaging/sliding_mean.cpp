/*
 * Smooths a plane with a mean that looks only backwards, first along the rows and then down the
 * columns. Moyenneur_glissant runs causal_mean through a work plane, since averaging in place
 * would feed finished means back into later sums.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "imaging/filters.h"
#include "imaging/planes.h"

namespace {

// Causal mean over the last `order` samples, stride apart, including the current one.
void causal_mean(const unsigned char* in, unsigned char* out, int stride, int order)
{
    for (int i = 0; i < imaging::kSide; ++i) {
        // Near the start the window is shorter and so is the divisor: with order 3, samples 10,
        // 20, 60 give 10, 15, 30.
        const int from = std::max(i - order + 1, 0);
        // Sixteen bits suffice, as 20 samples of 255 make 5100.
        std::uint16_t sum = 0;
        for (int k = from; k <= i; ++k)
            sum = static_cast<std::uint16_t>(sum + in[k * stride]);
        out[i * stride] = static_cast<unsigned char>(sum / (i - from + 1));
    }
}

}  // namespace

void Moyenneur_glissant(unsigned ordrel, unsigned ordrec, unsigned char* src, unsigned char* dst)
{
    src = imaging::or_source(src);
    dst = imaging::or_destin(dst);
    const int rows = static_cast<int>(std::clamp(ordrel, 1u, 20u));
    const int columns = static_cast<int>(std::clamp(ordrec, 1u, 20u));
    // Without room for the work plane nothing is done.
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[imaging::kPlaneBytes]);
    if (!work)
        return;
    for (int y = 0; y < imaging::kSide; ++y)
        causal_mean(src + y * imaging::kSide, work.get() + y * imaging::kSide, 1, rows);
    for (int x = 0; x < imaging::kSide; ++x)
        causal_mean(work.get() + x, dst + x, imaging::kSide, columns);
}
