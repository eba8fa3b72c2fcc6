/*
 * Transforms, quantises and run-length codes the 1024 blocks of a plane into a byte stream, then
 * rebuilds a plane from that stream. Compress runs the round trip: Code_dct sends each block
 * through transform_block and Codzz (Codzz1 for Huffman types), and Decode_dct mirrors it with
 * Decodzz (or Decodzz1) and inverse_block. Both call prepare first, which refreshes the
 * quantisation and Huffman tables when needed. Tables, statistics and the Huffman buffer pointer
 * are globals, so two codings must not overlap, and both directions need the same type and
 * quality.
 */
#include "imaging/dct_coder.h"

#include <memory>
#include <new>

#include "imaging/dct_block.h"
#include "imaging/huffman.h"
#include "imaging/planes.h"

int32_t Q[64];
int32_t Q8[64];
// Negative until the first Iniquant, which takes that as its cue to run Inicoeff; from then on it
// is never below 0, so the cosine matrices are built once.
int qual = -1;
uint16_t Statdc[16];
uint16_t Statac[16][16];
int test_ini_huff = 0;

const int Tabdc0[12] = {3, 3, 3, 2, 3, 3, 4, 5, 6, 7, 8, 9};
const int Tabac0[16][11] = {{4, 2, 2, 3, 4, 5, 6, 7, 10, 16, 16},        {0, 4, 6, 7, 9, 11, 16, 16, 16, 16, 16},
                            {0, 5, 8, 10, 16, 16, 16, 16, 16, 16, 16},   {0, 6, 9, 11, 16, 16, 16, 16, 16, 16, 16},
                            {0, 6, 10, 16, 16, 16, 16, 16, 16, 16, 16},  {0, 7, 10, 16, 16, 16, 16, 16, 16, 16, 16},
                            {0, 7, 11, 16, 16, 16, 16, 16, 16, 16, 16},  {0, 8, 11, 16, 16, 16, 16, 16, 16, 16, 16},
                            {0, 8, 15, 16, 16, 16, 16, 16, 16, 16, 16},  {0, 9, 16, 16, 16, 16, 16, 16, 16, 16, 16},
                            {0, 9, 16, 16, 16, 16, 16, 16, 16, 16, 16},  {0, 9, 16, 16, 16, 16, 16, 16, 16, 16, 16},
                            {0, 10, 16, 16, 16, 16, 16, 16, 16, 16, 16}, {0, 11, 16, 16, 16, 16, 16, 16, 16, 16, 16},
                            {0, 12, 16, 16, 16, 16, 16, 16, 16, 16, 16}, {12, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}};

