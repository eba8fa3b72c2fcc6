/*
 * Runs the window that reads a symbol from a picked quadrilateral or a symbol file, and shows its
 * matrix, text, byte values and sizes. A completed quadrilateral goes through CmMenu to Lecture,
 * which fills Symbole; InvalidateMatrice then hands the new matrix to the open comparator or to
 * NouvelleMatrice, which decodes it into the fields. Symbole, fSymbolePresent, wFreqForcee and the
 * image and reference names are shared by reading, painting and reporting, so a command that
 * replaces the matrix must bring them up to date too. Controls are left alone until SetupWindow
 * has set fFenetreCreee, because options can be loaded and a reading made before that.
 */
#include "reader/lecture_symbole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "imaging/planes.h"
#include "platform/owl/file_dialog.h"
#include "platform/runtime/dir.h"
#include "platform/runtime/dos_file.h"
#include "platform/windows/menu.h"
#include "reader/comparateur.h"
#include "reader/echec.h"
#include "reader/fen_vorn.h"
#include "reader/matrice_symbole.h"
#include "reader/rapport.h"
#include "source/erreur.h"
#include "source/profile.h"
#include "source/string_merge.h"
#include "source/strtool.h"
#include "source/strutil.h"
#include "source/trace.h"
#include "source/wsystool.h"
#include "source/wsysutil.h"
#include "symbol/association.h"
#include "symbol/locate_read.h"
#include "symbol/perspective_read.h"
#include "symbol/symbol_files.h"
#include "symbol/value_report.h"
#include "workbench/fenetre.h"
#include "workbench/souris.h"

// Points to the window built last; the destructor clears it only if it still points to the window
// going away.
TLectureSymbole* pLectureSymbole = nullptr;
// Used by ChargeOptions when the settings file holds no reading properties.
std::uint16_t wProprietesLectureDefaut = kProprietesLectureDefaut;

namespace {

const char* const MODULE = "wvrnymb";
const char* const SECTION = "Lecture de symbole";
constexpr UINT ID_OPTION = 810, ID_PARITE = 819;
// A symbol file's path is kept nowhere of a fixed size: one in a deep folder is taken whole.
constexpr std::size_t kCheminSymbole = 1024;
// Each item number is 813 plus the parity bits it stands for, which lets SelectionneParite compute
// the item instead of searching. Changing one of these numbers alone breaks that link.
constexpr unsigned long PARITE_INCONNUE = 813, PARITE_IMPAIRE = 1069, PARITE_PAIRE = 1581;
// Bit 0x100 says that the parity is known; bit 0x200 then tells even from odd.
constexpr std::uint16_t BITS_PARITE = 0x300, PARITE_CONNUE = 0x100, MIROIR = 0x40, SUIVI_MIROIR = 0x80;

// The shared block of the symbol-file dialog and the folder it opens in.
struct DialogueSymboles {
    TOpenSaveDialog::TData donnees;
    std::string repertoire;
    bool fichier_choisi = false;
};

// One block serves both the open and the save form for the whole run. InitialDir points into its
// folder text, so that text has to outlive the dialog.
DialogueSymboles& Dialogue()
{
    static DialogueSymboles dialogue;
    return dialogue;
}

// A wrapped text needs room for a line end after each line; a line breaks at its last separator, so
// with a separator near its start it may hold a single character.
std::size_t TailleEnveloppee(std::size_t longueur)
{
    // The worst case is one character per line plus a two-byte line end, three bytes in all: 10
    // characters get 46 bytes.
    return 3 * longueur + 16;
}

}  // namespace

void RemplitListeParite(TComboBoxItems* liste)
{
    liste->AddItem(PARITE_INCONNUE, "Parité inconnue");
    liste->AddItem(PARITE_IMPAIRE, "Impaire");
    liste->AddItem(PARITE_PAIRE, "Paire");
}

void SelectionneParite(TComboBoxItems* liste, std::uint16_t proprietes)
{
    // With both bits set, 813 + 0x300 is 1581, the even item; with 0x100 alone, 1069, the odd one.
    liste->SetSelItem(PARITE_INCONNUE + (proprietes & BITS_PARITE));
}

// Only the parity bits change, so the mirror bits in the same word survive. An item of -1, no
// selection, leaves everything as it was.
void AppliqueParite(long item, std::uint16_t* proprietes)
{
    switch (item) {
    case -1: break;
    case PARITE_INCONNUE: *proprietes &= ~PARITE_CONNUE; break;
    case PARITE_IMPAIRE: *proprietes = (*proprietes | PARITE_CONNUE) & ~std::uint16_t{0x200}; break;
    case PARITE_PAIRE: *proprietes |= BITS_PARITE; break;
    default: ErreurCode(static_cast<std::uint16_t>(item)); break;
    }
}

