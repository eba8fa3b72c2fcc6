#pragma once

// The program's own cursors: 4 a square frame of 8 x 8 (hot spot 1, 1), 5 a
// square frame of 16 x 16 (hot spot 1, 1), 6 a cross-hair (hot spot 15, 15).

#include "platform/windows/types.h"

void DefinitCurseurs(HINSTANCE instance);
bool EstCurseurProgramme(int id);
