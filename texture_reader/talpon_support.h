#pragma once

// The texture code reader's application, frame and client window: the symbol
// application classes in their earlier form. Its client takes the commands
// that mean something else here before the shared window (the Laplacians of
// 613, 614, 616 and 640, the detection and reading of 634), starts with one
// welcome image and no replay, keeps a single predefined command, and adds
// the "Talpo&n" menu of texture maps, texture dialogs and views.

#include <cstdint>

#include "platform/owl/menu.h"
#include "reader/app_vorn.h"
#include "reader/fen_vorn.h"

constexpr UINT CM_TALPON_DENSITE = 300, CM_TALPON_GRANULARITE = 301, CM_TALPON_DISCONTINUITE = 302,
               CM_TALPON_CONTINUITE = 303, CM_TALPON_COMPACITE = 304, CM_TALPON_PROXIMITE = 305,
               CM_TALPON_PARAMETRES = 306, CM_TALPON_DETECTION = 307, CM_TALPON_REDUCTION = 308, CM_TALPON_LOUPE = 309,
               CM_TALPON_PREVIEW = 310, CM_TALPON_OPTIONS = 311;
// Here 614 and 640 are Laplacians: the shared window's hard copy and start command do not exist.
constexpr UINT CM_ZC_LAPLACIEN_4 = 613, CM_ZC_LAPLACIEN_8 = 614, CM_LAPLACIEN_4 = 616, CM_LAPLACIEN_8 = 640;

// The single command that 630 replays (0: none).
extern std::uint16_t wCommandePredefinie;

// The program's values at start (title, about text, help and INI files) and its own resources.
void InitialiseWtalpon(HINSTANCE instance);
// Reads the program's options from its INI file, once, before any window exists.
void ChargeOptions();

class TAppTalponPerso : public TAppVorn {
public:
    TAppTalponPerso();
    ~TAppTalponPerso() override;
    void InitMainWindow() override;
};

class TCadTalponPerso : public TCadVorn {
public:
    TCadTalponPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCadTalponPerso() override;
};

class TFenTalponPerso : public TFenVorn {
public:
    explicit TFenTalponPerso(TWindow* parent);
    ~TFenTalponPerso() override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    int SauvegardeOptions() override;
    void EvRButtonDown(UINT keys, TPoint& point) override;
    void RecordCommand(UINT id) override;

    void CmTexture(UINT id);
    void CmParametres();
    void CmReduction();
    void CmAgrandissement();
    void CmVisu();
    void CmOptions();
    void CmLaplaciens(UINT id);
    void CmDetectionLecture();
    void CmNonDefinie();
    // The shared window's commands that this program does not have.
    void CmAbsente();

    TMenu* pmnuTalpon = nullptr;

protected:
    void DemarrageProgramme() override;
    void RejoueCommandes() override;
    const char* NomCarteCoins() const override;

private:
    bool rejeu_ = false;
};

extern TAppTalponPerso* pApplicationTalponPerso;
extern TCadTalponPerso* pCadreTalponPerso;
extern TFenTalponPerso* pFenetreTalponPerso;
