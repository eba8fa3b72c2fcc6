#pragma once

// The search for a symbol's L among the lines: two lines of the table where the first
// ends exactly where the second starts, of about equal length, at about a right angle,
// the second turning left on the screen; completed into a parallelogram. Pairs rejected
// with ExclutPaireLignes are skipped, so a repeated search yields the next candidate.

#include <cstdint>

#include "symbol/geometry.h"

// 1; q is the parallelogram (A the L's corner, B the end of the second leg, C the completed
// corner, D the start of the first leg) or QuadrilatereErreur when no pair qualifies.
int AnalyseLignesRechercheSymbole(TQuadrilatere* q, std::uint16_t* i, std::uint16_t* j);
// 1 with the first qualifying partner j of line i, else 0.
int ChercheBrancheSymbole(std::uint16_t i, std::uint16_t* j);
