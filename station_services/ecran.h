#pragma once

// The station's graphics screen: its start and the clearing of regions.

#include <cstdint>

// 0 when the graphics screen runs; else "Erreur graphique : %s\n" on the text screen and 1.
std::int16_t Initialize();
// Clears the rectangle (inclusive) to the background through a clipped viewport.
void Eff_fen(int x1, int y1, int x2, int y2);
// The dialogue area (0, 351)-(639, 421).
void Eff_fen_dial();
// The inside of the file list (3, 147)-(636, 327).
void Eff_fen_fich();
