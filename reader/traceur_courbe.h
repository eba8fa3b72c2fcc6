#pragma once

// The curve plotter: a tool window showing a series of byte samples as a
// curve, with or without a legend, that reads the mouse back in curve
// coordinates. Its creator fills the samples, labels and ranges after
// `NouvelleCourbe`.

#include <cstdint>

#include "symbol/reperage.h"
#include "workbench/outils.h"

constexpr UINT CM_INTERPOLATION_0 = 650, CM_INTERPOLATION_1 = 651;

class TTraceurCourbe : public TAssociatif {
public:
    TTraceurCourbe(TWindow* parent, const char* title, int position);
    ~TTraceurCourbe() override;

    bool Find(TEventInfo& info) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void GenereMenuFlottant(TPopupMenu& menu) override;
    void CmChangeOptions(UINT id);
    // A new sample block of n bytes (n = 0 frees it).
    void NouvelleCourbe(unsigned n);

    std::uint8_t fConsistance = 0;
    std::uint8_t* pbCourbe = nullptr;
    std::uint16_t wNbElements = 0;
    std::uint8_t bDonneeMin = 0, bDonneeMax = 255;
    std::uint8_t cOrdreInterpolation = 1;
    char szLegendeX[256] = {}, szLegendeY[256] = {};
    float xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    float xOrigineGraduations = 0, yOrigineGraduations = 0, xPas = 1, yPas = 1;
    std::uint8_t fLegendePresente = 0;
    TRect rZoneTracage;
    TReperage repCourbe;
};

// The status-bar text of a curve point: "X=%d,Y=%f" for stairs, X with about four
// significant digits for straight lines.
void TexteCoordonneesCourbe(char* text, std::size_t size, double X, double Y, std::uint8_t order);
