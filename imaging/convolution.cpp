/*
 * Applies 3 x 3 kernels to an image plane. Convol is the general entry: it takes a preset or the
 * caller's coefficients and passes them to convolve, which normalises by their sum. Compass and
 * the Laplacian reach it through convolve_manual, while Roberts, Sobel and Prewitt go through
 * Contour to gradient, which combines two kernels without normalising. Convol and Contour call
 * each other, but with codes that cannot lead back.
 */
#include <cstdint>
#include <cstdlib>

#include "imaging/filters.h"
#include "imaging/neighbourhood.h"

namespace {

using Kernel = int[9];

void convolve(const signed char* k, unsigned char* src, unsigned char* dst)
{
    std::int16_t sum = 0;
    // A copy the plane's writes cannot alias, so the coefficients stay in registers.
    int c[9];
    for (int i = 0; i < 9; ++i) {
        sum = static_cast<std::int16_t>(sum + k[i]);
        c[i] = k[i];
    }
    imaging::each_neighbourhood(imaging::or_source(src), imaging::or_destin(dst), imaging::Border::Clamped,
                                [&](const int* n) {
                                    std::int32_t s = 0;
                                    // Each product fits 16 bits, being at most 128 x 255 = 32640
                                    // in size; the total needs 32.
                                    for (int i = 0; i < 9; ++i)
                                        s += static_cast<std::int16_t>(c[i] * n[i]);
                                    // A non-zero sum normalises the result, so flat areas keep
                                    // their level. A zero sum cannot divide, so the response is
                                    // centred on 128, where negative values remain visible.
                                    return imaging::clamp_byte(sum != 0 ? s / sum : s + 128);
                                });
}

// Edge magnitude |Kx . p| + |Ky . p|, limited to 255.
void gradient(const Kernel& kx, const Kernel& ky, unsigned char* src, unsigned char* dst)
{
    imaging::each_neighbourhood(imaging::or_source(src), imaging::or_destin(dst), imaging::kGradientBorder,
                                [&](const int* n) {
                                    int gx = 0, gy = 0;
                                    for (int i = 0; i < 9; ++i) {
                                        gx += kx[i] * n[i];
                                        gy += ky[i] * n[i];
                                    }
                                    return imaging::clamp_byte(std::abs(gx) + std::abs(gy));
                                });
}

void convolve_manual(const int* kernel, unsigned char* src, unsigned char* dst)
{
    signed char k[9];
    for (int i = 0; i < 9; ++i)
        k[i] = static_cast<signed char>(kernel[i]);
    // The code 'm' is no preset, so Convol reads these coefficients and does not overwrite them.
    Convol('m', &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8], src, dst);
}

// Presets '0'..'5' and '9' as corner, edge and centre values.
bool preset(char c, signed char* k)
{
    int e, f, h;
    switch (c) {
    case '0':
        e = 1;
        f = 1;
        h = 1;
        break;
    case '1':
        e = 1;
        f = 1;
        h = 2;
        break;
    case '2':
        e = 1;
        f = 2;
        h = 4;
        break;
    case '3':
        e = 0;
        f = -1;
        h = 5;
        break;
    case '4':
        e = -1;
        f = -1;
        h = 9;
        break;
    case '5':
        e = 1;
        f = -2;
        h = 5;
        break;
    case '9':
        e = 0;
        f = -1;
        h = 4;
        break;
    default: return false;
    }
    // The layout is symmetric, with sum 4e + 4f + h. Presets '0' to '2' smooth with sums 9, 10 and
    // 16, '3' to '5' sharpen with sum 1, and '9' sums to 0 and so comes out around 128.
    const int kernel[9] = {e, f, e, f, h, f, e, f, e};
    for (int i = 0; i < 9; ++i)
        k[i] = static_cast<signed char>(kernel[i]);
    return true;
}

}  // namespace

int Convol(char c, signed char* A0, signed char* A1, signed char* A2, signed char* A3, signed char* A4, signed char* A5,
           signed char* A6, signed char* A7, signed char* A8, unsigned char* src, unsigned char* dst)
{
    // '6', '7' and '8' become '0', '1' and '2' for Contour; the coefficient pointers are not
    // touched.
    if (c == '6' || c == '7' || c == '8')
        return Contour(static_cast<char>(c - 6), src, dst);
    signed char* const given[9] = {A0, A1, A2, A3, A4, A5, A6, A7, A8};
    signed char k[9];
    // A preset is written back through the pointers, so the caller sees the kernel used; with any
    // other code the caller's nine values are read.
    if (preset(c, k)) {
        for (int i = 0; i < 9; ++i)
            *given[i] = k[i];
    } else {
        for (int i = 0; i < 9; ++i)
            k[i] = *given[i];
    }
    convolve(k, src, dst);
    return 1;
}

void Compass(char c, unsigned char* src, unsigned char* dst)
{
    // Every kernel sums to 0, so flat areas give 128, and brighter or darker values show the sign
    // of the slope.
    static const int kernels[8][9] = {
        {-1, -1, -1, 0, 0, 0, 1, 1, 1},  // N
        {1, 1, 1, 0, 0, 0, -1, -1, -1},  // S
        {1, 0, -1, 1, 0, -1, 1, 0, -1},  // E
        {-1, 0, 1, -1, 0, 1, -1, 0, 1},  // W
        {1, 1, 0, 1, 0, -1, 0, -1, -1},  // S-E
        {-1, -1, 0, -1, 0, 1, 0, 1, 1},  // N-W
        {0, 1, 1, -1, 0, 1, -1, -1, 0},  // S-W
        {0, -1, -1, 1, 0, -1, 1, 1, 0},  // N-E
    };
    if (c < '0' || c > '7')
        return;
    convolve_manual(kernels[c - '0'], src, dst);
}

int Contour(char c, unsigned char* src, unsigned char* dst)
{
    static const Kernel roberts_x = {0, 1, 0, -1, 0, 0, 0, 0, 0}, roberts_y = {1, 0, 0, 0, -1, 0, 0, 0, 0};
    static const Kernel sobel_x = {1, 0, -1, 2, 0, -2, 1, 0, -1}, sobel_y = {-1, -2, -1, 0, 0, 0, 1, 2, 1};
    static const Kernel prewitt_x = {1, 0, -1, 1, 0, -1, 1, 0, -1}, prewitt_y = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
    static const Kernel laplacian = {0, -1, 0, -1, 4, -1, 0, -1, 0};
    // The first three give edge strength, with flat areas at 0; the Laplacian passes through
    // Convol, with flat areas at 128. An unknown code returns 0 and leaves dst as it was.
    switch (c) {
    case '0': gradient(roberts_x, roberts_y, src, dst); return 1;
    case '1': gradient(sobel_x, sobel_y, src, dst); return 1;
    case '2': gradient(prewitt_x, prewitt_y, src, dst); return 1;
    case '3': convolve_manual(laplacian, src, dst); return 1;
    default: return 0;
    }
}

int Roberts(unsigned char* src, unsigned char* dst)
{
    return Contour('0', src, dst);
}

int Sobel(unsigned char* src, unsigned char* dst)
{
    return Contour('1', src, dst);
}

int Prewitt(unsigned char* src, unsigned char* dst)
{
    return Contour('2', src, dst);
}
