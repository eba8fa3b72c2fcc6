/*
 * Turns 8 x 8 blocks of quantised coefficients into a Huffman bit stream in `bufcomp` and back.
 * IniTables must run first: it builds the DC and AC tables, and Xhuff, Ehuff and Dhuff then point
 * to whichever set was selected last. Inicodec rewinds both cursors for a new stream. Codzz1 and
 * Decodzz1 switch the selected set within a block and go through the bit functions down to pputc
 * and pgetc. All this state is global, so streams cannot be interleaved.
 */
#include "imaging/huffman.h"

#include <cstdlib>
#include <new>

#include "imaging/dct_block.h"

XHUFF* XhuffDC = nullptr;
EHUFF* EhuffDC = nullptr;
DHUFF* DhuffDC = nullptr;
XHUFF* XhuffAC = nullptr;
EHUFF* EhuffAC = nullptr;
DHUFF* DhuffAC = nullptr;
XHUFF* Xhuff = nullptr;
EHUFF* Ehuff = nullptr;
DHUFF* Dhuff = nullptr;

const int LuminanceDCBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const int LuminanceDCValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const int LuminanceACBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
const int LuminanceACValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

unsigned char* bufcomp = nullptr;
long taille_bufcomp = 0;
long i_ecr = 0;
long i_lec = 0;
unsigned char current_write_byte = 0;
unsigned char write_position = 7;
unsigned char current_read_byte = 0;
unsigned char read_position = 255;

namespace {

template <typename F>
constexpr std::array<int32_t, 32> mask_table(F f)
{
    std::array<int32_t, 32> t{};
    for (int k = 0; k < 32; ++k)
        t[k] = static_cast<int32_t>(f(k));
    return t;
}

constexpr std::array<unsigned char, 256> csize_table()
{
    std::array<unsigned char, 256> t{};
    for (int i = 1; i < 256; ++i)
        t[i] = static_cast<unsigned char>(t[i / 2] + 1);
    return t;
}

int huffsize[257];
int huffcode[257];
int lastp = 0;

// Lists the code length of every symbol in order, ended by a 0 that CodeTable stops on; the 257th
// entry leaves room for it after 256 symbols.
void SizeTable()
{
    int k = 0;
    for (int i = 1; i <= 16; ++i)
        for (int j = 1; j <= Xhuff->bits[i] && k < 256; ++j)
            huffsize[k++] = i;
    huffsize[k] = 0;
    lastp = k;
}

// Hands out consecutive codes within a length and shifts left once per extra bit. In the DC table
// length 2 gets 00, the next code 1 shifts to 010, length 3 runs to 110, and 7 shifts to 1110.
void CodeTable()
{
    int k = 0;
    int code = 0;
    int si = huffsize[0];
    while (huffsize[k] != 0) {
        while (huffsize[k] == si)
            huffcode[k++] = code++;
        if (huffsize[k] == 0)
            break;
        do {
            code <<= 1;
            ++si;
        } while (huffsize[k] != si);
    }
}

void OrderCodes()
{
    for (int k = 0; k < lastp; ++k) {
        int i = Xhuff->huffval[k] & 0xFF;
        Ehuff->ehufco[i] = huffcode[k];
        Ehuff->ehufsi[i] = huffsize[k];
    }
}

void DecoderTables()
{
    int j = 0;
    Dhuff->ml = 1;
    for (int l = 1; l <= 16; ++l) {
        if (Xhuff->bits[l] == 0) {
            // -1 is below any code, so DecodeHuffman moves past a length that has no codes.
            Dhuff->maxcode[l] = -1;
            continue;
        }
        Dhuff->valptr[l] = j;
        Dhuff->mincode[l] = huffcode[j];
        j += Xhuff->bits[l] - 1;
        Dhuff->maxcode[l] = huffcode[j];
        ++j;
        Dhuff->ml = l;
    }
    Dhuff->nbval = j;
    // Lets one code past the last through the range test; its index then equals nbval, and
    // DecodeHuffman falls back to the first symbol.
    Dhuff->maxcode[Dhuff->ml]++;
}

template <typename T>
void release(T*& p)
{
    delete p;
    p = nullptr;
}

}  // namespace

