/*
 * Draws two windows of labelled figures about the open sequence. Nothing is stored in the windows:
 * each Paint reads the globals filled by the scan, so a repaint shows their current values.
 * TAffseq also prints the file's date and, when the trailer is recognised, its recording
 * parameters.
 */
#include "workbench/affseq.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "imaging/seq_time.h"
#include "imaging/snb_file.h"
#include "platform/owl/scroller.h"
#include "platform/windows/scroll_bars.h"
#include "workbench/nombres.h"
#include "workbench/operations_choix.h"

TAffseq* TAffseqPtr = nullptr;
TAffseqnb* TAffseqnbPtr = nullptr;

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                         WS_MAXIMIZEBOX;

// Called from the constructors because Attr is read when the window is created; later changes
// would not move it.
void Place(TWindow& window, DWORD style)
{
    window.Attr.Style = style;
    window.Attr.X = 264;
    window.Attr.Y = 69;
    window.Attr.W = 188;
    window.Attr.H = 283;
}

void Ligne(TDC& dc, int y, const char* label, const std::string& value, int x = 100)
{
    dc.TextOut(1, y, label);
    dc.TextOut(x, y, value.c_str());
}

}  // namespace

TAffseq::TAffseq(TWindow* parent, const char* title) : TFramePrint(parent, title)
{
    Place(*this, kStyle | WS_HSCROLL | WS_VSCROLL);
    // Units of 5 pixels over 128 by 1000 steps give a scrolling area of 640 by 5000 pixels.
    Scroller = new TScroller(this, 5, 5, 128, 1000);
}

TAffseq::~TAffseq()
{
    LibereInstance(TAffseqPtr, this);
}

void TAffseq::EvSize(UINT sizeType, TSize& size)
{
    // The base class handles the new size first, so that the bars are shown last and its handling
    // cannot leave them hidden.
    TFramePrint::EvSize(sizeType, size);
    ShowScrollBar(HWindow, SB_BOTH, TRUE);
}

void TAffseq::Paint(TDC& dc, bool, TRect&)
{
    Ligne(dc, 0, "TOT. IMAGES : ", std::to_string(carseq.nbimages));
    Ligne(dc, 15, "TOT. CODES  : ", std::to_string(carseq.taille));
    Ligne(dc, 30, "MOY. CODES  : ", TexteReel(carseq.taille_moy, 6));
    Ligne(dc, 45, "MAX. POINTS : ", std::to_string(carseq.nbpoints_max));
    // The scan's rate: the trailer's when the file has one, else 25 images a second.
    const long seconds = carseq.vitesse > 0 ? static_cast<long>(carseq.nbimages / carseq.vitesse) : 0;
    // The parts are not padded with zeros: 3725 seconds reads 1:2:5.
    Ligne(dc, 60, "DUREE : ",
          std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60));
    Aff_datim(dc, &ft);
    Aff_identseq(dc, &id);
}

void TAffseq::Aff_datim(TDC& dc, const ftime* time)
{
    char text[48];
    // File times count seconds in steps of two, so a stored 29 is shown as 58.
    std::snprintf(text, sizeof text, "%s  %u:%u:%u", Texte_date(time).c_str(), time->ft_hour, time->ft_min,
                  time->ft_tsec * 2);
    Ligne(dc, 90, "DATE :", text, 50);
}

void TAffseq::Aff_identseq(TDC& dc, const identseq* trailer)
{
    // The trailer's fields are used only when its text begins with "SEQ"; otherwise two lines say
    // that the parameters are unavailable.
    if (std::strncmp(trailer->texte, "SEQ", 3) != 0) {
        dc.TextOut(1, 160, "PARAMETRES D'ENREG.");
        dc.TextOut(1, 180, "NON DISPONIBLES !!!");
        return;
    }
    Ligne(dc, 120, "VITES. ACQ. : ", TexteReel(Cal_vitesse(trailer), 6));
    // 2 and 3 both read as ignored, and a value above 3 leaves the field blank.
    const char* parity = trailer->parite == 0 ? "IMPAIRE" : trailer->parite == 1 ? "PAIRE" : trailer->parite <= 3 ? "IGNOREE" : "";
    Ligne(dc, 135, "PAR. TRAME  : ", parity);
    Ligne(dc, 150, "NB. IMAGES  : ", std::to_string(trailer->nbimages));
    Ligne(dc, 165, "XMIN        : ", std::to_string(trailer->xmin));
    Ligne(dc, 180, "YMIN        : ", std::to_string(trailer->ymin));
    Ligne(dc, 195, "XMAX        : ", std::to_string(trailer->xmax));
    Ligne(dc, 210, "YMAX        : ", std::to_string(trailer->ymax));
    Ligne(dc, 225, "SEUIL       : ", std::to_string(trailer->seuil));
}

TAffseqnb::TAffseqnb(TWindow* parent, const char* title) : TFramePrint(parent, title)
{
    Place(*this, kStyle);
}

TAffseqnb::~TAffseqnb()
{
    LibereInstance(TAffseqnbPtr, this);
}

// The last line divides 65536 by the mean code size: a mean of 8192 gives a ratio of 8.
void TAffseqnb::Paint(TDC& dc, bool, TRect&)
{
    Ligne(dc, 0, "CODAGE    :", std::to_string(en_tete_im.type));
    Ligne(dc, 15, "QUALITE   :", std::to_string(en_tete_im.qualite));
    Ligne(dc, 30, "TOT.IMAGES:", std::to_string(carseqnb.nbimages));
    Ligne(dc, 45, "TOT.CODES :", std::to_string(carseqnb.taille));
    Ligne(dc, 60, "MOY.CODES :", TexteReel(carseqnb.taille_moy, 6));
    // No mean, no ratio.
    Ligne(dc, 75, "MOY.COMP  :", carseqnb.taille_moy > 0 ? TexteReel(65536.0 / carseqnb.taille_moy, 6) : "");
}
