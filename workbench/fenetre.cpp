/*
 * Receives the menu commands of the workbench and carries them out on the image planes, either at
 * once or by opening a tool window. Most commands first ask CmHelp whether the user wanted help
 * instead. New grey images are written into destin, Calsuiv then steps the planes, and Montre
 * passes the source to Visim, which refreshes the views and, in automatic mode, makes the last
 * operation run again. File commands meet in OpenFile and SaveFile, which take the name from the
 * global FileData and act according to modseq and modcoul, so the mode must be set before a file
 * is opened.
 */
#include "workbench/fenetre.h"

#include <cstdio>
#include <cstring>

#include "imaging/board.h"
#include "imaging/grey_tables.h"
#include "imaging/image_files.h"
#include "imaging/neighbourhood.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/windows/kernel.h"
#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "source/strutil.h"
#include "source/wsysutil.h"
#include "workbench/bandeaux.h"
#include "workbench/caracterisation.h"
#include "workbench/convfilt.h"
#include "workbench/curseurs.h"
#include "workbench/deux_valeurs.h"
#include "workbench/fen_regles.h"
#include "workbench/geom.h"
#include "workbench/operations_choix.h"
#include "workbench/outils.h"
#include "workbench/previsu.h"
#include "workbench/pseudo.h"
#include "workbench/souris.h"
#include "workbench/unique.h"
#include "workbench/util.h"
#include "workbench/vue.h"
#include "workbench/zones.h"

TFen* Fenetre = nullptr;
TOpenSaveDialog::TData FileData(0, nullptr, nullptr, nullptr, nullptr, 1024);
char TableFich[8][1024] = {};
std::int16_t F1Pressed = 0;
char TitreApplication[256] = {}, TexteAbout[256] = {}, FichierAide[256] = {};
int argc_ = 0;
char** argv_ = nullptr;

namespace {

const TRect RECT_AUTO(0, 0, 0, 0);

// Whether a file may be written: an existing file that is no folder and may be
// written, or a new name in a folder that may be written.
bool PeutEcrire(const char* name)
{
    // Mode 0 asks whether the name exists, mode 2 whether it may be written; neither touches the
    // contents.
    if (dos_access(name, 0) == 0)
        return dos_access(name, 2) == 0 && !dos_is_directory(name);
    const std::string folder = runtime::split_path(name).dir;
    // A bare file name has no folder part, so the current directory is tested.
    return dos_access(folder.empty() ? "." : folder.c_str(), 2) == 0;
}

}  // namespace

TFen::TFen(TWindow* parent) : TWindow(parent, nullptr, nullptr)
{
    Attr.AccelTable = TResId(7);
    Fenetre = this;
    F1Pressed = 0;
    fModeAuto = 0;
}

TFen::~TFen()
{
    // FileData outlives this window, and its InitialDir may point into szRepertoire, which is
    // about to be destroyed. The addresses are compared, so a folder set by someone else is left
    // alone.
    if (FileData.InitialDir == szRepertoire.data())
        FileData.InitialDir = nullptr;
    LibereMenus();
    // A window created later may already have taken the global, which then stays.
    if (Fenetre == this)
        Fenetre = nullptr;
}

void TFen::LibereMenus()
{
    for (TMenu** menu : {&pmnuPrincipal, &pmnuImage, &pmnuMesures, &pmnuOutils, &pmnuTraitements, &pmnuConfiguration}) {
        // The pointers are nulled as well, so a second call is harmless and CocheMenu sees that
        // there is no menu.
        delete *menu;
        *menu = nullptr;
    }
}

unsigned char* TFen::source_plane()
{
    return source;
}

