/*
 * Checks the Fourier transforms and the small complex-number helpers against results known from
 * theory. The forward transform is unscaled with a negative exponent, and the inverse undoes it
 * including the factor 1/n. Both take the count first, then input and output arrays of that
 * length, and return 0 on success or 1 for a count they refuse.
 */
#include "imaging/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Needs n of at least 1, since the first element is written without a check.
std::vector<scomplex> impulse(int n)
{
    std::vector<scomplex> v(n, scomplex{0, 0});
    v[0] = {1, 0};
    return v;
}

// An impulse contains all frequencies equally, so each bin is 1. Going back, n ones add up to n at
// index 0, so the result is 1 there only if the inverse divides by n.
TEST(Fft, ImpulseGivesOnesAndOnesGiveTheImpulseBack)
{
    for (int n : {2, 8, 64}) {
        std::vector<scomplex> in = impulse(n), out(n);
        ASSERT_EQ(fft(n, in.data(), out.data()), 0);
        for (const scomplex& c : out) {
            EXPECT_NEAR(c.re, 1.0f, 1e-6);
            EXPECT_NEAR(c.im, 0.0f, 1e-6);
        }
        std::vector<scomplex> back(n);
        ASSERT_EQ(ifft(n, out.data(), back.data()), 0);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(back[i].re, i == 0 ? 1.0f : 0.0f, 1e-6);
            EXPECT_NEAR(back[i].im, 0.0f, 1e-6);
        }
    }
}

TEST(Fft, ForwardUsesTheNegativeExponent)
{
    // x[k] = e^(2 pi i k / N) puts all its energy into X[1].
    const int n = 16;
    std::vector<scomplex> in(n), out(n);
    for (int k = 0; k < n; ++k)
        in[k] = {static_cast<float>(std::cos(2 * M_PI * k / n)), static_cast<float>(std::sin(2 * M_PI * k / n))};
    ASSERT_EQ(fft(n, in.data(), out.data()), 0);
    for (int m = 0; m < n; ++m) {
        // The sum of 16 unit terms gives X[1] = 16. With the opposite sign in the exponent the
        // peak would appear in X[15], and with bit-reversed output it would appear in X[8].
        EXPECT_NEAR(out[m].re, m == 1 ? n : 0.0, 1e-4) << m;
        EXPECT_NEAR(out[m].im, 0.0, 1e-4) << m;
    }
}

TEST(Fft, ForwardThenInverseGivesTheInputBack)
{
    // The fixed seed gives the same input on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-100.0f, 100.0f);
    for (int n = 2; n <= 1024; n *= 2) {
        std::vector<scomplex> in(n), spectrum(n), back(n);
        for (auto& c : in)
            c = {value(random), value(random)};
        ASSERT_EQ(fft(n, in.data(), spectrum.data()), 0);
        ASSERT_EQ(ifft(n, spectrum.data(), back.data()), 0);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(back[i].re, in[i].re, 1e-3) << n << " " << i;
            EXPECT_NEAR(back[i].im, in[i].im, 1e-3) << n << " " << i;
        }
    }
}

// A count of 1 is refused too, although it is 2 to the power 0. The arrays hold 16 elements, more
// than the largest count tried, and the value 9 shows whether the output was touched by either
// call.
TEST(Fft, CountThatIsNoPowerOfTwoFailsAndWritesNothing)
{
    for (int n : {0, 1, 6, 12, -4}) {
        std::vector<scomplex> in(16, scomplex{1, 1}), out(16, scomplex{9, 9});
        EXPECT_EQ(fft(n, in.data(), out.data()), 1) << n;
        EXPECT_EQ(ifft(n, in.data(), out.data()), 1) << n;
        EXPECT_EQ(out[0].re, 9.0f);
    }
}

TEST(Fft, BitReversalAndPowersOfTwo)
{
    // With 3 bits, 1 is 001 and reverses to 100 = 4, and 6 is 110 and reverses to 011 = 3. p2
    // covers exponents 0 to 12 and answers 0 just outside that range.
    EXPECT_EQ(bitrev(1, 3), 4);
    EXPECT_EQ(bitrev(6, 3), 3);
    EXPECT_EQ(bitrev(1, 10), 512);
    EXPECT_EQ(p2(0), 1);
    EXPECT_EQ(p2(12), 4096);
    EXPECT_EQ(p2(13), 0);
    EXPECT_EQ(p2(-1), 0);
}

TEST(Fft, InputSetsTheLogarithmExactlyForEveryPowerOfTwo)
{
    std::vector<scomplex> val(1 << 12, scomplex{0, 0});
    std::vector<complex> x(1 << 12);
    // A logarithm computed in floating point can land just below the whole number, and cutting
    // 2.999 to 2 would make the transform one stage short.
    for (int nu = 1; nu <= 12; ++nu) {
        int got = 0;
        inputfunction(1 << nu, &got, x.data(), val.data());
        EXPECT_EQ(got, nu);
    }
}

TEST(ComplexArithmetic, Operations)
{
    scomplex a{3, 4}, b{1, -2};
    EXPECT_EQ(re_m(a), 3.0f);
    EXPECT_EQ(im_m(a), 4.0f);
    EXPECT_EQ(modf_m(a), 5.0f);
    EXPECT_EQ(modcf_m(a), 25.0f);
    // (3 + 4i)(1 - 2i) = 3 - 6i + 4i + 8 = 11 - 2i. Dividing this by b must lead back to a.
    scomplex p = multcf_m(a, b);
    EXPECT_FLOAT_EQ(p.re, 11.0f);
    EXPECT_FLOAT_EQ(p.im, -2.0f);
    scomplex q = divcf_m(p, b);
    EXPECT_FLOAT_EQ(q.re, 3.0f);
    EXPECT_FLOAT_EQ(q.im, 4.0f);
    scomplex one = divcf_m(b, b);
    EXPECT_FLOAT_EQ(one.re, 1.0f);
    EXPECT_NEAR(one.im, 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(adf_m(a, b).im, 2.0f);
    EXPECT_FLOAT_EQ(sousf_m(a, b).re, 2.0f);
    EXPECT_FLOAT_EQ(mulf_m(a, 2).im, 8.0f);
    EXPECT_FLOAT_EQ(divrf_m(a, 2).re, 1.5f);
    EXPECT_FLOAT_EQ(conjf_m(a).im, -4.0f);
}

}  // namespace
