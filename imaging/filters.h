#pragma once

// 3 x 3 neighbourhood operators: convolution (preset or given kernels),
// compass gradients, edge magnitudes, medians, the causal sliding mean and
// two-level morphology. Each reads a source plane and writes a different
// destination plane (null: `source`, `destin`). Kernels are nine signed 8-bit
// coefficients, row by row from the top left. Neighbours beyond the border are
// read at the border; the DOS build's gradients, erosion and dilation leave a
// zero border instead.

int Convol(char c, signed char* A0, signed char* A1, signed char* A2, signed char* A3, signed char* A4, signed char* A5,
           signed char* A6, signed char* A7, signed char* A8, unsigned char* src = nullptr,
           unsigned char* dst = nullptr);
void Compass(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
int Contour(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
int Roberts(unsigned char* src = nullptr, unsigned char* dst = nullptr);
int Sobel(unsigned char* src = nullptr, unsigned char* dst = nullptr);
int Prewitt(unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Median(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Moyenneur_glissant(unsigned ordrel, unsigned ordrec, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Morpho(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Ero_dil(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Erosion(unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Dilatation(unsigned char* src = nullptr, unsigned char* dst = nullptr);
