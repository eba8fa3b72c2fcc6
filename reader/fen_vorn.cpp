/*
 * Builds the main window, starts the program and sends menu commands to their handlers.
 * SetupWindow clears the planes, lets the base class set itself up, then runs DemarrageProgramme,
 * where the order matters: options come first, outputs are checked against them, and the command
 * line is applied after them so that its switches win. The job itself begins with a posted
 * CM_DEMARRAGE, which comes back through Find like a menu choice. The recorder and the command
 * line both fill awCommandesPredefinies, the list that a replay sends.
 */
#include "reader/fen_vorn.h"

#include "imaging/planes.h"
#include "platform/owl/scroller.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "platform/windows/scroll_bars.h"
#include "platform/runtime/dos_file.h"
#include "reader/commandes.h"
#include "reader/copie_menu.h"
#include "reader/polices.h"
#include "source/command_line.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "symbol/edges.h"

TFenVorn* pFenetreVorn = nullptr;

TFenVorn::TFenVorn(TWindow* parent) : TFen(parent)
{
    CalculeCaracteristiquesPolice(this);
    // The tool windows take the main window's own font.
    if (hPoliceFenetre)
        DeleteObject(hPoliceFenetre);
    hPoliceFenetre = CreateFont(uHauteurLigne, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    // The scroll unit is 5 pixels and the range a fifth of the screen size, so the travel equals
    // the screen: a width of 1000 pixels gives 200 units of 5.
    Scroller = new TScroller(this, 5, 5, iLargeurEcran / 5, iHauteurEcran / 5);
    pFenetreVorn = this;
    pFenetreControle = this;
    fAscenseurs = 0;
    fDemarrageCommande = 0;
    const HINSTANCE instance = platform::application_instance();
    pmnuConfigVorn = new TMenu(LoadMenu(instance, "CONFIGVORN"));
    pmnuTraitementVorn = new TMenu(LoadMenu(instance, "TRAITEMENTVORN"));
    pmnuContours = new TMenu(LoadMenu(instance, "CONTOURS"));
    // Only copied into "&Outils", never inserted: the window keeps it.
    pmnuVornTools = new TMenu(LoadMenu(instance, "VORNTOOLS"), TMenu::AutoDelete);
}

TFenVorn::~TFenVorn()
{
    // Inside a destructor a virtual call stops at this class: the SauvegardeOptions reached
    // through EnregistreOptions is TFenVorn's own, even when a derived class overrides it.
    if (fSauvegardeAuto)
        EnregistreOptions();
    // The other three popups went into the menu bar, which destroys them with itself.
    delete pmnuConfigVorn;
    delete pmnuTraitementVorn;
    delete pmnuContours;
    delete pmnuVornTools;
    if (pFenetreControle == this)
        pFenetreControle = nullptr;
    // The global pointers are cleared only while they still name this window, so that another
    // window which has taken one over keeps it.
    if (pFenetreVorn == this)
        pFenetreVorn = nullptr;
}

void TFenVorn::SetupWindow()
{
    // Cleared first, so that an image named on the command line lands on clean planes.
    unsigned char* plane = source;
    for (int k = 0; k < nbplan; ++k, plane = PlanSuiv(plane, 1))
        Eff(plane);
    TFen::SetupWindow();
    DemarrageProgramme();
}

void TFenVorn::DemarrageProgramme()
{
    SignaleIniRefusee();
    ChargeOptions();
    // Both output names come from the options, so they are checked after ChargeOptions, and the
    // trace before ActiveTracage opens the way to writing. A refused name only switches its output
    // off for this run.
    if (fTracage && !SortieLibre(szNomTraceur))
        fTracage = 0;
    if (fHardCopy && !SortieLibre(szHardCopyFile))
        fHardCopy = 0;
    ActiveTracage(static_cast<std::uint8_t>(fTracage));
    FileData.InitialDir = szRepertoireDepart;
    InstalleMenus();
    // Needs the report name that the options give, so it cannot move above ChargeOptions.
    NouveauRapport();
    ChargeOptionsLigneCommande();
    // Posted, not sent: the command waits in the queue until messages are handled, so the rest of
    // the start-up finishes before the job begins.
    PostMessage(WM_COMMAND, CM_DEMARRAGE);
}

void TFenVorn::InstalleMenus(bool fContoursEtOutils)
{
    // The system menu belongs to the frame, the parent window, and not to this client window.
    if (TWindow* frame = GetParentO(); frame && frame->HWindow) {
        TSystemMenu system(frame->HWindow);
        system.AppendMenu(MF_SEPARATOR);
        system.AppendMenu(MF_STRING, CM_ASCENSEURS, "Ascenseurs");
    }
    if (!pmnuPrincipal)
        return;
    // The first popup goes in at NumeroApplication and the next one just after it. With 3,
    // "Co&ntours" takes position 3 and "V&orn" 4; without the contours "V&orn" takes 3 itself.
    UINT position = static_cast<UINT>(NumeroApplication);
    if (fContoursEtOutils)
        pmnuPrincipal->InsertMenu(position++, MF_BYPOSITION | MF_POPUP, menu_id(*pmnuContours), "Co&ntours");
    pmnuPrincipal->InsertMenu(position, MF_BYPOSITION | MF_POPUP, menu_id(*pmnuTraitementVorn), "V&orn");
    if (pmnuConfiguration)
        pmnuConfiguration->AppendMenu(MF_POPUP, menu_id(*pmnuConfigVorn), "&Vorn");
    if (fContoursEtOutils && pmnuOutils) {
        pmnuOutils->AppendMenu(MF_SEPARATOR);
        CopieMenu(*pmnuVornTools, *pmnuOutils);
    }
    // Windows does not repaint a menu bar by itself when its items change after the window was
    // created.
    if (TWindow* frame = GetParentO(); frame && frame->HWindow)
        DrawMenuBar(frame->HWindow);
}

bool TFenVorn::Find(TEventInfo& info)
{
    // The table is static, built at the first call and then reused. Handlers serve whole groups
    // and receive the id to tell their commands apart, so a new command needs an entry here as
    // well as a case in its handler. An id not found here goes on to TFen.
    static const TResponseTable table{
        OnCommandAndId(CM_SAUVE_BMP, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_FERMETURE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_SAUVE_IMG, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_EDITION_RAPPORT, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_COPIE_PHYSIQUE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_IMAGE_ACCUEIL, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_DEMARRAGE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_ENREGISTRE_COMMANDE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_PLEIN_ECRAN, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_COMMANDE_PREDEFINIE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_DEMARRAGE_COMMANDE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_TRACAGE, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_RUBANS, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_SAUVEGARDE_EN_QUITTANT, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_SAUVEGARDE_OPTIONS, &TFenVorn::CmMenuEnvironnement),
        OnCommandAndId(CM_REDUCTION, &TFenVorn::CmMenuVisualisation),
        OnCommandAndId(CM_LOUPE, &TFenVorn::CmMenuVisualisation),
        OnCommandAndId(CM_PREVIEW, &TFenVorn::CmMenuVisualisation),
        OnCommandAndId(CM_LOUPE_VISU, &TFenVorn::CmMenuVisualisation),
        OnCommandAndId(CM_REDUCTION_VISU, &TFenVorn::CmMenuVisualisation),
        OnCommandAndId(CM_GRADIENT_RECT, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_GRADIENT_XY, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_GRADIENT_POLAIRE, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_ZC_LAPLACIEN, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_LAPLACIEN, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_CHAINAGE, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_CONTOURS, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_CONTOURS_CHAINAGE, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_AMINCISSEMENT, &TFenVorn::CmMenuContour),
        OnCommandAndId(CM_DETECTEUR_COIN, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_MULTIPLIE, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_MULTIPLIE_128, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_VALEUR_ABSOLUE, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_SEUILLAGE_AUTO, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_MORPHO_MULTI, &TFenVorn::CmPrimitivesImages),
        OnCommandAndId(CM_RESTAURE_LIGNES, &TFenVorn::CmMenuLignes),
        OnCommandAndId(CM_COMPOSITION_LIGNES, &TFenVorn::CmMenuLignes),
        OnCommandAndId(CM_RECHERCHE_SYMBOLE, &TFenVorn::CmMenuLignes),
        OnCommandAndId(CM_RECHERCHE_LIGNES, &TFenVorn::CmMenuLignes),
        OnCommandAndId(CM_CHERCHEUR_LIGNES, &TFenVorn::CmMenuLignes),
        OnCommandAndId(CM_DETECTE_LIT, &TFenVorn::CmDetectLectureSymbole),
        OnCommandAndId(CM_DETECTE_LIT_COMPARE, &TFenVorn::CmDetectLectureSymbole),
        OnCommandAndId(CM_LECTEUR_SYMBOLE, &TFenVorn::CmMenuSymboles),
        OnCommandAndId(CM_CHARGE_SYMBOLE, &TFenVorn::CmMenuSymboles),
        OnCommandAndId(CM_LIT_POSITION, &TFenVorn::CmMenuSymboles),
        OnCommandAndId(CM_COMPARATEUR, &TFenVorn::CmMenuSymboles),
        OnCommandAndId(CM_RAPPORT_COMPARAISON, &TFenVorn::CmMenuSymboles),
        OnCommandAndId(CM_ANALYSE_QUAD, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_POINTAGE_COIN, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_VALIDE_CALCUL, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_FREQUENCE_LIGNE, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_VALIDE_8_CLASSES, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_VALIDE_PREPROGRAMMEE, &TFenVorn::CmDiversValide),
        OnCommandAndId(CM_VALIDE_COURBE, &TFenVorn::CmDiversTraceurs),
    };
    return table.Find(*this, info) || TFen::Find(info);
}

void TFenVorn::EvRButtonDown(UINT, TPoint& point)
{
    TPopupMenu menu;
    menu.AppendMenu(MF_STRING, CM_REDUCTION, "&Réduction");
    menu.AppendMenu(MF_STRING, CM_LOUPE, "&Loupe");
    // TrackPopupMenu expects screen coordinates while the mouse message gives client ones; the
    // conversion works on a copy and leaves the caller's point alone. The chosen item comes back
    // to this window as a WM_COMMAND, through Find.
    TPoint at = point;
    ClientToScreen(at);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, HWindow);
}

