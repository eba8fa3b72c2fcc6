/*
 * Runs the interactive colour work: pseudo-colour tables, segmentation by sampled colour ranges,
 * segmentation of a reduced image through its histogram, and a line-drawing test. The functions
 * share the globals source, destin and plan and the planes image0 to image3, so the order in which
 * they set and display them matters. image1, image2 and image3 hold blue, red and green, while
 * image0 takes grey views, labels and results. Since image1 also serves as a working destination,
 * Seg_redui rereads its file to recover the colours.
 */
#include "station/couleur.h"

#include "imaging/board.h"
#include "imaging/colour_segmentation.h"
#include "imaging/grey_tables.h"
#include "imaging/image_files.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/dos/bgi.h"
#include "platform/dos/keyboard.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"
#include "station/mesures.h"
#include "station/saisie.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

const char* const kFichierReduit = "tamponr.svg";

namespace {

// forme must be a floating-point format, because v is a double even when the caller passes an int.
void nombre_a(int x, int y, double v, const char* forme)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, forme, v);
    dos::outtextxy(x, y, texte);
}

// The 16 x 16 window of the source, moved on the board until a key or a button; its top left.
void fenetre_echantillon(int& x, int& y)
{
    dos::setcolor(dos::LIGHTRED);
    dos::outtextxy(203, 365, "VALIDATION : TOUCHE OU BOUTON");
    // A limit of 240 keeps the 16-pixel window inside the plane: 240 + 15 = 255.
    limite_souris_graphique(0, 240, 0, 240, x, y);
    unsigned char cadre[64];
    Sauvefen(source, cadre, x, y, 16, 16);
    Ecrifen(cadre, x, y, 16, 16);
    etat_souris s;
    for (bool premier = true;; premier = false) {
        lire_souris(s);
        // The first pass draws the coordinates even if the mouse has not moved.
        if (premier || s.posx != x || s.posy != y) {
            Deplacefen(source, cadre, x, y, 16, 16, s.posx, s.posy);
            Eff_fen(242, 376, 398, 396);
            dos::setcolor(dos::LIGHTRED);
            dos::rectangle(242, 376, 398, 396);
            dos::outtextxy(250, 382, "X = ");
            dos::outtextxy(330, 382, "Y = ");
            nombre_a(290, 382, x, "%.0f");
            nombre_a(370, 382, y, "%.0f");
        }
        if (s.bouton != 0 || dos::kbhit())
            break;
    }
    // The pixels kept in cadre go back first. The key is then consumed and the button's release
    // awaited, so that neither answers the next dialog.
    Restifen(cadre, x, y, 16, 16);
    if (dos::kbhit())
        Lit_touche();
    Att_lache_bouton(s);
    init_souris_graphique();
}

void copie_fenetre(const unsigned char* p, int x, int y, unsigned char* valeurs)
{
    // Coordinates wrap at 256: x = 250 and i = 10 read column 4.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            valeurs[j * 16 + i] = p[((y + j) & 0xFF) * 256 + ((x + i) & 0xFF)];
}

void vue_couleur()
{
    visnb = 0;
    plantrav = planvis = 3;
    plan = 3;
    Regplan();
}

void vue_grise_image0()
{
    visnb = 1;
    plantrav = planvis = 0;
    plan = 0;
    Regplan();
    // This also makes image1 the destination, so a threshold run afterwards writes over the blue
    // plane.
    source = image0;
    destin = image1;
    Transfert(image0);
}

struct Gamme {
    int min = 0, max = 0;
};

// Shows the spread, mean and range of the 256 sampled pixels and returns the range for Segcou. The
// tops used, 100, 210 and 320, leave room for a title 20 above and a box 48 high; the last box
// ends at 368.
Gamme bloc_statistique(const char* titre, int couleur, int x_titre, int haut, const unsigned char* plan_couleur, int x,
                       int y)
{
    unsigned char valeurs[256];
    copie_fenetre(plan_couleur, x, y, valeurs);
    Gamme g;
    Min_max(valeurs, &g.min, &g.max, 256);
    const float moyenne = Moyenne_courbe(valeurs, 256);
    const float variance = Variance_courbe(valeurs, 256);
    dos::setcolor(couleur);
    dos::outtextxy(x_titre, haut - 20, titre);
    dos::rectangle(160, haut, 480, haut + 48);
    dos::outtextxy(170, haut + 10, "Ec. Type = ");
    nombre_a(260, haut + 10, std::sqrt(variance), "%.6g");
    dos::outtextxy(335, haut + 10, "Moyenne = ");
    nombre_a(415, haut + 10, moyenne, "%.6g");
    dos::outtextxy(170, haut + 30, "Minimum = ");
    nombre_a(260, haut + 30, g.min, "%.0f");
    dos::outtextxy(335, haut + 30, "Maximum = ");
    nombre_a(415, haut + 30, g.max, "%.0f");
    return g;
}

// The reduced image back into the colour planes; false (reported) when it cannot be read whole.
bool recharge_reduit()
{
    if (RMN(kFichierReduit, image1) == 1)
        return true;
    Err_fich(kFichierReduit);
    return false;
}

}  // namespace

