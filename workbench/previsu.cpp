/*
 * Draws the planes as reduced thumbnails and turns mouse actions on them into plane selection,
 * display and copying. Paint rebuilds the thumbnails from the planes, so invalidating the window
 * is enough to refresh them. The mouse handlers only set press, drag and release flags, then call
 * EvSouris, which finds the thumbnail under the pointer and decides what to do. A copy needs the
 * plane remembered at the press, held in planDepart until the release has been handled.
 */
#include "workbench/previsu.h"

#include <cstdio>

#include "imaging/planes.h"
#include "platform/owl/controls.h"
#include "platform/windows/metrics.h"
#include "workbench/choix.h"
#include "workbench/fenetre.h"
#include "workbench/unique.h"
#include "workbench/zones.h"

TPrevisu* TPrevisuPtr = nullptr;

DispositionVignettes DisposeVignettes(int largeur)
{
    DispositionVignettes d;
    // The width left by eight 64-pixel thumbnails is split into eleven shares: nine gaps around
    // them, the button and the right margin. For 638 pixels g is about 11.45, so the first
    // thumbnail spans 11 to 75, the second 86 to 150, and the button starts at 615.
    const double g = (largeur - 512) / 11.0;
    for (int i = 0; i < NB_VIGNETTES; ++i)
        d.vignettes[i] = TRect(static_cast<int>(g + i * (64 + g)), 8, static_cast<int>((i + 1) * (64 + g)), 72);
    const int x = static_cast<int>(g + NB_VIGNETTES * (64 + g));
    d.bouton = TRect(x, 8, x + static_cast<int>(g), 8 + 66);
    return d;
}

TPrevisu::TPrevisu(TWindow* parent) : TFrameWindow(parent, "VISUALISATION ET COPIE DE PLANS", nullptr)
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.X = 0;
    Attr.Y = 351;
    Attr.W = 640;
    Attr.H = 107;
    // The client width is the 640-pixel window less its two side borders.
    const DispositionVignettes d = DisposeVignettes(640 - 2 * GetSystemMetrics(SM_CXBORDER));
    for (int i = 0; i < NB_VIGNETTES; ++i)
        rVignette[i] = d.vignettes[i];
    new TButton(this, ID_FERMER, "", d.bouton.left, d.bouton.top, d.bouton.Width(), d.bouton.Height());
}

TPrevisu::~TPrevisu()
{
    LibereInstance(TPrevisuPtr, this);
}

void TPrevisu::SetupWindow()
{
    TFrameWindow::SetupWindow();
    pInfo = std::make_unique<InfoVignette>();
    BITMAPINFOHEADER& h = pInfo->header;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = 64;
    // A positive height means rows stored from the bottom up, the order Reduit writes.
    h.biHeight = 64;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biSizeImage = 64 * 64;
    h.biClrUsed = 256;
    h.biClrImportant = 256;
    // Equal red, green and blue at entry k make a pixel byte display as its own grey level.
    for (int k = 0; k < 256; ++k)
        pInfo->couleurs[k] = {BYTE(k), BYTE(k), BYTE(k), 0};
}

bool TPrevisu::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(ID_FERMER, &TPrevisu::MiseAJour)};
    return table.Find(*this, info) || TFrameWindow::Find(info);
}

void TPrevisu::MiseAJour()
{
    // The background is not erased, as Paint draws over the thumbnails anyway.
    Invalidate(false);
}

void TPrevisu::Reduit()
{
    for (int k = 0; k < NB_VIGNETTES; ++k) {
        const unsigned char* plane = imaging::plane_at(k);
        // The thumbnail of an absent plane keeps its earlier content, zeros at the start.
        if (!plane)
            continue;
        // Rows are 256 bytes, so 1024 * j skips four of them per step. With j = 1 and i = 2, byte
        // 1032 (row 4, column 8) goes to row 62, column 2, at index 3970.
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 64; ++i)
                vignettes[k][(63 - j) * 64 + i] = plane[1024 * j + 4 * i];
    }
}