// Returns 1 with the path in name, or 0 with name untouched when the dialog is cancelled or the
// path and its closing zero do not fit in size. A path is refused, not cut: with 1024 bytes, 1023
// characters is the longest accepted.
int GetSymboleFileName(TWindow* parent, char* name, std::size_t size, bool fOpen)
{
    DialogueSymboles& d = Dialogue();
    TOpenSaveDialog::TData& donnees = d.donnees;
    if (donnees.Filter.empty())
        donnees.SetFilter("Fichier symbole (*.smb)|*.smb|Tous fichiers|*.*");
    // Each form keeps its own flags: a save may name a new file and asks before writing over one.
    donnees.Flags = fOpen ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY
                          : OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    // Until a first file is accepted, the dialog opens in the starting directory; after that, in
    // the folder of the last accepted file, whichever form it came from.
    if (!d.fichier_choisi)
        d.repertoire = szRepertoireDepart;
    donnees.InitialDir = d.repertoire.data();
    // The block is shared, so the name left by the previous dialog would otherwise be proposed
    // again.
    if (donnees.FileName)
        donnees.FileName[0] = '\0';
    int resultat = 0;
    if (fOpen)
        resultat = TFileOpenDialog(parent, donnees, "Fichier symbole").Execute();
    else
        resultat = TFileSaveDialog(parent, donnees, "Fichier symbole").Execute();
    if (resultat != IDOK || !donnees.FileName || std::strlen(donnees.FileName) >= size)
        return 0;
    strNcpy(name, donnees.FileName, size);
    d.repertoire = runtime::split_path(name).dir;
    d.fichier_choisi = true;
    return 1;
}

// Lays the window out in units of character width, line height and margin, so that it follows the
// font. Later rectangles build on earlier ones: xOptions sets the left edge of rSymbole, which in
// turn limits the byte count field and the options column. Paint repeats the xOptions and yChamps
// formulas, so a change here must be made there too.
TLectureSymbole::TLectureSymbole(TWindow* parent) : TPickupQuad(parent, "Lecture de symbole", 1)
{
    fOptionsPresentes = 1;
    pLectureSymbole = this;
    const int h = uHauteurLigne, e = uHauteurEdit, c = uLargeurCar, mx = sMarges.x, my = sMarges.y;
    const int W = sClient.cx, H = sClient.cy, milieu = W / 2, dle = uDLE;
    const int yChamps = my + h;
    SetAffichagePolygone(SW_SHOW, mx, yChamps);
    const int separation = yChamps + 5 * e + 2 * my;
    // The options column right of the coordinate fields is 19.5 characters wide, so that "Parité inconnue" and
    // the parity list's button fit in the system font: the matrix zone, the right half, gives way.
    const int xOptions = mx + 11 * c + 1;
    rSymbole = TRect(std::max(milieu + mx, xOptions + 39 * c / 2 + 2), my, W - mx, separation - my);
    rPoint = TRect(mx, my, milieu, my + h);
    // Under the coordinate fields: the module count and the byte count.
    const int yFrequence = yChamps + 4 * e;
    rFrequence = TRect(mx, yFrequence + dle, mx + 6 * c, yFrequence + dle + h);
    peFreq = new TEditNumCR(this, ID_FREQUENCE_SYMBOLE, fValeurVide, rFrequence.right, yFrequence, 5 * c, e, 10);
    // The label starts at a quarter of the window, or further right when the module count field,
    // five characters wide, would run into it.
    const int xOctets = std::max(milieu / 2, rFrequence.right + 5 * c + 4);
    new TStatic(this, ID_OPTION, "Nb. oct.:", xOctets, yFrequence + dle, 9 * c, h);
    peNbOct = new TEditNumCR(this, ID_NB_OCTETS_SYMBOLE, fValeurVide, xOctets + 9 * c, yFrequence,
                             std::max(4 * c, rSymbole.left - 2 - xOctets - 9 * c), e, 15);
    // The options column, one row per line from the top of the coordinate fields.
    const int largeur = rSymbole.left - xOptions - 2;
    pchkRedressement = new TCheckBox(this, ID_OPTION, "Redress.", xOptions, yChamps, std::min(14 * c, largeur), h);
    pchkSupportHorloge =
        new TCheckBox(this, ID_OPTION, "Sup.Horloge", xOptions, yChamps + h, std::min(14 * c, largeur), h);
    // Row 2 of this column, between the check boxes and this button, stays free of controls: Paint
    // writes the image's file name there.
    pbSymboleAssocie = new TButton(this, CM_SYMBOLE_ASSOCIE, "", xOptions, yChamps + 3 * h, largeur, h + 2);
    // For a drop-down list the height covers the opened list too, hence four field heights.
    pcmbParite =
        new TComboBoxItems(this, ID_PARITE, xOptions, yChamps + 4 * h + 4, largeur, 4 * e, CBS_DROPDOWNLIST, 128);
    // Below the separator: the text, then the byte values, each with its apply button at the right.
    const int reste = H - separation;
    rTexte = TRect(0, separation, W, separation + reste / 3);
    rOctets = TRect(0, rTexte.bottom, W, H);
    const int bouton = 2 * mx;
    rAppliqueTexte = TRect(W - mx - bouton, rTexte.top + my, W - mx, rTexte.bottom - my);
    rAppliqueOctets = TRect(W - mx - bouton, rOctets.top + my, W - mx, rOctets.bottom - my);
    peTxtSmb = new TEdit(this, ID_TEXTE_SYMBOLE, "", mx, rTexte.top + my, rAppliqueTexte.left - 2 - mx,
                         rTexte.Height() - 2 * my, 8193, true);
    peNumSmb = new TEditNumCR(this, ID_OCTETS_SYMBOLE, fValeurVide,
                              TRect(mx, rOctets.top + my, rAppliqueOctets.left - 2, rOctets.bottom - my), 32769, 1);
    pbModifTxt = new TButton(this, ID_MODIF_TEXTE, "", rAppliqueTexte.left, rAppliqueTexte.top, rAppliqueTexte.Width(),
                             rAppliqueTexte.Height());
    pbModifNum = new TButton(this, ID_MODIF_OCTETS, "", rAppliqueOctets.left, rAppliqueOctets.top,
                             rAppliqueOctets.Width(), rAppliqueOctets.Height());
}

