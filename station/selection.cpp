/*
 * Draws the selection screen, waits for one action and carries it out. Slctim2 redraws the bars
 * and boxes, lists the files and waits in IemFich; when a file is highlighted it hands the key to
 * Touche_fonction, which reads, acquires, switches planes or starts a function key. An action that
 * leaves a new result raises flag, and Affichage then advances the planes and shows the result in
 * the way modvis asks. Affichage does not clear flag itself: its callers do, or the same result
 * would be advanced twice.
 */
#include "station/selection.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "platform/dos/command.h"
#include "station/carte.h"
#include "station/choix_conv.h"
#include "station/dialogues.h"
#include "station_services/ecran.h"
#include "station/touches.h"

#include <cstdio>

std::int16_t flag = 0;

namespace {

void noms_des_quadrants()
{
    Eff_fen(270, 80, 450, 110);
    const int x[4] = {270, 370, 270, 370}, y[4] = {80, 80, 100, 100};
    dos::setcolor(dos::LIGHTGRAY);
    // Tabfich counts from 1 and holds 0 for an empty quadrant. A number above nbrfch has no name
    // on the current page, so it is skipped rather than read from an unused entry of rep.
    for (int q = 0; q < 4; ++q)
        if (Tabfich[q] >= 1 && Tabfich[q] <= nbrfch) {
            char court[13];
            Nom8(rep[Tabfich[q] - 1], court);
            dos::outtextxy(x[q], y[q], court);
        }
}

}  // namespace

void Fonction()
{
    static const char* const touches[10] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
    static const int x_touches[10] = {24, 88, 152, 216, 280, 344, 408, 472, 536, 596};
    static const char* const noms[10] = {"OPERA.", "MESURE", "UTIL.", "DISQUE",  "GEOM.",
                                         "SEUIL.", "HISTO.", "STAT.", "SEQUEN.", "PARAM."};
    static const int x_noms[10] = {8, 76, 140, 204, 264, 326, 396, 460, 520, 584};
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 0, 639, 29);
    dos::rectangle(2, 2, 63, 27);
    // Boxes 2 to 9 follow a 64-pixel step, i = 1 giving 65 to 127. The first and last are drawn
    // apart because the same step would put their sides at 1 and 639, against or on the outer
    // frame.
    for (int i = 1; i <= 8; ++i)
        dos::rectangle(i * 64 + 1, 2, i * 64 + 63, 27);
    dos::rectangle(577, 2, 637, 27);
    for (int i = 0; i < 10; ++i) {
        dos::setcolor(dos::LIGHTRED);
        dos::outtextxy(x_touches[i], 5, touches[i]);
        dos::setcolor(dos::WHITE);
        dos::outtextxy(x_noms[i], 15, noms[i]);
    }
}

void Mode()
{
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 30, 319, 59);
    dos::rectangle(321, 30, 639, 59);
    dos::outtextxy(7, 35, "MODE DE SELECTION DES IMAGES: ");
    dos::outtextxy(7, 48, "MODE DE VISUALISATION       : ");
    dos::outtextxy(328, 35, "MEMOIRE DISPONIBLE (TAS)    : ");
    dos::outtextxy(328, 48, "VERSION MODULE ZEBRILIB DU  : ");
    dos::setcolor(dos::LIGHTRED);
    dos::outtextxy(245, 35, modvis == 1 ? "4 images" : modvis == 2 ? "16 images" : "1 image");
    dos::outtextxy(245, 48, modcoul != 0 ? "COULEUR" : "N / B");
    char memoire[16];
    std::snprintf(memoire, sizeof memoire, "%ld", dos::farcoreleft());
    dos::outtextxy(565, 35, memoire);
    dos::outtextxy(565, 48, "29/04/96");
}

