#pragma once

// The resources of the symbol windows beside the shared menus: the magnifier's
// icon and the dialog templates. Every symbol program defines them at start.

#include "platform/windows/windows.h"

void DefinitRessourcesSymboles(HINSTANCE instance);
