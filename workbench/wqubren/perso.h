#pragma once

// The workbench program's own application, frame and client window: the
// workbench classes with the "&Applications" popup added.

#include "workbench/appli.h"
#include "workbench/fenetre.h"

constexpr int CM_HOUGH = 402, CM_COMP = 412, CM_COLOR = 422, CM_SEGCOUL = 432, CM_SEGREDUI = 442;

class TAppPerso : public TApp {
public:
    TAppPerso();
    ~TAppPerso() override;
    void InitMainWindow() override;
};

class TCadPerso : public TCad {
public:
    TCadPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCadPerso() override;
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) override;
};

class TFenPerso : public TFen {
public:
    explicit TFenPerso(TWindow* parent);
    ~TFenPerso() override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;

    void CmHough();
    void CmComp();
    void CmColor();
    void CmSegcoul();
    void CmSegredui();
};

extern TAppPerso* ApplicationPerso;
extern TCadPerso* CadrePerso;
extern TFenPerso* FenetrePerso;

// The program's values at start: title, about text, help file, INI file.
void InitialiseTextesProgramme();
// The program's resources besides the workbench's: the "TheApplication" menu and its hints.
void DefinitRessourcesProgramme(HINSTANCE instance);
