#pragma once

// Reports of the contour module: "(in module CONTOUR): text (Ref. n)."; always 0.

#include "symbol/report.h"

inline int ErreurContour(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur("CONTOUR", texte, reference);
}