TLectureSymbole::~TLectureSymbole()
{
    // The comparator shows this window's matrix: it goes first.
    if (pComparateurSymbole)
        pComparateurSymbole->ShutDownWindow();
    // A window built later may have taken the pointer over, and it must keep it.
    if (pLectureSymbole == this)
        pLectureSymbole = nullptr;
}

// The order matters: the parity list needs its items before AfficheOptions selects one, and
// AfficheOptions does nothing until fFenetreCreee is set. The last step fills the fields for a
// symbol that arrived before the controls were ready.
void TLectureSymbole::SetupWindow()
{
    TPickupQuad::SetupWindow();
    RemplitListeParite(pcmbParite);
    fFenetreCreee = 1;
    AfficheOptions();
    if (fSymbolePresent)
        NouvelleMatrice();
}

// This window's own table is searched first; what it does not know goes to the base class.
bool TLectureSymbole::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommandAndId(CM_RAPPORT_LECTURE, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_LECTURE, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_CHARGE_SMB, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_SAUVEGARDE_SMB, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_CONTENU_PLAN, &TLectureSymbole::CmMenu),
        OnCommand(CM_SYMBOLE_ASSOCIE, &TLectureSymbole::CmComparaison),
        OnCommand(CM_NOUVELLE_MATRICE, &TLectureSymbole::NouvelleMatrice),
        OnCommandAndId(CM_GENERATION, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_TRANSFERT_PLAN, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_AGRANDISSEMENT, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_RECADRAGE, &TLectureSymbole::CmMenu),
        OnCommandAndId(CM_COMPARAISON_PLANS, &TLectureSymbole::CmMenu),
        OnCommandAndId(ID_OCTETS_SYMBOLE, &TLectureSymbole::CmUserIntervention),
        OnCommandAndId(ID_TEXTE_SYMBOLE, &TLectureSymbole::CmUserIntervention),
        OnCommandAndId(ID_FREQUENCE_SYMBOLE, &TLectureSymbole::CmUserIntervention),
        OnCommandAndId(ID_NB_OCTETS_SYMBOLE, &TLectureSymbole::CmUserIntervention),
        OnCommand(ID_MODIF_TEXTE, &TLectureSymbole::Ev_ModifTexteSymbole),
        OnCommand(ID_MODIF_OCTETS, &TLectureSymbole::Ev_ModifNumeriqueSymbole),
    };
    return table.Find(*this, info) || TPickupQuad::Find(info);
}

UINT TLectureSymbole::PremierArticlePickup() const
{
    return CM_CHARGE_PICKUP;
}

