#pragma once

// The magnifier "Loupe": a 128 x 128 enlargement of a square of the source
// plane around the last point clicked on the image, with a sighting cross, at
// the top-right corner of the screen. It lives and dies with its parameter
// dialog; a new magnifier replaces the old one.

#include <cstdint>
#include <vector>

#include "reader/agrandir.h"
#include "workbench/outils.h"

class TLoupe : public TAssociatif {
public:
    explicit TLoupe(TWindow* parent);
    ~TLoupe() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvSysCommand(UINT cmd, TPoint& point) override;
    virtual void NouveauPoint();

    TAgrandir* pAgrandir;
    // BITMAPINFO of a 128 x 128 grey picture: header and 256 grey entries (1064 bytes).
    std::vector<std::uint8_t> EnTeteBitmap;
    HBITMAP hBitmap = nullptr;
    std::int16_t FirstCall = 1;
    std::int16_t Viseur = 1;

protected:
    const char* GetClassName() const override;
};

// The single magnifier, null when none; fLoupeFermee is 1 while there is none.
extern TLoupe* TLoupePtr;
extern std::int16_t fLoupeFermee;
