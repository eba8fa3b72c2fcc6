/*
 * Converts a symbol between a grid of one-byte modules, packed bytes, a decimal list, text and a
 * grey picture. Text or bytes go in through Binarisation, which fills the interior, then
 * Encadrement, which adds the frame around it. Octavisation goes the other way, reading only the
 * interior of a framed grid. The byte conversions take a size that counts the frame, so their
 * interior side is n - 2, and between the two inward steps uTaille holds that smaller side.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <vector>
#include <new>
#include <string>

#include "platform/runtime/dos_rand.h"
#include "source/strtool.h"
#include "source/strutil.h"
#include "symbol/data_matrix.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr char kModule[] = "SYMBOLE";

// Only the high four bits decide: 0x10 is black, 0x0F is white.
bool Noir(unsigned char v)
{
    return (v & 0xF0) != 0;
}

}  // namespace

// Interior bits rounded up to whole bytes: n = 11 gives 81 bits, so 11 bytes. The early return
// also keeps n - 2 from wrapping.
unsigned NombreOctetsSymbole(unsigned n)
{
    if (n < 3)
        return 0;
    unsigned m = n - 2;
    return (m * m + 7) / 8;
}

// Grows the grid by one module on every side, so a second call would add a second frame. A matrix
// of size 0 is accepted and becomes a bare 2 x 2 frame.
int TDataMatrix::Encadrement()
{
    if (uTaille != 0 && !pCellules)
        return symbol_report::SignaleErreur(kModule, "Tentative d'encadrement d'une matrice nulle.", 1344);
    const unsigned n = uTaille;
    const unsigned k = n + 2;
    unsigned char* cadre = Alloue(k);
    if (!cadre) {
        Libere();
        return symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 1426);
    }
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = 0; j < n; ++j)
            cadre[(i + 1) * k + j + 1] = pCellules[i * n + j];
    // Left column and bottom row are solid, top row and right column alternate. The parity on the
    // right makes the shared corners agree whatever the side: for k = 5 its rows 0, 2 and 4 are
    // black, for k = 6 rows 1, 3 and 5.
    for (unsigned s = 0; s < k; ++s) {
        cadre[s * k + 0] = kModuleNoir;
        cadre[(k - 1) * k + s] = kModuleNoir;
        cadre[0 * k + s] = (s % 2 == 0) ? kModuleNoir : kModuleBlanc;
        cadre[s * k + k - 1] = ((k + s) % 2 == 1) ? kModuleNoir : kModuleBlanc;
    }
    delete[] pCellules;
    pCellules = cadre;
    uTaille = static_cast<std::uint16_t>(k);
    return 1;
}

int Octavisation(const TDataMatrix* matrix, char* bytes, long q)
{
    if (!matrix || !matrix->pCellules || !bytes)
        return symbol_report::SignaleErreur(kModule, "Tentative de lecture d'un symbole nul ou d'allocation", 1271);
    const unsigned n = matrix->uTaille;
    long ranges = 0;
    unsigned accumulateur = 0;
    unsigned bits = 0;
    for (unsigned i = 1; i + 1 < n; ++i)
        for (unsigned j = 1; j + 1 < n; ++j) {
            accumulateur = ((accumulateur << 1) | (Noir(*matrix->Cellule(i, j)) ? 1u : 0u)) & 0xFF;
            if (++bits < 8)
                continue;
            // q is the room in bytes; a full byte beyond it fails the call, with the earlier bytes
            // already written.
            if (ranges >= q) {
                std::string texte =
                    "Incohérence entre la taille du symbole et la liste d'octets pour l=" + std::to_string(ranges);
                return symbol_report::SignaleErreur(kModule, texte.c_str(), 1065);
            }
            bytes[ranges++] = static_cast<char>(accumulateur);
            accumulateur = 0;
            bits = 0;
        }
    if (ranges < q)
        bytes[ranges] = static_cast<char>(accumulateur);
    return 1;
}

int TDataMatrix::Binarisation(const unsigned char* bytes, int n)
{
    int m = n - 2;
    if (m < 0)
        return symbol_report::SignaleErreur(kModule, "Asked for a negative sized matrix", 1380);
    if (static_cast<unsigned>(m) != uTaille)
        Set(static_cast<unsigned>(m));
    // A size of 2 has no interior, so it succeeds before bytes is looked at.
    if (m == 0)
        return 1;
    if (!pCellules || !bytes)
        return symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 1696);
    const unsigned total = static_cast<unsigned>(m) * static_cast<unsigned>(m);
    // Rows follow each other without padding, high bit first: module 10 is bit 5 of byte 1.
    for (unsigned k = 0; k < total; ++k)
        pCellules[k] = ((bytes[k / 8] >> (7 - k % 8)) & 1) ? kModuleNoir : kModuleBlanc;
    return 1;
}

// The list needs 4 characters per byte ("255 ") plus the final 0.
int NumeraliseListeOctets(char* list, const char* bytes, unsigned q)
{
    if (!list || !bytes)
        return symbol_report::SignaleErreur(kModule, "Tentative de viol d'un symbole nul.", 1767);
    char* fin = list;
    *fin = 0;
    for (unsigned i = 0; i < q; ++i)
        fin += std::sprintf(fin, "%u ", static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    return 1;
}

// Works in place, so the decimal list must be made from the bytes beforehand. For x = 10.125, q is
// 11 and the partly filled last byte becomes a blank. Zero bytes become blanks too, as they would
// end the text early.
int TextualiseListeOctets(char* bytes, float x)
{
    int q = PlafondEntier(x, kModule);
    if (!bytes)
        return symbol_report::SignaleErreur(kModule, "Tentative de viol d'un symbole nul.", 1436);
    if (q <= 0)
        return 1;
    if (PlancherEntier(x, kModule) != q)
        bytes[q - 1] = ' ';
    for (int i = 0; i < q; ++i)
        if (bytes[i] == 0)
            bytes[i] = ' ';
    return 1;
}

unsigned char CouleurDePoint(unsigned char value, unsigned char)
{
    return Noir(value) ? 0 : 255;
}

// With n = 0 the present size is kept and refilled. Outer modules are random too: no frame is
// drawn.
void TDataMatrix::GenerationSpontanee(unsigned n)
{
    if (n != 0)
        Set(n);
    if (!pCellules)
        return;
    // A seconds clock would give two generations in the same second the same matrix: the seed comes
    // from a nanosecond clock, and a count of the calls keeps two seeds apart whatever its resolution.
    static unsigned appels = 0;
    const auto instant = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    dos_srand(static_cast<unsigned>(instant ^ (instant >> 32)) + 2654435761u * ++appels);
    const unsigned total = unsigned{uTaille} * uTaille;
    for (unsigned k = 0; k < total; ++k)
        pCellules[k] = (dos_rand() >= 16384) ? kModuleNoir : kModuleBlanc;
}

int TDataMatrix::TransfertVisu(unsigned char* plane) const
{
    if (uTaille == 0 || !pCellules || !plane)
        return 0;
    // Row and column stay below uTaille: for 16 modules, pixel 255 falls at 15.94, module 15.
    const double s = uTaille / 256.0;
    unsigned char* pixel = plane;
    for (int i = 0; i < 256; ++i) {
        const unsigned ligne = static_cast<unsigned>(PlancherEntier(i * s, kModule));
        for (int j = 0; j < 256; ++j) {
            const unsigned colonne = static_cast<unsigned>(PlancherEntier(j * s, kModule));
            *pixel++ = CouleurDePoint(*Cellule(ligne, colonne), 0);
        }
    }
    return 1;
}

// Takes the smallest square that holds the text and trims the caller's buffer. Five characters
// need 40 bits, so m = 7, n = 9 and q = 7, the last two bytes staying blank.
int TDataMatrix::MakeOutOfString(char* text)
{
    if (!text)
        return 0;
    CutTrailingSpaces(text);
    const std::size_t L = std::strlen(text);
    // The side is bounded before any size is computed from it: n*n must fit the matrix.
    const double racine = std::ceil(std::sqrt(8.0 * static_cast<double>(L)));
    if (racine + 2 > kTailleMaxMatrice) {
        Set(0);
        return symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 95);
    }
    const int m = PlafondEntier(std::sqrt(8.0 * static_cast<double>(L)), kModule);
    const int n = m + 2;
    const int q = PlafondEntier(m * m / 8.0, kModule);
    std::vector<unsigned char> tampon(static_cast<std::size_t>(q) + 1, ' ');
    std::memcpy(tampon.data(), text, L);
    tampon[static_cast<std::size_t>(q)] = 0;
    if (!Binarisation(tampon.data(), n) || !Encadrement()) {
        Set(0);
        return 0;
    }
    return 1;
}

int TDataMatrix::MakeOutOfWrappedString(const char* text)
{
    if (!text)
        return 0;
    // The unwrapping and the trimming both write into their text, hence the copy.
    std::string copie(text);
    Dewrappe(copie.data());
    return MakeOutOfString(copie.data());
}
