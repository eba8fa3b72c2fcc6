#pragma once

// "Détecteur de coin": a point picked on the image is moved onto the nearest
// corner found by the core's corner estimator, and the result is marked with
// a reticle in the destination plane.

#include "reader/pickup.h"

class TEditNumCR;

// Return in the kernel or saturation field re-runs the fit with the new values.
constexpr UINT ID_PARAMETRES_COIN = 740;

class TDetecteCoin : public TPickupPoint {
public:
    TDetecteCoin();

    bool Find(TEventInfo& info) override;
    void NouveauPolygone() override;

    TEditNumCR* pNoyau;
    TEditNumCR* pSaturation;

private:
    void EvParametres();
};