void TLectureSymbole::GenereMenuFlottant(TPopupMenu& menu)
{
    TPickupQuad::GenereMenuFlottant(menu);
    if (fMenuPickup)
        menu.AppendMenu(MF_SEPARATOR);
    if (fPickupActif)
        menu.AppendMenu(MF_STRING, CM_LECTURE, "&Lecture symbole");
    menu.AppendMenu(MF_STRING, CM_CHARGE_SMB, "C&harge symbole");
    menu.AppendMenu(MF_STRING, CM_SAUVEGARDE_SMB, "Sauve&garde symbole");
    // These two work on the picked quadrilateral, so they are offered, like the reading, only
    // while picking is active.
    if (fPickupActif) {
        menu.AppendMenu(MF_STRING, CM_RECADRAGE, "&Recadrage symbole");
        menu.AppendMenu(MF_STRING, CM_AGRANDISSEMENT, "&Agrandissement symbole");
    }
    // The popup belongs to the floating menu it is put into.
    HMENU matrices = CreatePopupMenu();
    AppendMenu(matrices, MF_STRING, CM_GENERATION, "&Génération");
    AppendMenu(matrices, MF_STRING, CM_TRANSFERT_PLAN, "&Transfert plan");
    AppendMenu(matrices, MF_STRING, CM_CONTENU_PLAN, "&Contenu du plan");
    AppendMenu(matrices, MF_STRING, CM_COMPARAISON_PLANS, "Comparaison");
    menu.AppendMenu(MF_POPUP, menu_id(matrices), "&Matrices");
}

void TLectureSymbole::EvMouseMove(UINT keys, TPoint& point)
{
    if (Symbole.uTaille && Symbole.pCellules && rSymbole.Contains(point)) {
        const Complexe module = repSymbole.Rb2Ra(TCoordonnee(point));
        // Over the matrix the base class receives a module position instead of pixels, with the
        // row in x and the column in y: a point in row 3, column 7 is passed on as (3, 7). The
        // caller's own point is not changed.
        TPoint position(static_cast<int>(std::floor(module.real())), static_cast<int>(std::floor(module.imag())));
        TPickupQuad::EvMouseMove(keys, position);
        return;
    }
    TPickupQuad::EvMouseMove(keys, point);
}

// Carries the option members to the controls; ReleveOptions goes the other way. Both leave the
// controls alone before the window is set up.
void TLectureSymbole::AfficheOptions()
{
    if (!fFenetreCreee)
        return;
    const int montre = fAffichageOptions ? SW_SHOW : SW_HIDE;
    for (TWindow* control : {static_cast<TWindow*>(pchkRedressement), static_cast<TWindow*>(pchkSupportHorloge),
                             static_cast<TWindow*>(pcmbParite), static_cast<TWindow*>(pbSymboleAssocie)})
        control->Show(montre);
    pchkRedressement->SetCheck(fRedressement ? BF_CHECKED : BF_UNCHECKED);
    pchkSupportHorloge->SetCheck(fSupportHorloge ? BF_CHECKED : BF_UNCHECKED);
    SelectionneParite(pcmbParite, wProprietes);
}

void TLectureSymbole::ReleveOptions()
{
    TPickupQuad::ReleveOptions();
    if (!fFenetreCreee)
        return;
    fRedressement = pchkRedressement->GetCheck() == BF_CHECKED ? 1 : 0;
    fSupportHorloge = pchkSupportHorloge->GetCheck() == BF_CHECKED ? 1 : 0;
    // With nothing selected the list yields -1, and the parity bits are kept.
    AppliqueParite(pcmbParite->GetSelItem(), &wProprietes);
}

void TLectureSymbole::ChargeOptions()
{
    TPickupQuad::ChargeOptions();
    const char* ini = szINIFileName;
    fRedressement = GetPrivateFlag(SECTION, "redressement auto", 0, ini);
    fSupportHorloge = GetPrivateFlag(SECTION, "support horloge", 1, ini);
    GetPrivateString(SECTION, "symbole d'accueil", "", szSymboleAccueil, sizeof szSymboleAccueil, ini);
    // The welcome symbol is loaded only if its file can be read (mode 4), so a missing one passes
    // without a message.
    if (szSymboleAccueil[0] && dos_access(szSymboleAccueil, 4) == 0 && ChargeSymbole(szSymboleAccueil, &Symbole))
        fSymbolePresent = 1;
    GetPrivateString(SECTION, "image utilisée", "", szImageUtilisee, sizeof szImageUtilisee, ini);
    GetPrivateString(SECTION, "symbole associé", "", szSymboleAssocie, sizeof szSymboleAssocie, ini);
    // The settings file keeps the 16 bits as a signed number: 0x8000 is written as -32768, and the
    // cast brings the same bits back.
    wProprietes = static_cast<std::uint16_t>(GetPrivateInt(SECTION, "Propriétés de lecture de symbole (bit-wise)",
                                                           static_cast<std::int16_t>(wProprietesLectureDefaut), ini));
    // A quadrilateral kept from the options also counts as a symbol, which makes SetupWindow
    // refresh the fields.
    if (qABCD.Existe())
        fSymbolePresent = 1;
}

