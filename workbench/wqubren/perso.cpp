/*
 * Adds an applications menu to the workbench by deriving its application, frame and client window.
 * InitMainWindow builds the client, then the frame around it; the client loads the popup in its
 * constructor and inserts it into the menu bar in SetupWindow. Menu commands reach Find, which
 * sends them to the Cm methods, and each of these opens its tool window or brings back the one
 * already open. The menu and the title must be defined before InitMainWindow runs, because the
 * constructors use them.
 */
#include "workbench/wqubren/perso.h"

#include "imaging/planes.h"
#include "platform/owl/menu.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "source/profile.h"
#include "source/strutil.h"
#include "workbench/compression.h"
#include "workbench/convseg.h"
#include "workbench/couleur.h"
#include "workbench/hough_dialogue.h"
#include "workbench/unique.h"

TAppPerso* ApplicationPerso = nullptr;
TCadPerso* CadrePerso = nullptr;
TFenPerso* FenetrePerso = nullptr;

void InitialiseTextesProgramme()
{
    strNcpy(TitreApplication, "Logiciel de traitement d'images", sizeof TitreApplication);
    strNcpy(TexteAbout, "Version : 2.4\n\nAtelier de traitement d'images\n\nRéécrit pour Linux, écran 640 x 480",
            sizeof TexteAbout);
    strNcpy(FichierAide, "WQUBREN.HLP", sizeof FichierAide);
    strNcpy(szINIFileName, "qubren.ini", sizeof szINIFileName);
}

void DefinitRessourcesProgramme(HINSTANCE instance)
{
    using platform::menu_item;
    using platform::menu_separator;
    platform::define_menu(instance, "TheApplication",
                          {menu_item("&Transformation de HOUGH", CM_HOUGH), menu_separator(),
                           menu_item("&Compression DCT", CM_COMP), menu_separator(),
                           platform::menu_popup("C&ouleur", {menu_item("&Transfo. colorimétriques", CM_COLOR),
                                                             menu_item("Segmentation &Couleur RVB", CM_SEGCOUL),
                                                             menu_item("Segmentation &Réduite rvb", CM_SEGREDUI)})});
    platform::define_string(instance, 401, "Applications");
    // Hints are stored under the command numbers themselves, so a new command needs a menu item, a
    // string and an entry in the table of Find.
    platform::define_string(instance, CM_HOUGH, "Transformation de HOUGH");
    platform::define_string(instance, CM_COMP, "Compression d'images par DCT");
    platform::define_string(instance, 421, "Traitements couleur");
    platform::define_string(instance, CM_COLOR, "Transformations colorimétriques");
    platform::define_string(instance, CM_SEGCOUL, "Segmentation d'image couleur");
    platform::define_string(instance, CM_SEGREDUI, "Segmentation d'image couleur réduite");
}

TAppPerso::TAppPerso()
{
    ApplicationPerso = this;
}

TAppPerso::~TAppPerso()
{
    // The global is cleared only while it still names this object; the frame and the client follow
    // the same rule.
    if (ApplicationPerso == this)
        ApplicationPerso = nullptr;
}

void TAppPerso::InitMainWindow()
{
    // Neither pointer is kept here: the frame receives the client, and both constructors record
    // their object in the globals.
    auto* client = new TFenPerso(nullptr);
    new TCadPerso(nullptr, TitreApplication, client, true);
    TApp::InitMainWindow();
}

TCadPerso::TCadPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TCad(parent, title, client, trackMenuSelection)
{
    CadrePerso = this;
}

TCadPerso::~TCadPerso()
{
    if (CadrePerso == this)
        CadrePerso = nullptr;
}

void TCadPerso::EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
{
    // The base class goes first, so that the states set below for the colour items are the final
    // ones.
    TCad::EvInitMenuPopup(popup, index, sysMenu);
    // Popups may open while there is no client window or no applications menu, and then there is
    // nothing to grey.
    if (!FenetrePerso || !FenetrePerso->pmnuApplications)
        return;
    // Outside colour mode the colour items are greyed; in it they follow command enabling.
    for (UINT id : {CM_COLOR, CM_SEGCOUL, CM_SEGREDUI}) {
        const bool enabled = modcoul && RouteHandlesCommand(id);
        // By command, Windows also searches nested popups, so the outer handle is enough to reach
        // the items of the colour submenu.
        FenetrePerso->pmnuApplications->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
}

TFenPerso::TFenPerso(TWindow* parent) : TFen(parent)
{
    FenetrePerso = this;
    // Once inserted, the popup belongs to the menu bar, which destroys it with itself.
    pmnuApplications = new TMenu(LoadMenu(platform::application_instance(), "TheApplication"));
}

TFenPerso::~TFenPerso()
{
    delete pmnuApplications;
    pmnuApplications = nullptr;
    if (FenetrePerso == this)
        FenetrePerso = nullptr;
}

void TFenPerso::SetupWindow()
{
    TFen::SetupWindow();
    if (pmnuPrincipal) {
        // With MF_POPUP the third argument is the handle of the submenu instead of a command
        // number, and MF_BYPOSITION makes NumeroApplication a zero-based place in the bar.
        pmnuPrincipal->InsertMenu(static_cast<UINT>(NumeroApplication), MF_BYPOSITION | MF_POPUP,
                                  menu_id(*pmnuApplications), "&Applications");
        // The bar belongs to the frame and is not repainted when its menu changes, so it has to be
        // redrawn explicitly.
        if (TWindow* frame = GetParentO())
            DrawMenuBar(*frame);
    }
}

bool TFenPerso::Find(TEventInfo& info)
{
    // The table is built once, at the first call, and serves any instance because it holds member
    // pointers applied to the object passed to Find.
    static const TResponseTable table{
        OnCommand(CM_HOUGH, &TFenPerso::CmHough),       OnCommand(CM_COMP, &TFenPerso::CmComp),
        OnCommand(CM_COLOR, &TFenPerso::CmColor),       OnCommand(CM_SEGCOUL, &TFenPerso::CmSegcoul),
        OnCommand(CM_SEGREDUI, &TFenPerso::CmSegredui),
    };
    // Commands missing from this table go on to the base class; without that fallback the
    // workbench's own commands would stop working here.
    return table.Find(*this, info) || TFen::Find(info);
}

void TFenPerso::CmHough()
{
    // When CmHelp returns true the command ends there and no window is opened.
    if (CmHelp(30))
        return;
    // The lambda runs only if no such window is open; otherwise the existing one gets the focus.
    OuvreUnique(TConvhoughPtr, [this] { return new TConvhough(this); });
}

void TFenPerso::CmComp()
{
    if (CmHelp(31))
        return;
    OuvreUnique(TChoixcompPtr, [this] { return new TChoixcomp(this); });
}

void TFenPerso::CmColor()
{
    // CmHelp is called first, so it gets the command even outside colour mode. The test of modcoul
    // repeats the greying of the menu, for a command that arrives by another way.
    if (CmHelp(32) || !modcoul)
        return;
    OuvreUnique(TConvcolorPtr, [this] { return new TConvcolor(this); });
}

void TFenPerso::CmSegcoul()
{
    if (CmHelp(32) || !modcoul)
        return;
    OuvreUnique(TConvsegPtr, [this] { return new TConvseg(this); });
}

void TFenPerso::CmSegredui()
{
    if (CmHelp(32) || !modcoul)
        return;
    OuvreUnique(TConvsegreduiPtr, [this] { return new TConvsegredui(this); });
}
