/*
 * Keeps the state of both mouse buttons in shared globals: the press, release and move functions
 * update them, and MotDrapeaux packs them into one word. A click flag raised by a release stays up
 * until that button is pressed again or a caller zeroes it.
 */
#include "workbench/souris.h"

std::int16_t EtatBGSouris = 0, EtatBDSouris = 0;
std::int16_t DragBGSouris = 0, DragBDSouris = 0;
std::int16_t ClickUpBGSouris = 0, ClickUpBDSouris = 0;

std::int16_t fAutoSouris = 0;
std::int16_t fFirstTrack = 0, fTrack = 0, fFirstShift = 0, fShift = 0;
std::int16_t xfen1 = 0, yfen1 = 0, xfen0 = 0, yfen0 = 0, taillex = 0, tailley = 0;
std::int16_t posx = 0, posy = 0;
RectFig rFig;

static void EffaceBande()
{
    fFirstTrack = fTrack = fFirstShift = fShift = 0;
}

void fSetTracking(int first)
{
    // Clearing all four flags first keeps tracking and shifting from being armed together; with
    // first = 0 no band is left at all.
    EffaceBande();
    fFirstTrack = static_cast<std::int16_t>(first);
}

void fSetShifting(int first)
{
    EffaceBande();
    fFirstShift = static_cast<std::int16_t>(first);
}

// A button pressed or released: its state, no drag yet, a click ended on release; in automatic
// mode the band of that button starts on the press.
static void Bouton(std::int16_t& etat, std::int16_t& drag, std::int16_t& clickUp, bool bas, void (*bande)(int))
{
    etat = bas ? 1 : 0;
    drag = 0;
    clickUp = bas ? 0 : 1;
    if (fAutoSouris)
        bande(bas ? 1 : 0);
}

void BoutonGaucheBas()
{
    Bouton(EtatBGSouris, DragBGSouris, ClickUpBGSouris, true, fSetTracking);
}

void BoutonGaucheHaut()
{
    Bouton(EtatBGSouris, DragBGSouris, ClickUpBGSouris, false, fSetTracking);
}

void BoutonDroitBas()
{
    Bouton(EtatBDSouris, DragBDSouris, ClickUpBDSouris, true, fSetShifting);
}

void BoutonDroitHaut()
{
    Bouton(EtatBDSouris, DragBDSouris, ClickUpBDSouris, false, fSetShifting);
}

void SourisDeplacee()
{
    if (EtatBDSouris)
        DragBDSouris = 1;
    if (EtatBGSouris)
        DragBGSouris = 1;
}

int MotDrapeaux()
{
    // From a cleared state, a left press gives 2, a move with the button held gives 2 + 8 = 10,
    // and the release gives 32.
    return EtatBDSouris * 1 + EtatBGSouris * 2 + DragBDSouris * 4 + DragBGSouris * 8 + ClickUpBDSouris * 16 +
           ClickUpBGSouris * 32;
}