// Section and key names have to match those of ChargeOptions letter for letter, accents included,
// or the value falls back to its default at the next start.
void TLectureSymbole::SauvegardeOptions()
{
    TPickupQuad::SauvegardeOptions();
    const char* ini = szINIFileName;
    WritePrivateFlag(SECTION, "redressement auto", fRedressement, ini);
    WritePrivateFlag(SECTION, "support horloge", fSupportHorloge, ini);
    WritePrivateString(SECTION, "symbole d'accueil", szSymboleAccueil, ini);
    WritePrivateString(SECTION, "image utilisée", szImageUtilisee, ini);
    WritePrivateString(SECTION, "symbole associé", szSymboleAssocie, ini);
    WritePrivateInt(SECTION, "Propriétés de lecture de symbole (bit-wise)", static_cast<std::int16_t>(wProprietes),
                    ini);
}

void TLectureSymbole::NouveauPoint()
{
    TPickupQuad::NouveauPoint();
    // Paint shows the new point's coordinates only while this is set.
    fSymbolePresent = 1;
    InvalidateRect(rPoint);
}

void TLectureSymbole::NouveauQuad()
{
    TPickupQuad::NouveauQuad();
    const TQuadrilatere q = qABCD;
    wProprietes |= SUIVI_MIROIR;
    // The side to which A, B, C turn tells whether the symbol is seen mirrored, so the order in
    // which the corners are picked matters. A result other than 1 counts as mirrored. The bit has
    // to be settled before the reading below, which takes wProprietes as its settings.
    if (TVecteur(q.B).DroiteOuGaucheDroite(TVecteur(q.A), TVecteur(q.C)) == 1)
        wProprietes &= ~MIROIR;
    else
        wProprietes |= MIROIR;
    CmMenu(CM_LECTURE);
}

// Commands that may change the matrix or the planes leave the switch by break and share the
// refresh at the end. The report, loading and saving return early, as the first changes nothing on
// screen and the other two do their own redrawing.
void TLectureSymbole::CmMenu(UINT id)
{
    bool matrice_changee = false;
    bool plans_montres = false;
    switch (id) {
    case CM_RAPPORT_LECTURE: {
        char reference[MAXPATH] = {};
        // The reference is named to RapportAccepte only when its file was found; otherwise a null
        // pointer stands in its place.
        const bool trouvee = ChercheFichierSymbole(szSymboleAssocie, reference) != 0;
        if (!RapportAccepte({szImageUtilisee, trouvee ? reference : nullptr}))
            return;
        char etat[1024] = {};
        GetPrivateString(SECTION, "present state", "", etat, sizeof etat, szINIFileName);
        char ligne[1024];
        RedigeLigneRapport(ligne, sizeof ligne);
        if (!AjouteAuRapport(szFichierRapport, etat,
                             OptionsRapportees{fRedressement != 0, fSupportHorloge != 0, wProprietes}, ligne))
            SignaleEchec("Erreur sur écriture du rapport : ", szFichierRapport, 1317);
        return;
    }
    case CM_CONTENU_PLAN:
        // The whole plane, 0 to 255 both ways, replaces the picked quadrilateral and stays in
        // qABCD for later commands. NouveauQuad is not passed through, so the mirror bits keep
        // their last setting.
        qABCD = TQuadrilatere({0, 0}, {255, 0}, {255, 255}, {0, 255});
        qABCD.DecCirc(-1);
        [[fallthrough]];
    case CM_LECTURE: {
        const int r = Lecture();
        // A failed reading refreshes the fields as well: it leaves fSymbolePresent at 0.
        matrice_changee = r != 0 || !fSymbolePresent;
        // Lecture copies the source into the destination plane only when tracing is on, so only
        // then is the image shown again.
        plans_montres = r != 0 && fTracage;
        break;
    }
    case CM_GENERATION:
    case CM_TRANSFERT_PLAN:
    case CM_AGRANDISSEMENT:
    case CM_RECADRAGE:
    case CM_COMPARAISON_PLANS: CommandeMatrice(id, matrice_changee, plans_montres); break;
    case CM_CHARGE_SMB: Charge(); return;
    case CM_SAUVEGARDE_SMB: Sauvegarde(); return;
    default: ModuleStringMerge(MODULE, "Commande non définie", 831, Erreur); return;
    }
    if (matrice_changee)
        InvalidateMatrice();
    Invalidate();
    if (plans_montres) {
        Calsuiv();
        if (Fenetre)
            Fenetre->Visim(this, 0, source);
    }
}

