#pragma once

// The inverse of the perspective grid (module ANALLEC): the hyperbolic abscissa that
// carries an image point of an axis back to the symbol's own coordinate, the module
// coordinate of an image point inside ABCD, and a read driven by the pixels of the
// quadrilateral instead of the module centres.

#include "symbol/geometry.h"
#include "symbol/sampler.h"

// The symbol-plane abscissa (0 at P0, 1 at P1) of the image point M of the axis P0 -> P1
// whose carrier line is axe and whose vanishing datum is Pf; 0 on failure (reported).
float CalcAbscisseHyperbolique(TDroite axe, TVecteur Pf, TVecteur P0, TVecteur P1, TVecteur M, int convergence);

// One axis of ABCD as the module coordinate needs it: its ends and carrier line, its own
// vanishing datum, and that of the other pencil whose lines cut it.
struct TAxeFuyant {
    TVecteur P0, P1;
    TDroite porteuse;
    TVecteur Pf;
    int convergence = 0;
    TVecteur PfAutre;
    int convergenceAutre = 0;
};

// The module coordinate h of the image point M along the axis (times n); with the
// central-third flag, h is -1 when M lies outside the central third of its module.
// h < 0 becomes -1 and h > n becomes n + 1. 1/0.
int CalcAbscisseHyperboliqueDansABCD(TVecteur M, const TAxeFuyant& axe, char tiersCentral, unsigned n, float* h);

// Adds every pixel of the quadrilateral's box to the sampler cell of the module that
// holds it; pixels outside the central third of a module, or outside the symbol, are
// left out. The last argument is not used.
int Lecture_symbole_persp_hyp_CV_HF(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD, int AB_converge,
                                    int AD_converge, ECHANTILLONNEUR* echantillonneur, TDroite AB, TDroite BC,
                                    TDroite CD, TDroite DA, unsigned char* source, unsigned char* puCible, char);
