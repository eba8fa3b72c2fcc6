#pragma once

// The tool-window bases. `TAssociatif`: a printable child frame of the main
// client window placed by a position code, with options kept in the INI
// file under its title, an auto-save switch in its system menu and a floating
// menu on the right button. `TUtilitaire`: the one tool that receives image
// clicks through the mouse-function registry.

#include <cstdint>

#include "platform/owl/menu.h"
#include "source/frame_print.h"

constexpr UINT CM_SAUVEGARDE_AUTO = 300, CM_SAUVEGARDE_MAINTENANT = 301, CM_NOUVEAU_POINT = 312;

class TAssociatif : public TFramePrint {
public:
    TAssociatif(TWindow* parent, const char* title, char position);
    ~TAssociatif() override;

    void SetupWindow() override;
    void CleanupWindow() override;

    void EvSysCommand(UINT cmd, TPoint& point) override;
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) override;
    virtual void GenereMenuFlottant(TPopupMenu& menu);
    void EvRButtonDown(UINT keys, TPoint& point) override;
    void EvMouseMove(UINT keys, TPoint& point) override;
    void EvLButtonUp(UINT keys, TPoint& point) override;
    void EvLButtonDown(UINT keys, TPoint& point) override;
    virtual void ReleveOptions();
    virtual void SauvegardeOptions();
    virtual void ChargeOptions();
    void CmConfig(UINT id);

    std::int16_t fOptionsPresentes = 0;
    std::int16_t fSauvegardeAuto = 0;
    TMenu* pmnuConfigurations = nullptr;
    TSize sClient;

private:
    // ReleveOptions then SauvegardeOptions, the derived versions.
    void EnregistreOptions();

    bool options_saved_ = false;
};

class TUtilitaire : public TAssociatif {
public:
    TUtilitaire(TWindow* parent, const char* title, char position);
    ~TUtilitaire() override;
    bool Find(TEventInfo& info) override;
    virtual void NouveauPoint();
    virtual void PointImage(TPoint& point, int flags);
};

// The default of the auto-save key of every tool window.
extern std::int16_t fSauvegardeAutoDef;
// The current image-click tool, null when none.
extern TUtilitaire* TUtilPtr;

// The measuring tools' image-click handler: a left press sends command 312 to the top entry's owner.
void Ev_ClicNouveauPoint(TPoint& point, int flags);
