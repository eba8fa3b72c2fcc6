#pragma once

// Run-length code of a two-level image, as held in .SEQ records: for each
// row with white, one byte of run count, one byte of row, then a (first,
// last) column pair per run, inclusive and in increasing order.

// Longest code Codbin writes: it starts no row past 7936 bytes.
constexpr int taille_max_codbin = 7936 + 2 + 256;

// Codes the window x0..x1 x y0..y1 (inclusive, clipped to the plane) into
// `code` (taille_max_codbin bytes); returns the code length in bytes.
// A pixel is white when it is >= |threshold| (low byte), or < it for a
// negative threshold; with a reference plane, by comparison with the
// reference pixel instead.
int Codbin(unsigned char* code, const unsigned char* plane, int x0, int x1, int y0, int y1, int threshold,
           const unsigned char* reference);

// Clears the plane and draws a code held in memory; a malformed code stops
// the drawing where it goes wrong. Returns 0, or 1 for a malformed code.
int Syntbin(int length, const unsigned char* code, unsigned char* plane);

// Reference plane for Codbin: each pixel x |level| / 255.
void Calseudyn(int level, const unsigned char* plane, unsigned char* out);
