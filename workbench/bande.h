#pragma once

// The rubber band of the source view: it follows the mouse while a button is
// down, the pixels under it saved and put back as it moves.

#include <cstdint>

#include "workbench/figures.h"

// The part of an image view the band works on.
class VueBande : public SurfaceFigure {
public:
    // Redraws the plane, which removes any figure drawn over it.
    virtual void Affiche() = 0;

    COLORREF buffen[TAILLE_BUFFEN] = {};
    std::int16_t indic_first = 0;       // repainted since the figure was last saved
    std::int16_t xbd = 0, ybd = 0;      // where the right button went down, or the move was re-based
    std::int16_t xmem1 = 0, ymem1 = 0;  // the anchor at that moment
};

// Records the point as the last band point when a band flag is set and, for
// the source view with a figure mode, moves the figure to it.
void SuitBande(VueBande& vue, bool source_view, int x, int y);
