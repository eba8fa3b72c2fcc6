/*
 * Arithmetic on single-precision complex values, passed and returned by value.
 */
#include "imaging/complex_m.h"

#include <cmath>

float re_m(scomplex x)
{
    return x.re;
}

float im_m(scomplex x)
{
    return x.im;
}

scomplex adf_m(scomplex x, scomplex y)
{
    return {x.re + y.re, x.im + y.im};
}

scomplex sousf_m(scomplex x, scomplex y)
{
    return {x.re - y.re, x.im - y.im};
}

scomplex multcf_m(scomplex x, scomplex y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + y.re * x.im};
}

scomplex divcf_m(scomplex x, scomplex y)
{
    // Multiplies by the conjugate, then divides by the squared modulus; a zero divisor gives
    // infinities or NaN, not an error.
    float m = modf_m(y);
    return divrf_m(multcf_m(x, conjf_m(y)), m * m);
}

scomplex mulf_m(scomplex x, float a)
{
    return {x.re * a, x.im * a};
}

scomplex divrf_m(scomplex x, float a)
{
    return {x.re / a, x.im / a};
}

float modf_m(scomplex x)
{
    return std::sqrt(x.re * x.re + x.im * x.im);
}

// The squared modulus, without the root: 3 + 4i gives 25 here and 5 in modf_m.
float modcf_m(scomplex x)
{
    return x.re * x.re + x.im * x.im;
}

scomplex conjf_m(scomplex x)
{
    return {x.re, -1.0f * x.im};
}
