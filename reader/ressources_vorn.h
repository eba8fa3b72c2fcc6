#pragma once

// The resources the symbol programs share, defined in code: the menus
// CONFIGVORN, TRAITEMENTVORN, CONTOURS, VORNTOOLS, VALIDVORN, TALPONMENU,
// VISUALISATION and VISUUTIL, the menu hints of their string table and the
// icon "KOR_DM_SCAN". Defined after the workbench's own resources.

#include "platform/windows/types.h"

void DefinitRessourcesVorn(HINSTANCE instance);
