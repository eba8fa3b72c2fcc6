#pragma once

// "Détecteur de coin": a point picked on the image is moved onto the nearest
// corner found by the core's corner estimator, and the result is marked with
// a reticle in the destination plane.

#include "reader/pickup.h"

class TEditNumCR;

// Return in the kernel or saturation field sends the pick-up base's "&Importe" (704): the point is
// taken again from "general data" and fitted with the new values.
class TDetecteCoin : public TPickupPoint {
public:
    TDetecteCoin();

    void NouveauPolygone() override;

    TEditNumCR* pNoyau;
    TEditNumCR* pSaturation;
};
