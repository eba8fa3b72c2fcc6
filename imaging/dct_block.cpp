/*
 * Transforms 8 x 8 image blocks to frequency coefficients and back, and quantises them. Blocks are
 * 64 values in row order, read from a plane of 256-byte rows with 128 subtracted and written back
 * with 128 added. There are two routes: matrix products in float or fixed point, whose tables
 * Inicoeff must fill first, and the Chen flow graphs, which need no set-up. Quantif and Quantifint
 * divide by a table, and the Dequant functions multiply back.
 */
#include "imaging/dct_block.h"

#include <algorithm>
#include <cmath>

// Gives the row-order index for each zigzag rank: rank 2 is 8, the first coefficient of the second
// row.
const int16_t Z[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                       41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                       30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

float C[64];
float Base[64];
int32_t Cint[64];
int32_t Baseint[64];

void Inicoeff()
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // Row i is the sample and column j the frequency; 0.196349 is pi/16. Column 0 is
            // divided by the root of 2 to make the matrix orthonormal, which is why its transpose
            // serves as the inverse.
            float v = static_cast<float>(std::cos(j * (2 * i + 1) * 0.196349) / 2.0);
            if (j == 0)
                v = static_cast<float>(v / 1.414214);
            C[i * 8 + j] = v;
            double scaled = v * 256.0;
            // Fixed point with 8 fraction bits. The cast truncates toward zero, so half is added
            // away from zero: 0.35355 x 256 = 90.51 becomes 91.
            Cint[i * 8 + j] = static_cast<int32_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        }
    Transpmat(C, Base);
    Transpmatint(Cint, Baseint);
}

void Lit_bloc(int x, int y, float* block, const unsigned char* plane)
{
    // No bounds are checked: x and y must be at most 248 for the block to stay inside a 256 x 256
    // plane.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            block[i * 8 + j] = plane[(y + i) * 256 + x + j] - 128.0f;
}

namespace {

template <typename Element>
void read_block_centred(int x, int y, Element* block, const unsigned char* plane)
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            block[i * 8 + j] = static_cast<Element>(plane[(y + i) * 256 + x + j] - 128);
}

template <typename Element>
void quantise_rounded(int32_t* q, const Element* coeffs, const int32_t* table)
{
    for (int i = 0; i < 64; ++i) {
        int32_t f = coeffs[i];
        // Adding half the divisor with the sign of the value rounds to nearest on both sides of
        // zero: with 16, 25 gives 33 / 16 = 2 and -25 gives -2. A table entry must not be 0.
        int32_t half = table[i] >> 1;
        q[i] = (f < 0 ? f - half : f + half) / table[i];
    }
}

}  // namespace

void Lit_blocint(int x, int y, int32_t* block, const unsigned char* plane)
{
    read_block_centred(x, y, block, plane);
}

void Lit_blocint(int x, int y, int16_t* block, const unsigned char* plane)
{
    read_block_centred(x, y, block, plane);
}

void Ecrit_bloc(int x, int y, const float* block, unsigned char* plane)
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // The extra 0.5 turns the truncating cast into rounding, and the clamp comes first
            // because an out-of-range float has no defined byte value.
            float v = std::clamp(block[i * 8 + j] + 128.5f, 0.0f, 255.0f);
            plane[(y + i) * 256 + x + j] = static_cast<unsigned char>(v);
        }
}

void Ecrit_blocint(int x, int y, const int32_t* block, unsigned char* plane)
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            int v = static_cast<int16_t>(block[i * 8 + j] + 128);
            plane[(y + i) * 256 + x + j] = static_cast<unsigned char>(std::clamp(v, 0, 255));
        }
}

namespace {

// The 8 x 8 products and transposes, in float and in integer arithmetic alike.
template <typename T>
void Produit(const T* a, const T* b, T* out)
{
    // The inputs are read until the last element is written, so out must be neither a nor b; the
    // transforms go through a temporary for this reason.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            T s = 0;
            for (int k = 0; k < 8; ++k)
                s += a[i * 8 + k] * b[k * 8 + j];
            out[i * 8 + j] = s;
        }
}

template <typename T>
void Transposee(const T* a, T* out)
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            out[j * 8 + i] = a[i * 8 + j];
}

}  // namespace

