#pragma once

// Corner estimators and the re-fits that move a quadrilateral's corners onto the image.
// A pixel is a corner pixel when its estimator reaches 2T, i.e. the grey level changes by
// at least T across two directions at once. Only pixels in 1..254 are ever examined.

#include <cstdint>

#include "symbol/geometry.h"

// Sides along the axes: min(|rows below - above|, T) + min(|left - right columns|, T).
int EstimateurPixelCoinDroit(const unsigned char* plan, int x, int y, int T);
// Sides along the diagonals: the same with the two diagonal differences.
int EstimateurPixelCoinOblique(const unsigned char* plan, int x, int y, int T);
int EstimateurPixelCoin(const unsigned char* plan, int x, int y, int T, int droit);

// Map of corner pixels: 255 where the estimator reaches 2T, else 0; outer ring 0.
int EstimateurImageCoin(const unsigned char* plan, int T, unsigned char* carte, int droit);
int EstimateurImageCoinDroit(const unsigned char* plan, int T, unsigned char* carte);
int EstimateurImageCoinOblique(const unsigned char* plan, int T, unsigned char* carte);

// Moves P to the pixel of the window P +- r with the strongest sum of both estimators.
int RecaleSurCoin(TCoordonnee* P, std::uint8_t r, const unsigned char* plan, int T);
// Moves P to the corner pixel of its window farthest from V; P stays when there is none.
int RecaleSpecifiqueHeliophobeUnCoin(TVecteur V, TCoordonnee* P, std::uint8_t r, const unsigned char* plan, int T,
                                     int droit);
// Moves the four corners away from the crossing of the diagonals.
int RecaleSpecifiqueHeliophobe4Coins(TQuadrilatere* q, int T, std::uint8_t r, const unsigned char* plan, int droit);
// Sweeps in from outside each corner of q onto the set pixels of a two-level plane;
// out.A .. out.D receive the new B, C, D, A. 0 when q has an undefined corner or two equal
// consecutive corners; a corner whose sweep leaves the plane stays where it was.
int RechercheCoins(TQuadrilatere q, const unsigned char* plan, TQuadrilatere* out, int marge);
