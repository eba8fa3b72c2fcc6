#pragma once

// TConvseg, the colour segmentation by box: plane 0 becomes white where the
// red, green and blue components all lie within their bounds. A block drawn
// on the colour image sets the bounds to its extremes; typed bounds (Return
// in a field, or a middle click) are kept within 0 .. 255.

#include <cstdint>

#include "platform/owl/frame_window.h"

class TEditNumRC;

class TConvseg : public TFrameWindow {
public:
    explicit TConvseg(TWindow* parent);
    ~TConvseg() override;

    void SetupWindow() override;
    void EvMButtonDown(UINT keys, TPoint& point) override;
    virtual void Execute();
    // The bounds become the extremes of each component over the block under the rectangle.
    virtual void NouveauPoint();

    // Rmin, Rmax, Vmin, Vmax, Bmin, Bmax.
    TEditNumRC* pChamps[6];
    std::int16_t vmin = 0, vmax = 0, rmin = 0, rmax = 0, bmin = 0, bmax = 0;

private:
    std::int16_t* Bornes(int i);
};

extern TConvseg* TConvsegPtr;

// The registry handler: any button event segments on the rectangle again.
void Ev_Image_Convseg(TPoint& point, int flags);
