/*
 * Manages the cells of the square symbol matrix: allocation, resizing, copying, and turning or
 * mirroring the whole symbol. The rule that holds it together is that uTaille is 0 whenever there
 * are no cells, so a failed allocation leaves an empty matrix. Rotations and transpositions write
 * into a temporary matrix of the same size and then swap the cell pointers, so a failure leaves
 * the symbol as it was. PivoteHorlogeRail builds on this by choosing the turn from the sums of the
 * four sides.
 */
#include "symbol/data_matrix.h"

#include <cstring>
#include <new>
#include <utility>

#include "symbol/curves.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr char kModule[] = "SYMBOLE";

}  // namespace

unsigned char* TDataMatrix::Alloue(unsigned n)
{
    if (n == 0 || n > kTailleMaxMatrice)
        return nullptr;
    // The nothrow form makes a shortage of memory come back as null, which the callers test.
    return new (std::nothrow) unsigned char[n * n];
}

TDataMatrix::TDataMatrix(unsigned n)
{
    pCellules = Alloue(n);
    uTaille = pCellules ? static_cast<std::uint16_t>(n) : 0;
}

TDataMatrix::~TDataMatrix()
{
    if (uTaille != 0 && !pCellules)
        symbol_report::SignaleErreur(kModule, "Erreur de cohérence", 119);
    Libere();
}

void TDataMatrix::Libere()
{
    delete[] pCellules;
    pCellules = nullptr;
    uTaille = 0;
}

void TDataMatrix::Set(unsigned n)
{
    if (uTaille != 0 && !pCellules) {
        symbol_report::SignaleErreur(kModule, "Erreur de cohérence", 86);
        // Without this reset, a request for the same n would return just below with no cells
        // allocated.
        uTaille = 0;
    }
    if (n == uTaille)
        return;
    // The old cells go before the new ones are requested, so after a failed allocation the
    // previous contents are lost and the size is 0.
    Libere();
    if (n == 0)
        return;
    pCellules = Alloue(n);
    if (!pCellules) {
        symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 95);
        return;
    }
    uTaille = static_cast<std::uint16_t>(n);
}

void TDataMatrix::Copie(const TDataMatrix* source)
{
    if (!source || source == this)
        return;
    if (source->uTaille != uTaille)
        Set(source->uTaille);
    // The sizes differ if Set couldn't allocate, and the copy is then left out.
    if (pCellules && source->pCellules && uTaille == source->uTaille)
        std::memcpy(pCellules, source->pCellules, std::size_t{uTaille} * uTaille);
}

int RotationMatriceMod90(const unsigned char* src, unsigned char* dst, unsigned n, int k)
{
    if (!src || !dst)
        return 0;
    static constexpr int kCos[4] = {1, 0, -1, 0};
    static constexpr int kSin[4] = {0, 1, 0, -1};
    // The mask also handles negative turns: -1 & 3 is 3, three turns counter-clockwise, the same
    // as one clockwise.
    int cosinus = kCos[k & 3];
    int sinus = kSin[k & 3];
    double c = (static_cast<double>(n) - 1) / 2.0;
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = 0; j < n; ++j) {
            // Coordinates relative to the centre, with y pointing up. For n = 3 and k = 1, c is 1:
            // the top right cell (0, 2) has x = 1, y = 1, turns to (-1, 1) and lands in (0, 0),
            // top left.
            double x = j - c;
            double y = c - i;
            double x2 = cosinus * x - sinus * y;
            double y2 = sinus * x + cosinus * y;
            int ligne = ArrondiEntier(c - y2, kModule);
            int colonne = ArrondiEntier(x2 + c, kModule);
            if (ligne < 0 || colonne < 0 || ligne >= static_cast<int>(n) || colonne >= static_cast<int>(n))
                return 0;
            dst[ligne * n + colonne] = src[i * n + j];
        }
    return 1;
}

int TDataMatrix::Rotation90deg(char k)
{
    if ((k & 3) == 0 || uTaille == 0)
        return 1;
    TDataMatrix tournee(uTaille);
    if (!tournee.pCellules)
        return symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 166);
    if (!RotationMatriceMod90(pCellules, tournee.pCellules, uTaille, k))
        return symbol_report::SignaleErreur(kModule, "Erreur à la rotation", 169);
    // Both sizes are equal, so swapping the pointers is enough; the destructor of the temporary
    // frees the old cells.
    std::swap(pCellules, tournee.pCellules);
    return 1;
}

int TDataMatrix::Transpositon()
{
    if (uTaille == 0)
        return 1;
    TDataMatrix transposee(uTaille);
    if (!transposee.pCellules)
        return symbol_report::SignaleErreur(kModule, "Erreur d'allocation", 166);
    if (!Transposition_MAT(pCellules, transposee.pCellules, uTaille, uTaille))
        return symbol_report::SignaleErreur(kModule, "Erreur à la transposition", 169);
    std::swap(pCellules, transposee.pCellules);
    return 1;
}

int TDataMatrix::PivoteHorlogeRail()
{
    if (uTaille == 0 || !pCellules)
        return 1;
    const unsigned n = uTaille;
    // 32-bit sums: in 16 bits, two sides of a large symbol would overflow.
    std::uint32_t r0 = 0, rn = 0, c0 = 0, cn = 0;
    for (unsigned s = 0; s < n; ++s) {
        r0 += *Cellule(0, s);
        rn += *Cellule(n - 1, s);
        c0 += *Cellule(s, 0);
        cn += *Cellule(s, n - 1);
    }
    // Adjacent sides taken in pairs: bottom and left, bottom and right, top and right, top and
    // left. In a 10 x 10 symbol with solid bottom and left sides of 2400 and two half-black ones
    // of 1200, the sums are 4800, 3600, 2400 and 3600.
    const std::uint32_t sommes[4] = {rn + c0, rn + cn, r0 + cn, r0 + c0};
    std::uint32_t plus = 0;
    for (auto s : sommes)
        if (s > plus)
            plus = s;
    // Turns that bring each pair to the bottom and left, in the order of sommes; on a tie the
    // first pair wins.
    static constexpr char kTours[4] = {0, -1, 2, 1};
    for (int i = 0; i < 4; ++i)
        if (sommes[i] == plus)
            return Rotation90deg(kTours[i]);
    return 1;
}
