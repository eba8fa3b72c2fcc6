#pragma once

// The line finder's search for the symbol: the search for the L among the lines, the caller's
// corner re-fit, then, when "Validation texel" is on, the candidate's validation by its texture;
// a refused candidate's pair of lines is excluded and the search runs again, until a candidate
// is accepted or no pair is left.

#include <cstdint>
#include <functional>

#include "symbol/geometry.h"

// The line finder's texture validation: its switch and the counts of the last candidate.
struct TValidationTexel {
    std::int16_t fValidationTexel = 1;  // validate candidates by texture
    std::uint16_t wTexelsTotal = 0;     // texels wholly in the candidate
    std::uint16_t wTexelsSymbole = 0;   // of them, texels that look like a code
    std::uint16_t wPeriodeTexel = 0;    // side of a texel in source pixels at the last scale tried
};

// The texture check of one candidate on the line finder's planes: the plane three after destin
// receives the source reduced to 16 grey levels, then the marks, destin the zero crossings, the
// plane four after destin the reductions (planes of the ring). Accepted (1) when more than one texel was counted and more than 0.8 of
// them look like a code.
int ValidationTexelCandidat(TValidationTexel* v, const TQuadrilatere& q, unsigned char* source, unsigned char* destin);

// The search as the line finder runs it: 1 with the accepted quadrilateral in q and its pair of
// lines in i and j; 0 when no pair is left (q undefined) or the re-fit failed (q holds the
// re-fitted candidate). The re-fit receives the candidate to correct in place.
int RechercheSymboleValidee(TQuadrilatere* q, std::uint16_t* i, std::uint16_t* j, TValidationTexel* v,
                            unsigned char* source, unsigned char* destin,
                            const std::function<int(TQuadrilatere*)>& recalage);
