#pragma once

// Contour chaining: links the pixels of a contour plane into oriented chains coded in a
// chain plane. Low nibble of a chain byte: 0 no successor, 8 + c the successor lies in
// Freeman direction c; high nibble: the same for the predecessor. Freeman directions:
// 0 (+1, 0), 1 (+1, -1), 2 (0, -1), 3 (-1, -1), 4 (-1, 0), 5 (-1, +1), 6 (0, +1), 7 (+1, +1).
// Bit 0 of the direction plane is the visit mark while a chaining runs.

#include <cstdint>

#include "symbol/geometry.h"

// The planes of the chaining in progress (kept set afterwards for the vectorisation).
extern unsigned char* amplitude;
extern unsigned char* direction;
extern unsigned char* chainage;

// Edges of the given type (1 morphological; 2, 4, 8 Laplacian kernels), then chaining with
// free following (mode 1) or guided following (any other mode).
int ContoursEtChaineurContoursIteratif(int type, unsigned char* source, unsigned char* contour,
                                       unsigned char* direction, unsigned char* chaine, int n, std::uint8_t seuil,
                                       int mode);
// The two-level contours |dilation - source|; the direction plane keeps the dilation.
int ContoursMorphologiques(unsigned char* source, unsigned char* contour, unsigned char* direction);
int ChaineurContours(unsigned char* contour, unsigned char* direction, unsigned char* chaine, int mode);

int SuitChainageLibre(int x, int y, int enAvant);
int SuitChainageDirige(int x, int y, int enAvant);
// The next pixel of a chain after P and its Freeman code; 0 when there is none.
int ChercheVoisinChaine(TCoordonnee P, int mode, int d, int enAvant, TCoordonnee* suivant, int* code);
// The three Freeman codes to try around the direction value d, in order; 0 on a bad d.
int triplet_ordonne_designe(int d, int codes[3]);
int compatibilite_chainage(TCoordonnee P, TCoordonnee C, int enAvant);
int Enchaine_iter(TCoordonnee P, TCoordonnee Q, int code);
// The Freeman step of a code 0..7.
int Directions_vectorielles(int code, int* dx, int* dy);
