/*
 * Sets up the reader program's application, frame and client window and adds the texture commands
 * to them. InitMainWindow builds the client, then the frame around it; the client loads two extra
 * menus at construction and attaches them in SetupWindow. Commands pass through its response table
 * before reaching the base class. Global pointers give other code access to the current objects
 * and are cleared by the destructors.
 */
#include "reader/wvorn/support.h"

#include "platform/windows/menu.h"
#include "reader/commandes.h"
#include "reader/dialogues_texture.h"
#include "reader/texture_quad.h"
#include "platform/windows/resources.h"
#include "source/profile.h"
#include "source/strutil.h"

TAppVornSupport* pApplicationVornSupport = nullptr;
TCadVornSupport* pCadreVornSupport = nullptr;
TFenVornSupport* pFenetreVornSupport = nullptr;
TMenu* pmnuTalpon = nullptr;

void InitialiseTextesWvorn()
{
    // Each copy is bounded by the size of its destination array, so these must remain arrays: with
    // a pointer, sizeof would give the pointer's size.
    strNcpy(TitreApplication, "Vorn - Analyse de codes symboliques", sizeof TitreApplication);
    strNcpy(TexteAbout, "Version 2.6, date\u00a0: 10/12/1997 at 14:10:25.61 (French Time)", sizeof TexteAbout);
    strNcpy(FichierAide, "aide.HLP", sizeof FichierAide);
    strNcpy(szINIFileName, "wvorn.ini", sizeof szINIFileName);
}

TAppVornSupport::TAppVornSupport()
{
    pApplicationVornSupport = this;
}

TAppVornSupport::~TAppVornSupport()
{
    // The test leaves the global alone if a later object has replaced this one.
    if (pApplicationVornSupport == this)
        pApplicationVornSupport = nullptr;
}

void TAppVornSupport::InitMainWindow()
{
    auto* client = new TFenVornSupport(nullptr);
    // The result is not stored here: the frame's constructor records it in pCadreVornSupport. Both
    // windows exist before the base call runs.
    new TCadVornSupport(nullptr, TitreApplication, client, true);
    TAppVorn::InitMainWindow();
}

TCadVornSupport::TCadVornSupport(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection)
    : TCadVorn(parent, title, client, trackMenuSelection)
{
    pCadreVornSupport = this;
}

TCadVornSupport::~TCadVornSupport()
{
    if (pCadreVornSupport == this)
        pCadreVornSupport = nullptr;
}

TFenVornSupport::TFenVornSupport(TWindow* parent) : TFenVorn(parent)
{
    pFenetreVornSupport = this;
    const HINSTANCE instance = platform::application_instance();
    // The menus must already be defined under these names in the instance.
    pmnuValidVorn = new TMenu(LoadMenu(instance, "VALIDVORN"));
    pmnuTalpon = new TMenu(LoadMenu(instance, "TALPONMENU"));
}

TFenVornSupport::~TFenVornSupport()
{
    // Both went into the "V&orn" popup, which the menu bar destroys with itself.
    delete pmnuValidVorn;
    delete pmnuTalpon;
    // Cleared because the global outlives the window and would otherwise point to a deleted menu.
    pmnuTalpon = nullptr;
    if (pFenetreVornSupport == this)
        pFenetreVornSupport = nullptr;
}

void TFenVornSupport::SetupWindow()
{
    // The base call comes first, as the appends need pmnuTraitementVorn ready. The order below is
    // the order shown: separator, textures, validations.
    TFenVorn::SetupWindow();
    pmnuTraitementVorn->AppendMenu(MF_SEPARATOR);
    pmnuTraitementVorn->AppendMenu(MF_POPUP, menu_id(*pmnuTalpon), "Te&xtures");
    pmnuTraitementVorn->AppendMenu(MF_POPUP, menu_id(*pmnuValidVorn), "&Validations");
}

bool TFenVornSupport::Find(TEventInfo& info)
{
    // Static, so the table is built once, on the first call, and shared by all windows of this
    // class. Handlers bound with OnCommandAndId receive the identifier, which lets one method
    // serve several commands.
    static const TResponseTable table{
        OnCommandAndId(CM_TEXTURE_DENSITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_GRANULOSITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_DISCONTINUITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_CONTINUITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_COMPACITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_PROXIMITE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_DETECTION, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_VRAISSEMBLANCE, &TFenVornSupport::CmTexture),
        OnCommandAndId(CM_TEXTURE_PARAMETRES, &TFenVornSupport::CmTextureDialogue),
        OnCommandAndId(CM_TEXTURE_OPTIONS, &TFenVornSupport::CmTextureDialogue),
        OnCommand(CM_TEXTURE_QUAD, &TFenVornSupport::CmTextureQuad),
    };
    // An event not matched here falls through to the base class; a command listed in both is taken
    // here.
    return table.Find(*this, info) || TFenVorn::Find(info);
}

void TFenVornSupport::CmTexture(UINT id)
{
    CarteTexture(this, static_cast<std::uint16_t>(id));
}

void TFenVornSupport::CmTextureQuad()
{
    (new TTextureQuad(this))->Create();
}

void TFenVornSupport::CmTextureDialogue(UINT id)
{
    OuvreDialogueTexture(this, id);
}
