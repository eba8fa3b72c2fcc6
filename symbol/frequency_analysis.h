#pragma once

// Module count by frequency analysis (module ANLFREQ). The quadrilateral ABCD is
// swept by cuts joining matching points of AB and DC; cut 0 is the side BC and the
// last cut the side AD. Each cut's profile is cut into runs (run_analysis.h); the
// cut along the clock track shows n regular runs, so the count is taken from a
// flat, low stretch of the criterion about one module wide near an end of the sweep.
// Both directions of the quadrilateral are measured and must agree.

#include "symbol/geometry.h"

// The reading-properties word.
constexpr unsigned kOrientationCoin = 0x07;  // corner index
constexpr unsigned kOrientationCoinValide = 0x08;
constexpr unsigned kOrientationBordsSombres = 0x10;
constexpr unsigned kOrientationRetraitBord = 0x20;
constexpr unsigned kOrientationMiroir = 0x40;
constexpr unsigned kOrientationSuiviMiroir = 0x80;
constexpr unsigned kOrientationPariteConnue = 0x100;
constexpr unsigned kOrientationComptePair = 0x200;

// Room the callers give to a table of run centres.
constexpr unsigned kTailleTableCentres = 363;

// Longest side first, then the turning sense; keeps the word in step. The new corner
// index when bit 3 is set, else 0.
int NormaliseCoinsQuadrilatere(TQuadrilatere* quad, unsigned* orientation);
// Shifts the corners by one place and the corner index with them.
int DecaleCoinsQuadrilatere(TQuadrilatere* quad, unsigned* orientation);

// Both directions: 1 when both counts exist and agree (n written), else 0.
int AnalFreqQuadGenerique(TQuadrilatere quad, unsigned* n, unsigned char* plane, unsigned orientation,
                          unsigned char mode, unsigned char* courbeF, unsigned char* courbeC, unsigned* taille,
                          float* table1, float* table2, TBipoint* axe1, TBipoint* axe2);
// One direction. Modes: 0 measures; 1 also hands back both curves; 3 gives only the
// axis of cut *n.
int AnalFreqQuadGenerique(TQuadrilatere quad, unsigned* n, unsigned char* plane, unsigned orientation,
                          unsigned char mode, unsigned char* courbeF, unsigned char* courbeC, unsigned* taille,
                          float* table, TBipoint* axe);

// The curves of one sweep. type 1: every cut; 2: only cut indice, leaving its run
// centres in table and its ends in axe; 3: only the axis of cut indice.
int CalculeCourbeFreqQuad(TCoordonnee A, TCoordonnee B, TCoordonnee C, TCoordonnee D, int etendue, char pas,
                          char selonX, unsigned orientation, unsigned char* courbeF, unsigned char* courbeC,
                          unsigned char* plane, unsigned char type, float* table, TBipoint* axe, int indice);
// Chooses the cut of the clock track from the curves.
int AnalyseCourbeFreqQuad(unsigned char* courbeF, unsigned char* courbeC, int nbCoupes, int* n, int* indice,
                          int* essais);
int AnalyseCourbeFreqQuadMinCritDeb(unsigned char* courbeF, unsigned char* courbeC, int nbCoupes, int* n,
                                    unsigned char indice, int* indiceChoisi, int* essais);
