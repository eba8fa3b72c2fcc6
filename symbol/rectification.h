#pragma once

// Rectification of a quadrilateral into a square (module ANALLEC): the perspective
// grid of ABCD with one centre per destination value; each value takes the source
// pixel nearest to its centre. Value (i, j) is byte i*n + j: i follows the division
// of AB, j that of AD. A destination that is an image plane is then mirrored about
// the line y = 128.

#include "symbol/geometry.h"

int TransformationRaideVersMatriceCarree(TQuadrilatere quad, unsigned char* source, unsigned char* destination,
                                         unsigned n);
// The resampling on prepared carrier lines and vanishing data.
int TransformationRaideVersMatriceCarree(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD,
                                         char AB_converge, char AD_converge, TDroite AB, TDroite BC, TDroite CD,
                                         TDroite DA, unsigned char* source, unsigned char* destination);
// Grid callback: writes one destination value; 1.
int MatriceurEchantillonneur(TVecteur position, unsigned i, unsigned j, void* contexte);
