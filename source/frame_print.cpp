/*
 * Prints a frame window by having it paint itself onto the printer's device context. A command
 * from the menu or the system menu reaches CmFilePrint, which hands a TWindowPrintout to the
 * printer; the printer then calls PrintPage, which maps screen units to the page and calls the
 * window's Paint.
 */
#include "source/frame_print.h"

#include "platform/owl/menu.h"
#include "platform/windows/metrics.h"

TFramePrint::TFramePrint(TWindow* parent, const char* title, TModule* module)
    : TFrameWindow(parent, title, nullptr, false, module), pPrinter(new TPrinter)
{
}

TFramePrint::~TFramePrint()
{
    delete pPrinter;
}

// The system menu belongs to a window handle, so the items cannot be added in the constructor.
void TFramePrint::SetupWindow()
{
    TFrameWindow::SetupWindow();
    TSystemMenu menu(HWindow);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kCommandeImprimer, "&Imprimer");
}

bool TFramePrint::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(kCommandeImprimer, &TFramePrint::CmFilePrint),
                                      OnCommand(kCommandeConfigurerImprimante, &TFramePrint::CmFilePrinterSetup)};
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

// System menu choices arrive here and not through the command table in Find, so both commands are
// routed again.
void TFramePrint::EvSysCommand(UINT cmdType, TPoint& point)
{
    if (cmdType == kCommandeImprimer)
        CmFilePrint();
    else if (cmdType == kCommandeConfigurerImprimante)
        CmFilePrinterSetup();
    else
        TFrameWindow::EvSysCommand(cmdType, point);
}

void TFramePrint::CmFilePrint()
{
    if (pPrinter == nullptr)
        return;
    TWindowPrintout printout("", this);
    printout.SetBanding(true);
    pPrinter->Print(this, printout, true);
}

void TFramePrint::CmFilePrinterSetup()
{
    if (pPrinter != nullptr)
        pPrinter->Setup(this);
}

TWindowPrintout::TWindowPrintout(const char* title, TWindow* window) : TPrintout(title), pFenetre(window) {}

void TWindowPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    // Zeros offer no page range to choose from.
    minPage = maxPage = selFromPage = selToPage = 0;
}

void TWindowPrintout::PrintPage(int, TRect& rect, unsigned)
{
    HDC dc = *DC;
    int ancienMode = 0;
    SIZE ancienneFenetre{};
    SIZE ancienVport{};
    TRect bande = rect;
    if (fEchelle != 0) {
        ancienMode = SetMapMode(dc, MM_ISOTROPIC);
        int largeur = GetSystemMetrics(SM_CXSCREEN);
        int hauteur = GetSystemMetrics(SM_CYSCREEN);
        // In isotropic mode the window extent must be set before the viewport extent, which
        // Windows then shrinks to keep proportions. A 1000 by 500 screen on a 2000 by 2000 page
        // prints at scale 2, filling 2000 by 1000.
        const POINT w = MAKEPOINT(SetWindowExt(dc, largeur, hauteur));
        const POINT v = MAKEPOINT(SetViewportExt(dc, PageSize.cx, PageSize.cy));
        ancienneFenetre = SIZE{w.x, w.y};
        ancienVport = SIZE{v.x, v.y};
        IntersectClipRect(dc, 0, 0, largeur, hauteur);
        // The band arrives in device units, while Paint expects the logical units set above.
        DPtoLP(dc, reinterpret_cast<POINT*>(&bande), 2);
    }
    pFenetre->Paint(*DC, false, bande);
    if (fEchelle != 0) {
        // Extents are restored before the mode, because fixed mapping modes ignore extent changes.
        SetWindowExt(dc, ancienneFenetre.cx, ancienneFenetre.cy);
        SetViewportExt(dc, ancienVport.cx, ancienVport.cy);
        SetMapMode(dc, ancienMode);
    }
}
