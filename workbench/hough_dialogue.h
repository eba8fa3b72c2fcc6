#pragma once

// The Hough transform dialog: "&0 DIRECTE" accumulates the straight lines of
// the source plane into the destination plane; "&1 INVERSE" opens the
// threshold strip that draws back the lines of every cell of the source plane
// (an accumulator, made the source beforehand) reaching the threshold.

#include "workbench/bandeaux.h"

class TConvhough : public TChoixMenu {
public:
    explicit TConvhough(TWindow* parent);
    ~TConvhough() override;
    void EvCommun(char c) override;
};

class TSeuilH : public TSeuil {
public:
    explicit TSeuilH(TWindow* parent);
    ~TSeuilH() override;
    void EvCommun(int seuil) override;
};

extern TConvhough* TConvhoughPtr;
extern TSeuilH* TSeuilHPtr;