void TFen::SetupWindow()
{
    TWindow::SetupWindow();
    CalculeCaracteristiquesPolice(this);
    NumeroApplication = 4;
    TWindow* frame = GetParentO();
    const HMENU bar = frame ? ::GetMenu(*frame) : nullptr;
    // Menus must be wrapped before CmModenb below, which checks an item through pmnuPrincipal.
    // Without a frame or a menu bar the pointers stay null and CocheMenu does nothing.
    LibereMenus();
    if (bar) {
        pmnuPrincipal = new TMenu(bar);
        pmnuImage = new TMenu(pmnuPrincipal->GetSubMenu(0));
        pmnuMesures = new TMenu(pmnuPrincipal->GetSubMenu(1));
        pmnuOutils = new TMenu(pmnuPrincipal->GetSubMenu(2));
        pmnuTraitements = new TMenu(pmnuPrincipal->GetSubMenu(3));
        pmnuConfiguration = new TMenu(pmnuPrincipal->GetSubMenu(4));
    }
    FileData.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    // Sets a known mode, filter and empty name table before any file is loaded; a .BMP on the
    // command line keeps this grey mode.
    CmModenb();
    nAcquisition = 0;
    fImageDepartLue = false;
    // Mode 4 asks for read access. An argument that is unreadable or not a regular file is passed
    // over without a message, and the window starts on a cleared source.
    if (argc_ > 1 && argv_ && argv_[1] && dos_access(argv_[1], 4) == 0 && dos_is_regular(argv_[1])) {
        fImageDepartLue = Charge_image(argv_[1]);
    } else {
        Eff(source);
        Montre();
    }
    // EvTimer refreshes the free-memory field every 2000 ms.
    SetTimer(ID_TIMER_MEMOIRE, 2000);
}

bool TFen::Find(TEventInfo& info)
{
    // Built once, on the first call. The eight source commands share one handler, which receives
    // the id and works out the plane from it.
    static const TResponseTable table{
        OnCommand(CM_ACQUI, &TFen::CmAcqui),
        OnCommand(CM_FILEOPEN, &TFen::CmFileOpen),
        OnCommand(CM_FILESAVEAS, &TFen::CmFileSaveAs),
        OnCommand(CM_TRANSFERT, &TFen::CmTransfert),
        OnCommand(CM_SEUIL, &TFen::CmSeuil),
        OnCommand(CM_NEGAT, &TFen::CmNegat),
        OnCommand(CM_TACHE, &TFen::CmTache),
        OnCommand(CM_EFFAC, &TFen::CmEffac),
        OnCommand(CM_MIRE, &TFen::CmMire),
        OnCommand(CM_MODEAUTO, &TFen::CmModeauto),
        OnCommand(CM_MODENB, &TFen::CmModenb),
        OnCommand(CM_MODECOUL, &TFen::CmModecoul),
        OnCommand(CM_SEQUENCE, &TFen::CmSequence),
        OnCommand(CM_ANIMA, &TFen::CmAnima),
        OnCommand(CM_ANIMASEQ, &TFen::CmAnimaseq),
        OnCommand(CM_CREASEQ, &TFen::CmCreaseq),
        OnCommand(CM_INTEG, &TFen::CmInteg),
        OnCommand(CM_CONNEX, &TFen::CmConnex),
        OnCommand(CM_HELPINDEX, &TFen::CmHelpIndex),
        OnCommand(CM_HELPHELP, &TFen::CmHelpHelp),
        OnCommand(CM_ABOUT, &TFen::CmAbout),
        OnCommand(CM_HISTO, &TFen::CmHisto),
        OnCommand(CM_FEN, &TFen::CmFen),
        OnCommand(CM_PRLIG, &TFen::CmPrlig),
        OnCommand(CM_PRCOL, &TFen::CmPrcol),
        OnCommand(CM_PERSPEC, &TFen::CmPerspec),
        OnCommand(CM_STAT, &TFen::CmStat),
        OnCommand(CM_COVAR, &TFen::CmCovar),
        OnCommand(CM_VISU, &TFen::CmVisu),
        OnCommand(CM_COOCUR, &TFen::CmCoocur),
        OnCommand(CM_GEOM, &TFen::CmGeom),
        OnCommand(CM_PSEUDO, &TFen::CmPseudo),
        OnCommand(CM_FILT, &TFen::CmFilt),
        OnCommand(CM_MOYEN, &TFen::CmMoyen),
        OnCommand(CM_CARAC, &TFen::CmCarac),
        OnCommand(CM_DIFF, &TFen::CmDiff),
        OnCommand(CM_MODIF, &TFen::CmModif),
        OnCommand(CM_QUANTIF, &TFen::CmQuantif),
        OnCommand(CM_PLANBIT, &TFen::CmPlanbit),
        OnCommand(CM_RESOL, &TFen::CmResol),
        OnCommand(CM_CONTO, &TFen::CmConto),
        OnCommand(CM_COMPASS, &TFen::CmCompass),
        OnCommand(CM_MEDIAN, &TFen::CmMedian),
        OnCommand(CM_MORPHO, &TFen::CmMorpho),
        OnCommandAndId(CM_SOURCE0 + 0, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 1, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 2, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 3, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 4, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 5, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 6, &TFen::CmSource),
        OnCommandAndId(CM_SOURCE0 + 7, &TFen::CmSource),
    };
    return table.Find(*this, info) || TWindow::Find(info);
}

