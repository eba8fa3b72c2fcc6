#pragma once

// Mouse state shared by the image views, the tool windows and the main client
// window, and the flags of the rubber band the views draw.

#include <cstdint>

extern std::int16_t EtatBGSouris, EtatBDSouris;
extern std::int16_t DragBGSouris, DragBDSouris;
extern std::int16_t ClickUpBGSouris, ClickUpBDSouris;

extern std::int16_t fAutoSouris;
extern std::int16_t fFirstTrack, fTrack, fFirstShift, fShift;
extern std::int16_t xfen1, yfen1, xfen0, yfen0, taillex, tailley;
extern std::int16_t posx, posy;

// The band as a normalised rectangle (left <= right, top <= bottom), right and
// bottom inclusive as the corners are.
struct RectFig {
    int left = 0, top = 0, right = 0, bottom = 0;
};
extern RectFig rFig;

void fSetTracking(int first);
void fSetShifting(int first);

// Button bookkeeping of a view, before its common mouse handling.
void BoutonGaucheBas();
void BoutonGaucheHaut();
void BoutonDroitBas();
void BoutonDroitHaut();
void SourisDeplacee();

// EtatBDSouris x 1 + EtatBGSouris x 2 + DragBDSouris x 4 + DragBGSouris x 8
// + ClickUpBDSouris x 16 + ClickUpBGSouris x 32.
int MotDrapeaux();
