#pragma once

// TGeom, the geometric transform: the source plane rotated and scaled about
// a centre, nearest neighbour ("VPP") or bilinear, into the destination plane.
// The values come from five bars or five typed fields; a block drawn on the
// source view is zoomed to the whole plane.

#include <cstdint>

#include "platform/owl/frame_window.h"

class TScrollBar;
class TEditNumRC;
class TRadioButton;

// The transform's parameters, set afresh when the tool opens.
extern float angle;
extern std::int16_t xcent, ycent;
extern float grandx, grandy;
extern char typeinter;

class TGeom : public TFrameWindow {
public:
    explicit TGeom(TWindow* parent);
    ~TGeom() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void EvMButtonDown(UINT keys, TPoint& point) override;
    // '0' to '4' a bar's value, '5' and '6' the interpolation and the fields, '7' the fields; then Execute.
    void EvCommun(char c);
    virtual void Execute();
    // Zooms on the block under the rectangle.
    virtual void NouveauPoint();
    virtual void PointImage(TPoint& point, int flags);
    void AfficheOptions();

    char choix = '0';
    TScrollBar* pAscenseurs[5];
    TEditNumRC* pChamps[5];
    TRadioButton* pVPP;
    TRadioButton* pBilineaire;

private:
    void EvControle(UINT id, UINT code);
    void EvExecute();
    void LitChamps();
};

extern TGeom* TGeomPtr;

// The registry handler: any button event zooms on the rectangle again.
void Ev_Image_Geom(TPoint& point, int flags);