void TPrevisu::Paint(TDC& dc, bool, TRect&)
{
    Reduit();
    const int numeroSource = Numeroplan(source) - '0', numeroDestin = Numeroplan(destin) - '0';
    for (int k = 0; k < NB_VIGNETTES; ++k) {
        TColor couleur = TColor::LtYellow;
        if (modcoul) {
            // Red is plane 2, green plane 3 and blue plane 1 throughout the workbench.
            if (k == 1)
                couleur = TColor::LtBlue;
            else if (k == 2)
                couleur = TColor::LtRed;
            else if (k == 3)
                couleur = TColor::LtGreen;
        } else if (k == numeroSource) {
            // The source is tested before the destination, so a plane that is both gets the
            // source's colour.
            couleur = TColor::LtMagenta;
        } else if (k == numeroDestin) {
            couleur = TColor::LtCyan;
        }
        dc.FrameRect(rVignette[k], TBrush(couleur));
    }
    // pInfo is created in SetupWindow; before that only the frames can be drawn.
    if (!pInfo)
        return;
    // Starting one pixel in and drawing 62 by 62 keeps the image from covering the frame.
    for (int k = 0; k < NB_VIGNETTES; ++k)
        SetDIBitsToDevice(dc, rVignette[k].left + 1, rVignette[k].top + 1, 62, 62, 0, 0, 0, 64, vignettes[k],
                          pInfo->Info(), DIB_RGB_COLORS);
}

int TPrevisu::Touche(const TPoint& point) const
{
    // Right and bottom edges are excluded. The value for no hit is one past the last index, so
    // callers test i < AUCUNE_VIGNETTE.
    for (int i = 0; i < NB_VIGNETTES; ++i) {
        const TRect& r = rVignette[i];
        if (r.left <= point.x && point.x < r.right && r.top <= point.y && point.y < r.bottom)
            return i;
    }
    return AUCUNE_VIGNETTE;
}

// The press and the release of a copy both belong to this window: it holds the mouse in between.
void TPrevisu::EvLButtonDown(UINT, TPoint& point)
{
    fBGEnfonce = 1;
    fBGGlisse = 0;
    fBGRelache = 0;
    ::SetCapture(HWindow);
    EvSouris(point);
}

void TPrevisu::EvLButtonUp(UINT, TPoint& point)
{
    fBGEnfonce = 0;
    fBGGlisse = 0;
    fBGRelache = 1;
    // The capture is released only if this window still holds it, as another window may have taken
    // it meanwhile.
    if (::GetCapture() == HWindow)
        ::ReleaseCapture();
    EvSouris(point);
    // Reset after EvSouris, which still needs the starting plane to make the copy.
    planDepart = AUCUNE_VIGNETTE;
}

void TPrevisu::EvRButtonDown(UINT, TPoint& point)
{
    fBDEnfonce = 1;
    fBDGlisse = 0;
    fBDRelache = 0;
    EvSouris(point);
}

void TPrevisu::EvRButtonUp(UINT, TPoint& point)
{
    fBDEnfonce = 0;
    fBDGlisse = 0;
    fBDRelache = 1;
    EvSouris(point);
}

void TPrevisu::EvMouseMove(UINT, TPoint& point)
{
    // A move with a button down marks a drag, which keeps EvSouris from repeating the press action
    // at each move.
    if (fBDEnfonce)
        fBDGlisse = 1;
    if (fBGEnfonce)
        fBGGlisse = 1;
    EvSouris(point);
}

void TPrevisu::EvSouris(TPoint& point)
{
    const int i = Touche(point);
    if (i < AUCUNE_VIGNETTE) {
        char text[24];
        std::snprintf(text, sizeof text, "Image %i", i);
        EcritZone(ZONE_POSITION, text);
    } else {
        EcritZone(ZONE_POSITION, "");
    }
    // Null off the thumbnails; the display and copy below both test it.
    unsigned char* plane = i < AUCUNE_VIGNETTE ? Adresseplan(static_cast<char>('0' + i)) : nullptr;
    if (fBDEnfonce && !fBDGlisse && plane && Fenetre)
        Fenetre->Visim(this, 1, plane);
    if (fBGEnfonce && !fBGGlisse) {
        // Stored even when the press misses the thumbnails, so a drag begun outside them copies
        // nothing.
        planDepart = static_cast<std::int16_t>(i);
        if (i < AUCUNE_VIGNETTE) {
            // The order counts: plan is set, Calplans runs, and only then is source read for
            // display.
            plan = i;
            Calplans();
            if (Fenetre)
                Fenetre->Visim(this, 0, source);
        }
    }
    // Releasing on the starting thumbnail is a plain click and copies nothing.
    if (fBGRelache && i < AUCUNE_VIGNETTE && planDepart != AUCUNE_VIGNETTE && planDepart != i) {
        // A plane that does not exist (upper planes of a four-plane board) is no end of a copy.
        unsigned char* depart = Adresseplan(static_cast<char>('0' + planDepart));
        if (depart && plane) {
            Copie_plan(depart, plane);
            if (Fenetre)
                Fenetre->Visim(this, 1, plane);
        }
    }
    // A release counts for one call only; left set, it would make the next move look like another
    // release.
    fBGRelache = 0;
    fBDRelache = 0;
}
