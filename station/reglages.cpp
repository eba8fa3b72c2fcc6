/*
 * Shows the acquisition settings and lets the user pick one to modify. Parametre_conv draws the
 * table, waits for a key or click, then returns the answer of the list; it changes no setting
 * itself.
 */
#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "station/dialogues.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"
#include "station/touches.h"

namespace {

void reglage(int x_nom, int y, const char* nom, int x_valeur, const char* valeur)
{
    dos::setcolor(dos::WHITE);
    dos::outtextxy(x_nom, y, nom);
    dos::setcolor(dos::LIGHTRED);
    dos::outtextxy(x_valeur, y, valeur);
}

void Aff_reglages()
{
    static const char* const integrations[6] = {"1", "2", "4", "8", "16", "32"};
    static const char* const voies[4] = {"0", "1", "2", "3"};
    static const char* const parites[3] = {"IMPAIRE", "PAIRE", "IGNOREE"};
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 355, 639, 402);
    // nbint is a power of two, not a count: 3 shows 8 integrations. A value outside 0..5 is shown
    // as 1, keeping the index inside the table.
    reglage(7, 360, "NOMBRE D'INTEGRATIONS       : ", 245, integrations[nbint >= 0 && nbint <= 5 ? nbint : 0]);
    // The mask keeps the index in 0..3, so 4 would show as channel 0.
    reglage(7, 373, "N° DE LA VOIE CAMERA        : ", 245, voies[voiecam & 3]);
    reglage(328, 360, "CONNEXITE                   : ", 565, connex != 0 ? "1" : "0");
    reglage(328, 373, "ACQUISITION COULEUR         : ", 565, camcoul != 0 ? "OUI" : "NON");
    reglage(7, 386, "PARITE DE TRAME             : ", 245, parites[parite >= 0 && parite <= 2 ? parite : 0]);
}

}  // namespace

char Parametre_conv()
{
    Eff_fen_dial();
    Aff_reglages();
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(412, "MODIFICATION : TOUCHE OU B.GAUCHE ; SORTIE : ESC OU B.DROIT !!!");
    // ESC or the right button leaves at once with 27, before the list appears.
    if (Att_sour_clav() == 27)
        return 27;
    Eff_fen_dial();
    // The letters follow the order of the labels: a for ACQUIS. COULEUR, p for PARITE DE TRAME.
    return Choix_liste("PARAMETRE CHOISI ?",
                       {"ACQUIS. COULEUR", "INTEGRATION", "VOIE CAMERA", "CONNEXITE", "PARITE DE TRAME"}, "aivcp", 360,
                       128, 20);
}
