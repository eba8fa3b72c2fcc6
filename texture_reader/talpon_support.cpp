/*
 * Loads the program's choices from the INI file into globals, then builds the frame and client
 * window that act on them. ChargeOptions has to run before the windows exist, because the start-up
 * code reads the working folder and welcome image it fills in. In the client, Find searches its
 * own command table before the shared window's, and the working handlers pass their id to
 * RecordCommand before acting. That id, once kept in wCommandePredefinie, is replayed by
 * RejoueCommandes and saved by SauvegardeOptions.
 */
#include "texture_reader/talpon_support.h"

#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/windows/menu.h"
#include "platform/windows/profile.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"
#include "reader/detect_lignes.h"
#include "reader/dialogues_texture.h"
#include "reader/lecture_symbole.h"
#include "reader/loupe.h"
#include "reader/parametre_programme.h"
#include "reader/plans_dessin.h"
#include "source/profile.h"
#include "source/ruban.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsysutil.h"
#include "texture_reader/utilitaires_talpon.h"
#include "workbench/fenetre.h"

std::uint16_t wCommandePredefinie = 0;
// Each of these three pointers is set by its object's constructor and cleared by its destructor,
// so it is null while no such object exists.
TAppTalponPerso* pApplicationTalponPerso = nullptr;
TCadTalponPerso* pCadreTalponPerso = nullptr;
TFenTalponPerso* pFenetreTalponPerso = nullptr;

namespace {

// Reading and saving share these section names; a key spelled differently in ChargeOptions and
// SauvegardeOptions would fall back to its default at the next start.
const char* const LOCALISATIONS = "localisations";
const char* const OPTIONS = "options";

}  // namespace

// Fills globals only and opens nothing. The text reads are bounded by the size of their buffers,
// and the numeric options are narrowed to the 16-bit globals that hold them.
void ChargeOptions()
{
    const char* ini = szINIFileName;
    LitOptionTexte(LOCALISATIONS, "accueil", "", szImageAccueil, sizeof szImageAccueil);
    // The dialogs start in the working folder, as the other programs' do: the root of a drive is
    // no place for a user's images, and a plain name typed there would not be found.
    LitOptionTexte(LOCALISATIONS, "repertoire", ".", szRepertoireDepart, sizeof szRepertoireDepart);
    // A trace file in the working folder: a drive's root is not a place a user may write.
    LitOptionTexte(LOCALISATIONS, "nom traceur", "test.tmp", szNomTraceur, sizeof szNomTraceur);
    fTracage = static_cast<std::uint16_t>(GetPrivateFlag(OPTIONS, "tracage", 0, ini));
    fRuban = static_cast<std::uint16_t>(GetPrivateFlag(OPTIONS, "ruban", 1, ini));
    wCommandePredefinie = static_cast<std::uint16_t>(GetPrivateInt(OPTIONS, "commande predefinie", 0, ini));
    // Both are written with the others: read back, the user's choices last from one run to the next.
    fSauvegardeAuto = GetPrivateFlag(OPTIONS, "sauvegarde automatique", 0, ini);
    fFullScreenStartDef = GetPrivateFlag(OPTIONS, "demarrage plein ecran", 1, ini);
    // Two globals hold the same choice. SauvegardeOptions writes this one, so a change made to
    // fFullScreenStartDef alone is not kept for the next run.
    fDemarrPleinEcr = static_cast<std::uint16_t>(fFullScreenStartDef);
}

TAppTalponPerso::TAppTalponPerso()
{
    pApplicationTalponPerso = this;
}

TAppTalponPerso::~TAppTalponPerso()
{
    // The test keeps the end of an older object from clearing a pointer that a newer one has taken
    // over.
    if (pApplicationTalponPerso == this)
        pApplicationTalponPerso = nullptr;
}

void TAppTalponPerso::InitMainWindow()
{
    // The client comes first because the frame's constructor takes it. The frame's address is not
    // kept here: its constructor publishes it in pCadreTalponPerso.
    auto* client = new TFenTalponPerso(nullptr);
    new TCadTalponPerso(nullptr, TitreApplication, client, true);
    TAppVorn::InitMainWindow();
    if (Cadre)
        Cadre->SetIcon(this, "Icone1");
}

TCadTalponPerso::TCadTalponPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TCadVorn(parent, title, client, trackMenuSelection)
{
    pCadreTalponPerso = this;
}

TCadTalponPerso::~TCadTalponPerso()
{
    if (pCadreTalponPerso == this)
        pCadreTalponPerso = nullptr;
}

TFenTalponPerso::TFenTalponPerso(TWindow* parent) : TFenVorn(parent)
{
    pFenetreTalponPerso = this;
    // Loaded at construction so that SetupWindow already has a menu to insert. The TMenu object
    // belongs to this window, while its handle passes to the menu bar on insertion.
    pmnuTalpon = new TMenu(LoadMenu(platform::application_instance(), "TALPONMENU"));
}

TFenTalponPerso::~TFenTalponPerso()
{
    // "Talpo&n" went into the menu bar, which destroys it; the contour popup was never shown here.
    delete pmnuTalpon;
    if (pmnuContours)
        DestroyMenu(*pmnuContours);
    if (pFenetreTalponPerso == this)
        pFenetreTalponPerso = nullptr;
}

