#pragma once

// The program's own cursors: 4 a square frame of 8 x 8 (hot spot 1, 1), 5 a
// square frame of 16 x 16 (hot spot 1, 1), 6 a cross-hair (hot spot 15, 15).

#include "platform/windows/types.h"

void DefinitCurseurs(HINSTANCE instance);
bool EstCurseurProgramme(int id);

// The hourglass while a long operation runs, the arrow again after it.
class CurseurAttente {
public:
    CurseurAttente();
    ~CurseurAttente();
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;
};
