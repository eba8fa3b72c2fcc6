#pragma once

// The magnifier's parameter dialog "Paramètres de la loupe": the side of the
// source square and where the magnified point lies in it; it computes the
// enlargement that the magnifier paints.

#include <cstdint>

#include "platform/owl/dialog.h"

class TLoupe;
class TScrollBar;
class TRadioButton;
class TStatic;

constexpr int ID_RADIO_SUPERIEUR_GAUCHE = 103, ID_RADIO_CENTRE = 104, ID_RADIO_INFERIEUR_DROIT = 105,
              ID_ASCENSEUR_TAILLE = 108, ID_TAILLE = 109, ID_ORIGINE_Y = 110, ID_ORIGINE_X = 111;

// Where the magnified point lies in the source square.
constexpr std::int8_t POINT_SUPERIEUR_GAUCHE = 0, POINT_CENTRE = 1, POINT_INFERIEUR_DROIT = 2;

class TAgrandir : public TDialog {
public:
    TAgrandir(TWindow* parent, TLoupe* loupe);
    ~TAgrandir() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool Find(TEventInfo& info) override;
    virtual void Recalcule();

    // The source square and the enlargement of the current source plane.
    void Agrandir();
    void EvAppliquer();

    TLoupe* pLoupe;
    std::int16_t vAgTaille = 255;
    std::int16_t newx = 0, newy = 0;
    std::int16_t AgxOrg = 0, AgyOrg = 0;
    std::int8_t PtActionMode = POINT_CENTRE;
    std::uint8_t abIndex[128] = {};
    // Bitmap row order: window row j is row 127 - j.
    std::uint8_t abPixels[128 * 128] = {};

private:
    void EvHScroll108(UINT code);
    void EvRadio1();
    void EvRadio2();
    void EvRadio3();
    void ChoisitPoint(TRadioButton* button, std::int8_t mode);
    void Affiche(TStatic* field, int value);

    TScrollBar* pAscenseur;
    TRadioButton* apRadios[3];
    TStatic *pTaille, *pOrigineX, *pOrigineY;
};

// Where the sighting cross stands for a size and an action point: d, 64 or 127 - d
// with d = (128 / size) / 2.
int PositionViseur(int size, int mode);