void TFenVorn::Ascenseurs()
{
    Ascenseurs(fAscenseurs ? 0 : 1);
}

void TFenVorn::Ascenseurs(int show)
{
    // Without a window only the flag changes, so this can be called before creation.
    if (HWindow)
        ShowScrollBar(HWindow, SB_BOTH, show ? TRUE : FALSE);
    fAscenseurs = show ? 1 : 0;
}

void TFenVorn::RecordCommand(UINT id)
{
    if (!fRecordCommand)
        return;
    // Disarmed before any test, so that one arming takes one command at most, even when that
    // command is not kept.
    fRecordCommand = 0;
    // Replaying the list must never be part of it: the list would replay itself without end.
    if (id == CM_COMMANDE_PREDEFINIE)
        return;
    // Choosing the record command while already armed empties the list. CmMenuEnvironnement then
    // arms the recorder again, so the next command is still taken.
    if (id == CM_ENREGISTRE_COMMANDE) {
        wNbCommandesPredefinies = 0;
        return;
    }
    // The list holds signed 16-bit values, and RejoueCommandes casts back through an unsigned one.
    // An id of 40000 is stored as -25536 and sent as 40000 again.
    awCommandesPredefinies[0] = static_cast<std::int16_t>(id);
    wNbCommandesPredefinies = 1;
}

void TFenVorn::ChargeOptionsLigneCommande()
{
    if (argc_ <= 0 || !argv_)
        return;
    // The present list and count are passed in along with the switch name, and the result
    // overwrites them, so the options must be loaded before this runs. kMaxCommandesPredefinies is
    // the size of the array.
    wNbCommandesPredefinies = static_cast<std::int16_t>(
        CatchCommandLineIntList(argc_, argv_, "cp", awCommandesPredefinies, wNbCommandesPredefinies,
                                awCommandesPredefinies, kMaxCommandesPredefinies, 0));
    fDemarrageCommande = static_cast<std::int16_t>(
        CatchCommandLineFlagSign(argc_, argv_, "dc", static_cast<char>(fDemarrageCommande), 0));
}
