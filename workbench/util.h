#pragma once

// TUtil, the measurement window: one class for seven kinds of measurement of
// the source plane (a table of values, a row or column profile, a perspective
// view, the statistics, the covariance matrix, the histogram). It follows the
// point clicked in the source view and repaints with each new point or image.

#include <cstdint>

#include "workbench/outils.h"

class TEditNumRC;

class TUtil : public TUtilitaire {
public:
    // ready: whether there is something to paint before the first point (kinds 4 to 7).
    TUtil(TWindow* parent, const char* title, int kind, int ready);
    ~TUtil() override;

    void EvMouseMove(UINT keys, TPoint& point) override;
    void NouveauPoint() override;
    void PointImage(TPoint& point, int flags) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvSize(UINT sizeType, TSize& size) override;
    // Applies the typed coordinates (also reached by Return in a field).
    void EvMButtonDown(UINT keys, TPoint& point) override;

    std::int16_t type;
    TEditNumRC* pEditX = nullptr;
    TEditNumRC* pEditY = nullptr;
    std::int16_t fPret;
};

// The registry handler of the measurement window: any button event measures again.
void Ev_Image_Util(TPoint& point, int flags);
