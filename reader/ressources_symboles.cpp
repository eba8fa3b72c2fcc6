#include "reader/ressources_symboles.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/owl/dialog.h"
#include "platform/windows/resources.h"

namespace {

using platform::Picture;

// A symbol's L and clock track under a scanning line: the pick-up windows' icon.
Picture IconeScan()
{
    Picture p;
    for (int y = 0; y < 32; ++y) {
        std::string row(32, '.');
        for (int x = 0; x < 32; ++x) {
            const bool border = x == 0 || y == 31 || x == 31 || y == 0;
            const bool l = x < 3 || y > 28;
            const bool clock = (y < 3 && (x / 3) % 2 == 0) || (x > 28 && (y / 3) % 2 == 0);
            const bool module = x > 5 && x < 26 && y > 5 && y < 26 && ((x / 4 + y / 4 + x * y / 37) % 3 == 0);
            if (border || l || clock || module)
                row[x] = '#';
            if (y == 15 && x > 1 && x < 30)
                row[x] = 'r';
        }
        p.rows.push_back(row);
    }
    p.colors = {{'r', RGB(255, 0, 0)}};
    return p;
}

// A magnifying glass.
Picture IconeLoupe()
{
    Picture p;
    for (int y = 0; y < 32; ++y) {
        std::string row(32, ' ');
        for (int x = 0; x < 32; ++x) {
            const int dx = x - 12, dy = y - 12, r2 = dx * dx + dy * dy;
            if (r2 <= 81)
                row[x] = 'c';
            if (r2 > 81 && r2 <= 121)
                row[x] = '#';
            if (x >= 19 && y >= 19 && x <= 30 && y <= 30 && std::abs(x - y) <= 2)
                row[x] = 'b';
        }
        p.rows.push_back(row);
    }
    p.colors = {{'c', RGB(192, 224, 255)}, {'b', RGB(128, 64, 0)}};
    return p;
}

TDialogTemplate Gabarit(int cx, int cy, const char* caption)
{
    TDialogTemplate t;
    // Modeless dialogs: they show as soon as they are made.
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = cx;
    t.cy = cy;
    t.caption = caption;
    return t;
}

}  // namespace

void DefinitRessourcesSymboles(HINSTANCE instance)
{
    platform::define_icon(instance, "KOR_DM_SCAN", IconeScan());
    platform::define_icon(instance, "IconeLoupe", IconeLoupe());
    RegisterDialogTemplate("AGRANDIR", Gabarit(241, 55, "Paramètres de la loupe"));
}
