/*
 * Plays the files of the current page as an animation and records numbered series of images. Anima
 * moves iFch round the page, loads each file with Lecfich and shows it through Affichage, holding
 * flag at 1 for the whole run. Ecri_seq acquires into the source plane and writes it out under a
 * name built from a prefix and a counter.
 */
#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"
#include "station/saisie.h"
#include "station/selection.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"
#include "station/touches.h"

#include <cstdio>
#include <cstring>

namespace {

// Moves iFch one file on or back, wrapping at the ends: with 5 files, 5 is followed by 1 and 1 is
// preceded by 5. An empty page leaves it alone.
void pas(bool avant)
{
    if (nbrfch <= 0)
        return;
    if (avant)
        iFch = static_cast<std::int16_t>(iFch >= nbrfch ? 1 : iFch + 1);
    else
        iFch = static_cast<std::int16_t>(iFch <= 1 ? nbrfch : iFch - 1);
}

}  // namespace

void Anima()
{
    char c = Anima_conv(0);
    if (c == 27)
        return;
    flag = 1;
    iFch = 1;
    bool avant = true, arrete = false;
    for (;;) {
        if (c == '0' || c == '2') {
            // iFch already points past the image on screen, so a change of direction takes two
            // steps: after showing 5 backwards it is 4, and two steps forward make it 6.
            if (!avant) {
                pas(true);
                pas(true);
            }
            avant = true;
            arrete = false;
        } else if (c == '1' || c == '3') {
            if (avant) {
                pas(false);
                pas(false);
            }
            avant = false;
            arrete = false;
        } else if (c == '4') {
            arrete = true;
        }
        if (!arrete) {
            Lecfich();
            Affichage(modvis);
            pas(avant);
            // '2' and '3' show a single image and then stop until another command restarts the
            // run.
            if (c == '2' || c == '3')
                arrete = true;
        }
        c = Anima_conv(1);
        if (c == 27)
            break;
    }
    // The highlight returns to the first name, its text position with it, and flag drops because
    // the last image has already been shown.
    iFch = 1;
    Fx = 10;
    Fy = 155;
    flag = 0;
}

void Ecri_seq()
{
    long nombre = 0;
    Demande_entiers("NOMBRE D'IMAGES DE LA SEQUENCE ? : ", &nombre, 1, 0, 32767);
    char generique[81];
    Ent_mes_val(generique, sizeof generique, "NOM GENERIQUE (MAX 4 LETTRES) ? : ");
    // Cuts the prefix to four characters: "abcdef" becomes "abcd", and image 12 is written as
    // abcd12.img.
    generique[4] = '\0';
    const char r = Choix_oui_non("ACQUISITION AUTOMATIQUE ? ");
    const bool automatique = r == 'o' || r == 'O';
    for (long i = 1; i <= nombre;) {
        Eff_fen_dial();
        char nom[32];
        std::snprintf(nom, sizeof nom, "%.4s%ld.img", generique, i);
        dos::setcolor(dos::LIGHTRED);
        char reponse = 0;
        // The automatic series only looks for a waiting key and goes on without one; the manual
        // one blocks further down, once the name is displayed.
        if (automatique) {
            Aff_mes_cent(373, "ARRET : ESC OU B.DROIT");
            if (Test_sour_clav() != 0)
                reponse = Att_sour_clav();
        } else {
            Aff_mes_cent(373, "ACQUISITION : TOUCHE OU B.GAUCHE ; ARRET : ESC OU B.DROIT");
        }
        dos::setcolor(dos::LIGHTGREEN);
        char texte[64];
        std::snprintf(texte, sizeof texte, "NOM DU FICHIER : %s", nom);
        dos::outtextxy(180, 389, texte);
        if (!automatique)
            reponse = Att_sour_clav();
        if (reponse == 27)
            break;
        if (Acmn(source) != 0)
            break;
        // A failed write is reported but the series goes on with the next number, whereas a failed
        // acquisition ends it before anything is written.
        if (WMN(nom, source) == 0)
            Err_fich(nom);
        ++i;
    }
}