namespace {

// T.81 Table K.1, luminance.
constexpr int32_t standard_table[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                        14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                        18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

// Code-length estimates of sizes beyond the tables (only from huge values).
int dc_length(int category)
{
    return category < 12 ? Tabdc0[category] : 16;
}
int ac_length(int run, int size)
{
    return size < 11 ? Tabac0[run][size] : 16;
}

bool event_type(char type)
{
    return type == '0' || type == '1' || type == 1;
}
bool float_type(char type)
{
    return type == '0';
}

void prepare(int quality)
{
    Inicodec();
    // Iniquant stores a negative quality as 0, so such a request never equals qual and refills the
    // tables on each call.
    if (quality != qual || qual < 0)
        Iniquant(quality);
    if (test_ini_huff == 0) {
        // A failed allocation leaves the tables absent; type 2 then codes nothing.
        IniTables();
        test_ini_huff = 1;
    }
}

bool huffman_ready()
{
    return XhuffDC != nullptr;
}

void transform_block(char type, int x, int y, const unsigned char* plane, int32_t* q)
{
    if (float_type(type)) {
        float block[64], coeffs[64];
        Lit_bloc(x, y, block, plane);
        Fdct1(block, coeffs, C, Base);
        Quantif(q, coeffs, Q);
    } else {
        int32_t block[64], coeffs[64];
        Lit_blocint(x, y, block, plane);
        ChenDct(block, coeffs);
        // ChenDct output is 8 times the T.81 scale, hence the table with steps 8 times larger;
        // inverse_block uses plain Q because ChenIDct takes T.81-scale input.
        Quantifint(q, coeffs, Q8);
    }
}

void inverse_block(char type, int x, int y, const int32_t* q, unsigned char* plane)
{
    if (float_type(type)) {
        float coeffs[64], block[64];
        Dequant(q, coeffs, Q);
        Idct1(block, coeffs, C, Base);
        Ecrit_bloc(x, y, block, plane);
    } else {
        int32_t coeffs[64], block[64];
        Dequantint(q, coeffs, Q);
        ChenIDct(coeffs, block);
        Ecrit_blocint(x, y, block, plane);
    }
}

}  // namespace

// Steps grow with quality and along both axes: quality 10 gives 10 x 1 + 1 = 11 for the DC term
// and 10 x 15 + 1 = 151 for the last coefficient, so a larger number quantises more coarsely.
void Iniquant(int quality)
{
    if (qual < 0)
        Inicoeff();
    qual = quality < 0 ? 0 : quality;
    // A negative quality (a corrupt header) would make divisors of 0: it takes the standard table.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            Q[i * 8 + j] = quality <= 0 ? standard_table[i * 8 + j] : quality * (i + j + 1) + 1;
    for (int k = 0; k < 64; ++k)
        Q8[k] = 8 * Q[k];
}

void Razstat()
{
    for (auto& s : Statdc)
        s = 0;
    for (auto& row : Statac)
        for (auto& s : row)
            s = 0;
}

// The DC goes out as its difference from the previous block's, and each non-zero AC coefficient as
// its value with the count of zeros before it in zig-zag order. A block gives at most 64 events,
// the size of the caller's array, because every event uses up at least one coefficient.
int Codzz(const int32_t* q, event* out, unsigned* bits, int* previousDC)
{
    int32_t d = q[0] - *previousDC;
    *previousDC = q[0];
    int category = Categorie(d);
    unsigned estimate = dc_length(category) + category;
    Statdc[category & 15]++;
    int n = 0;
    out[n++] = {0, static_cast<int16_t>(d)};

    int run = 0;
    for (int k = 1; k < 64; ++k) {
        int32_t v = q[Z[k]];
        if (v == 0) {
            ++run;
            continue;
        }
        // A run above 15 is split: 20 zeros before a value give {15, 0}, which covers 16 of them,
        // then {4, value}. Decodzz advances by 16 and then by 5, landing on the same coefficient.
        while (run > 15) {
            out[n++] = {15, 0};
            estimate += Tabac0[15][0];
            Statac[15][0]++;
            run -= 16;
        }
        int size = Categorie(v);
        out[n++] = {static_cast<unsigned char>(run), static_cast<int16_t>(v)};
        estimate += ac_length(run, size) + size;
        Statac[run][size & 15]++;
        run = 0;
    }
    // Trailing zeros add the 4-bit end-of-block cost to the estimate but no event, as the count
    // byte already tells the decoder where the block ends.
    if (q[Z[63]] == 0) {
        estimate += Tabac0[0][0];
        Statac[0][0]++;
    }
    *bits = estimate;
    return n;
}

void Decodzz(int32_t* q, const event* events, int* previousDC, unsigned char count)
{
    for (int i = 0; i < 64; ++i)
        q[i] = 0;
    if (count == 0)
        return;
    q[0] = *previousDC + events[0].value;
    *previousDC = q[0];
    int position = 0;
    for (int e = 1; e < count; ++e) {
        position += events[e].run + 1;
        if (position > 63)
            break;
        q[Z[position]] = events[e].value;
    }
}

int Code_dct(char type, int quality, const unsigned char* plane, unsigned char* stream)
{
    prepare(quality);
    bool huffman = !event_type(type);
    if (huffman && !huffman_ready())
        return 0;
    bufcomp = stream;
    taille_bufcomp = taille_flux;

    long bytes = 0;
    unsigned long bits = 0;
    int32_t q[64];
    event events[64];
    int previousDC = 0;
    for (int b = 0; b < 1024; ++b) {
        int x = (b % 32) * 8, y = (b / 32) * 8;
        if (x == 0)
            previousDC = 0;
        transform_block(type, x, y, plane, q);
        unsigned blockBits = 0;
        if (huffman) {
            Codzz1(q, &blockBits, &previousDC);
        } else {
            int n = Codzz(q, events, &blockBits, &previousDC);
            stream[bytes++] = static_cast<unsigned char>(n);
            for (int e = 0; e < n; ++e) {
                auto value = static_cast<uint16_t>(events[e].value);
                stream[bytes++] = events[e].run;
                stream[bytes++] = static_cast<unsigned char>(value & 0xFF);
                stream[bytes++] = static_cast<unsigned char>(value >> 8);
            }
        }
        bits += blockBits;
        long size = huffman ? static_cast<long>((bits + 7) / 8) : bytes;
        // Tested after the block is stored: an event stream can reach 65000 bytes plus a count
        // byte and 64 events of 3 bytes, 65193 in all, which still fits taille_flux.
        if (size > limite_flux)
            break;
    }
    // Pad and store the byte being filled, so the stream keeps its last bits.
    if (huffman)
        meflush();
    if (type == 1)
        return static_cast<int>(bytes);
    return static_cast<int>((bits + 7) / 8);
}

void Decode_dct(char type, int quality, unsigned char* plane, const unsigned char* stream, long size)
{
    prepare(quality);
    bool huffman = !event_type(type);
    if (huffman && !huffman_ready())
        return;
    bufcomp = const_cast<unsigned char*>(stream);
    taille_bufcomp = size;

    long bytes = 0;
    int32_t q[64];
    // Sized for the largest count byte, not for the 64 events that Codzz can produce.
    event events[255];
    int previousDC = 0;
    for (int b = 0; b < 1024; ++b) {
        int x = (b % 32) * 8, y = (b / 32) * 8;
        if (x == 0)
            previousDC = 0;
        if (huffman) {
            Decodzz1(q, &previousDC);
        } else {
            // A count or events running past the stream end the decoding.
            if (bytes >= size)
                return;
            unsigned char n = stream[bytes++];
            if (bytes + 3L * n > size)
                return;
            for (int e = 0; e < n; ++e) {
                events[e].run = stream[bytes];
                events[e].value = static_cast<int16_t>(stream[bytes + 1] | stream[bytes + 2] << 8);
                bytes += 3;
            }
            Decodzz(q, events, &previousDC, n);
        }
        inverse_block(type, x, y, q, plane);
        // The coder tests the same limit after the same block, so decoding stops where Code_dct
        // stopped and does not run into the unwritten rest of the buffer.
        if (!huffman && bytes > limite_flux)
            return;
    }
}

long Compress(char type, int quality, unsigned char* source_plane, unsigned char* destination)
{
    std::unique_ptr<unsigned char[]> stream(new (std::nothrow) unsigned char[taille_flux]);
    if (!stream)
        return 0;
    Razstat();
    auto size = static_cast<uint16_t>(Code_dct(type, quality, imaging::or_source(source_plane), stream.get()));
    Decode_dct(type, quality, imaging::or_destin(destination), stream.get());
    // Whole bytes turned back into bits: an estimate of 1001 bits comes back as 126 x 8 = 1008.
    return 8L * size;
}
