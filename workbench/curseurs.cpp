/*
 * Builds the program's cursors as text pictures of 32 rows by 32 characters and registers them
 * under numbers 4 to 6. A separate guard object shows the hourglass for as long as it lives.
 */
#include "workbench/curseurs.h"

#include <string>
#include <vector>

#include "platform/windows/resources.h"
#include "platform/windows/window.h"

// Only the border of the square is drawn; the rest of the 32 x 32 picture stays blank.
static platform::Picture Cadre(int size)
{
    platform::Picture picture;
    for (int y = 0; y < 32; ++y) {
        std::string row(32, ' ');
        if (y < size)
            for (int x = 0; x < size; ++x)
                if (y == 0 || y == size - 1 || x == 0 || x == size - 1)
                    row[x] = '#';
        picture.rows.push_back(row);
    }
    return picture;
}

static platform::Picture Croix()
{
    platform::Picture picture;
    for (int y = 0; y < 32; ++y) {
        std::string row(32, ' ');
        // Columns 4 to 26 are 23 characters, 11 on each side of the hot spot at 15.
        if (y == 15)
            row.replace(4, 23, 23, '~');
        else if (y >= 4 && y <= 26)
            row[15] = '~';
        picture.rows.push_back(row);
    }
    return picture;
}

void DefinitCurseurs(HINSTANCE instance)
{
    platform::define_cursor(instance, MAKEINTRESOURCE(4), POINT{1, 1}, Cadre(8));
    platform::define_cursor(instance, MAKEINTRESOURCE(5), POINT{1, 1}, Cadre(16));
    platform::define_cursor(instance, MAKEINTRESOURCE(6), POINT{15, 15}, Croix());
}

// Must list the same numbers as `DefinitCurseurs`.
bool EstCurseurProgramme(int id)
{
    return id == 4 || id == 5 || id == 6;
}

CurseurAttente::CurseurAttente()
{
    ::SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

CurseurAttente::~CurseurAttente()
{
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
