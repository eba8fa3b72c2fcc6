#pragma once

// How much of a candidate region looks like a code, on the engine pTx: the validated texels of
// a pixel rectangle, of a quadrilateral, and of a quadrilateral tried at the scales 1, 2, 4 ...
// The planes are installed in the engine for the call and its own planes put back afterwards.
//
// Marks left in the destination plane by the quadrilateral analysis: 128 the pixel lies in the
// quadrilateral; 64 its texel has a corner pixel in it; 32 all four; 16 its texel is validated.

#include <cstdint>

#include "symbol/geometry.h"

// The zero crossings of src into the work plane, then the likelihood of the texel zone R / 8
// (rounded down). area: texels of that zone; validated: those validated (0 when the zone lies
// outside rBornesTexels); Rp the pixel rectangle covered by the zone. 1 when area is not 0.
int AnalyseTextureRectangle(std::uint16_t* area, std::uint16_t* validated, unsigned char* src, unsigned char* dst,
                            unsigned char* travail, TBipoint R, TBipoint* Rp, std::uint8_t surimpression);

// The rectangle analysis of Q's bounding rectangle; then area counts the texels whose four corner
// pixels lie in Q and validated those of them that are validated. The rectangle's result.
int AnalyseTextureQuadrilatere(std::uint16_t* area, std::uint16_t* validated, unsigned char* src, unsigned char* dst,
                               unsigned char* travail, const TQuadrilatere& Q, std::uint8_t surimpression);

// The quadrilateral analysis at the scales s = 1, 2, 4 ... (the source reduced by s into the
// reduction plane) while a texel of 8s pixels fits the larger diagonal and the plane, until area >
// minimum and validated / area > ratio. taille: 8s of the last scale tried. The last analysis's
// result, 0 when none ran.
int ValidationTextureQuadrilatere(std::uint16_t* area, std::uint16_t* validated, float ratio, std::uint16_t minimum,
                                  unsigned char* src, unsigned char* dst, unsigned char* travail,
                                  unsigned char* reduction, const TQuadrilatere& Q, std::uint16_t* taille,
                                  std::uint8_t surimpression);
