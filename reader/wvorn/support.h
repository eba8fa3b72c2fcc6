#pragma once

// The symbol reader program's own application, frame and client window: the
// symbol application classes with the texture and validation menus added to
// the "V&orn" popup, and the texture commands, which the recorder does not
// take.

#include "platform/owl/menu.h"
#include "reader/app_vorn.h"
#include "reader/fen_vorn.h"

class TAppVornSupport : public TAppVorn {
public:
    TAppVornSupport();
    ~TAppVornSupport() override;
    void InitMainWindow() override;
};

class TCadVornSupport : public TCadVorn {
public:
    TCadVornSupport(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCadVornSupport() override;
};

class TFenVornSupport : public TFenVorn {
public:
    explicit TFenVornSupport(TWindow* parent);
    ~TFenVornSupport() override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    // A command of the texture engine from the source into the destination, the plane after as its work plane.
    void CmTexture(UINT id);
    // The texture dialogs, modeless, a new one for each command.
    void CmTextureDialogue(UINT id);
    // A new quadrilateral texture analysis.
    void CmTextureQuad();

    TMenu* pmnuValidVorn = nullptr;
};

extern TAppVornSupport* pApplicationVornSupport;
extern TCadVornSupport* pCadreVornSupport;
extern TFenVornSupport* pFenetreVornSupport;
extern TMenu* pmnuTalpon;

// The program's values at start: title, about text, help file, INI file.
void InitialiseTextesWvorn();
