#pragma once

// The teaching view of DCT block compression. `TChoixcomp` compresses the
// whole source plane with the library's coder at a chosen quality and
// calculation mode and shows the decoded plane; `TConvcomp` follows an 8 x 8
// block clicked in an image view and shows it step by step in `TCompvis`.

#include "workbench/bandeaux.h"

// Quality factor 0 (the standard table) to 20 (coarse); the calculation mode: '0' float DCT,
// '1' integer DCT, or the numbers 1 and 2 for the two test modes; the size in bits of the last
// whole-plane compression.
extern int qualite;
extern char modcal;
extern long totbit;

// The character the mode dialog shows for the mode: "0", "1", "2" for test 1, "3" for test 2.
char CaractereMode(char mode);
// The mode chosen by a character of the mode dialog; `mode` unchanged for any other character.
char ModeChoisi(char choice, char mode);
// A typed quality factor read with "%d" and kept within 0 .. 20; `qualite` unchanged for no number.
int QualiteLue(const char* text, int qualite);

class TChoixcomp : public TChoixMenu {
public:
    explicit TChoixcomp(TWindow* parent);
    ~TChoixcomp() override;
    void EvCommun(char c) override;
};

class TConvcomp : public TChoixMenu {
public:
    explicit TConvcomp(TWindow* parent);
    ~TConvcomp() override;
    // The view of the block shows step c ('0' to '7').
    void EvCommun(char c) override;
    // A new block: the open view paints it, or the first step opens.
    virtual void NouveauPoint();
};

extern TChoixcomp* TChoixcompPtr;
extern TConvcomp* TConvcompPtr;

// The registry handler: any button event in the source view shows the block there.
void Ev_Image_Convcomp(TPoint& point, int flags);
