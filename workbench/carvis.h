#pragma once

// TCarvis, the view of characteristics: the table of the labelled objects
// (type 0), the selected object and its convex hull (type 1), or the spectrum
// of its Fourier descriptors (type 2). Printable from its system menu.

#include <cstdint>

#include "workbench/vue_resultats.h"

class TCarvis : public TVueResultats {
public:
    TCarvis(TWindow* parent, const char* caption, int type);
    ~TCarvis() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;

    std::int16_t type;
};

extern TCarvis* TCarvisPtr;