void Testfen_pseudo()
{
    Copie_plan(source, image0);
    plan = 0;
    Calplans();
    for (;;) {
        Transfert(source);
        Eff_fen_dial();
        const char table = Pseudo_conv();
        if (table == 27)
            break;
        if (table != 'p' && table != 'P') {
            Eff_fen_dial();
            const char automatique = Choix_oui_non("CHOIX AUTOMATIQUE DES SEUILS ?");
            if (automatique == 27)
                break;
            long bornes[2] = {0, 255};
            if (automatique == 'o' || automatique == 'O') {
                int x = 128, y = 128;
                fenetre_echantillon(x, y);
                unsigned char valeurs[256];
                copie_fenetre(source, x, y, valeurs);
                int min = 0, max = 0;
                Min_max(valeurs, &min, &max, 256);
                // A window with levels from 40 to 90 gives the bounds 40 and 90.
                bornes[0] = min;
                bornes[1] = max;
            } else {
                // Both values are asked again until the second is at least the first; equal bounds
                // pass.
                do
                    Demande_entiers("Valeurs min et max (0-255) ? : ", bornes, 2, 0, 255);
                while (bornes[1] < bornes[0]);
            }
            Callut(table, static_cast<int>(bornes[0]), static_cast<int>(bornes[1]));
        }
        Pseudo();
        Transcoul();
        const char encore = Choix_oui_non("VOULEZ-VOUS RECOMMENCER ?");
        if (encore == 27 || encore == 'N' || encore == 'n')
            break;
    }
    init_souris_graphique();
}

void Testfen_segcou()
{
    int x = 128, y = 128;
    dos::cleardevice();
    for (;;) {
        const char c = Testfen_segcou_conv();
        if (c == 27)
            break;
        // The colour view comes back for either answer; '1' needs nothing more.
        vue_couleur();
        if (c != '0')
            continue;
        Eff_fen(0, 0, 639, 370);
        Calplans();
        unsigned char valeurs[256];
        Depfen(valeurs, x, y, 16, 16, 0);
        const Gamme bleu = bloc_statistique("PLAN BLEU", dos::LIGHTBLUE, 280, 100, image1, x, y);
        const Gamme rouge = bloc_statistique("PLAN ROUGE", dos::LIGHTRED, 276, 210, image2, x, y);
        const Gamme vert = bloc_statistique("PLAN VERT", dos::LIGHTGREEN, 280, 320, image3, x, y);
        // Segcou takes green, red, blue, the reverse of the order on the screen.
        Segcou(vert.min, vert.max, rouge.min, rouge.max, bleu.min, bleu.max);
        Transfert(image0);
    }
    dos::cleardevice();
}

void Seg_redui()
{
    Redui(20);
    if (WMN(kFichierReduit, image1) == 0)
        Err_fich(kFichierReduit);
    Transcoul();
    dos::cleardevice();
    // Set once option 2 has labelled the thresholded histogram and reread the colours; option 3
    // clears it because it runs Hiscou again without labelling.
    bool segmente = false;
    int x = 128, y = 128;
    for (;;) {
        const char c = Seg_redui_conv();
        if (c == 27)
            break;
        if (c == '2') {
            if (!recharge_reduit())
                continue;
            Hiscou('1');
            vue_grise_image0();
            Eff_fen_dial();
            segmente = false;
            if (Seuil_conv(0, 255) == 0) {
                int nbobj = 0, nbtrous = 0;
                std::uint32_t sur[256], cgx[256], cgy[256];
                unsigned char xmi[256], xma[256], ymi[256], yma[256];
                int trous[256];
                // Eti reads the thresholded plane image1 and labels into image0, after which the
                // pointers are swapped back. Its tables are dropped: only the label plane is used
                // later.
                source = image1;
                destin = image0;
                Eti(&nbobj, &nbtrous, sur, cgx, cgy, xmi, xma, ymi, yma, trous);
                source = image0;
                destin = image1;
                Transfert(image0);
                // Thresholding overwrote image1, so the reduced colours are read again; a failure
                // keeps option 0 closed.
                segmente = recharge_reduit();
            }
            Eff_fen_dial();
        } else if (c == '0') {
            if (!segmente) {
                Eff_fen_dial();
                dos::setcolor(dos::LIGHTRED);
                Aff_mes_cent(380, "SEUILLER D'ABORD L'HISTOGRAMME !!!");
                Aff_mes_cent(400, "TOUCHE OU BOUTON POUR SORTIR !!!");
                Att_sour_clav();
                Eff_fen_dial();
            } else if (recharge_reduit()) {
                vue_grise_image0();
                const int etiquette = Depretic(x, y, source);
                // The value picked in image0 is turned into a label number: 253 gives 3.
                Seg_hiscou(256 - etiquette);
                Transcoul();
            }
        } else if (c == '1') {
            if (recharge_reduit())
                Transcoul();
        } else if (c == '3') {
            Hiscou('1');
            vue_grise_image0();
            segmente = false;
        }
    }
    Transcoul();
}

char Test_droite()
{
    // static brings the cross back to its last position at the next call.
    static int x = 128, y = 128;
    Eff(destin);
    Transfert(destin);
    Eff_fen_dial();
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(400, "TOUCHE OU BOUTON GAUCHE POUR TRACER !!!");
    Aff_mes_cent(410, "ESC OU BOUTON DROIT POUR SORTIR !!!");
    while (Att_sour_clav() != 27) {
        Depretic(x, y, destin);
        // The first end is copied before the second Depretic moves x and y.
        const int x1 = x, y1 = y;
        Depretic(x, y, destin);
        // Lines add up, since the plane is cleared only on entry.
        Droite(x1, y1, x, y, destin, 255);
        Transfert(destin);
    }
    return 27;
}
