/*
 * Sets up the application and frame shared by the symbol programs and ties the frame's events to
 * the client window. Both objects publish themselves in globals when constructed and withdraw on
 * destruction. The frame reaches the client through pFenetreVorn, which it tests before each use
 * because events can arrive while there is no client.
 */
#include "reader/app_vorn.h"

#include "platform/owl/scroller.h"
#include "platform/windows/menu.h"
#include "reader/commandes.h"
#include "reader/fen_vorn.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"

TAppVorn* pApplicationVorn = nullptr;
TCadVorn* pCadreVorn = nullptr;

namespace {

// The client's scroll bars went when the frame was maximised: restoring it brings them back.
std::uint8_t fAscenseursCachesParAgrandissement = 0;

}  // namespace

TAppVorn::TAppVorn()
{
    pApplicationVorn = this;
    // Read at construction because InitMainWindow picks the show mode from it.
    fDemarrPleinEcr = static_cast<std::uint16_t>(
        GetPrivateFlag("options", "démarrage plein écran", fFullScreenStartDef, szINIFileName));
}

TAppVorn::~TAppVorn()
{
    // The pointer is cleared only while it still designates this object, so a later instance keeps
    // its registration.
    if (pApplicationVorn == this)
        pApplicationVorn = nullptr;
}

void TAppVorn::InitMainWindow()
{
    TApp::InitMainWindow();
    nCmdShow = fDemarrPleinEcr ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (Cadre)
        Cadre->SetIcon(this, "KOR_DM_SCAN");
}

TCadVorn::TCadVorn(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TCad(parent, title, client, trackMenuSelection)
{
    pCadreVorn = this;
    fAscenseursCachesParAgrandissement = 0;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = iLargeurEcran;
    Attr.H = iHauteurEcran / 2;
}

TCadVorn::~TCadVorn()
{
    if (pCadreVorn == this)
        pCadreVorn = nullptr;
}

void TCadVorn::EvSysCommand(UINT cmd, TPoint& point)
{
    if (cmd == CM_ASCENSEURS) {
        if (pFenetreVorn)
            pFenetreVorn->Ascenseurs();
        return;
    }
    TCad::EvSysCommand(cmd, point);
}

void TCadVorn::EvSize(UINT sizeType, TSize& size)
{
    TCad::EvSize(sizeType, size);
    if (!pFenetreVorn || !pFenetreVorn->HWindow)
        return;
    // Windows also sends SIZE_RESTORED on ordinary resizing. The flag brings the bars back only
    // after a maximise, so bars the user hid stay hidden while the frame is resized.
    if (sizeType == SIZE_MAXIMIZED) {
        pFenetreVorn->Ascenseurs(0);
        fAscenseursCachesParAgrandissement = 1;
        if (pFenetreVorn->Scroller)
            pFenetreVorn->Scroller->ScrollTo(0, 0);
    } else if (sizeType == SIZE_RESTORED && fAscenseursCachesParAgrandissement) {
        pFenetreVorn->Ascenseurs(1);
        fAscenseursCachesParAgrandissement = 0;
    }
}

void TCadVorn::EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
{
    TCad::EvInitMenuPopup(popup, index, sysMenu);
    TFenVorn* fenetre = pFenetreVorn;
    // Other popups pass through here too; only the configuration menu gets marks.
    if (!fenetre || !fenetre->pmnuConfigVorn || popup != *fenetre->pmnuConfigVorn)
        return;
    auto coche = [&](UINT id, bool on) {
        fenetre->pmnuConfigVorn->CheckMenuItem(id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    // The marks are taken from the current settings at each opening, so code that changes a
    // setting need not update the menu.
    coche(CM_TRACAGE, fTracage != 0);
    coche(CM_RUBANS, fRuban != 0);
    coche(CM_PLEIN_ECRAN, fDemarrPleinEcr != 0);
    coche(CM_COPIE_PHYSIQUE, fHardCopy != 0);
    coche(CM_SAUVEGARDE_EN_QUITTANT, fSauvegardeAuto != 0);
    coche(CM_IMAGE_ACCUEIL, szImageAccueil[0] != '\0');
    coche(CM_DEMARRAGE_COMMANDE, fenetre->fDemarrageCommande != 0);
}
