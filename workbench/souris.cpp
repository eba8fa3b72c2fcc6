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
    EffaceBande();
    fFirstTrack = static_cast<std::int16_t>(first);
}

void fSetShifting(int first)
{
    EffaceBande();
    fFirstShift = static_cast<std::int16_t>(first);
}

void BoutonGaucheBas()
{
    EtatBGSouris = 1;
    DragBGSouris = 0;
    ClickUpBGSouris = 0;
    if (fAutoSouris)
        fSetTracking(1);
}

void BoutonGaucheHaut()
{
    EtatBGSouris = 0;
    DragBGSouris = 0;
    ClickUpBGSouris = 1;
    if (fAutoSouris)
        fSetTracking(0);
}

void BoutonDroitBas()
{
    EtatBDSouris = 1;
    DragBDSouris = 0;
    ClickUpBDSouris = 0;
    if (fAutoSouris)
        fSetShifting(1);
}

void BoutonDroitHaut()
{
    EtatBDSouris = 0;
    DragBDSouris = 0;
    ClickUpBDSouris = 1;
    if (fAutoSouris)
        fSetShifting(0);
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
    return EtatBDSouris * 1 + EtatBGSouris * 2 + DragBDSouris * 4 + DragBGSouris * 8 + ClickUpBDSouris * 16 +
           ClickUpBGSouris * 32;
}
