/*
 * Lets the user choose a threshold on a slider and previews the binarised image after each choice.
 * Choix_seuil handles one change and returns 27 to leave; seuils calls it repeatedly, keeping the
 * threshold between calls and applying Seuillage before the preview. Seuil_conv previews on the PC
 * screen, Testseuil through Transfert.
 */
#include "imaging/board.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/dos/bgi.h"
#include "platform/dos/keyboard.h"
#include "station/dialogues.h"
#include "station/mesures.h"
#include "station/saisie.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"
#include "station_services/vga.h"

#include <cstdio>
#include <cstring>

namespace {

// Characters are 8 pixels wide, so half the text is 4 per character: "-255" starts 16 pixels left
// of x.
void centre_sur(int x, int y, int v)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%d", v);
    dos::outtextxy(x - 4 * static_cast<int>(std::strlen(texte)), y, texte);
}

// The loop of the threshold previews: each threshold chosen binarises the source into the
// destination, then `montre` shows it; 0 when one was applied.
template <typename Montre>
int seuils(int min, int max, Montre montre)
{
    int t = 0;
    bool applique = false;
    while (Choix_seuil(t, min, max) != 27) {
        Seuillage(t);
        montre();
        applique = true;
    }
    // Leaving with ESC still gives 0 if a threshold was applied before, as the destination then
    // holds a result.
    return applique ? 0 : 27;
}

}  // namespace

int Seuil_conv(int min, int max)
{
    dos::cleardevice();
    const int resultat = seuils(min, max, [] {
        Affbinvga(destin, 192, 1, 0);
        dos::setcolor(dos::LIGHTRED);
        // Frames a 256 by 256 picture whose corner is at (192, 1), one pixel outside each side.
        dos::rectangle(191, 0, 448, 257);
    });
    dos::cleardevice();
    return resultat;
}

void Testseuil(int min, int max)
{
    seuils(min, max, [] { Transfert(destin); });
}

// Updates t in place. Returns 27 to leave, 0 after a mouse change, or the key that opened the
// typed entry. max must differ from min, because the marker position divides by their difference.
char Choix_seuil(int& t, int min, int max)
{
    char prompt[80];
    std::snprintf(prompt, sizeof prompt, "Valeur du seuil (min : %d max : %d) ? : ", min, max);
    curseur_off();
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(410, "B.GAUCHE : MODIF. ; TOUCHE : VALEUR ; ESC OU B.DROIT : SORTIE");
    dos::rectangle(64, 390, 576, 400);
    dos::rectangle(48, 390, 63, 400);
    dos::rectangle(577, 390, 592, 400);
    dos::outtextxy(54, 392, "<");
    dos::outtextxy(582, 392, ">");
    centre_sur(64, 376, min);
    centre_sur(576, 376, max);
    char reponse = 0;
    for (bool fini = false; !fini;) {
        curseur_on();
        etat_souris s;
        lire_souris(s);
        if (s.bouton == 1 && s.posy >= 390 && s.posy <= 400) {
            if (s.posx >= 64 && s.posx <= 576) {
                // Maps the 512-pixel bar onto the range: from -255 to 255, column 320 gives 510 *
                // 256 / 512 - 255 = 0 and column 576 gives 255.
                t = static_cast<int>((max - min) * (s.posx - 64) / 512.0 + min);
                // The left button's release is not awaited, so holding it on an end box steps the
                // threshold again at each call. At a limit the click is ignored and the loop goes
                // on.
                fini = true;
            } else if (s.posx >= 48 && s.posx < 64 && t > min) {
                --t;
                fini = true;
            } else if (s.posx > 576 && s.posx <= 592 && t < max) {
                ++t;
                fini = true;
            }
        } else if (s.bouton == 2) {
            // Waits for the release so that the same press is not read again by the next dialogue.
            Att_lache_bouton(s);
            reponse = 27;
            fini = true;
        } else if (dos::kbhit()) {
            const int touche = Lit_touche();
            if (touche == 27) {
                reponse = 27;
            } else {
                long v = t;
                Demande_entiers(prompt, &v, 1, min, max);
                t = static_cast<int>(v);
                reponse = static_cast<char>(touche);
            }
            fini = true;
        }
    }
    curseur_off();
    Eff_fen(242, 360, 398, 380);
    dos::setcolor(dos::LIGHTRED);
    dos::rectangle(242, 360, 398, 380);
    char texte[32];
    std::snprintf(texte, sizeof texte, " SEUIL = %d", t);
    dos::outtextxy(262, 366, texte);
    dos::setcolor(dos::LIGHTGREEN);
    Eff_fen(62, 385, 578, 389);
    // Inverse of the click mapping: 0 within -255 to 255 comes back to column 320. The cleared
    // strip is 2 pixels wider at each end than the bar, to hold the marker's half width.
    const int x = static_cast<int>((t - min) * 512.0 / (max - min) + 64);
    dos::line(x - 2, 385, x, 389);
    dos::line(x + 2, 385, x, 389);
    dos::line(x - 2, 385, x + 2, 385);
    return reponse;
}
