/*
 * Derives grey-level statistics from a plane's histogram and from plain byte curves. Stat_image
 * has Calhist fill a local histogram, takes the mean from it, then needs that mean for the
 * deviation in a second pass, and leaves its results in the globals; bufhist and bufrepa stay
 * untouched by it.
 */
#include <cmath>
#include <cstdint>

#include "imaging/planes.h"
#include "imaging/statistics.h"

float moy_image = 0;
float ec_type_image = 0;
float entropie_image = 0;
int min_image = 0;
int max_image = 0;
std::uint16_t bufhist[256] = {};
std::uint16_t bufrepa[256] = {};
float cov[8][8] = {};

void Stat_image(unsigned char* src)
{
    src = imaging::or_source(src);
    std::uint16_t bin[256];
    std::uint16_t cum[256];
    Calhist(bin, cum, src);
    float sum = 0;
    for (int g = 0; g < 256; ++g)
        sum += static_cast<float>(g) * bin[g];
    // The divisor is the number of counted pixels: 65536 less the one Calhist leaves out.
    moy_image = sum / 65535.0f;
    float variance = 0;
    float entropy = 0;
    for (int g = 0; g < 256; ++g) {
        const float d = static_cast<float>(g) - moy_image;
        variance += bin[g] * d * d;
        // An empty bin adds nothing; its logarithm would be minus infinity and the product not a
        // number.
        if (bin[g] != 0)
            entropy -= bin[g] * (std::log(bin[g] / 65535.0f) / std::log(2.0f));
    }
    ec_type_image = std::sqrt(variance / 65535.0f);
    entropie_image = entropy / 65535.0f;
    Min_max(src, &min_image, &max_image, imaging::kPlaneBytes);
}

void Min_max(const unsigned char* data, int* min, int* max, long n)
{
    // *min and *max keep their old values when there is no data.
    if (n <= 0)
        return;
    long lo = 0;
    long hi = 0;
    for (long i = 1; i < n; ++i) {
        if (data[i] > data[hi])
            hi = i;
        else if (data[i] < data[lo])
            lo = i;
    }
    *min = data[lo];
    *max = data[hi];
}

float Moyenne_courbe(const unsigned char* data, long n)
{
    if (n <= 0)
        return 0;
    // 32 bits hold the sum of up to 8,421,504 bytes of 255.
    std::int32_t sum = 0;
    for (long i = 0; i < n; ++i)
        sum += data[i];
    return static_cast<float>(sum) / static_cast<float>(n);
}

float Variance_courbe(const unsigned char* data, long n)
{
    if (n <= 0)
        return 0;
    const float m = Moyenne_courbe(data, n);
    float sum = 0;
    for (long i = 0; i < n; ++i)
        sum += (data[i] - m) * (data[i] - m);
    return sum / static_cast<float>(n);
}