// Returns 1 when a symbol was read and 0 otherwise. The first try lets the reader find the module
// count; if it fails, a second try is made with a count from FrequenceDeSecours. The forced count
// is reset at the start, so what it holds afterwards concerns this reading alone.
int TLectureSymbole::Lecture()
{
    wFreqForcee = 0;
    int r = 0;
    const TQuadrilatere q = qABCD;
    // A quadrilateral that cannot be used empties the matrix, so that the previous symbol is not
    // taken for the result.
    if (q.Pervers()) {
        fSymbolePresent = 0;
        Symbole.Set(0);
    } else {
        const int suivant = Numeroplan(destin) - '0';
        if (fTracage) {
            Copie_plan(source, destin);
            // Through a copy: the destination may be the source plane, whose name is the input.
            const std::string nom = TableFich[plan];
            std::snprintf(TableFich[suivant], sizeof TableFich[0], "%s (copie)", nom.c_str());
        }
        ReaderSettings reglages;
        reglages.clock_support = fSupportHorloge != 0;
        reglages.properties = wProprietes;
        LocateReadResult resultat;
        r = ReadLocatedSymbol(q, source, destin, reglages, &Symbole, &resultat) == LocateReadStatus::kRead;
        if (!r) {
            // Zero means that no usable count was given, and the reading ends as failed.
            if (const unsigned frequence = FrequenceDeSecours()) {
                reglages.count = frequence;
                r = ReadLocatedSymbol(q, source, destin, reglages, &Symbole, &resultat) == LocateReadStatus::kRead;
            }
        }
        fSymbolePresent = static_cast<std::int16_t>(r);
        if (fTracage)
            std::snprintf(TableFich[suivant], sizeof TableFich[0], "Symbole lu (fréquence %d)", Symbole.uTaille);
    }
    // Done after a failure too, so that a report line names the image that was tried.
    strNcpy(szImageUtilisee, TableFich[plan], sizeof szImageUtilisee);
    NomSymboleAssocie(szSymboleAssocie, szImageUtilisee, szINIFileName);
    return r;
}

// Gives a module count for a second try, or 0 to give up. A result other than 0 is below
// xTailleMaxSymbole. With wMessOK off, no question is asked and the proposed count is the only
// source; with it on, the user answers, starting from the proposal when there is one.
unsigned TLectureSymbole::FrequenceDeSecours()
{
    static const char* const TITRE = "Échec - Fréquence non reconnue";
    static const char* const QUESTION = "Proposez une fréquence";
    const unsigned proposition = ProposedModuleCount(TableFich[plan], szINIFileName);
    int reponse = 0;
    if (proposition && !wMessOK) {
        // Nobody to ask: the proposal is taken, unless it is too large to read.
        if (proposition >= xTailleMaxSymbole)
            return 0;
        wFreqForcee = static_cast<std::uint16_t>(proposition);
        return proposition;
    }
    if (!wMessOK)
        return 0;
    if (proposition) {
        char texte[16];
        // The proposal is turned into text to fill the answer field in advance: 24 appears as
        // "24".
        std::snprintf(texte, sizeof texte, "%g", static_cast<double>(proposition));
        if (!GetIntValue(this, TITRE, QUESTION, &reponse, texte))
            return 0;
    } else {
        std::uint16_t valeur = 0;
        if (!GetIntValue(this, TITRE, QUESTION, &valeur))
            return 0;
        reponse = valeur;
    }
    // Zero or a negative answer is treated like a cancelled question, before the cast below could
    // turn a negative number into a large count.
    if (reponse <= 0)
        return 0;
    wFreqForcee = static_cast<std::uint16_t>(reponse);
    if (reponse >= xTailleMaxSymbole) {
        Erreur("Matrice trop grande (limité à 55) f=", reponse, 305);
        return 0;
    }
    return static_cast<unsigned>(reponse);
}

// Anything short of a loaded file, a cancelled dialog included, leaves an empty matrix.
void TLectureSymbole::Charge()
{
    char nom[kCheminSymbole] = {};
    const int choisi = GetSymboleFileName(this, nom, sizeof nom, true);
    if (choisi && ChargeSymbole(nom, &Symbole)) {
        fSymbolePresent = 1;
        NouvelleMatrice();
    } else {
        fSymbolePresent = 0;
        Symbole.Set(0);
    }
    szSymboleAssocie[0] = '\0';
    if (choisi)
        NomSymboleAssocie(szSymboleAssocie, nom, szINIFileName);
    wFreqForcee = 0;
    // The matrix no longer comes from an image, so neither Paint nor the report may go on naming
    // one.
    szImageUtilisee[0] = '\0';
    Invalidate();
}

