#include "reader/dialogues_texture.h"

#include "imaging/planes.h"
#include "reader/commandes.h"
#include "reader/options_texture.h"
#include "reader/parametres_texture.h"
#include "symbol/texture.h"
#include "workbench/fenetre.h"

void OuvreDialogueTexture(TWindow* parent, UINT id)
{
    TDialog* dialogue = nullptr;
    if (id == CM_TEXTURE_PARAMETRES)
        dialogue = new TParametres(parent);
    else
        dialogue = new TOptions(parent);
    dialogue->Create();
}

void CarteTexture(TFen* fenetre, std::uint16_t commande)
{
    TTexture::CmTextureSurPlans(pTx, commande, source, destin, PlanSuiv(destin, 1));
    fenetre->Visim(fenetre, 1, destin);
}