void TFenTalponPerso::SetupWindow()
{
    // The shared set-up has to come first, since the insertion below needs the main menu; without
    // one, the window simply goes without the extra entry.
    TFenVorn::SetupWindow();
    if (!pmnuPrincipal)
        return;
    // Positions count from 0, so the popup becomes the sixth entry of the bar. With MF_POPUP the
    // third argument is a menu handle instead of a command id. Windows does not repaint a bar
    // changed after its window was created, hence DrawMenuBar.
    pmnuPrincipal->InsertMenu(5, MF_BYPOSITION | MF_POPUP, menu_id(*pmnuTalpon), "Talpo&n");
    if (TWindow* frame = GetParentO(); frame && frame->HWindow)
        DrawMenuBar(frame->HWindow);
}

void TFenTalponPerso::DemarrageProgramme()
{
    // The options were read before the application was made; tracing goes on where it was.
    FileData.InitialDir = szRepertoireDepart;
    InstalleMenus(false);
    // The name is tested before the read, so an unset welcome image costs no file access. In both
    // cases the menus are already installed and the program starts without a picture.
    if (!szImageAccueil[0] || !RMN(szImageAccueil, destin))
        return;
    // The image was read into destin but source is displayed, so Calsuiv has to stand between the
    // read and Visim.
    Calsuiv();
    strNcpy(TableFich[0], szImageAccueil, sizeof TableFich[0]);
    Visim(this, 0, source);
}

bool TFenTalponPerso::Find(TEventInfo& info)
{
    // Built once, at the first message, and shared by later calls. The entries hold member
    // pointers and the object is supplied at each search, so the table depends on no particular
    // window.
    static const TResponseTable table = [] {
        std::vector<TResponseTable::Entry> entrees;
        for (UINT id : {CM_TALPON_DENSITE, CM_TALPON_GRANULARITE, CM_TALPON_DISCONTINUITE, CM_TALPON_CONTINUITE,
                        CM_TALPON_COMPACITE, CM_TALPON_PROXIMITE, CM_TALPON_DETECTION})
            entrees.push_back(OnCommandAndId(id, &TFenTalponPerso::CmTexture));
        for (UINT id : {CM_ZC_LAPLACIEN_4, CM_ZC_LAPLACIEN_8, CM_LAPLACIEN_4, CM_LAPLACIEN_8})
            entrees.push_back(OnCommandAndId(id, &TFenTalponPerso::CmLaplaciens));
        // These ids are tied to an empty handler on purpose: left out of the table, they would
        // fall through to TFenVorn::Find and could start the shared window's command.
        for (UINT id : {CM_DEMARRAGE, CM_COMPARATEUR, CM_RAPPORT_COMPARAISON, CM_DETECTE_LIT_COMPARE,
                        CM_VALIDE_8_CLASSES, CM_VALIDE_PREPROGRAMMEE})
            entrees.push_back(OnCommand(id, &TFenTalponPerso::CmAbsente));
        entrees.push_back(OnCommand(CM_TALPON_PARAMETRES, &TFenTalponPerso::CmParametres));
        entrees.push_back(OnCommand(CM_TALPON_REDUCTION, &TFenTalponPerso::CmReduction));
        entrees.push_back(OnCommand(CM_TALPON_LOUPE, &TFenTalponPerso::CmAgrandissement));
        entrees.push_back(OnCommand(CM_TALPON_PREVIEW, &TFenTalponPerso::CmVisu));
        entrees.push_back(OnCommand(CM_TALPON_OPTIONS, &TFenTalponPerso::CmOptions));
        entrees.push_back(OnCommand(CM_DETECTE_LIT, &TFenTalponPerso::CmDetectionLecture));
        entrees.push_back(OnCommand(CM_LIT_POSITION, &TFenTalponPerso::CmNonDefinie));
        return TResponseTable(std::move(entrees));
    }();
    return table.Find(*this, info) || TFenVorn::Find(info);
}

// In one rewrite of the file, as the shared options.
int TFenTalponPerso::SauvegardeOptions()
{
    const char* ini = szINIFileName;
    windows::ProfileBatch lot(ini);
    // The chain stops at the first write that fails, and the keys after it are not attempted. The
    // commit below runs in either case, and the result is nonzero only when the writes and the
    // commit all succeed.
    const bool ecrites =
        WritePrivateString(LOCALISATIONS, "accueil", szImageAccueil, ini) &&
        WritePrivateString(LOCALISATIONS, "repertoire", szRepertoireDepart, ini) &&
        WritePrivateString(LOCALISATIONS, "nom traceur", szNomTraceur, ini) &&
        WritePrivateFlag(OPTIONS, "tracage", static_cast<std::int16_t>(fTracage), ini) &&
        WritePrivateFlag(OPTIONS, "ruban", static_cast<std::int16_t>(fRuban), ini) &&
        WritePrivateFlag(OPTIONS, "demarrage plein ecran", static_cast<std::int16_t>(fDemarrPleinEcr), ini) &&
        WritePrivateFlag(OPTIONS, "sauvegarde automatique", fSauvegardeAuto, ini) &&
        WritePrivateInt(OPTIONS, "commande predefinie", static_cast<std::int16_t>(wCommandePredefinie), ini);
    return lot.commit() && ecrites;
}