void TLectureSymbole::Sauvegarde()
{
    char nom[kCheminSymbole] = {};
    if (!GetSymboleFileName(this, nom, sizeof nom, false))
        return;
    // The associated reference is looked up again under the new name only once the file has been
    // written; after a failed save the old association stays.
    if (SauvegardeSymbole(&Symbole, nom))
        NomSymboleAssocie(szSymboleAssocie, nom, szINIFileName);
    else
        ModuleStringMerge(MODULE, "Echec à la sauvegarde", 1315, Erreur);
    Invalidate();
}

void TLectureSymbole::CmComparaison()
{
    // The mark of an unreadable reference holds for the last attempt only.
    szReferenceIllisible[0] = '\0';
    char chemin[MAXPATH] = {};
    if (!ChercheFichierSymbole(szSymboleAssocie, chemin))
        return;
    // After a successful load the reference goes to the comparator and is not deleted here; after
    // a failed one it is deleted below. The comparator also receives the address of this window's
    // Symbole, which is why the destructor closes it first.
    auto* reference = new TDataMatrix;
    if (ChargeSymbole(chemin, reference)) {
        OuvreComparateurSymbole(GetParentO(), reference, &Symbole, 1, 0);
        return;
    }
    delete reference;
    // Remembering the name lets RedigeLigneRapport explain the missing verdict. An open comparator
    // would still show an earlier reference, so it is closed.
    strNcpy(szReferenceIllisible, szSymboleAssocie, sizeof szReferenceIllisible);
    if (pComparateurSymbole)
        pComparateurSymbole->ShutDownWindow();
}

// To be called after each change to Symbole. With a comparator open, its Compare takes over;
// NouvelleMatrice can also be reached as the command CM_NOUVELLE_MATRICE.
void TLectureSymbole::InvalidateMatrice()
{
    if (pComparateurSymbole)
        pComparateurSymbole->Compare();
    else
        NouvelleMatrice();
}

void TLectureSymbole::VideChamps()
{
    peTxtSmb->SetText("");
    peNumSmb->SetText("");
    peFreq->SetText("");
    peNbOct->SetText("");
}

// Rebuilds from Symbole everything that depends on it: the module frame used by the mouse
// handlers, then the text, the byte values and the two sizes. If a conversion step fails, the
// matrix is emptied along with the fields, so that they do not disagree.
void TLectureSymbole::NouvelleMatrice()
{
    // A reading during the base's set-up comes before the fields: SetupWindow refreshes them.
    if (!fFenetreCreee)
        return;
    if (!Symbole.uTaille || !Symbole.pCellules) {
        VideChamps();
        InvalidateRect(rSymbole);
        return;
    }
    // This turns the matrix itself, so it has to come before the bytes are extracted.
    if (fRedressement)
        Symbole.PivoteHorlogeRail();
    const unsigned n = Symbole.uTaille;
    // The real part counts rows downwards and the imaginary part columns to the right. With a
    // height of 240 pixels and 24 modules a row is 10 pixels high, so a point 35 pixels below the
    // top falls in row 3.
    repSymbole.SetRa(Complexe(rSymbole.left, rSymbole.top), Complexe(0, static_cast<double>(rSymbole.Height()) / n),
                     Complexe(static_cast<double>(rSymbole.Width()) / n, 0));
    const unsigned b = NombreOctetsSymbole(n);
    // Each byte may take four characters in the list, three digits and a separator. The extra
    // place in each buffer is for the closing zero.
    std::vector<char> octets(b + 1, 0), liste(4 * b + 1, 0);
    const TRect champ = peTxtSmb->GetClientRect();
    // Characters per line, with the scroll bar and margins taken off and 3 % held back: 580 usable
    // pixels at 8 per character give 72, then 69. The lower bound of 1 covers a very narrow field.
    const unsigned largeur = static_cast<unsigned>(
        std::max(1, (champ.Width() - uLargeurAscenseurs - 2 * uMargeTEdit) / std::max<int>(1, uLargeurCar) * 97 / 100));
    std::vector<char> texte(TailleEnveloppee(b), 0), nombres(TailleEnveloppee(4 * b), 0);
    // Each step runs only if the one before succeeded. The numbers are taken from the raw bytes
    // before the text conversion is given the same buffer.
    int ok = Octavisation(&Symbole, octets.data(), static_cast<long>(b));
    if (ok)
        ok = NumeraliseListeOctets(liste.data(), octets.data(), b);
    if (ok)
        ok = TextualiseListeOctets(octets.data(), static_cast<float>((n - 2.0) * (n - 2.0) / 8.0));
    if (ok) {
        octets[b] = '\0';
        // The byte list is wrapped in mode 2 in either case; only the text's mode depends on its
        // content.
        const unsigned char mode = IsIntelligentText(octets.data()) ? 1 : 2;
        ok = WrappText(octets.data(), b, texte.data(), static_cast<unsigned>(texte.size()), largeur, mode) &&
             WrappText(liste.data(), static_cast<unsigned>(std::strlen(liste.data())), nombres.data(),
                       static_cast<unsigned>(nombres.size()), largeur, 2);
    }
    fSymbolePresent = static_cast<std::int16_t>(ok);
    if (!ok) {
        Symbole.Set(0);
        VideChamps();
    } else {
        peTxtSmb->SetText(texte.data());
        peNumSmb->SetText(nombres.data());
        peFreq->SetValue(static_cast<float>(n));
        peNbOct->SetValue(static_cast<float>(b));
    }
    InvalidateRect(rSymbole);
}