void Affichage(int mode)
{
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 60, 639, 124);
    if (mode == 0) {
        dos::outtextxy(10, 65, "Fichier sélectionné : ");
        // Graphics text does not erase what lies under it, so a shorter name would leave the end
        // of the previous one visible.
        Eff_fen(189, 64, 269, 74);
        if (nbrfch > 0) {
            char court[13];
            Nom8(rep[iFch - 1], court);
            dos::setcolor(dos::LIGHTGRAY);
            dos::outtextxy(190, 65, court);
        }
        if (flag == 1) {
            if (modcoul != 0) {
                Transcoul();
            } else {
                // The new result waits in the destination plane; the planes must advance before
                // source stands for it.
                Calsuiv();
                Transfert(source);
            }
        }
    } else if (mode == 1) {
        if (flag == 1) {
            // The file is noted under the current quadrant, so this must precede the step of nquad
            // below, which runs 0, 1, 2, 3 and back to 0.
            Tabfich[nquad] = iFch;
            Calsuiv();
            Sousim4();
            nquad = static_cast<std::int16_t>((nquad + 1) % 4);
            Transfert(image3);
        }
        noms_des_quadrants();
        dos::setcolor(dos::WHITE);
        dos::outtextxy(260, 65, "Fichier sélectionné : ");
        Aff4();
    } else if (mode == 2) {
        if (flag == 1) {
            Calsuiv();
            Sousim16();
            nquad = static_cast<std::int16_t>((nquad + 1) % 16);
            Transfert(image3);
        }
    }
    // These come last because the branches above may have advanced the planes.
    Affsou(source);
    Affdes(destin);
}

char Slctim2()
{
    Fonction();
    Mode();
    Affichage(modvis);
    // The refresh above has used up any waiting result.
    flag = 0;
    Imgdir(modcoul != 0 ? "*.RVB" : "*.IMG", 0);
    dos::setcolor(dos::LIGHTGREEN);
    dos::rectangle(70, 335, 570, 350);
    dos::setcolor(dos::WHITE);
    dos::outtextxy(80, 340, " ACQUISITION D'IMAGE : ESPACE ; STOPPER L'ACQUISITION : ESC");
    const char touche = IemFich(0);
    // With no file highlighted the key is not acted on here, but the caller still receives it.
    if (iFch != 0)
        Touche_fonction(touche);
    return touche;
}

void Touche_fonction(char touche)
{
    const int t = static_cast<unsigned char>(touche);
    // Codes 1 to 4 choose the source and 5 to 8 the destination, both passed on as '0' to '3': 3
    // gives '2', and so does 7.
    if (t >= 1 && t <= 4) {
        Sel_source(static_cast<char>('0' + t - 1));
    } else if (t >= 5 && t <= 8) {
        Sel_destin(static_cast<char>('0' + t - 5));
    } else if (t == 13) {
        if (Lecfich() != 0)
            flag = 1;
        else
            Err_fich("");
    } else if (t == ' ') {
        dos::setcolor(dos::LIGHTRED);
        Aff_mes_cent(380, "ACQUISITION EN COURS ...");
        const int resultat = Acqui();
        if (modcoul == 0 && (resultat == 0 || resultat == 2))
            flag = 1;
    } else if (t == '+' || t == '-') {
        if (modvis == 1) {
            // Adding 3 modulo 4 steps back by one without going negative: 0 becomes 3, and 3
            // becomes 2.
            nquad = static_cast<std::int16_t>((nquad + (t == '+' ? 1 : 3)) % 4);
            Aff4();
        }
    } else if (t >= 59 && t <= 68) {
        // F1 to F10 arrive as scan codes 59 to 68, so 59 gives 1 and 68 gives 10.
        Touche_F(t - 58);
    } else {
        Tourne_page(t);
    }
    if (Atim() == 0 && flag == 1) {
        Affichage(modvis);
        flag = 0;
    }
    Eff_fen_dial();
}

void Entmode()
{
    const char c = Entmode_conv();
    if (c == 27)
        return;
    // Wipes the inside of the box drawn by Affichage, since the next mode lays out its texts
    // differently. ESC has already left, keeping the screen as it was.
    Eff_fen(1, 61, 638, 115);
    switch (c) {
    case '0':
        modvis = 0;
        Calplans();
        break;
    case '1':
        if (modcoul != 0) {
            Dispo_coul();
        } else {
            modvis = 1;
            // A new mosaic starts with no file in its quadrants.
            for (std::int16_t& f : Tabfich)
                f = 0;
        }
        break;
    case '2':
        if (modcoul != 0)
            Dispo_coul();
        else
            modvis = 2;
        break;
    case '3': modcoul = 0; break;
    case '4':
        // Colour forces the single image, as both mosaics are refused in colour.
        modcoul = 1;
        modvis = 0;
        break;
    default: break;
    }
    // The mosaics are built in image3, so it is emptied and may not stay the destination: the next
    // operation would write over the mosaic.
    if (modvis != 0) {
        Eff(image3);
        if (destin == image3)
            destin = image0;
    }
    // Choices 3 and 4 change the file pattern used by Slctim2, so the former page of names may no
    // longer apply.
    Init_rep();
}
