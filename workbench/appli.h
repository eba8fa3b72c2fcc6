#pragma once

// TApp and TCad: the workbench's application and decorated frame, which every
// Windows program of the suite derives from. The application furnishes the
// frame with its status bar and control bar and takes dropped files; the
// frame notices F1 held in an open menu, for context help.

#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"

class TControlBar;
class TStatusBar;

class TApp : public TApplication {
public:
    TApp();
    ~TApp() override;
    void InitInstance() override;
    void InitMainWindow() override;
    bool CanClose() override { return true; }
    bool Find(TEventInfo& info) override;
    void EvDropFiles(TDropInfo drop);

    TControlBar* cb = nullptr;
    TStatusBar* sb = nullptr;

private:
    LRESULT EvDropFilesMessage(WPARAM wParam, LPARAM);
};

class TCad : public TDecoratedFrame {
public:
    TCad(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection);
    ~TCad() override;
    void EvEnterIdle(UINT source, HWND window) override;
};

extern TApp* Applicat;
extern TCad* Cadre;
