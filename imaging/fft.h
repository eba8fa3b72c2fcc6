#pragma once

// Radix-2 FFT of N complex samples (N a power of two, at least 2).

#include "imaging/complex_m.h"

// 0 done; 1 when the work array cannot be had (nothing written).
int fft(int N, scomplex* in, scomplex* out);
// Inverse transform, divided by N; same results as fft.
int ifft(int N, scomplex* in, scomplex* out);

void inputfunction(int N, int* nu_ptr, complex* x, scomplex* val);
void scaleinput(int N, complex* x);
// In place; sens 1 forward, -1 inverse.
void fastfourier(int N, int nu, complex* x, int sens);
void output(int N, scomplex* out1, complex* x);
int bitrev(int j, int nu);
int p2(int x);