void Mulmat(const float* a, const float* b, float* out)
{
    Produit(a, b, out);
}

void Transpmat(const float* a, float* out)
{
    Transposee(a, out);
}

void Fdct1(const float* block, float* out, const float* c, const float* base)
{
    float t[64];
    // Transforms columns with the transposed matrix, then rows with the plain one; Idct1 swaps the
    // two matrices to undo it.
    Mulmat(base, block, t);
    Mulmat(t, c, out);
}

void Idct1(float* out, const float* coeffs, const float* c, const float* base)
{
    float t[64];
    Mulmat(c, coeffs, t);
    Mulmat(t, base, out);
}

void Mulmatint(const int32_t* a, const int32_t* b, int32_t* out)
{
    Produit(a, b, out);
}

void Transpmatint(const int32_t* a, int32_t* out)
{
    Transposee(a, out);
}

void Divmatint(int32_t* a)
{
    // Removes the scale of both fixed-point factors, 256 x 256 = 65536. The shift rounds down, so
    // -1 stays -1.
    for (int i = 0; i < 64; ++i)
        a[i] >>= 16;
}

void Fdctint1(const int32_t* block, int32_t* out, const int32_t* cint, const int32_t* baseint)
{
    int32_t t[64];
    Mulmatint(baseint, block, t);
    Mulmatint(t, cint, out);
    Divmatint(out);
}

void Idctint1(int32_t* out, const int32_t* coeffs, const int32_t* cint, const int32_t* baseint)
{
    int32_t t[64];
    Mulmatint(cint, coeffs, t);
    Mulmatint(t, baseint, out);
    Divmatint(out);
}

namespace {

// cos(k pi/16) x 512; every product with one of them is shifted right by 9.
constexpr int64_t c1 = 502, c2 = 473, c3 = 426, c4 = 362, c5 = 284, c6 = 196, c7 = 100;

int64_t mul(int64_t v, int64_t c)
{
    // 512 stands for 1.0, so 100 x 362 / 512 gives 70; negative products round down.
    return (v * c) >> 9;
}

// One pass of the forward flow graph over 8 values `step` apart; the
// first-stage sums and differences are multiplied by 4 (column pass) or
// halved (row pass).
void chen_forward_pass(const int64_t* x, int64_t* y, int step, bool column)
{
    // The column pass keeps two extra bits for the row pass. As each pass also doubles, the final
    // coefficients are 2 x 4 x 2 / 2 = 8 times the true DCT.
    auto scale = [column](int64_t v) { return column ? v * 4 : v >> 1; };
    int64_t e = scale(x[0] - x[7 * step]), f = scale(x[0] + x[7 * step]);
    int64_t g = scale(x[step] + x[6 * step]), o = scale(x[step] - x[6 * step]);
    int64_t h = scale(x[3 * step] - x[4 * step]), u = scale(x[3 * step] + x[4 * step]);
    int64_t m = scale(x[2 * step] - x[5 * step]), t = scale(x[2 * step] + x[5 * step]);

    // Sums of mirrored samples feed the even frequencies; their differences, below, feed the odd
    // ones.
    y[0] = mul(f + u + g + t, c4);
    y[4 * step] = mul(f + u - g - t, c4);
    int64_t gp = g - t, fp = f - u;
    y[2 * step] = mul(gp, c6) + mul(fp, c2);
    y[6 * step] = mul(fp, c6) - mul(gp, c2);

    int64_t B = mul(m + o, c4), D = mul(o - m, c4);
    int64_t A = h + D, d = h - D;
    y[step] = mul(A, c7) + mul(e + B, c1);
    y[3 * step] = mul(e - B, c3) - mul(d, c5);
    y[5 * step] = mul(d, c3) + mul(e - B, c5);
    y[7 * step] = mul(e + B, c7) - mul(A, c1);
}

// The transposed flow graph: gives 2 x the inverse T.81 DCT of its inputs.
void chen_inverse_pass(const int64_t* y, int64_t* x, int step, int64_t scale)
{
    int64_t y0 = y[0] * scale, y1 = y[step] * scale, y2 = y[2 * step] * scale;
    int64_t y3 = y[3 * step] * scale, y4 = y[4 * step] * scale, y5 = y[5 * step] * scale;
    int64_t y6 = y[6 * step] * scale, y7 = y[7 * step] * scale;

    // Outputs 0..3 and their mirrors 7..4 share the even part and differ only in the sign of the
    // odd part, so each pair costs one addition and one subtraction.
    int64_t a = mul(y0 + y4, c4), b = mul(y0 - y4, c4);
    int64_t fp = mul(y2, c2) + mul(y6, c6), gp = mul(y2, c6) - mul(y6, c2);
    int64_t f = a + fp, u = a - fp, g = b + gp, t = b - gp;

    int64_t A = mul(y1, c7) - mul(y7, c1), E1 = mul(y1, c1) + mul(y7, c7);
    int64_t E2 = mul(y3, c3) + mul(y5, c5), d = mul(y5, c3) - mul(y3, c5);
    int64_t e = E1 + E2, B = E1 - E2, h = A + d, D = A - d;
    int64_t o = mul(B + D, c4), m = mul(B - D, c4);

    x[0] = f + e;
    x[7 * step] = f - e;
    x[step] = g + o;
    x[6 * step] = g - o;
    x[2 * step] = t + m;
    x[5 * step] = t - m;
    x[3 * step] = u + h;
    x[4 * step] = u - h;
}

}  // namespace

