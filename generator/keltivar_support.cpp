/*
 * Sets up the symbol generator's application, frame and client window and replaces two popups of
 * the base menu bar with its own. InitialiseKeltivar has to run first: InitMainWindow uses the
 * title it sets, and the client's constructor loads the menu it defines. Each object registers
 * itself in a global pointer on construction and clears it on destruction. The one new command
 * travels from Find to CmT0, which opens the base symbol window and turns its reading options off.
 */
#include "generator/keltivar_support.h"

#include "platform/windows/menu.h"
#include "platform/windows/resources.h"
#include "reader/commandes.h"
#include "reader/detect_lignes.h"
#include "reader/lecture_symbole.h"
#include "source/profile.h"
#include "source/strutil.h"

TAppVornPerso* pApplicationVornPerso = nullptr;
TCadVornPerso* pCadreVornPerso = nullptr;
TFenVornPerso* pFenetreVornPerso = nullptr;

void InitialiseKeltivar(HINSTANCE instance)
{
    strNcpy(TitreApplication, "Vorn - Génération de symboles Data Matrix", sizeof TitreApplication);
    strNcpy(TexteAbout, "Version : 1996", sizeof TexteAbout);
    strNcpy(FichierAide, "aide.HLP", sizeof FichierAide);
    strNcpy(szINIFileName, "keltivar.ini", sizeof szINIFileName);
    fFullScreenStartDef = 1;
    // A made symbol is not mirrored, its parity unknown, its count taken one short of the clock track.
    wProprietesLectureDefaut = static_cast<std::uint16_t>((wProprietesLectureDefaut & ~0x188u) | 0x30u);
    fOptionSeuilRaccordement = 0;
    platform::define_menu(instance, "SYMBOLE", {platform::menu_item("Symbole", CM_SYMBOLE_GENERATEUR)});
    platform::define_string(instance, CM_SYMBOLE_GENERATEUR, "Traitement de symboles");
}

TAppVornPerso::TAppVornPerso()
{
    pApplicationVornPerso = this;
}

TAppVornPerso::~TAppVornPerso()
{
    // Cleared only if it still points here, so that destroying an older object does not lose a
    // newer one.
    if (pApplicationVornPerso == this)
        pApplicationVornPerso = nullptr;
}

void TAppVornPerso::InitMainWindow()
{
    // The client comes first because the frame takes it; the frame's pointer is recorded by its
    // own constructor.
    auto* client = new TFenVornPerso(nullptr);
    new TCadVornPerso(nullptr, TitreApplication, client, true);
    TAppVorn::InitMainWindow();
}

TCadVornPerso::TCadVornPerso(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TCadVorn(parent, title, client, trackMenuSelection)
{
    pCadreVornPerso = this;
}

TCadVornPerso::~TCadVornPerso()
{
    if (pCadreVornPerso == this)
        pCadreVornPerso = nullptr;
}

TFenVornPerso::TFenVornPerso(TWindow* parent) : TFenVorn(parent)
{
    pFenetreVornPerso = this;
    pmnuSymbole = new TMenu(LoadMenu(platform::application_instance(), "SYMBOLE"));
}

TFenVornPerso::~TFenVornPerso()
{
    // The popup went into the menu bar, which destroys it with itself.
    delete pmnuSymbole;
    if (pFenetreVornPerso == this)
        pFenetreVornPerso = nullptr;
}

void TFenVornPerso::SetupWindow()
{
    TFenVorn::SetupWindow();
    if (!pmnuPrincipal)
        return;
    // "Co&ntours" first, then "V&orn", which has moved into its place.
    const UINT position = static_cast<UINT>(NumeroApplication);
    // Both calls use the same position: with 3, the first removes item 3, and item 4 slides down
    // to be removed by the second.
    pmnuPrincipal->DeleteMenu(position, MF_BYPOSITION);
    pmnuPrincipal->DeleteMenu(position, MF_BYPOSITION);
    // Both popups went with their items: their handles must not be used again.
    delete pmnuContours;
    pmnuContours = nullptr;
    delete pmnuTraitementVorn;
    pmnuTraitementVorn = nullptr;
    // With MF_POPUP the third argument is the popup's handle, not a command number.
    pmnuPrincipal->InsertMenu(4, MF_BYPOSITION | MF_POPUP, menu_id(*pmnuSymbole), "&Symboles");
    // A menu bar changed after its window exists needs DrawMenuBar to show the change.
    if (TWindow* frame = GetParentO(); frame && frame->HWindow)
        DrawMenuBar(frame->HWindow);
}

bool TFenVornPerso::Find(TEventInfo& info)
{
    static const TResponseTable table{
        OnCommand(CM_SYMBOLE_GENERATEUR, &TFenVornPerso::CmT0),
    };
    // This class's table is tried first; whatever it does not hold goes to the base class.
    return table.Find(*this, info) || TFenVorn::Find(info);
}

void TFenVornPerso::CmT0()
{
    RecordCommand(CM_SYMBOLE_GENERATEUR);
    CmMenuSymboles(CM_LECTEUR_SYMBOLE);
    // Read after the command has run, since that is what opens the window; null means there is
    // none to adjust.
    TLectureSymbole* lecteur = pLectureSymbole;
    if (!lecteur)
        return;
    lecteur->fAfficheCoordonnees = 0;
    lecteur->fMenuPickup = 0;
    lecteur->fPickupActif = 0;
    lecteur->fAffichageOptions = 0;
    lecteur->SetAffichagePolygone(SW_HIDE, kCoordonneeIndefinie, kCoordonneeIndefinie);
    lecteur->AfficheOptions();
    lecteur->Invalidate();
}
