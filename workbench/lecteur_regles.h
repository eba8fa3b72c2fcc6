#pragma once

// Rules of the sequence players and the series animation that need no
// window: the speed boxes, the position slider and gauge, the step past
// either end, the rate measured on the monotonic clock.

#include <cstdint>

// The row of speed boxes under the first four buttons (75 <= y < 85) and their edges.
constexpr int Y_VITESSE_HAUT = 75, Y_VITESSE_BAS = 85;
bool DansLigneVitesse(int y);
// The step set by a press at x on that row, -7 to +6; 0 outside the boxes.
// Where two boxes touch, the right-hand one wins.
int PasVitesse(int x);
// The step a release at x sets and stops on: -1 or +1 in the two inner boxes, else 0.
int PasArret(int x);

// The profile and slider row: 50 <= x < 562, 0 <= y < 50.
bool DansCurseur(int x, int y);
// The image under x on that row, 0 to count - 1 (0 for an empty sequence).
long ImageCurseur(long count, int x);
// The gauge, 0 to 512: 1 for a one-image sequence, else current / (count - 1) of 512.
int ValeurJauge(long current, long count);

// current + step taken modulo count into 0 .. count - 1 (count above 0).
long Boucle(long value, long count);
// current + step held to 0 .. count - 1 (count above 0).
long Borne(long value, long count);

// A rate measure: images counted over at least one second. The monotonic
// clock is read, so a measure goes on across midnight.
class Cadence {
public:
    // A measure starts now from this count of images.
    void Depart(long reference);
    // True once a second or more has passed since the last measure: the
    // hundredths passed, and a new measure starts now (from a reference the
    // caller then sets).
    bool Seconde(long& hundredths);

    long reference = 0;

private:
    std::uint32_t depuis_ = 0;
};
