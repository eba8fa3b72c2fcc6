/*
 * Computes forward and inverse Fourier transforms through one shared routine, transform, in which
 * only the sign and the 1/N scaling differ. Samples are copied to a work array, transformed there
 * in place and copied out at the end, so in and out may be the same array.
 */
#include "imaging/fft.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// The largest transform accepted; beyond it the work array is refused.
constexpr int max_points = 1 << 20;

bool is_power_of_two(int n)
{
    return n >= 2 && n <= max_points && (n & (n - 1)) == 0;
}

int transform(int N, scomplex* in, scomplex* out, int sens)
{
    // A count that is no power of two would make the butterflies run off the array.
    std::unique_ptr<complex[]> x(is_power_of_two(N) ? new (std::nothrow) complex[N]() : nullptr);
    // The pointer is null both for a refused N and for a failed allocation, so callers cannot tell
    // the two apart.
    if (!x) {
#if SUITE_DOS
        std::puts("erreur d'allocation memoire sur x.");
        std::exit(1);
#else
        return 1;
#endif
    }
    int nu = 0;
    inputfunction(N, &nu, x.get(), in);
    if (sens < 0)
        scaleinput(N, x.get());
    fastfourier(N, nu, x.get(), sens);
    output(N, out, x.get());
    return 0;
}

}  // namespace

int fft(int N, scomplex* in, scomplex* out)
{
    return transform(N, in, out, 1);
}

int ifft(int N, scomplex* in, scomplex* out)
{
    return transform(N, in, out, -1);
}

void inputfunction(int N, int* nu_ptr, complex* x, scomplex* val)
{
    for (int i = 0; i < N; ++i)
        x[i] = {val[i].re, val[i].im};
    // Rounded, not truncated: log N / log 2 falls just below the integer for some N.
    *nu_ptr = static_cast<int>(std::lround(std::log(static_cast<double>(N)) / std::log(2.0)));
}

void scaleinput(int N, complex* x)
{
    for (int i = 0; i < N; ++i) {
        x[i].re /= N;
        x[i].im /= N;
    }
}

void fastfourier(int N, int nu, complex* x, int sens)
{
    int h = N / 2;
    int e = nu - 1;
    int k = 0;
    for (int l = 1; l <= nu; ++l) {
        do {
            for (int i = 1; i <= h; ++i) {
                // The twiddle exponent is the group number with its bits reversed. For N = 8 in
                // the second stage, k = 4 gives 4 >> 1 = 2, reversed 2, an angle of a quarter
                // turn.
                int p = bitrev(k >> e, nu);
                double arg = 2.0 * sens * 3.141592654 * p / N;
                double c = std::cos(arg);
                double s = std::sin(arg);
                complex& a = x[k];
                complex& b = x[k + h];
                complex t = {b.re * c + b.im * s, b.im * c - b.re * s};
                b = {a.re - t.re, a.im - t.im};
                a = {a.re + t.re, a.im + t.im};
                ++k;
            }
            // Skips the h partners that the butterflies have just updated through x[k + h].
            k += h;
        } while (k < N);
        k = 0;
        --e;
        h /= 2;
    }
    for (k = 0; k < N; ++k) {
        int i = bitrev(k, nu);
        // Results come out in bit-reversed order. Swapping only when i > k handles each pair once;
        // a second swap would undo the first.
        if (i > k) {
            complex t = x[k];
            x[k] = x[i];
            x[i] = t;
        }
    }
}

void output(int N, scomplex* out1, complex* x)
{
    for (int i = 0; i < N; ++i)
        out1[i] = {static_cast<float>(x[i].re), static_cast<float>(x[i].im)};
}

int bitrev(int j, int nu)
{
    int r = 0;
    for (int i = 0; i < nu; ++i) {
        r = 2 * r + (j & 1);
        j >>= 1;
    }
    return r;
}

int p2(int x)
{
    return x >= 0 && x <= 12 ? 1 << x : 0;
}
