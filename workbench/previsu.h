#pragma once

// TPrevisu, the plane preview: the eight planes as 64 x 64 thumbnails in the
// bottom strip, the source and destination (or the colour planes) framed in
// colour. A left press chooses the source plane, a right press shows a plane
// in the destination view, a left drag from one thumbnail to another copies
// the first plane onto the second.

#include <cstdint>
#include <memory>

#include "platform/owl/frame_window.h"
#include "platform/windows/gdi.h"

constexpr int NB_VIGNETTES = 8, AUCUNE_VIGNETTE = 8;

struct DispositionVignettes {
    TRect vignettes[NB_VIGNETTES];
    TRect bouton;  // refreshes the thumbnails
};

// Thumbnails and button across a client area of width `largeur`, with equal gaps.
DispositionVignettes DisposeVignettes(int largeur);

// The bitmap header shared by the thumbnails: 64 x 64, 8 bits, grey colour table.
struct InfoVignette {
    BITMAPINFOHEADER header{};
    RGBQUAD couleurs[256]{};
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&header); }
};

class TPrevisu : public TFrameWindow {
public:
    explicit TPrevisu(TWindow* parent);
    ~TPrevisu() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void MiseAJour();
    // Thumbnail k pixel (i, j) is plane k's pixel (4i, 4j), rows stored bottom-up.
    void Reduit();

    void EvLButtonDown(UINT keys, TPoint& point) override;
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvRButtonDown(UINT keys, TPoint& point) override;
    void EvRButtonUp(UINT keys, TPoint& point) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvSouris(TPoint& point);

    unsigned char vignettes[NB_VIGNETTES][64 * 64] = {};
    std::unique_ptr<InfoVignette> pInfo;
    std::int16_t planDepart = AUCUNE_VIGNETTE;
    TRect rVignette[NB_VIGNETTES];
    std::int16_t fBGEnfonce = 0, fBDEnfonce = 0;
    std::int16_t fBDGlisse = 0, fBGGlisse = 0;
    std::int16_t fBGRelache = 0, fBDRelache = 0;

private:
    int Touche(const TPoint& point) const;
};

extern TPrevisu* TPrevisuPtr;
