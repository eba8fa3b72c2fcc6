#pragma once

// The workbench's resources, defined in code: the main menu "COMMANDS", the
// menu hints of the string table, accelerator table 7 (Shift+F1 gives 302),
// the control-bar button bitmaps, the frame icon "ICON_1" and the cursors.

#include "platform/windows/types.h"

void DefinitRessourcesAtelier(HINSTANCE instance);
