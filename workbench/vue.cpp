/*
 * Shows the planes in two popup views and turns their mouse events into flags, a position text and
 * a band. Each button or move handler must update the shared mouse flags before calling EvSouris,
 * which reads them. For the source view, EvSouris then passes the point and the packed flags to
 * the current handler and drops the click flags.
 */
#include "workbench/vue.h"

#include <cstdio>

#include "platform/owl/application.h"
#include "platform/windows/resources.h"
#include "workbench/curseurs.h"
#include "workbench/image_dib.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/zones.h"

TAffim* TAffimPtr[2] = {nullptr, nullptr};
unsigned char* ptr[2] = {nullptr, nullptr};

constexpr int LARGEUR_VUE = 264, HAUTEUR_VUE = 283;

TModule* ModuleApplication()
{
    // Being static, the fallback module outlives the call, so its address can be returned when no
    // application exists.
    static TModule programme(platform::application_instance());
    TApplication* application = TApplication::Current();
    return application ? static_cast<TModule*>(application) : &programme;
}

// The source view takes a cursor of the program (4, 5, 6) or of the system.
static void RegleCurseurVue(int id, bool redraw)
{
    TAffim* vue = TAffimPtr[0];
    if (!vue || !vue->IsWindow())
        return;
    vue->SetCursor(EstCurseurProgramme(id) ? ModuleApplication() : nullptr, TResId(id));
    if (redraw)
        vue->Affiche();
}

TAffim::TAffim(TWindow* parent, int slot, const char* title)
    : TFrameWindow(parent, title, nullptr), iVue(static_cast<std::int16_t>(slot))
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    Attr.X = slot == 0 ? 0 : 320;
    Attr.Y = 69;
    Attr.W = LARGEUR_VUE;
    Attr.H = HAUTEUR_VUE;
    // This state is shared by both views, so opening either one drops a press, drag or band under
    // way in the other.
    EtatBGSouris = EtatBDSouris = DragBDSouris = DragBGSouris = 0;
    fFirstTrack = fTrack = fFirstShift = fShift = 0;
    // Automatic mode makes a button press arm its band without any help from the tool in use.
    fAutoSouris = 1;
    pfnRegleCurseur = RegleCurseurVue;
}

TAffim::~TAffim()
{
    // The slot is emptied only if it still holds this view, so a successor already stored there is
    // kept.
    if (iVue >= 0 && iVue < 2 && TAffimPtr[iVue] == this)
        TAffimPtr[iVue] = nullptr;
}

void TAffim::SetupWindow()
{
    TFrameWindow::SetupWindow();
    SetCursor(ModuleApplication(), TResId(CURSEUR_CROIX));
}

void TAffim::Dessine(HDC dc)
{
    if (!ptr[iVue])
        return;
    ImageDIB dib;
    if (!PrepareImage(dib, iVue, ptr[iVue]))
        return;
    SetDIBitsToDevice(dc, 0, 0, 256, 256, 0, 0, 0, 256, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
}

void TAffim::Paint(TDC& dc, bool, TRect&)
{
    if (iVue == 0)
        indic_first = 1;
    Dessine(dc);
}

void TAffim::Affiche()
{
    if (!IsWindow())
        return;
    TClientDC dc(HWindow);
    Dessine(dc);
}

void TAffim::EvGetMinMaxInfo(MINMAXINFO& info)
{
    // Both limits equal the size at creation, so neither maximising nor dragging the border
    // enlarges the view beyond it.
    info.ptMaxSize = POINT{LARGEUR_VUE, HAUTEUR_VUE};
    info.ptMaxTrackSize = POINT{LARGEUR_VUE, HAUTEUR_VUE};
}

COLORREF TAffim::Lecp(int x, int y)
{
    // Reads the pixel from the window and not from the plane, so a figure drawn over the image is
    // read too.
    TClientDC dc(HWindow);
    return dc.GetPixel(x, y);
}

void TAffim::Ecp(int x, int y, COLORREF color)
{
    TClientDC dc(HWindow);
    dc.SetPixel(x, y, color);
}

void TAffim::EvSouris(UINT, TPoint& point)
{
    char text[40];
    std::snprintf(text, sizeof text, "X=%d   Y=%d", point.x, point.y);
    EcritZone(ZONE_POSITION, text);
    SuitBande(*this, iVue == 0, point.x, point.y);
    if (iVue != 0)
        return;
    if (fAffPtr)
        fAffPtr(point, MotDrapeaux());
    // A click lasts for one event: left set, the flags would make the next plain move report it
    // again.
    ClickUpBGSouris = 0;
    ClickUpBDSouris = 0;
}

void TAffim::EvMouseMove(UINT keys, TPoint& point)
{
    SourisDeplacee();
    EvSouris(keys, point);
}

void TAffim::EvLButtonDown(UINT keys, TPoint& point)
{
    BoutonGaucheBas();
    EvSouris(keys, point);
}

void TAffim::EvLButtonUp(UINT keys, TPoint& point)
{
    BoutonGaucheHaut();
    EvSouris(keys, point);
}

void TAffim::EvRButtonDown(UINT keys, TPoint& point)
{
    BoutonDroitBas();
    EvSouris(keys, point);
}

void TAffim::EvRButtonUp(UINT keys, TPoint& point)
{
    BoutonDroitHaut();
    EvSouris(keys, point);
}
