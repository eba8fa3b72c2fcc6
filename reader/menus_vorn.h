#pragma once

// Copying a menu's items into another menu: the symbol tools join the
// workbench's "&Outils" popup this way.

#include "platform/owl/menu.h"

// Appends to `to` one item per item of `from`: same state flags, identifier and text.
void CopieMenu(const TMenu& from, TMenu& to);
