#pragma once

// The texture menus' commands, shared by every window that carries those menus.

#include <cstdint>

#include "platform/windows/types.h"

class TFen;
class TWindow;

// A command of the texture engine (400 to 405, 407, 412) from the source into the destination, the
// plane after it as the work plane; the destination is then shown in the destination view.
void CarteTexture(TFen* fenetre, std::uint16_t commande);

// Opens a new modeless "Paramètres de détection" (CM_TEXTURE_PARAMETRES) or "Option" dialog
// over the parent; the dialog deletes itself when it is closed.
void OuvreDialogueTexture(TWindow* parent, UINT id);
