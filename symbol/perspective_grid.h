#pragma once

// The perspective grid of a symbol (module ANALLEC): the carrier lines of the four
// sides of ABCD, the division of a side into n modules in perspective, and the two
// pencils of grid lines whose n x n meeting points are the module centres.
// Centre (i, j) lies where the i-th line through Pf_AD (cutting AB) meets the j-th
// line through Pf_AB (cutting AD): (0, 0) next to A, (n - 1, 0) next to B,
// (0, n - 1) next to D.

#include "symbol/geometry.h"
#include "symbol/sampler.h"

// Called once per module centre; i numbers the lines through Pf_AD, j those through Pf_AB.
using RappelGrille = int (*)(TVecteur position, unsigned i, unsigned j, void* contexte);

// The four carrier lines of a quadrilateral, coping with one collapsed side per pair; 1/0.
// (A member of TQuadrilatere in spirit; kept here beside its only users.)
int DroitesPorteuses(const TQuadrilatere& q, TDroite* AB, TDroite* BC, TDroite* CD, TDroite* DA);

// The n module-centre fractions of the axis P0 -> P1 (carrier line axe, vanishing datum Pf).
int Decoupage_axe_fuyant(TVecteur P0, TVecteur P1, TDroite axe, TVecteur Pf, float* t, char converge, unsigned n);

// Builds the grid from the corners and calls the callback for every module centre.
int DegrillageSymbole(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                      unsigned n, char AB_converge, char AD_converge, void* contexte, RappelGrille rappel);
// The same, writing the positions into the sampler's cells.
int Degrillage_symbole(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                       unsigned n, char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur);
// The older form of the same: the same construction and reports, each cell written directly
// as its centre is found rather than through a callback. The reader uses Degrillage_symbole.
int Degrillage_symbole_old(TVecteur A, TVecteur B, TVecteur D, TDroite AB, TDroite DA, TVecteur Pf_AB, TVecteur Pf_AD,
                           unsigned n, char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur);
// The grid on the measured axes and their tables of fractions (A and B unused).
int Degrillage_symbole(TVecteur A, TVecteur B, TBipoint axe1, TBipoint axe2, TVecteur Pf_AB, TVecteur Pf_AD, unsigned n,
                       char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur, const float* table1,
                       const float* table2);
// Grid callback into a sampler: 1 when cell (i, j) exists and was given the position.
int DegrilleurEchantillonneur(TVecteur position, unsigned i, unsigned j, void* echantillonneur);

// The shortest side divided by n; 0 for n = 0.
float DeterminePeriodeSpatialeMin(TVecteur A, TVecteur B, TVecteur C, TVecteur D, unsigned n);
