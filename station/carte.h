#pragma once

// What the station draws with the board and its planes: single pixels on the board's monitor, the
// 16-level view of a plane on the PC screen and the mosaics of 4 or 16 reduced planes.

#include <cstdint>

// The mosaic cell the next image goes into (0-3, or 0-15).
extern std::int16_t nquad;

// One pixel into the board plane last selected for writing.
void Ecp(int x, int y, int valeur);
// Plane '0' to '3' in 16 levels at (192, 112)-(447, 367); waits for a key or a button.
void Transecr(char plan);
// The source, reduced by 2 or by 4, into cell nquad of the mosaic plane image3.
void Sousim4();
void Sousim16();
