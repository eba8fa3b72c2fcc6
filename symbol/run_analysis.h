#pragma once

// Run analysis of a grey profile (module ANLFREQ): the profile read under one cut
// of a quadrilateral is thresholded and cut into runs of equal level; their count
// is the cut's frequency, their centres the module positions along the cut, and
// the regularity of their lengths the cut's criterion.

#include <cstdint>

// Flags of the run analysis, built from the reading-properties word.
constexpr unsigned kRunsAncreEnFin = 0x01;     // the anchored end is the profile's end
constexpr unsigned kRunsBordsConnus = 0x08;    // the border knowledge is valid
constexpr unsigned kRunsBordsSombres = 0x10;   // border runs are expected dark
constexpr unsigned kRunsRetraitBord = 0x20;    // drop the border run at the anchored end
constexpr unsigned kRunsPariteConnue = 0x100;  // the other end is known, the count's parity too
constexpr unsigned kRunsComptePair = 0x200;    // the count must be even

// Status bits.
constexpr int kRunsMoinsDeQuatre = 1;  // fewer than four runs: nothing else was written
constexpr int kRunsCorrectionParite = 2;

// Analyses a copy of the profile; 1/0, 0 for L = 0. centres may be null (room for L).
int AnalyseFrequenceLigne(const unsigned char* profil, int L, float seuil, int* f, float* moyenne, float* sigma,
                          unsigned* plusCourt, unsigned* plusLong, int* statut, int* retraitDebut, int* retraitFin,
                          float* tolerance, unsigned flags, float* centres);
// The same on the profile itself, binarised in place (note the order of the last pointers).
int AnalyseDestFrequenceLigne(unsigned char* profil, int L, float seuil, int* f, float* moyenne, float* sigma,
                              unsigned* plusCourt, unsigned* plusLong, int* retraitDebut, int* retraitFin,
                              float* tolerance, int* statut, unsigned flags, float* centres);
// 255 above the threshold (light), 0 otherwise; 0 for a null profile.
int SeuilleLigne(unsigned char* profil, unsigned L, float seuil);
// The criterion of a cut, 0 (best) .. 1 (rejected); 0 for a null result or f <= 0.
int CritereValiditeFrequenceDUneLigne(int f, float periode, float sigma, unsigned char plusCourt,
                                      unsigned char plusLong, float* critere);
// k <= 0: entries move -k places towards the start, n + k returned; k > 0: k places
// towards the end (the first k stay), 0 returned.
int ShiftTable(float* table, unsigned n, int k);
