#pragma once

// The symbol matrix: n x n module bytes, row-major (see the coordinate convention in
// geometry.h), and its bit, byte and text forms. Module values: 0 white, 240 black,
// 2 undefined (the sampler found no pixel), 1 an unrecognised character of a symbol file.
// A module counts as black in the packed and rendered forms when value & 0xF0 is set.

#include <cstdint>

// The largest side a matrix can hold: n*n must fit the 16-bit sizes of the stored forms.
constexpr unsigned kTailleMaxMatrice = 255;

constexpr unsigned char kModuleBlanc = 0;
constexpr unsigned char kModuleNoir = 240;
constexpr unsigned char kModuleIndefini = 2;
constexpr unsigned char kModuleInconnu = 1;

class TDataMatrix {
public:
    TDataMatrix() = default;
    explicit TDataMatrix(unsigned n);
    ~TDataMatrix();
    TDataMatrix(const TDataMatrix&) = delete;
    TDataMatrix& operator=(const TDataMatrix&) = delete;

    // Resizes (contents undefined unless the size is unchanged); callers test pCellules.
    void Set(unsigned n);
    void Copie(const TDataMatrix* source);
    int Rotation90deg(char k);  // quarter turns counter-clockwise; -1 is one turn clockwise
    int Transpositon();
    int PivoteHorlogeRail();  // the solid L to the first column and the last row

    int Encadrement();  // adds the border ring: n becomes n + 2
    int Binarisation(const unsigned char* bytes, int n);
    int MakeOutOfString(char* text);
    int MakeOutOfWrappedString(const char* text);
    void GenerationSpontanee(unsigned n);
    int TransfertVisu(unsigned char* plane) const;

    unsigned char* Cellule(unsigned i, unsigned j) { return pCellules + i * uTaille + j; }
    const unsigned char* Cellule(unsigned i, unsigned j) const { return pCellules + i * uTaille + j; }

    std::uint16_t uTaille = 0;
    unsigned char* pCellules = nullptr;

private:
    // n*n cells, or null when n is 0, too large for a matrix, or memory is short.
    static unsigned char* Alloue(unsigned n);
    void Libere();
};

// dst = the n x n matrix src turned by k quarter turns counter-clockwise.
int RotationMatriceMod90(const unsigned char* src, unsigned char* dst, unsigned n, int k);

// Packs the inner modules, most significant bit first; a partial last byte sits in the low bits.
int Octavisation(const TDataMatrix* matrix, char* bytes, long q);
// Decimal values each followed by one blank; list has room for 4q + 1 characters.
int NumeraliseListeOctets(char* list, const char* bytes, unsigned q);
// The ceil(x) bytes as text in place: 0 bytes and a partial last byte become blanks.
int TextualiseListeOctets(char* bytes, float x);
unsigned char CouleurDePoint(unsigned char value, unsigned char);
// Number of data bytes of an n x n symbol: ceil((n - 2)^2 / 8); 0 for n < 3.
unsigned NombreOctetsSymbole(unsigned n);
