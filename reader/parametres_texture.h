#pragma once

// "Paramètres de détection": the four thresholds of the texture likelihood,
// taken by the engine and applied to the current image on "Appliquer" (and
// once at opening). Modeless; each command opens a new one.

#include <cstdint>

#include "platform/owl/dialog.h"

class TScrollBar;
class TStatic;

constexpr int ID_CONTINUITE = 101, ID_DENSITE = 102, ID_PROXIMITE = 103, ID_ZC = 104, ID_VALEUR_CONTINUITE = 105,
              ID_VALEUR_DENSITE = 106, ID_VALEUR_PROXIMITE = 107, ID_VALEUR_ZC = 108, ID_FERMER_PARAMETRES = 111,
              ID_APPLIQUER = 112;

class TParametres : public TDialog {
public:
    explicit TParametres(TWindow* parent);

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void EvAppliquer();

    TScrollBar* apAscenseurs[4];  // continuity, density, proximity, ZC (101 to 104)
    TStatic* apValeurs[4];        // 105 to 108
    std::int16_t iContinuite = 0, iDensite = 0, iSeuilZC = 0, iProximite = 0;

private:
    void EvA(UINT code);
    void EvB(UINT code);
    void EvC(UINT code);
    void EvD(UINT code);
    void Releve(int index, std::int16_t& value);
    void EvFermer();
};
