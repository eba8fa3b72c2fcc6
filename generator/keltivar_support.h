#pragma once

// The symbol generator's own application, frame and client window: the symbol
// application classes with the "&Symboles" menu in place of the contour and
// processing popups, whose one command opens the symbol window in its
// generating form.

#include "platform/owl/menu.h"
#include "reader/app_vorn.h"
#include "reader/fen_vorn.h"

constexpr UINT CM_SYMBOLE_GENERATEUR = 700;

class TAppVornPerso : public TAppVorn {
public:
    TAppVornPerso();
    ~TAppVornPerso() override;
    void InitMainWindow() override;
};

class TCadVornPerso : public TCadVorn {
public:
    TCadVornPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCadVornPerso() override;
};

class TFenVornPerso : public TFenVorn {
public:
    explicit TFenVornPerso(TWindow* parent);
    ~TFenVornPerso() override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    // Opens the symbol window without its pick-up and reading options: an editor of matrices.
    void CmT0();

    TMenu* pmnuSymbole = nullptr;
};

extern TAppVornPerso* pApplicationVornPerso;
extern TCadVornPerso* pCadreVornPerso;
extern TFenVornPerso* pFenetreVornPerso;

// The program's values at start: title, about text, help file, INI file, the symbol window's
// reading-property default; and its own menu.
void InitialiseKeltivar(HINSTANCE instance);
