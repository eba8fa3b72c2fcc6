#pragma once

// The sampler of a symbol read (module ANALLEC): one cell per module of the n x n
// grid plus a border ring, row-major, indices i and j running from -1 to n.

#include <cstdint>

#include "symbol/geometry.h"

struct ECHANTILLONNEUR {
    TVecteur position;       // image position of the module centre
    float rayon = 0;         // cleared with the cell; unused by the reading
    float ndg = 0;           // grey sum; after thresholding their mean, or -1 when nothing was sampled
    float surf_cumulee = 0;  // pixels summed into ndg
};
static_assert(sizeof(ECHANTILLONNEUR) == 20);

// The dimension that ech addresses, set by every routine that addresses cells.
extern std::int16_t wf;
extern ECHANTILLONNEUR echantillonneurnul;

// Cells of a sampler for n modules.
inline unsigned NombreCellulesEchantillonneur(unsigned n)
{
    return (n + 2) * (n + 2);
}

// Cell (i, j) of a sampler of dimension wf, or null (reported when out of range).
// A null sampler sets wf to i and gives null.
ECHANTILLONNEUR* ech(ECHANTILLONNEUR* echantillonneur, std::int16_t i, std::int16_t j);
// Sets wf to n and clears every cell, border included.
void RaZech(ECHANTILLONNEUR* echantillonneur, unsigned n);
void ResetEchantillonneur(ECHANTILLONNEUR* cellule);
