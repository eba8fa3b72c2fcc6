#pragma once

// TVueResultats, what the result views of characterisation and compression share: a printable
// window right of the image views, at (264, 69), 376 x 283, with both scroll bars always shown and
// scrolled in steps of 5 pixels. The mouse over it changes nothing.

#include "source/frame_print.h"

// The windows opened right of the image views: at (264, 69), 376 wide and `hauteur` high, with a
// caption, system menu, sizing border, both boxes and both scroll bars, scrolled in steps of 5 pixels
// over 128 x `unitesVerticales` steps.
void PlaceADroite(TWindow& fenetre, int hauteur, int unitesVerticales);
// On sizing: both scroll bars stay shown and their ranges fit the new size.
void GardeAscenseurs(TWindow& fenetre);

class TVueResultats : public TFramePrint {
public:
    // `unitesVerticales`: how many 5-pixel steps of drawing it scrolls over.
    TVueResultats(TWindow* parent, const char* caption, int unitesVerticales);

    void EvSize(UINT sizeType, TSize& size) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
};
