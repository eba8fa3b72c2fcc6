/*
 * Gives tool windows their placement, saved options, menus and mouse handling. SetupWindow loads
 * the options and extends the system menu; commands from that menu pass through EvSysCommand to
 * CmConfig, and CleanupWindow saves on closing when the switch is on. Loading and saving go
 * through virtual hooks that derived windows extend. TUtilitaire adds an exclusive claim on image
 * clicks: its constructor shuts down the previous holder and registers a handler, which sends a
 * command back to the owner and so reaches NouveauPoint.
 */
#include "workbench/outils.h"

#include <cstdio>

#include "platform/windows/menu.h"
#include "platform/windows/profile.h"
#include "source/profile.h"
#include "source/wsysutil.h"
#include "workbench/placement.h"
#include "workbench/registre.h"
#include "workbench/souris.h"
#include "workbench/zones.h"

std::int16_t fSauvegardeAutoDef = 0;
TUtilitaire* TUtilPtr = nullptr;

static const char* const CLE_SAUVEGARDE = "sauvegarde automatique";

TAssociatif::TAssociatif(TWindow* parent, const char* title, char position) : TFramePrint(parent, title, nullptr)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const PlaceOutil place = PlacementOutil(position, iLargeurEcran, iHauteurEcran);
    Attr.X = place.x;
    Attr.Y = place.y;
    Attr.W = place.w;
    Attr.H = place.h;
    // The window does not exist yet, so its client size is computed from the outer size; derived
    // constructors can already use sClient to lay out controls.
    const SIZE client = TailleClientOutil(place.w, place.h, uLargeurBordureFine, uHauteurBordureFine, uHauteurMenu);
    sClient = TSize(client.cx, client.cy);
}

TAssociatif::~TAssociatif()
{
    delete pmnuConfigurations;
}

void TAssociatif::SetupWindow()
{
    TFramePrint::SetupWindow();
    // A derived class must set fOptionsPresentes before this point. Loading here rather than in
    // the constructor lets the virtual call reach the derived ChargeOptions.
    if (fOptionsPresentes)
        ChargeOptions();
    pmnuConfigurations = new TPopupMenu;
    if (fOptionsPresentes) {
        pmnuConfigurations->AppendMenu(MF_STRING, CM_SAUVEGARDE_AUTO, "&Sauvegarde options en quittant");
        pmnuConfigurations->AppendMenu(MF_STRING, CM_SAUVEGARDE_MAINTENANT, "Sauvegarde options &maintenant");
        TSystemMenu(HWindow).AppendMenu(MF_POPUP, menu_id(*pmnuConfigurations), "&Configurations");
    }
    BringWindowToTop();
}

// The window and the derived object still stand here, so the derived hooks save what they show.
void TAssociatif::CleanupWindow()
{
    // The flag is raised before the save, so a second cleanup does not write the options again.
    if (fSauvegardeAuto && !options_saved_) {
        options_saved_ = true;
        EnregistreOptions();
    }
    TFramePrint::CleanupWindow();
}

void TAssociatif::EvSysCommand(UINT cmd, TPoint& point)
{
    if (cmd == CM_SAUVEGARDE_AUTO || cmd == CM_SAUVEGARDE_MAINTENANT)
        CmConfig(cmd);
    else
        TFramePrint::EvSysCommand(cmd, point);
}

void TAssociatif::CmConfig(UINT id)
{
    if (id == CM_SAUVEGARDE_AUTO) {
        // This changes only the value in memory; the file receives it at the next
        // EnregistreOptions.
        fSauvegardeAuto = fSauvegardeAuto ? 0 : 1;
    } else if (id == CM_SAUVEGARDE_MAINTENANT) {
        EnregistreOptions();
    }
}

// The derived window's keys go into the file in one rewrite, not one each. As each key's before, the rewrite's
// result is not shown.
void TAssociatif::EnregistreOptions()
{
    // The batch must be opened before the hooks run and stay in scope until both return.
    // ReleveOptions comes first so that SauvegardeOptions writes current values.
    windows::ProfileBatch lot(szINIFileName);
    ReleveOptions();
    SauvegardeOptions();
}

void TAssociatif::EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
{
    TFramePrint::EvInitMenuPopup(popup, index, sysMenu);
    // The check mark is brought up to date when the popup opens, so CmConfig need not touch the
    // menu.
    if (pmnuConfigurations && popup == *pmnuConfigurations)
        pmnuConfigurations->CheckMenuItem(CM_SAUVEGARDE_AUTO,
                                          MF_BYCOMMAND | (fSauvegardeAuto ? MF_CHECKED : MF_UNCHECKED));
}

void TAssociatif::GenereMenuFlottant(TPopupMenu&) {}

void TAssociatif::EvRButtonDown(UINT, TPoint& point)
{
    TPopupMenu menu;
    GenereMenuFlottant(menu);
    // TrackPopupMenu expects screen coordinates while the press arrives in client ones; the copy
    // leaves the caller's point unchanged.
    TPoint at = point;
    ClientToScreen(at);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, HWindow);
}

void TAssociatif::EvMouseMove(UINT, TPoint& point)
{
    char text[40];
    std::snprintf(text, sizeof text, "X=%d   Y=%d", point.x, point.y);
    EcritZone(ZONE_POSITION, text);
}

void TAssociatif::EvLButtonDown(UINT, TPoint&)
{
    EtatBGSouris = 1;
}

void TAssociatif::EvLButtonUp(UINT, TPoint&)
{
    EtatBGSouris = 0;
}

void TAssociatif::ReleveOptions() {}

void TAssociatif::SauvegardeOptions()
{
    // The caption serves as the section name, so it must be the same here as in ChargeOptions. An
    // override that does not call this version leaves the switch out of the file.
    WritePrivateInt(GetCaption(), CLE_SAUVEGARDE, fSauvegardeAuto, szINIFileName);
}

void TAssociatif::ChargeOptions()
{
    fSauvegardeAuto = GetPrivateInt(GetCaption(), CLE_SAUVEGARDE, fSauvegardeAutoDef, szINIFileName);
}

TUtilitaire::TUtilitaire(TWindow* parent, const char* title, char position) : TAssociatif(parent, title, position)
{
    // The old tool is shut down before the global is overwritten. If its destructor runs later,
    // the test there finds the new tool and leaves the pointer alone.
    if (TUtilPtr)
        TUtilPtr->ShutDownWindow();
    TUtilPtr = this;
    modefig = 0;
    Ajoute_Fonction(Ev_ClicNouveauPoint, 0, CURSEUR_CROIX, this);
}

TUtilitaire::~TUtilitaire()
{
    // The registry holds this object as an owner, so the entry must go before the object does.
    Enleve_Fonction(this);
    if (TUtilPtr == this)
        TUtilPtr = nullptr;
}

bool TUtilitaire::Find(TEventInfo& info)
{
    static const TResponseTable table{OnCommand(CM_NOUVEAU_POINT, &TUtilitaire::NouveauPoint)};
    return table.Find(*this, info) || TAssociatif::Find(info);
}

void TUtilitaire::NouveauPoint() {}

void TUtilitaire::PointImage(TPoint&, int) {}

void Ev_ClicNouveauPoint(TPoint&, int flags)
{
    if (!(flags & 2))
        return;
    // The owner is known only as a TWindow, so a command is sent instead of a direct call; Find
    // maps it to NouveauPoint, which finishes before SendMessage returns.
    if (TWindow* owner = Indique_Fonction())
        owner->SendMessage(WM_COMMAND, CM_NOUVEAU_POINT);
}
