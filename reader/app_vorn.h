#pragma once

// TAppVorn and TCadVorn: the application and frame the three symbol programs
// derive theirs from. The application reads whether the program starts full
// screen; the frame offers the client's scroll bars in its system menu and
// hides them while it is maximised.

#include <cstdint>

#include "workbench/appli.h"

class TAppVorn : public TApp {
public:
    TAppVorn();
    ~TAppVorn() override;
    // A derived program's InitMainWindow makes its frame and client first, then calls this one.
    void InitMainWindow() override;
};

class TCadVorn : public TCad {
public:
    TCadVorn(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCadVorn() override;
    void EvSysCommand(UINT cmd, TPoint& point) override;
    void EvSize(UINT sizeType, TSize& size) override;
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) override;
};

extern TAppVorn* pApplicationVorn;
extern TCadVorn* pCadreVorn;
