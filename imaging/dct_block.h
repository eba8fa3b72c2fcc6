#pragma once

// One 8 x 8 block of the DCT coder: transfer from and to a plane, matrix and
// Chen transforms, quantisation. Blocks and tables are 64 values, row-major.

#include <cstdint>

// Zig-zag order of T.81: Z[k] is the row-major index of the k-th coefficient.
extern const int16_t Z[64];

// C[i][j] = cos(j (2i + 1) pi/16) / 2, column 0 further divided by sqrt 2;
// Base its transpose; Cint and Baseint the same times 256, rounded.
extern float C[64];
extern float Base[64];
extern int32_t Cint[64];
extern int32_t Baseint[64];

// Builds C, Base, Cint and Baseint (Z is constant).
void Inicoeff();

void Lit_bloc(int x, int y, float* block, const unsigned char* plane);
// 32-bit and 16-bit element forms.
void Lit_blocint(int x, int y, int32_t* block, const unsigned char* plane);
void Lit_blocint(int x, int y, int16_t* block, const unsigned char* plane);
void Ecrit_bloc(int x, int y, const float* block, unsigned char* plane);
void Ecrit_blocint(int x, int y, const int32_t* block, unsigned char* plane);

// out = a x b (8 x 8).
void Mulmat(const float* a, const float* b, float* out);
void Transpmat(const float* a, float* out);
void Fdct1(const float* block, float* out, const float* c, const float* base);
void Idct1(float* out, const float* coeffs, const float* c, const float* base);

void Mulmatint(const int32_t* a, const int32_t* b, int32_t* out);
void Transpmatint(const int32_t* a, int32_t* out);
// Each element shifted right (arithmetic) by 16.
void Divmatint(int32_t* a);
void Fdctint1(const int32_t* block, int32_t* out, const int32_t* cint, const int32_t* baseint);
void Idctint1(int32_t* out, const int32_t* coeffs, const int32_t* cint, const int32_t* baseint);

// Chen's fast DCT in fixed point: coeffs = 8 x the T.81 DCT of the block.
void ChenDct(const int32_t* block, int32_t* coeffs);
// Inverse, from T.81-scale coefficients to pixel values - 128.
void ChenIDct(const int32_t* coeffs, int32_t* block);

void Quantif(int32_t* q, const float* coeffs, const int32_t* table);
void Dequant(const int32_t* q, float* coeffs, const int32_t* table);
// 32-bit and 16-bit coefficient forms.
void Quantifint(int32_t* q, const int32_t* coeffs, const int32_t* table);
void Quantifint(int32_t* q, const int16_t* coeffs, const int32_t* table);
void Dequantint(const int32_t* q, int32_t* coeffs, const int32_t* table);
