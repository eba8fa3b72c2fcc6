#pragma once

// The search for a symbol's L among the lines: two lines of the table where the first
// ends where the second starts, of about equal length, at about a right angle, the second
// turning left on the screen; completed into a parallelogram. A partner that starts exactly
// at the end comes first; ends no farther apart than the shortest segment and a tenth of the
// shorter leg also meet, the L's corner then where the two lines cross. Pairs rejected with
// ExclutPaireLignes are skipped, so a repeated search yields the next candidate.

#include <cstdint>

#include "symbol/geometry.h"

// 1; q is the parallelogram (A the L's corner, B the end of the second leg, C the completed
// corner, D the start of the first leg) or QuadrilatereErreur when no pair qualifies.
int AnalyseLignesRechercheSymbole(TQuadrilatere* q, std::uint16_t* i, std::uint16_t* j);
// 1 with the first qualifying partner j of line i, else 0.
int ChercheBrancheSymbole(std::uint16_t i, std::uint16_t* j);
