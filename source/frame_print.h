#pragma once

// A frame window that prints what it paints: "&Imprimer" in its system menu
// prints the client area as one page scaled to the paper. Windows build only.

#include "platform/owl/frame_window.h"
#include "platform/owl/printer.h"

constexpr UINT kCommandeImprimer = 24337;
constexpr UINT kCommandeConfigurerImprimante = 24338;

class TFramePrint : public TFrameWindow {
public:
    TFramePrint(TWindow* parent, const char* title, TModule* module = nullptr);
    ~TFramePrint() override;

    void SetupWindow() override;
    bool Find(TEventInfo& info) override;
    void EvSysCommand(UINT cmdType, TPoint& point) override;
    void CmFilePrint();
    void CmFilePrinterSetup();
    TPrinter* Printer() const { return pPrinter; }

private:
    TPrinter* pPrinter;
};

// One page: the window's screen-sized picture scaled to the page, proportions kept.
class TWindowPrintout : public TPrintout {
public:
    TWindowPrintout(const char* title, TWindow* window);
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int page) override { return page == 1; }
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    std::uint16_t fEchelle = 1;

private:
    TWindow* pFenetre;
};