const std::array<int32_t, 32> lmask = mask_table([](int k) { return (int64_t{2} << k) - 1; });
const std::array<int32_t, 32> bit_set_mask = mask_table([](int k) { return int64_t{1} << k; });
const std::array<int32_t, 32> extend_mask = mask_table([](int k) { return -(int64_t{2} << k); });
const std::array<unsigned char, 256> csize = csize_table();

int Categorie(int32_t v)
{
    // Negating as unsigned also handles the most negative value, which gives 32. For 300 one shift
    // leaves 1 with extra at 8, so the result is 9.
    uint32_t a = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    int extra = 0;
    while (a > 255) {
        a >>= 8;
        extra += 8;
    }
    return csize[a] + extra;
}

void Inicodec()
{
    current_write_byte = 0;
    current_read_byte = 0;
    read_position = 255;
    write_position = 7;
    i_ecr = 0;
    i_lec = 0;
}

// Returns 0 when all six tables exist, else 1 with none left allocated. The pointers are
// overwritten, so they must own nothing on entry.
int AllocTables()
{
    XhuffDC = new (std::nothrow) XHUFF();
    EhuffDC = new (std::nothrow) EHUFF();
    DhuffDC = new (std::nothrow) DHUFF();
    XhuffAC = new (std::nothrow) XHUFF();
    EhuffAC = new (std::nothrow) EHUFF();
    DhuffAC = new (std::nothrow) DHUFF();
    bool ok = XhuffDC && EhuffDC && DhuffDC && XhuffAC && EhuffAC && DhuffAC;
    if (!ok)
        LibereTables();
    return ok ? 0 : 1;
}

void LibereTables()
{
    release(XhuffDC);
    release(EhuffDC);
    release(DhuffDC);
    release(XhuffAC);
    release(EhuffAC);
    release(DhuffAC);
    Xhuff = nullptr;
    Ehuff = nullptr;
    Dhuff = nullptr;
}

int IniTables()
{
    if (XhuffDC == nullptr && AllocTables() != 0)
        return 1;
    // The selection has to come before the build, since both builders work on the selected set.
    // The AC set remains selected on return.
    UseDCHuffman();
    SpecifiedHuffman(LuminanceDCBits, LuminanceDCValues);
    MakeDecoderHuffman();
    UseACHuffman();
    SpecifiedHuffman(LuminanceACBits, LuminanceACValues);
    MakeDecoderHuffman();
    return 0;
}

void UseDCHuffman()
{
    Xhuff = XhuffDC;
    Ehuff = EhuffDC;
    Dhuff = DhuffDC;
}

void UseACHuffman()
{
    Xhuff = XhuffAC;
    Ehuff = EhuffAC;
    Dhuff = DhuffAC;
}

// Takes the counts for lengths 1 to 16 and the symbols in code order. Ehuff is cleared first so
// that symbols missing from `values` keep length 0.
void SpecifiedHuffman(const int* bits, const int* values)
{
    int count = 0;
    Xhuff->bits[0] = 0;
    for (int l = 1; l <= 16; ++l) {
        Xhuff->bits[l] = bits[l - 1];
        count += bits[l - 1];
    }
    for (int i = 0; i < count && i < 256; ++i)
        Xhuff->huffval[i] = values[i];
    *Ehuff = EHUFF{};
    SizeTable();
    CodeTable();
    OrderCodes();
}

void MakeDecoderHuffman()
{
    SizeTable();
    CodeTable();
    DecoderTables();
}

int EncodeHuffman(int symbol)
{
    int s = symbol & 0xFF;
    int length = Ehuff->ehufsi[s];
    meputv(static_cast<char>(length), Ehuff->ehufco[s]);
    return length;
}

// Reads bit by bit until the code fits under the largest of its length. For DC bits 011, 0 exceeds
// -1, 1 exceeds 0, then 3 is at most 6, so the index is 1 + 3 - 2 = 2.
int DecodeHuffman()
{
    int32_t code = megetb();
    int l = 1;
    while (l < Dhuff->ml && code > Dhuff->maxcode[l]) {
        code = 2 * code + megetb();
        ++l;
    }
    // A corrupt stream may end on a code no symbol has: give the first symbol.
    int index = Dhuff->valptr[l] + static_cast<int>(code - Dhuff->mincode[l]);
    if (code > Dhuff->maxcode[l] || index < 0 || index >= Dhuff->nbval)
        return Xhuff->huffval[0];
    return Xhuff->huffval[index];
}

