#pragma once

// "Analyse fréquence de quadrilatère": the module count of a picked
// quadrilateral measured cut by cut, with the frequency and the confidence of
// every cut plotted, an arrow on a copy of the image showing the sampling
// direction, and the line analysis of any one cut on demand.

#include <cstdint>

#include "reader/pickup.h"
#include "symbol/reperage.h"

class TButton;
class TCheckBox;
class TComboBoxItems;
class TEditNumCR;
class TStatic;

constexpr UINT CM_TRACE_CRITERES = 810, CM_TRACE_FREQUENCES = 811, CM_RECHERCHE_COUPE = 812;

class TAnalyseQuad : public TPickupQuad {
public:
    explicit TAnalyseQuad(TWindow* parent);
    ~TAnalyseQuad() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void SauvegardeOptions() override;
    void ChargeOptions() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void NouveauQuad() override;

    void Cm_HistTracTabCrit();
    void Cm_HistTracTabFreq();
    void CmRechercheCoupe();
    // Draws the arrow of the sampling direction into a copy of the source, which becomes the source.
    void DessineFlecheDAnalQuad();

    std::uint16_t wFreq = 0;
    std::uint16_t wNbCoupes = 0;
    std::uint16_t wSizeOfTables = 256;
    std::uint16_t wProprietes = 0x30;
    std::uint8_t auTabFreq[256] = {};
    std::uint8_t auTabCrit[256] = {};
    TRect rTracTabCrit, rTracTabFreq, rFigTabCrit, rFigTabFreq;
    std::int16_t f2eDirection = 0;
    TStatic* pstFreq;
    TButton *pbHistTraceTabCrit, *pbHistTraceTabFreq;
    TCheckBox* pchk2eDirection;
    TEditNumCR* peCoupe;
    TReperage repCrit, repFreq;
    TComboBoxItems* pcmbParite;

private:
    // The quadrilateral in the order the analysis reads it: parity from the list, canonical corners,
    // shifted by one for the second direction.
    TQuadrilatere CopieNormalisee();
};
