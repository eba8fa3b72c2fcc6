#pragma once

// Baseline Huffman coding of quantised 8 x 8 blocks with the luminance DC
// and AC tables of ITU-T T.81, as a plain bit stream (no markers, no byte
// stuffing) in the DCT coder's stream buffer.

#include <array>
#include <cstdint>

// A code table as stored: code counts per length (index 1..16) and symbol values.
struct XHUFF {
    int bits[17];
    int huffval[256];
};

// Encoder: code and code length per symbol (length 0: the symbol has no code).
struct EHUFF {
    int ehufco[256];
    int ehufsi[256];
};

// Decoder: per length 1..16, the largest and smallest code and the index of
// the first value; `ml` the longest length; `nbval` the number of values.
struct DHUFF {
    int ml;
    int nbval;
    int32_t maxcode[18];
    int32_t mincode[17];
    int valptr[17];
};

extern XHUFF* XhuffDC;
extern EHUFF* EhuffDC;
extern DHUFF* DhuffDC;
extern XHUFF* XhuffAC;
extern EHUFF* EhuffAC;
extern DHUFF* DhuffAC;
extern XHUFF* Xhuff;
extern EHUFF* Ehuff;
extern DHUFF* Dhuff;

extern const int LuminanceDCBits[16];
extern const int LuminanceDCValues[12];
extern const int LuminanceACBits[16];
extern const int LuminanceACValues[162];

// Bit coder state. `bufcomp` and its size are set by the DCT coder; nothing
// is read or written beyond `taille_bufcomp` bytes.
extern unsigned char* bufcomp;
extern long taille_bufcomp;
extern long i_ecr;
extern long i_lec;
extern unsigned char current_write_byte;
extern unsigned char write_position;
extern unsigned char current_read_byte;
extern unsigned char read_position;

extern const std::array<int32_t, 32> lmask;         // k -> 2^(k+1) - 1
extern const std::array<int32_t, 32> bit_set_mask;  // k -> 2^k
extern const std::array<int32_t, 32> extend_mask;   // k -> -2^(k+1)
extern const std::array<unsigned char, 256> csize;  // significant bits of 0..255

// Number of significant bits of |v| (the JPEG category).
int Categorie(int32_t v);

void Inicodec();
int AllocTables();
void LibereTables();
int IniTables();
void UseDCHuffman();
void UseACHuffman();
void SpecifiedHuffman(const int* bits, const int* values);
void MakeDecoderHuffman();
int EncodeHuffman(int symbol);
int DecodeHuffman();

void meputv(char n, int32_t value);
int32_t megetv(char n);
int megetb();
// Pads the byte being filled with 1 bits and stores it, so that no bit of
// the stream's last block is lost.
void meflush();
void pputc(unsigned char c);
unsigned char pgetc();

// q: 64 quantised coefficients, row-major.
void Codzz1(int32_t* q, unsigned* bits, int* previousDC);
void Decodzz1(int32_t* q, int* previousDC);
