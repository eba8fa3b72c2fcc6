#pragma once

// "Analyse fréquence ligne": a line picked on the image, the grey profile
// under it, the line's equation, orientation and length, the frequency
// analysis of the profile and its plot.

#include <cstdint>

#include "reader/pickup.h"
#include "symbol/reperage.h"

class TStatic;

constexpr int ID_LONGUEUR_LIGNE = 820, ID_FREQUENCE_LIGNE = 821, ID_PERIODE_LIGNE = 822, ID_ECART_TYPE_LIGNE = 823,
              ID_PERIODE_MIN_LIGNE = 824, ID_PERIODE_MAX_LIGNE = 825, ID_RACCOURCISSEMENT = 826, ID_SEUIL_REJET = 827,
              ID_CRITERE_LIGNE = 828;

class TAnalyseLigne : public TPickupLine {
public:
    TAnalyseLigne(TWindow* parent, TLigne line);

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void NouvelleLigne() override;

    std::uint8_t abProfil[518] = {};
    std::uint16_t wNbProfil = 0;
    float xMoyenne = 0;
    TRect rTraceLigne;
    TReperage repIntensiteLigne;
    // "Droite :", "Eq2 :", "Ori :", the length beside it, then 820 to 828.
    TStatic *pDroite, *pEquation, *pOrientation, *pLongueurPx;
    TStatic* apResultats[9];

private:
    void Reinitialise();
};

// The orientation of a direction in degrees, folded into (-90, 90] as a line's
// direction is periodic in 180 degrees; false when the vector is too short to have one.
bool OrientationLigne(float vx, float vy, double* degrees);
