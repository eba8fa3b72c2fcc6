/*
 * Builds the magnifier icon in code and registers three dialog templates under the names or
 * numbers that later look them up. The templates differ only in size and caption, so one helper
 * fills the shared style.
 */
#include "reader/ressources_symboles.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/owl/dialog.h"
#include "platform/windows/resources.h"

namespace {

using platform::Picture;

// A magnifying glass.
Picture IconeLoupe()
{
    Picture p;
    for (int y = 0; y < 32; ++y) {
        std::string row(32, ' ');
        for (int x = 0; x < 32; ++x) {
            // Squared distance from the centre (12, 12) avoids a root: at y = 12, x = 21 gives 81
            // (glass), x = 23 gives 121 (rim), x = 24 gives 144 (blank).
            const int dx = x - 12, dy = y - 12, r2 = dx * dx + dy * dy;
            if (r2 <= 81)
                row[x] = 'c';
            if (r2 > 81 && r2 <= 121)
                row[x] = '#';
            // Tested last so the handle covers the rim where they meet, as at (19, 19).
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
    platform::define_icon(instance, "IconeLoupe", IconeLoupe());
    RegisterDialogTemplate("AGRANDIR", Gabarit(241, 55, "Paramètres de la loupe"));
    RegisterDialogTemplate(TResId(3), Gabarit(282, 166, "Option"));
    RegisterDialogTemplate(TResId(4), Gabarit(308, 64, "Paramètres de détection"));
}
