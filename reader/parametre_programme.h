#pragma once

// The parameter window: a plane operation with one integer parameter, applied
// live while the user moves a scroll bar ("Temps réel" checked) or on demand
// ("Application"), from the source plane into the destination plane.

#include <cstdint>

#include "workbench/outils.h"

class TScrollBar;
class TEditNumCR;
class TCheckBox;
class TButton;

// The operation: (source plane, value, destination plane).
using ActionParametre = int (*)(const unsigned char* source, int value, unsigned char* destination);

constexpr int ID_ASCENSEUR_PARAMETRE = 700, ID_VALEUR_PARAMETRE = 701, ID_TEMPS_REEL = 702, ID_APPLICATION = 703,
              ID_BORNE_PARAMETRE = 301;

class TParametreProgramme : public TAssociatif {
public:
    TParametreProgramme(const char* title, int minimum, int maximum, int value, ActionParametre action);

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;

    virtual void Action(int value, int forced);
    virtual void EvKeyBValue();
    virtual void EvApplication();
    virtual void EvTempsReel();
    virtual void EvAscenseur(UINT code);
    virtual void AfficheParametres(int value);

    std::int16_t iMinimum, iMaximum, iValeur;
    TScrollBar* pAscenseur;
    TEditNumCR* pValeur;
    TCheckBox* pTempsReel;
    TButton* pApplication;
    ActionParametre pAction;

private:
    // The value field read as an integer, clamped to the range and shown.
    int ReleveValeur();
};
