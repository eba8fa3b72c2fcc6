#pragma once

// "Analyse de texture de quadrilatère": how much of a picked quadrilateral,
// or of its bounding rectangle, the texture engine accepts as code texture,
// in texels (8 x 8 pixel cells) and as a share of the analysed zone.

#include <cstdint>

#include "reader/pickup.h"

class TEditNumCR;
class TRadioButton;

class TTextureQuad : public TPickupQuad {
public:
    explicit TTextureQuad(TWindow* parent);

    void SetupWindow() override;
    void NouveauQuad() override;

    std::int16_t fRectangle = 1;
    std::uint16_t wTexelsValides = 0;
    std::uint16_t wTexelsZone = 0;
    TEditNumCR* peTexelsValides;
    TEditNumCR* pePartSymbole;
    TRadioButton* prbRectangle;
    TRadioButton* prbPolygone;

private:
    void AfficheResultats();
};
