#pragma once

// The earlier analysis of a single cut (module ANLFREQ), through the list of its
// level changes and its run lengths. The reading road does not use it.

#include <vector>

// The change list of a profile: the number T of level changes, the level at the first
// sample that differs from the threshold (1 above, 0 below), the T positions (index of
// the last sample before each change), then L - 1. A sample equal to the threshold
// never changes the level. L = 0 gives 0, 255, 0.
std::vector<unsigned char> SeuilleCoupe(const unsigned char* profil, float seuil, int L);
// The same into the caller's buffer of L + 2 bytes; 1/0.
int AlSeuilleCoupe(const unsigned char* profil, float seuil, int L, unsigned char* liste);

// Run lengths of a cut expected to hold n runs (n odd, above 2, at most the cut's length,
// so that a run is never split into empty ones). pontage_long merges, shortest first,
// every inner run shorter than a third of the expected length with its two neighbours
// while the merged run stays below twice the expected length; hachage_long splits,
// longest first, every run longer than twice the expected length into 2D + 1 runs, D
// being (length / expected - 1) / 2 rounded half away from zero, but never more runs
// than the run has samples, so the levels keep alternating. Other lists and counts are
// refused with a report; 1/0.
int pontage_long(std::vector<unsigned char>& runs, int n);
int hachage_long(std::vector<unsigned char>& runs, int n);

// The analysis of one cut of L samples expected to hold n runs (n odd, above 2): the
// change list of the profile at the threshold, its run lengths, bridged (pontage_long) then
// split (hachage_long), and the frequency criterion of the runs kept. It gives back the
// runs kept and the level of the first (the levels alternate from it, so the two describe
// the cut whole) with the criterion, by which a user ranks cuts. The criterion's
// arguments: f the runs kept, b those within a third of the expected length L / n, c and d
// the mean and standard deviation of their lengths, e the runs the bridging removed and g
// the runs the splitting added.
// A cut of fewer than three runs, as read or as the bridging leaves it, has no frequency
// to measure: its runs come back as they stand with the criterion 1 (rejected) and no
// report, as a blank cut is a finding, not a fault. Positions and lengths are bytes, so L
// runs from 1 to 255. A missing profile or result, L outside 1..255 or n not odd, above 2
// and at most L is refused with a report; 1/0.
struct TAnalyseCoupe {
    std::vector<unsigned char> plages;  // the run lengths kept, in order along the cut
    int niveau = 0;                     // level of the first run: 1 above the threshold, 0 below
    float critere = 1;                  // 0 (best) .. 1 (rejected)
};
int AnalFreqCoupe(const unsigned char* profil, int L, float seuil, int n, TAnalyseCoupe* resultat);

// The frequency criterion of a cut: 1 when c < 0.0001 or f is even; else
// (2/pi)*atan(exp(-K_pof*(b/f - VN_pof)) + exp((d/c - 2*VN_etn)*K_etn) + exp(((e + g)/f - VN_nfs)*K_nfs)).
float Critere_frequence(int f, int b, float c, float d, int e, int g);
