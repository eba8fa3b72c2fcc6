#pragma once

// The resources the symbol programs share, defined in code: the menus
// CONFIGVORN, TRAITEMENTVORN, CONTOURS, VORNTOOLS, VALIDVORN, TALPONMENU,
// VISUALISATION and VISUUTIL and the menu hints of their string table. Defined
// after the workbench's own resources.

#include "platform/windows/types.h"

void DefinitRessourcesVorn(HINSTANCE instance);