void TFenTalponPerso::EvRButtonDown(UINT, TPoint& point)
{
    TPopupMenu menu;
    menu.AppendMenu(MF_STRING, 1, "Article 1");
    menu.AppendMenu(MF_STRING, 2, "Article 2");
    menu.AppendMenu(MF_STRING, 3, "Article 3");
    // TrackPopupMenu expects screen coordinates while the click arrives in client ones. A copy is
    // converted so that the caller's point stays as it was.
    TPoint at = point;
    ClientToScreen(at);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, HWindow);
}

// Recording is armed by fRecordCommand and serves once: the first command that reports here
// disarms it, even when its id is then refused.
void TFenTalponPerso::RecordCommand(UINT id)
{
    if (!fRecordCommand)
        return;
    fRecordCommand = 0;
    // Replaying the command must never be the command: it would replay itself without end.
    if (id == CM_COMMANDE_PREDEFINIE)
        return;
    // Choosing the recording command itself while armed stores 0, which removes the predefined
    // command; another id, such as 300, is stored as it is.
    wCommandePredefinie = static_cast<std::uint16_t>(id == CM_ENREGISTRE_COMMANDE ? 0 : id);
}

// SendMessage returns only after the handler has run, so rejeu_ stays true for the whole replay
// and a nested request returns at once instead of recursing.
void TFenTalponPerso::RejoueCommandes()
{
    if (rejeu_ || !wCommandePredefinie)
        return;
    rejeu_ = true;
    SendMessage(WM_COMMAND, wCommandePredefinie);
    rejeu_ = false;
}

// Serves all the map commands by carrying the offset over: 304 - 300 + 400 gives 404. A new map
// needs the same offset in both id ranges.
void TFenTalponPerso::CmTexture(UINT id)
{
    RecordCommand(id);
    // 300 to 305 and 307 are the engine's 400 to 405 and 407.
    CarteTexture(this, static_cast<std::uint16_t>(id - CM_TALPON_DENSITE + CM_TEXTURE_DENSITE));
}

void TFenTalponPerso::CmParametres()
{
    // Recorded before the dialog opens, so the command counts whatever the user then does in it.
    RecordCommand(CM_TALPON_PARAMETRES);
    OuvreDialogueTexture(this, CM_TEXTURE_PARAMETRES);
}

void TFenTalponPerso::CmOptions()
{
    RecordCommand(CM_TALPON_OPTIONS);
    OuvreDialogueTexture(this, CM_TEXTURE_OPTIONS);
}

void TFenTalponPerso::CmReduction()
{
    RecordCommand(CM_TALPON_REDUCTION);
    (new TParametreProgramme("Réduction", 1, 255, 255, Reduction))->Create();
}

void TFenTalponPerso::CmVisu()
{
    RecordCommand(CM_TALPON_PREVIEW);
    // The qualified name is required: a plain CmVisu() would call this method again without end.
    TFen::CmVisu();
}

void TFenTalponPerso::CmAgrandissement()
{
    RecordCommand(CM_TALPON_LOUPE);
    (new TLoupe(this))->Create();
}

void TFenTalponPerso::CmLaplaciens(UINT id)
{
    RecordCommand(id);
    // Find sends only four ids here, so the default case stands for CM_LAPLACIEN_8. An id added to
    // the table without its own case would run as that one.
    switch (id) {
    case CM_ZC_LAPLACIEN_4: CalculeLaplacienNomme(4, true, "ZC Laplacien 4 (seuil ZC : %d)"); break;
    case CM_ZC_LAPLACIEN_8: CalculeLaplacienNomme(8, true, "ZC Laplacien 8 (seuil ZC : %d)"); break;
    case CM_LAPLACIEN_4: CalculeLaplacienNomme(4, false, "Laplacien 4"); break;
    default: CalculeLaplacienNomme(8, false, "Laplacien 8"); break;
    }
}

void TFenTalponPerso::CmDetectionLecture()
{
    RecordCommand(CM_DETECTE_LIT);
    // A failed search ends the command before pDetectLignes is used.
    if (!RechercheSymbole())
        return;
    // The corners and the image only, untimed: no comparator and no report read them here.
    pDetectLignes->RemetQuadrilatere("LECTURE DE SYMBOLE");
    // Closed only after its corners have been handed over, and before the reading that uses them.
    pDetectLignes->ShutDownWindow();
    LitSymboleRemis();
}

const char* TFenTalponPerso::NomCarteCoins() const
{
    return "Estimateur câblé";
}

void TFenTalponPerso::CmNonDefinie()
{
    RecordCommand(CM_LIT_POSITION);
    // Evorn adds its module, so the reported text is "Commande non définie (VORN)" with reference
    // 353.
    Evorn("Commande non définie", 353);
}

// Does not call RecordCommand, so an armed recording is not used up here.
void TFenTalponPerso::CmAbsente() {}
