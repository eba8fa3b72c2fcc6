#pragma once

// Perspective reading of a symbol whose four corners are known (module ANALLEC):
// an n x n grid of module centres is laid over ABCD in perspective, the grey
// levels around each centre are averaged and thresholded into a TDataMatrix, and
// the matrix is turned so that the solid L lies in the first column and the last
// row. n is given, or measured by the frequency analysis.

#include <cstdint>

#include "symbol/data_matrix.h"
#include "symbol/geometry.h"
#include "symbol/sampler.h"

// Counts at or above it are refused: (n + 2)^2 cells of 20 bytes must fit 65,535 bytes.
extern double xTailleMaxSymbole;
// Largest radius of the sampling diamond.
constexpr int nb_couches_limite = 3;

// Read modes.
constexpr unsigned char kLecturePerspective = 2;
constexpr unsigned char kLectureGrilleMesuree = 3;

// Program-start initialiser of the module.
void InitialiseLectureSymbole();

// 1 when a symbol was read into pSymbole; 0 with pSymbole emptied, or untouched when
// the count could not be measured. wFrequenceForcee 0: the count is measured.
std::int16_t LectureSymboleConnuPerspHF(TQuadrilatere quad, TDataMatrix* pSymbole, unsigned char* source,
                                        unsigned char* puCible, unsigned orientation, unsigned wFrequenceForcee,
                                        unsigned char mode);
// Validates, builds the grid, samples, thresholds and orients.
char Lecture_symbole_persp_HF(unsigned n, TQuadrilatere quad, TDataMatrix* pSymbole, ECHANTILLONNEUR* echantillonneur,
                              char mode, unsigned char* source, unsigned char* puCible, float* table1, float* table2,
                              TBipoint axe1, TBipoint axe2);
// Builds the grid and sums the grey levels of every cell's diamond.
char Lecture_symbole_persp_hyp_CV_HF_balay_smb(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD,
                                               char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur,
                                               TDroite AB, TDroite BC, TDroite CD, TDroite DA, unsigned char* source,
                                               unsigned char* puCible, float* table1, float* table2, TBipoint axe1,
                                               TBipoint axe2);
// Thresholds the cells at the mean of their means into the matrix; 0 when no cell
// sampled any pixel (every module is then 2).
int Charge_mat_Echantillonneur(TDataMatrix* pSymbole, ECHANTILLONNEUR* echantillonneur);
// 1 when the grid turns the direct way (module (n-1, 0) to the right of (0, n-1)).
int EchantillonnageDirect(ECHANTILLONNEUR* echantillonneur, unsigned n);
