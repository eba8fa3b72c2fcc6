/*
 * Asks for a zoom, a centre, an angle and an interpolation, then runs Rotat and shows the
 * destination plane. Zoom and centre come either from a window chosen over the displayed source or
 * from typed values with defaults. ESC at the first question leaves before any of this; later
 * prompts repeat until their answer is accepted.
 */
#include "imaging/board.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/dos/bgi.h"
#include "station/dialogues.h"
#include "station/mesures.h"
#include "station/saisie.h"
#include "station/selection.h"
#include "station_services/ecran.h"
#include "station/touches.h"

namespace {

// Asks until the line parses: the values typed replace the first defaults, the others stay.
template <typename T, typename Lire>
void avec_defauts(const char* prompt, T* valeurs, int nombre, Lire lire)
{
    for (;;) {
        char ligne[81];
        Ent_mes_val(ligne, sizeof ligne, prompt);
        // Parsing works on a copy that starts with the defaults, so a rejected line leaves valeurs
        // untouched. The copy limits nombre to 2.
        T lus[2] = {valeurs[0], nombre > 1 ? valeurs[1] : T{}};
        if (lire(ligne, lus, nombre)) {
            for (int i = 0; i < nombre; ++i)
                valeurs[i] = lus[i];
            return;
        }
    }
}

bool reels(const char* ligne, float* v, int n)
{
    return Lire_reels(ligne, v, n);
}

bool entiers(const char* ligne, long* v, int n)
{
    return Lire_entiers(ligne, v, n);
}

}  // namespace

char Transgeom()
{
    float zoom[2] = {1.0f, 1.0f};
    long centre[2] = {128, 128};
    float angle = 0;
    char interpolation = '0';
    Eff_fen_dial();
    const char reponse = Choix_oui_non("TRANSFORMATION GEOMETRIQUE AVEC ZOOM AUTOMATIQUE ?");
    if (reponse == 27)
        return reponse;
    Transfert(source);
    if (reponse == 'o' || reponse == 'O') {
        dos::setcolor(dos::LIGHTRED);
        Aff_mes_cent(357, "B. GAUCHE -> DIMENSION ET POSITION FENETRE");
        Aff_mes_cent(373, "B. DROIT  -> VALIDATION");
        int x1 = 64, y1 = 64, x2 = 192, y2 = 192;
        // A window of one pixel across would make an infinite zoom: it is chosen again.
        do
            Testfen_var(x1, y1, x2, y2);
        while (x2 - x1 < 1 || y2 - y1 < 1);
        // The window is stretched to the full 255 steps of the image: from 64 to 192 the factor is
        // 255 / 128, about 1.99, and the centre is 128.
        zoom[0] = 255.0f / static_cast<float>(x2 - x1);
        zoom[1] = 255.0f / static_cast<float>(y2 - y1);
        centre[0] = (x1 + x2) / 2;
        centre[1] = (y1 + y2) / 2;
    } else {
        do {
            // After a rejected zero the defaults must be 1 again, otherwise the zero would itself
            // become the default.
            zoom[0] = zoom[1] = 1.0f;
            avec_defauts("GRANDISSEMENTS EN X ET Y (DEFAUT 1 1) ? : ", zoom, 2, reels);
        } while (zoom[0] == 0 || zoom[1] == 0);
        avec_defauts("COORDONNEES CENTRE DE ROTATION (DEFAUT 128 128)? : ", centre, 2, entiers);
    }
    avec_defauts("ANGLE DE ROTATION EN DEGRES (DEFAUT 0) ? : ", &angle, 1, reels);
    for (;;) {
        char ligne[81];
        Ent_mes_val(ligne, sizeof ligne, "TYPE D'INTERPOLATION VPP (DEFAUT) -> 0 ; BILIN -> 1 ? : ");
        const char* p = ligne;
        while (*p == ' ')
            ++p;
        // Only the first character after the spaces counts, and an empty line selects '0'.
        interpolation = *p == '\0' ? '0' : *p;
        if (interpolation == '0' || interpolation == '1')
            break;
    }
    if (zoom[0] != 0 && zoom[1] != 0) {
        Rotat(angle, static_cast<int>(centre[0]), static_cast<int>(centre[1]), zoom[0], zoom[1], interpolation);
        Transfert(destin);
        flag = 1;
    }
    return reponse;
}
