/*
 * Builds one of the two texture dialogs and shows it; any id but CM_TEXTURE_PARAMETRES gets the
 * option dialog.
 */
#include "reader/dialogues_texture.h"

#include "reader/commandes.h"
#include "reader/options_texture.h"
#include "reader/parametres_texture.h"

void OuvreDialogueTexture(TWindow* parent, UINT id)
{
    TDialog* dialogue = nullptr;
    if (id == CM_TEXTURE_PARAMETRES)
        dialogue = new TParametres(parent);
    else
        dialogue = new TOptions(parent);
    dialogue->Create();
}