// Sends the low n bits of value, highest first, filling each byte from bit 7 down. A byte reaches
// the buffer only when full, hence the need for meflush at the end.
void meputv(char n, int32_t value)
{
    for (int i = n - 1; i >= 0; --i) {
        if ((value >> i) & 1)
            current_write_byte |= static_cast<unsigned char>(1u << write_position);
        if (write_position == 0) {
            pputc(current_write_byte);
            current_write_byte = 0;
            write_position = 7;
        } else {
            --write_position;
        }
    }
}

int32_t megetv(char n)
{
    int32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = 2 * v + megetb();
    return v;
}

int megetb()
{
    if (read_position > 7) {
        current_read_byte = pgetc();
        read_position = 7;
    }
    int bit = (current_read_byte >> read_position) & 1;
    // After bit 0 the unsigned position wraps to 255, which triggers the next fetch.
    --read_position;
    return bit;
}

void meflush()
{
    if (write_position == 7)
        return;
    // write_position + 1 bits are free and lmask gives that many ones: at position 4, five bits of
    // value 31.
    meputv(static_cast<char>(write_position + 1), lmask[write_position]);
}

void pputc(unsigned char c)
{
    // A full buffer drops the byte silently, while the bit count of Codzz1 goes on rising.
    if (i_ecr < taille_bufcomp)
        bufcomp[i_ecr++] = c;
}

unsigned char pgetc()
{
    // Past the end of the buffer a corrupt stream reads zeros.
    return i_lec < taille_bufcomp ? bufcomp[i_lec++] : 0;
}

namespace {

void put_value(int size, int32_t v)
{
    // Negative values go out as v - 1 cut to size bits: -5 in 3 bits is -6, or 010. get_value sees
    // the clear top bit and adds -8 + 1 to 2, giving -5 back.
    if (size > 0)
        meputv(static_cast<char>(size), v < 0 ? v - 1 : v);
}

int32_t get_value(int size)
{
    if (size == 0)
        return 0;
    int32_t v = megetv(static_cast<char>(size));
    if ((v & bit_set_mask[size - 1]) == 0)
        v += extend_mask[size - 1] + 1;
    return v;
}

}  // namespace

// The tables hold sizes up to 11 for DC differences and 10 for AC values, so magnitudes must stay
// within 2047 and 1023. *previousDC carries the predictor from block to block.
void Codzz1(int32_t* q, unsigned* bits, int* previousDC)
{
    int32_t d = q[0] - *previousDC;
    *previousDC = q[0];
    int s = Categorie(d);
    UseDCHuffman();
    unsigned n = EncodeHuffman(s) + s;
    put_value(s, d);

    UseACHuffman();
    int run = 0;
    for (int k = 1; k < 64; ++k) {
        int32_t v = q[Z[k]];
        if (v == 0) {
            ++run;
            if (k == 63)
                n += EncodeHuffman(0x00);
            continue;
        }
        // A symbol holds a run of at most 15, so 18 zeros before a 5 give one 0xF0 and then 0x23.
        // Waiting for a non-zero value reduces trailing zeros to the single 0x00 sent at k = 63.
        while (run > 15) {
            n += EncodeHuffman(0xF0);
            run -= 16;
        }
        s = Categorie(v);
        n += EncodeHuffman(run * 16 + s) + s;
        put_value(s, v);
        run = 0;
    }
    *bits = n;
}

void Decodzz1(int32_t* q, int* previousDC)
{
    for (int i = 0; i < 64; ++i)
        q[i] = 0;
    UseDCHuffman();
    int s = DecodeHuffman() & 15;
    q[0] = *previousDC + get_value(s);
    *previousDC = q[0];

    UseACHuffman();
    // A block whose last coefficient is non-zero has no end code; the loop then stops because k
    // reaches 64.
    for (int k = 1; k < 64;) {
        int rs = DecodeHuffman();
        int size = rs & 15;
        int run = rs >> 4;
        if (size == 0) {
            if (run != 15)
                break;
            k += 16;
            continue;
        }
        k += run;
        if (k > 63)
            break;
        q[Z[k]] = get_value(size);
        ++k;
    }
}
