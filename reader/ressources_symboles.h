#pragma once

// The resources of the symbol windows: their icons and dialog templates.
// Every symbol program defines them at start, before any window opens.

#include "platform/windows/windows.h"

void DefinitRessourcesSymboles(HINSTANCE instance);