// Computed in 64 bits so that a corrupt stream's huge coefficients cannot overflow.
void ChenDct(const int32_t* block, int32_t* coeffs)
{
    int64_t in[64], cols[64], out[64];
    // The work is done on local copies and stored at the end, so block and coeffs may be the same
    // array.
    std::copy(block, block + 64, in);
    // Columns must go first, since the two passes scale differently. A flat block of 10 gives a
    // first coefficient of 639, about 8 times the true 80.
    for (int j = 0; j < 8; ++j)
        chen_forward_pass(in + j, cols + j, 8, true);
    for (int i = 0; i < 8; ++i)
        chen_forward_pass(cols + i * 8, out + i * 8, 1, false);
    for (int k = 0; k < 64; ++k)
        coeffs[k] = static_cast<int32_t>(out[k]);
}

void ChenIDct(const int32_t* coeffs, int32_t* block)
{
    int64_t in[64], cols[64], out[64];
    std::copy(coeffs, coeffs + 64, in);
    // Expects coefficients at true scale, so those of ChenDct must first be brought down by 8.
    for (int j = 0; j < 8; ++j)
        chen_inverse_pass(in + j, cols + j, 8, 4);
    for (int i = 0; i < 8; ++i)
        chen_inverse_pass(cols + i * 8, out + i * 8, 1, 1);
    for (int k = 0; k < 64; ++k) {
        int64_t v = out[k];
        // Removes the gain of 4 x 2 x 2 = 16, rounding to nearest on both sides of zero: 159 gives
        // 167 / 16 = 10.
        v = v >= 0 ? (v + 8) / 16 : (v - 8) / 16;
        block[k] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }
}

void Quantif(int32_t* q, const float* coeffs, const int32_t* table)
{
    for (int i = 0; i < 64; ++i) {
        float f = coeffs[i];
        int32_t half = table[i] / 2;
        // The fraction is dropped before the integer division by the table entry, which must not
        // be 0.
        int32_t v = static_cast<int32_t>(f < 0 ? f - half : f + half);
        q[i] = v / table[i];
    }
}

void Dequant(const int32_t* q, float* coeffs, const int32_t* table)
{
    // Multiplied in 64 bits, so a large coefficient times its table entry cannot overflow before
    // the conversion.
    for (int i = 0; i < 64; ++i)
        coeffs[i] = static_cast<float>(int64_t{q[i]} * table[i]);
}

void Quantifint(int32_t* q, const int32_t* coeffs, const int32_t* table)
{
    quantise_rounded(q, coeffs, table);
}

void Quantifint(int32_t* q, const int16_t* coeffs, const int32_t* table)
{
    quantise_rounded(q, coeffs, table);
}

void Dequantint(const int32_t* q, int32_t* coeffs, const int32_t* table)
{
    for (int i = 0; i < 64; ++i)
        coeffs[i] = static_cast<int32_t>(int64_t{q[i]} * table[i]);
}