void TLectureSymbole::RedigeLigneRapport(char* line, std::size_t size) const
{
    char duree[64] = {};
    GetPrivateString(SECTION, "durée (s)", "", duree, sizeof duree, szINIFileName);
    char comparaison[256] = {};
    const bool sans_reference = std::strcmp(szSymboleAssocie, "«none»") == 0;
    // A reference that could not be loaded closed the comparator: the line says why it has no verdict.
    const bool illisible = !sans_reference && *szSymboleAssocie && !std::strcmp(szReferenceIllisible, szSymboleAssocie);
    // A verdict needs an open comparator or a reference known to be unreadable. The unreadable
    // case is tested first below because the comparator pointer may then be null.
    const bool compare = !sans_reference && (pComparateurSymbole || illisible);
    if (illisible)
        strNcpy(comparaison, "Référence illisible", sizeof comparaison);
    else if (compare)
        pComparateurSymbole->RedigeComparaison(comparaison, sizeof comparaison);
    // A null comparison, unlike an empty text, tells the writer that nothing was compared. The
    // call at the end needs its leading colons, since the member of the same name would hide the
    // free function.
    LectureRapportee lecture;
    lecture.image = szImageUtilisee;
    lecture.symbole = &Symbole;
    lecture.frequence_forcee = wFreqForcee;
    lecture.quad = qABCD;
    lecture.symbole_associe = szSymboleAssocie;
    lecture.comparaison = compare ? comparaison : nullptr;
    lecture.duree = duree;
    ::RedigeLigneRapport(lecture, line, size);
}

void TLectureSymbole::Paint(TDC& dc, bool erase, TRect& rect)
{
    TPickupQuad::Paint(dc, erase, rect);
    dc.SetBkMode(TRANSPARENT);
    const int h = uHauteurLigne, c = uLargeurCar, mx = sMarges.x;
    // The same formulas as in the constructor; they place the image's name in the free row of the
    // options column.
    const int xOptions = mx + 11 * c + 1, yChamps = sMarges.y + h;
    const runtime::PathParts image = runtime::split_path(szImageUtilisee);
    std::string extension = image.ext;
    // Lower case makes ".BMP" match as well; the cast to unsigned char is needed because tolower
    // is not defined for negative values.
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Plane titles without one of these extensions, such as those given to drawn symbols, are not
    // shown.
    if (fAffichageOptions && (extension == ".img" || extension == ".bmp" || extension == ".smb"))
        dc.TextOut(xOptions, yChamps + 2 * h, (image.name + image.ext).c_str());
    const runtime::PathParts associe = runtime::split_path(szSymboleAssocie);
    // The caption is renewed at each painting, so code that changes the associated name only has
    // to invalidate the window.
    pbSymboleAssocie->SetCaption((associe.name + associe.ext).c_str());
    dc.TextOut(rFrequence.left, rFrequence.top, "Fréq.:");
    if (wFreqForcee) {
        TPen rouge(TColor(255, 128, 128));
        dc.SelectObject(rouge);
        dc.MoveTo(rFrequence.left, rFrequence.top);
        dc.LineTo(rFrequence.right, rFrequence.bottom);
        dc.MoveTo(rFrequence.left, rFrequence.bottom);
        dc.LineTo(rFrequence.right, rFrequence.top);
        // The pen lives only in this block, so it is taken out of the device context before it is
        // destroyed.
        dc.RestoreObjects();
    }
    if (fSymbolePresent && fPickupActif) {
        char texte[64];
        std::snprintf(texte, sizeof texte, "Nouveau point (%d,%d).", posx, posy);
        dc.TextOut(rPoint.left, rPoint.top, texte);
    }
    const MarquesSymbole* marques = pComparateurSymbole ? &pComparateurSymbole->Marques() : nullptr;
    // Drawing has the last word on whether a symbol is present. It comes after the point's line
    // above, which still depends on the value left by the handlers.
    fSymbolePresent = static_cast<std::int16_t>(AfficheMatriceSymbole(&Symbole, rSymbole, dc, marques));
}
