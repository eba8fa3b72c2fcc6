/*
 * Shows progress in two layers. The common routines test fRuban, drop repeated percentages and
 * remember whether a tape is open; the Local ones draw it, as console dots under SUITE_DOS and in
 * a TRuban window otherwise. A run is ActiveRuban, then AvanceRuban for each step, then
 * FermeRuban.
 */
#include "source/ruban.h"

#include "source/erreur.h"

#include <cstdio>

#if SUITE_DOS
#include "platform/runtime/console.h"
#endif
#include <cstring>

#if !SUITE_DOS
#include "source/wsysutil.h"
#endif

std::uint16_t fRuban = 1;
std::uint16_t uAvancement = 101;

namespace {

// Follows the calls to ActiveRuban and FermeRuban, not the life of the window.
bool ruban_ouvert = false;

}  // namespace

std::uint16_t ActiveRuban(const char* title)
{
    if (fRuban == 0)
        return 1;
    // A tape left open is closed first, and the new one paints its first percentage.
    if (ruban_ouvert)
        FermeRubanLocal();
    uAvancement = 101;
    ruban_ouvert = true;
    return ActiveRubanLocal(title);
}

std::uint16_t AvanceRuban(std::uint8_t percentage)
{
    if (fRuban == 0 || percentage == uAvancement)
        return 1;
    // Recorded before drawing, so a percentage whose drawing returned 0 is not tried again when it
    // is repeated.
    uAvancement = percentage;
    return AvanceRubanLocal(percentage);
}

std::uint16_t FermeRuban()
{
    if (fRuban == 0)
        return 1;
    ruban_ouvert = false;
    return FermeRubanLocal();
}

#if SUITE_DOS

std::uint8_t uRubanPosition = 0;
std::uint8_t uRubanWidth = 81;

std::uint16_t ActiveRubanLocal(const char* title)
{
    const char* text = title != nullptr ? title : "";
    std::fprintf(runtime::console(), "\n%s", text);
    std::size_t length = std::strlen(text);
    // Title and dots share one line: a title of 20 characters leaves a width of 61, one of 81 or
    // more leaves 0 and no dots are printed.
    uRubanWidth = static_cast<std::uint8_t>(length < 81 ? 81 - length : 0);
    uRubanPosition = 0;
    std::fflush(runtime::console());
    return 1;
}

std::uint16_t AvanceRubanLocal(std::uint8_t percentage)
{
    // Prints only the dots still missing, staying behind the exact position. With width 81, 50 %
    // is 40.5 and stops at 39 dots; 100 % stops at 80. A lower percentage removes nothing.
    while (uRubanPosition + 2 <= percentage / 100.0 * uRubanWidth) {
        std::fputc('.', runtime::console());
        ++uRubanPosition;
    }
    std::fflush(runtime::console());
    return 1;
}

std::uint16_t FermeRubanLocal()
{
    std::fputc('\n', runtime::console());
    std::fflush(runtime::console());
    uRubanPosition = 0;
    uRubanWidth = 81;
    return 1;
}

#else

TRuban* pRuban = nullptr;

namespace {

constexpr int kLargeurRuban = 200;
constexpr COLORREF kCouleurBarre = 0x00F3BE76;  // RGB(118, 190, 243)

}  // namespace

TRuban::TRuban(TWindow* parent, const char* title) : TFrameWindow(parent, title)
{
    Attr.Style = 0x90C00000;  // WS_POPUP | WS_VISIBLE | WS_CAPTION
    Attr.W = kLargeurRuban;
    Attr.H = iHauteurTitre + 50;
    // Without a parent the tape is centred on the screen rather than lost.
    int largeur = parent != nullptr ? parent->Attr.W : iLargeurEcran;
    int hauteur = parent != nullptr ? parent->Attr.H : iHauteurEcran;
    // Half the available width minus half the tape: a parent 640 wide gives 320 - 100 = 220.
    Attr.X = largeur / 2 - Attr.W / 2;
    Attr.Y = hauteur / 2 - Attr.H / 2;
    Create();
}

TRuban::~TRuban()
{
    // Covers a window destroyed other than through FermeRubanLocal. The test keeps the pointer
    // when it already designates another tape.
    if (pRuban == this)
        pRuban = nullptr;
}

void TRuban::Paint(TDC& dc, bool erase, TRect& rect)
{
    TFrameWindow::Paint(dc, erase, rect);
    ++paints_;
    // The constructor's height leaves 50 here, so the frame runs from 16 to 33 vertically and,
    // with a width of 200, from 16 to 184 horizontally.
    int h = Attr.H - iHauteurTitre;
    std::uint8_t top = static_cast<std::uint8_t>(h / 3);
    std::uint8_t bottom = static_cast<std::uint8_t>(2 * h / 3);
    std::uint8_t left = 16;
    std::uint8_t right = static_cast<std::uint8_t>(Attr.W % 256 - 16);
    dc.SelectStockBrush(NULL_BRUSH);
    dc.Rectangle(left, top, right, bottom);
    // Width of the coloured part inside the frame, rounded down. The inside is 184 - 16 + 1 - 2 =
    // 167, so 50 % gives 83: colour from 17 to 100, white from there to 183.
    int rempli = percentage_ * (right - left + 1 - 2) / 100;
    TBrush barre(kCouleurBarre);
    TBrush blanc(RGB(255, 255, 255));
    dc.FillRect(TRect(left + 1, top + 1, left + rempli + 1, bottom - 1), barre);
    // Maj paints without erasing, so the white part must be laid down each time, or a falling
    // percentage would leave old colour behind.
    dc.FillRect(TRect(left + rempli + 1, top + 1, right - 1, bottom - 1), blanc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%d %%", percentage_);
    dc.TextOut(Attr.W / 2, bottom - 1, texte);
    dc.RestoreObjects();
}

void TRuban::Maj(std::uint8_t percentage)
{
    if (HWindow == nullptr)
        return;
    TClientDC dc(HWindow);
    // Stored before painting, so a later repaint of the window shows the same figure. Without a
    // window it is not stored at all.
    percentage_ = percentage;
    TRect rect(0, 0, Attr.W, Attr.H);
    // Painted directly instead of waiting for a paint message, which a long operation may not let
    // through.
    Paint(dc, false, rect);
}

std::uint16_t ActiveRubanLocal(const char* title)
{
    pRuban = new TRuban(pFenetreControle, title);
    return 1;
}

std::uint16_t AvanceRubanLocal(std::uint8_t percentage)
{
    if (pRuban == nullptr)
        return 0;
    pRuban->Maj(percentage);
    return 1;
}

std::uint16_t FermeRubanLocal()
{
    if (pRuban == nullptr)
        return Erreur("Ruban déja fermé. (131)");
    pRuban->ShutDownWindow();
    // Dropped at once: a second close then reports the error above, and AvanceRubanLocal returns
    // 0.
    pRuban = nullptr;
    return 1;
}

#endif