void TFen::Boite(const char* caption, const char* text, UINT type)
{
    // MessageBox takes the text first and the caption second, the reverse of this method.
    MessageBox(text, caption, type | MB_ICONEXCLAMATION);
}

void TFen::CocheMenu(int id, bool checked)
{
    if (pmnuPrincipal)
        pmnuPrincipal->CheckMenuItem(static_cast<UINT>(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void TFen::Efface_TableFich()
{
    for (auto& name : TableFich)
        name[0] = '\0';
}

int TFen::CmHelp(int topic)
{
    // The flag is used up by the first command that follows: that command shows its help topic and
    // gets 1, which tells it to return without acting. The next one runs normally.
    if (!F1Pressed)
        return 0;
    F1Pressed = 0;
    WinHelp(HWindow, FichierAide, HELP_CONTEXT, static_cast<DWORD>(topic));
    return 1;
}

void TFen::Visim(TWindow* parent, int slot, unsigned char* plane)
{
    if (slot < 0 || slot > 1)
        return;
    // Recorded before the view is created or repainted.
    ptr[slot] = plane;
    const int n = NumeroVue(plane);
    if (modcoul || modseq)
        EcritZone(ZONE_FICHIER, "");
    else if (slot == 0 && n >= 0)
        EcritZone(ZONE_FICHIER, TableFich[n]);
    const std::string title = TitreVue(slot, n);
    TAffim*& view = TAffimPtr[slot];
    // A destination view made under the main window moves, once, under the next
    // window that shows a result; from then on it is reused wherever it is.
    const bool moving = view && slot == 1 && fVueDestPrincipale;
    if (moving) {
        // The old view is shut down before its replacement is created, since both use the same
        // TAffimPtr entry.
        view->ShutDownWindow();
        view = nullptr;
        fVueDestPrincipale = 0;
    }
    if (!view) {
        view = new TAffim(parent, slot, title.c_str());
        view->Create();
        view->Show(SW_SHOWNORMAL);
        // A view that has just moved never sets the flag again, even if its new parent is this
        // window; otherwise it would be rebuilt at the next result.
        if (slot == 1 && !moving)
            fVueDestPrincipale = parent == this ? 1 : 0;
    } else {
        view->SetCaption(title.c_str());
        view->Affiche();
    }
    if (TPrevisuPtr)
        TPrevisuPtr->MiseAJour();
    if (!fModeAuto)
        return;
    if (TUtilPtr)
        TUtilPtr->NouveauPoint();
    // Only a new source can restart an operation, and only when a destination view exists to tell
    // whose operation it was.
    if (slot != 0 || !TAffimPtr[1] || relance_en_cours_)
        return;
    // The owner of the destination view repeats its operation on the new source; a
    // source shown again from that operation must not start it once more.
    TWindow* owner = TAffimPtr[1]->GetParentO();
    if (!owner)
        return;
    // SendMessage returns after the owner has handled the command, so the flag covers the whole
    // operation, including any nested Visim call. A posted message would run after the flag was
    // cleared.
    relance_en_cours_ = true;
    owner->SendMessage(WM_COMMAND, CM_EXECUTE);
    relance_en_cours_ = false;
}

bool TFen::Charge_image(const char* name)
{
    // The mode comes first because OpenFile chooses its reader from modseq and modcoul. A .BMP
    // leaves the current mode as it is, and an unknown extension returns before the mode or
    // FileData changes.
    switch (TypeCharge(name)) {
    case TypeFichier::Img: CmModenb(); break;
    case TypeFichier::Rvb: CmModecoul(); break;
    case TypeFichier::Seq:
    case TypeFichier::Snb: CmSequence(); break;
    case TypeFichier::Bmp: break;
    case TypeFichier::Aucun: return false;
    }
    DonneNomFichier(name);
    return OpenFile();
}

void DonneNom(TOpenSaveDialog::TData& data, const char* name)
{
    const std::size_t length = std::strlen(name);
    // The buffer grows but never shrinks. Resizing can move it, so FileName and MaxPath are set
    // again: a name of 1500 characters gives a buffer and a MaxPath of 1501, with the final null.
    if (data.FileNameBuffer.size() < length + 1) {
        data.FileNameBuffer.resize(length + 1);
        data.FileName = data.FileNameBuffer.data();
        data.MaxPath = static_cast<int>(length + 1);
    }
    std::memcpy(data.FileName, name, length + 1);
}

void DonneNomFichier(const char* name)
{
    DonneNom(FileData, name);
}

void TFen::GardeRepertoire(const char* name)
{
    szRepertoire = runtime::split_path(name).dir;
    // Assigning the string may move its characters, so the pointer is taken again after each
    // change.
    FileData.InitialDir = szRepertoire.data();
}

// A name that the plane's name slot cannot hold whole is refused: cut, it would name another file.
bool TFen::NomTropLong(const char* name)
{
    // One byte is kept for the final null: 1023 characters pass, 1024 are refused.
    if (std::strlen(name) < sizeof TableFich[0])
        return false;
    Boite("Nom de fichier trop long :", name);
    return true;
}

bool TFen::OpenFile()
{
    const char* name = FileData.FileName;
    if (NomTropLong(name))
        return false;
    // Opened and closed only to tell a file that cannot be opened from one whose contents the
    // reader rejects; each case has its own message.
    std::FILE* test = dos_fopen(name, "rb");
    if (!test) {
        Boite("Impossible d'ouvrir en lecture :", name);
        return false;
    }
    std::fclose(test);
    // The folder is remembered once the file has opened, even if reading it then fails.
    GardeRepertoire(name);
    if (modseq) {
        OuvreSequence(name);
        return true;
    }
    const bool bmp = EstBmp(name);
    // Filter positions count from 1, and both still-image modes list .BMP second.
    FileData.FilterIndex = bmp ? 2 : 1;
    // Reading goes to destin, and a failure returns before Calsuiv, so the current plane number
    // and its name are kept.
    if (!(bmp ? Lec_bmp(name, destin) : RMN(name, destin))) {
        Boite("Erreur sur lecture fichier :", name);
        return false;
    }
    if (!modcoul) {
        Calsuiv();
        // The name is stored after Calsuiv because plan must already be the number of the new
        // image's plane. Colour images have no entry in the table.
        strNcpy(TableFich[plan], name, sizeof TableFich[plan]);
    }
    Montre();
    return true;
}

void TFen::SaveFile()
{
    const char* name = FileData.FileName;
    if (NomTropLong(name))
        return;
    // Asked without opening the file: opening it for writing would empty it
    // before anything is known to work.
    if (!PeutEcrire(name)) {
        Boite("Impossible d'ouvrir en écriture :", name);
        return;
    }
    GardeRepertoire(name);
    if (!(EstBmp(name) ? Ecr_bmp(name, source) : WMN(name, source))) {
        Boite("Erreur sur écriture fichier :", name);
        return;
    }
    // The grey source now matches the file just written, so its plane takes that name, which
    // Montre then shows in the status bar.
    if (!modcoul && !modseq)
        strNcpy(TableFich[plan], name, sizeof TableFich[plan]);
    Montre();
}

void TFen::CmFileOpen()
{
    if (CmHelp(10))
        return;
    // Starts the dialog with no name, rather than the last file used.
    FileData.FileName[0] = '\0';
    if (TFileOpenDialog(this, FileData).Execute() == IDOK)
        OpenFile();
}

void TFen::CmFileSaveAs()
{
    if (CmHelp(10))
        return;
    // Refused before the dialog opens, so the user does not choose a name for nothing.
    if (modseq) {
        Boite("Sauvegarde impossible en mode séquence");
        return;
    }
    FileData.FileName[0] = '\0';
    if (DialogueEnregistrement(this, FileData) == IDOK)
        SaveFile();
}

int DialogueEnregistrement(TWindow* parent, TOpenSaveDialog::TData& data)
{
    const DWORD flags = data.Flags;
    data.Flags = (flags & ~OFN_FILEMUSTEXIST) | OFN_OVERWRITEPROMPT;
    const int answer = TFileSaveDialog(parent, data).Execute();
    // The same data serves the open dialog, which needs OFN_FILEMUSTEXIST back, so the flags are
    // restored whatever the answer.
    data.Flags = flags;
    return answer;
}

void TFen::ChangeMode(const ModeImage& mode)
{
    // Each item is compared with the new mode, so one is checked and the other two are cleared in
    // the same pass.
    CocheMenu(CM_MODENB, mode.commande == CM_MODENB);
    CocheMenu(CM_MODECOUL, mode.commande == CM_MODECOUL);
    CocheMenu(CM_SEQUENCE, mode.commande == CM_SEQUENCE);
    modseq = mode.modseq;
    modcoul = mode.modcoul;
    FileData.SetFilter(mode.filtre);
    EcritZone(ZONE_MODE, mode.texte);
    // Names go at every call, even when the mode is already on; the planes themselves are not
    // touched here.
    Efface_TableFich();
}

void TFen::CmModenb()
{
    if (CmHelp(14))
        return;
    ChangeMode(MODE_NB);
}

void TFen::CmModecoul()
{
    if (CmHelp(14))
        return;
    ChangeMode(MODE_COULEUR);
}

void TFen::CmSequence()
{
    if (CmHelp(14))
        return;
    // Only the mode changes here; a player is opened later, by OpenFile or by CmAnimaseq.
    ChangeMode(MODE_SEQUENCE);
}

void TFen::EvLButtonDown(UINT, TPoint&)
{
    EtatBGSouris = 1;
}

void TFen::EvLButtonUp(UINT, TPoint&)
{
    EtatBGSouris = 0;
}

void TFen::NewUtil(int kind)
{
    const char* title = TitreMesure(kind);
    // An unknown kind has no title and stops here, before any window is allocated.
    if (!title)
        return;
    // Kinds 4 to 7 pass 1 as the last argument, kinds 1 to 3 pass 0.
    auto* util = new TUtil(this, title, kind, kind > 3 ? 1 : 0);
    util->Create();
    util->Show(SW_SHOWNORMAL);
}

void TFen::CmHisto()
{
    if (CmHelp(11))
        return;
    // Colour mode has a histogram window of its own, opened through OuvreUnique; the lambda leaves
    // the construction to that helper.
    if (modcoul) {
        OuvreUnique(TConvhiscouPtr, [this] { return new TConvhiscou(this); });
        return;
    }
    NewUtil(7);
    // Showing the source after the window exists lets Visim call NouveauPoint on TUtilPtr when
    // automatic mode is on.
    Montre();
}

void TFen::CmFen()
{
    if (CmHelp(11))
        return;
    NewUtil(1);
    Montre();
}

void TFen::CmPrlig()
{
    if (CmHelp(11))
        return;
    NewUtil(2);
    Montre();
}

void TFen::CmPrcol()
{
    if (CmHelp(11))
        return;
    NewUtil(3);
    Montre();
}

void TFen::CmPerspec()
{
    if (CmHelp(11))
        return;
    NewUtil(4);
    Montre();
}

void TFen::CmStat()
{
    if (CmHelp(11))
        return;
    // The statistics are computed from the current source before the window is created.
    Stat_image(source);
    NewUtil(5);
}

void TFen::CmCovar()
{
    if (CmHelp(11))
        return;
    {
        // The block ends the wait cursor's life before the measurement window opens.
        CurseurAttente attente;
        Covariance(cov, 8, source);
    }
    NewUtil(6);
}

void TFen::CmVisu()
{
    if (CmHelp(12))
        return;
    OuvreUnique(TPrevisuPtr, [this] { return new TPrevisu(this); });
}

void TFen::CmCoocur()
{
    if (CmHelp(11))
        return;
    OuvreUnique(TConvocurPtr, [this] { return new TConvocur(this); });
}

void TFen::CmGeom()
{
    if (CmHelp(12))
        return;
    OuvreUnique(TGeomPtr, [this] { return new TGeom(this); });
}

void TFen::CmPseudo()
{
    if (CmHelp(12))
        return;
    OuvreUnique(TPseudoPtr, [this] { return new TPseudo(this); });
}

void TFen::CmFilt()
{
    if (CmHelp(16))
        return;
    OuvreUnique(TConvfiltPtr, [this] { return new TConvfilt(this); });
}

void TFen::CmMoyen()
{
    if (CmHelp(16))
        return;
    OuvreUnique(TConvglisPtr, [this] { return new TConvglis(this); });
}

void TFen::CmCarac()
{
    if (CmHelp(17))
        return;
    OuvreUnique(TConvcaracPtr, [this] { return new TConvcarac(this); });
}

void TFen::EvTimer(UINT)
{
    // The temporary string lives until the end of the full statement, so its c_str() stays valid
    // during the call.
    EcritZone(ZONE_MEMOIRE, TexteMemoire(GetFreeSpace(0)).c_str());
}

void TFen::CmAcqui()
{
    if (CmHelp(10))
        return;
    // Colour needs presacq of at least 14 and grey needs its lowest bit: 14 passes for colour but
    // fails for grey, 15 passes for both, and 1 only for grey.
    if (presacq == 0) {
        Boite("Carte d'acquisition absente");
        return;
    }
    if (modcoul) {
        if (presacq < 14) {
            Boite("Pas de caméra couleur");
            return;
        }
        {
            CurseurAttente attente;
            // Colour acquisition neither steps the planes nor stores a name, as with colour files.
            Acqui();
        }
        Montre();
        return;
    }
    if (!(presacq & 1)) {
        Boite("Pas de caméra N/B sur la voie 0");
        return;
    }
    {
        CurseurAttente attente;
        Acqui();
        Calsuiv();
        // Counted from the reset in SetupWindow, so the first grey acquisition is number 1. The
        // label goes in after Calsuiv, under the new plane's number.
        ++nAcquisition;
        std::snprintf(TableFich[plan], sizeof TableFich[plan], "Acquisition Caméra N/B N° %d", nAcquisition);
    }
    Montre();
}

void TFen::CmSeuil()
{
    if (CmHelp(12))
        return;
    OuvreUnique(TSeuilPtr, [this] { return new TSeuil(this, "SEUILLAGE D'IMAGE", -255, 255, 128); });
}

void TFen::CmDiff()
{
    if (CmHelp(12))
        return;
    OuvreUnique(TConvdiffPtr, [this] { return new TConvdiff(this); });
}

void TFen::CmModif()
{
    if (CmHelp(15))
        return;
    OuvreUnique(TConvhistPtr, [this] { return new TConvhist(this); });
}

void TFen::CmQuantif()
{
    if (CmHelp(15))
        return;
    OuvreUnique(TConvquantifPtr, [this] { return new TConvquantif(this); });
}

void TFen::CmPlanbit()
{
    if (CmHelp(15))
        return;
    // The choice text holds one button per line, and the & marks its shortcut key.
    OuvreUnique(TConvplanbitPtr,
                [this] { return new TConvplanbit(this, "PLAN DE BIT", "&7\n&6\n&5\n&4\n&3\n&2\n&1\n&0"); });
}

void TFen::CmResol()
{
    if (CmHelp(15))
        return;
    OuvreUnique(TConvresolPtr, [this] { return new TConvresol(this); });
}

void TFen::CmConto()
{
    if (CmHelp(16))
        return;
    OuvreUnique(TConvcontoPtr, [this] { return new TConvconto(this); });
}

void TFen::CmCompass()
{
    if (CmHelp(16))
        return;
    OuvreUnique(TConvcompassPtr, [this] { return new TConvcompass(this); });
}

void TFen::CmMedian()
{
    if (CmHelp(16))
        return;
    OuvreUnique(TConvmedianPtr, [this] { return new TConvmedian(this); });
}

void TFen::CmMorpho()
{
    if (CmHelp(17))
        return;
    OuvreUnique(TConvmorphoPtr, [this] { return new TConvmorpho(this); });
}

void TFen::CmTransfert()
{
    if (CmHelp(10))
        return;
    // Declared at method level, so the wait cursor lasts until the transfer returns.
    CurseurAttente attente;
    if (modcoul)
        Transcoul();
    else
        Transfert(source);
}

void TFen::CmNegat()
{
    if (CmHelp(12))
        return;
    Negatif(source, destin);
    // Colour mode refreshes the source view; grey mode shows destin in the second view and leaves
    // the source as it was.
    if (modcoul)
        Montre();
    else
        Visim(this, 1, destin);
}

void TFen::CmTache()
{
    if (CmHelp(12))
        return;
    if (modcoul) {
        Boite("Fonction non disponible en mode couleur");
        return;
    }
    char c = 0;
    // A false answer ends the command with nothing done; otherwise c holds the digit character of
    // the choice, not its number.
    if (!AppelChoixDial(this, "CORRECTION DE TACHE", "&0->Acqui.Blanc\n&1->Correction", &c, RECT_AUTO))
        return;
    if (c == '0') {
        // Checked before the user is asked to place the white reference, so nobody prepares it
        // without a camera.
        if (!(presacq & 1)) {
            Boite("Pas de caméra N/B sur la voie 0");
            return;
        }
        if (MessageBox("", "Placer le blanc de référence sous la caméra", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return;
        // CmAcqui ends with the new picture as the source, which is what gets saved next.
        CmAcqui();
        if (!WMN("blanc.img", source)) {
            Boite("Impossible d'ouvrir en écriture :", "blanc.img");
            return;
        }
        Boite("Le blanc de référence est sauvegardé", "dans le fichier : BLANC.IMG");
    } else if (c == '1') {
        // The reference goes into destin first, so Correction receives the image in source and the
        // white in destin. That second plane is also the one shown afterwards. The bare name is
        // looked up in the current directory, where the other choice wrote it.
        if (!RMN("blanc.img", destin)) {
            Boite("Créer le fichier : BLANC.IMG !!!");
            return;
        }
        Correction(source, destin);
        Visim(this, 1, destin);
    }
}

void TFen::CmEffac()
{
    if (CmHelp(12))
        return;
    // Colour clears three planes in place. Grey clears destin and then steps, the same path as a
    // loaded image.
    if (modcoul) {
        Eff(image3);
        Eff(image2);
        Eff(image1);
    } else {
        Eff(destin);
        Calsuiv();
    }
    Montre();
}

void TFen::CmMire()
{
    if (CmHelp(12))
        return;
    char c = 0;
    if (!AppelChoixDial(this, "MIRE DE GRIS", "&0->Mirex\n&1->Mirey", &c, RECT_AUTO))
        return;
    // Mirexy receives the character '0' or '1' itself. The pattern is built in destin, so Calsuiv
    // must run before the source is shown.
    Mirexy(c, destin);
    Calsuiv();
    Montre();
}

void TFen::CmModeauto()
{
    if (CmHelp(12))
        return;
    // Nothing is recomputed at once; Visim reads the flag the next time a plane is shown.
    fModeAuto = fModeAuto ? 0 : 1;
    CocheMenu(CM_MODEAUTO, fModeAuto != 0);
}

void TFen::ChoixValeur(const char* head, int& value, const char* choices)
{
    char c = 0;
    // One digit character becomes its number, '3' giving 3, so choices must be labelled 0 to 9. If
    // the dialog answers false the value is unchanged.
    if (AppelChoixDial(this, TitreValeur(head, value).c_str(), choices, &c, RECT_AUTO))
        value = c - '0';
}

void TFen::CmInteg()
{
    if (CmHelp(14))
        return;
    // The value kept is the position, not the factor: choosing "3->8" stores 3, and the next title
    // reads "FACTEUR D'INTEGRATIONS (3)".
    ChoixValeur("FACTEUR D'INTEGRATIONS (", nbint, "&0->sans\n&1->2\n&2->4\n&3->8\n&4->16\n&5->32");
}

void TFen::CmConnex()
{
    if (CmHelp(14))
        return;
    ChoixValeur("TYPE DE CONNEXITE (", connex, "&0->4-Connexité\n&1->8-Connexité");
}

void TFen::CmHelpIndex()
{
    // The help commands do not go through CmHelp, so they act at once and leave F1Pressed as it
    // is.
    WinHelp(HWindow, FichierAide, HELP_INDEX, 0);
}

void TFen::CmHelpHelp()
{
    WinHelp(HWindow, "HELP.HLP", HELP_HELPONHELP, 0);
}

void TFen::CmAbout()
{
    MessageBox(TexteAbout, TitreApplication, MB_OK);
}

void TFen::CmSource(UINT id)
{
    // Find routes only CM_SOURCE0 to CM_SOURCE0 + 7 here, so plan stays within 0 to 7: command 245
    // selects plane 3. Calplans must follow the change and come before Montre, which reads source.
    plan = static_cast<int>(id) - CM_SOURCE0;
    Calplans();
    Montre();
}
