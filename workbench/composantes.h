#pragma once

// The components of the selected object (`TConvcarobj`): the object, its
// skeleton, convex hull, concavities and contour, its polygonal approximation
// (`TSeuilPoly`, a distance threshold) and its Fourier descriptors
// (`TSeuilFFT`, how many are kept), each drawn into the destination plane.

#include "workbench/bandeaux.h"

// The power of two above a contour length, the number of resampled points (100 gives 128, 128 gives 256).
unsigned NombreEchantillons(int contour);

// The contour of the selected object resampled to `Nb_interp` points, transformed, rebuilt from
// the n lowest frequencies of both signs and drawn in bit 7 over the object in 16; the moduli of
// the coefficients kept go into the spectrum table. n is kept within 1 .. Nb_interp - 1.
void DescripteursFourier(int n);

class TConvcarobj : public TChoixMenu {
public:
    explicit TConvcarobj(TWindow* parent);
    ~TConvcarobj() override;
    void EvCommun(char c) override;
};

class TSeuilPoly : public TSeuil {
public:
    explicit TSeuilPoly(TWindow* parent);
    ~TSeuilPoly() override;
    void EvCommun(int distance) override;
};

class TSeuilFFT : public TSeuil {
public:
    explicit TSeuilFFT(TWindow* parent);
    ~TSeuilFFT() override;
    void EvCommun(int n) override;
    // Follows a new object: the range becomes 1 .. Nb_interp - 1 and the value stays inside it.
    void ChangeEtendue();
};

extern TConvcarobj* TConvcarobjPtr;
extern TSeuilPoly* TSeuilPolyPtr;
extern TSeuilFFT* TSeuilFFTPtr;
