#pragma once

// The DCT block coder of 256 x 256 planes: 1024 blocks of 8 x 8 in raster
// order, the DC predictor reset at the start of each block row.
//
// Coding types (passed as char): '0' float matrix DCT, '1' integer Chen DCT,
// both with the event stream and an estimated Huffman size as result;
// 1 Chen DCT with the event stream; 2 Chen DCT with Huffman coding.

#include <cstdint>

// Event stream: per block a count byte, then 3-byte events (run byte, then
// the value as 16-bit least significant byte first).
struct event {
    unsigned char run;
    int16_t value;
};

// Size of the coder's stream buffer and the size at which coding stops.
constexpr long taille_flux = 65536;
constexpr long limite_flux = 65000;

extern int32_t Q[64];
extern int32_t Q8[64];
extern int qual;
extern uint16_t Statdc[16];
extern uint16_t Statac[16][16];
extern const int Tabdc0[12];
extern const int Tabac0[16][11];
extern int test_ini_huff;

// Codes the source plane and decodes the stream into the destination (null:
// `source`, `destin`), counting the statistics; returns the coded size in bits.
long Compress(char type, int quality, unsigned char* source_plane = nullptr, unsigned char* destination = nullptr);

void Iniquant(int quality);
void Razstat();

// Writes the block's events (DC first) and returns their number; *bits
// receives the block's estimated Huffman size, and the statistics count it.
int Codzz(const int32_t* q, event* out, unsigned* bits, int* previousDC);
void Decodzz(int32_t* q, const event* events, int* previousDC, unsigned char count);

// Codes the plane into the stream (taille_flux bytes); returns the size in
// bytes (type 1: the stream length; other types: the bits rounded up).
int Code_dct(char type, int quality, const unsigned char* plane, unsigned char* stream);
// Decodes a stream of `size` bytes at most into the plane; blocks that the
// stream does not reach keep their pixels.
void Decode_dct(char type, int quality, unsigned char* plane, const unsigned char* stream, long size = taille_flux);
