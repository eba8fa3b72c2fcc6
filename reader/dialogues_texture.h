#pragma once

// The texture menus' two dialog commands, shared by every window that carries those menus.

#include "platform/windows/types.h"

class TWindow;

// Opens a new modeless "Paramètres de détection" (CM_TEXTURE_PARAMETRES) or "Option" dialog
// over the parent; the dialog deletes itself when it is closed.
void OuvreDialogueTexture(TWindow* parent, UINT id);
