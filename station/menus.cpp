/*
 * Runs the station from start-up through the title page to an endless menu loop. A typed digit is
 * appended to choix, Lancprog runs the operation of that code or opens a submenu, and the code
 * then ends in 0 again, ready for the next digit. Operations set flag to ask for a refresh;
 * Pas_de_menu clears it once Affichage has run. The value of modcoul decides which menus and
 * operations a code stands for.
 */
#include "station/menus.h"

#include "imaging/board.h"
#include "imaging/colour_segmentation.h"
#include "imaging/filters.h"
#include "imaging/grey_tables.h"
#include "imaging/hough.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "platform/dos/program_end.h"
#include "station/caracterisation.h"
#include "station/choix_conv.h"
#include "station/couleur.h"
#include "station/dialogues.h"
#include "station/mesures.h"
#include "station/parametres.h"
#include "station/saisie.h"
#include "station/selection.h"
#include "station_services/ecran.h"
#include "station_services/histogramme.h"
#include "station_services/souris.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::int32_t choix = 0;

namespace {

// The "loop" of most entries: the dialog again after each run until ESC; each run leaves its
// result in the destination, shows it on the board and asks for the refresh.
template <typename Dialogue, typename Operation>
void boucle(Dialogue dialogue, Operation operation)
{
    // The dialog comes first, so an immediate ESC changes neither the board nor flag.
    for (char c = dialogue(); c != 27; c = dialogue()) {
        operation(c);
        Transfert(destin);
        flag = 1;
    }
}

long seuil_couleur()
{
    long t = 0;
    Demande_entiers("Valeur du seuil (0-765) ? : ", &t, 1, 0, 765);
    return t;
}


void modification_histogramme()
{
    std::uint16_t table[256], hist[256], cum[256];
    bool une_fois = false;
    boucle(Modhisto_conv, [&](char c) {
        if (c == '5')
            Copie_plan(source, destin);
        else
            Modhist(c, table, hist, cum);
        // The histogram is computed again from the destination, so the curves shown are those of
        // the result, also after choice '5', which merely copies the source.
        Calhist(hist, cum, destin);
        Visuhist(hist, cum);
        une_fois = true;
    });
    // The curves were drawn on the screen, so it is wiped only if at least one pass drew them.
    if (une_fois)
        dos::cleardevice();
}

void convolution()
{
    boucle(Convol_conv, [](char c) {
        // The coefficients start at zero on each pass and are asked for only with 'm'; the other
        // choices hand nine zeros to Convol.
        signed char a[9] = {};
        if (c == 'm' || c == 'M') {
            long k[9] = {};
            Demande_entiers("Coefficients (A0-A8) ? : ", k, 9, -32768, 32767);
            for (int i = 0; i < 9; ++i)
                a[i] = static_cast<signed char>(k[i]);
        }
        Convol(c, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8]);
    });
}

void hough()
{
    switch (Hough_conv()) {
    case '0':
        Houghdir();
        flag = 1;
        break;
    case '1': {
        Eff_fen_dial();
        // Declared outside the loop so that each new threshold question starts from the last value
        // instead of 0.
        int t = 0;
        while (Choix_seuil(t, 0, 255) != 27) {
            Houghinv(t);
            Transfert(destin);
            flag = 1;
        }
        break;
    }
    case '2':
        Test_droite();
        flag = 1;
        break;
    default: break;
    }
}

}  // namespace

[[noreturn]] void sortie()
{
    // The text screen has to be back before anything is written, as the error message below is
    // console text.
    dos::restorecrtmode();
    dos::textattr(15);
    dos::clrscr();
    if (Ecri_param() == 0) {
        dos::console_write("Impossible d'ouvrir le fichier PARAM.DAT en écriture\n");
        dos::exit(1);
    }
    dos::exit(0);
}

void Lancprog()
{
    // The same code can mean two things: 51 to 53 open submenus in grey mode but run an operation
    // at once in colour mode.
    const bool gris = modcoul == 0;
    switch (choix) {
    case 1: Entmode(); break;
    case 3: Resti_contexte(); break;
    case 4: Ecri_contexte(); break;
    // Opening a submenu multiplies by ten, and the last line of the function then leaves the code
    // alone: 5 becomes 50 and stays 50.
    case 5: choix *= 10; break;
    // No break is needed, because sortie does not return.
    case 9: sortie();
    case 51:
        if (gris) {
            choix *= 10;
        } else {
            Its(static_cast<int>(seuil_couleur()));
            flag = 1;
        }
        break;
    case 52:
        if (gris) {
            choix *= 10;
        } else {
            Redui(static_cast<int>(seuil_couleur()));
            flag = 1;
        }
        break;
    case 53:
        if (gris)
            choix *= 10;
        else
            Testfen_segcou();
        break;
    case 54:
        if (!gris)
            Seg_redui();
        break;
    case 511:
        if (gris)
            Testfen_pseudo();
        break;
    case 512:
        // The chosen digit is the number of high bits set in the mask: '3' gives 0xFF << 5, cut to
        // 0xE0.
        if (gris)
            boucle(Masque_conv, [](char c) { Mask(static_cast<unsigned char>((0xFF << (8 - (c - '0'))) & 0xFF)); });
        break;
    case 513:
        if (gris)
            modification_histogramme();
        break;
    case 514:
        // The digit is a bit number: '0' gives 1 and '7' gives 128.
        if (gris)
            boucle(Planbit_conv, [](char c) { Planbit(static_cast<unsigned char>(1 << (c - '0'))); });
        break;
    case 515: boucle(Testres_conv, [](char c) { Testres(c); }); break;
    case 521:
        if (gris)
            convolution();
        break;
    case 522:
        if (gris) {
            long ordres[2] = {1, 1};
            Demande_entiers("Valeurs des ordres du filtre en ligne et en colonne (1-20) ? : ", ordres, 2, 1, 20);
            Moyenneur_glissant(static_cast<unsigned>(ordres[0]), static_cast<unsigned>(ordres[1]));
            flag = 1;
        }
        break;
    case 523:
        if (gris)
            boucle(Median_conv, [](char c) { Median(c); });
        break;
    case 524:
        if (gris)
            boucle(Contour_conv, [](char c) { Contour(c); });
        break;
    case 525:
        if (gris)
            boucle(Compass_conv, [](char c) { Compass(c); });
        break;
    case 531:
        if (gris)
            hough();
        break;
    case 532:
        if (gris)
            Carac();
        break;
    case 533:
        if (gris) {
            // This entry runs once instead of looping, and ESC leaves flag untouched.
            if (const char c = Morpho_conv(); c != 27) {
                Morpho(c);
                flag = 1;
            }
        }
        break;
    default: break;
    }
    // Drops the digit just handled: 511 returns to 510 and 4 to 0. A digit without an entry, such
    // as 7 in the main menu, ends the same way, so the menu simply appears again.
    choix = ((choix & 0xFFFF) / 10) * 10;
}

void Menu()
{
    const bool gris = modcoul == 0;
    switch (choix) {
    case 0:
        Aff_Menu("MENU PRINCIPAL", "MODE DE VISU", "", "RESTITUTION CONTEXTE", "SAUVEGARDE CONTEXTE", "TRAITEMENTS", "",
                 "", "", "SORTIE");
        break;
    case 50:
        // The entries shown here must keep the positions that Lancprog expects in each mode, since
        // the position gives the digit to type.
        if (gris)
            Aff_Menu("TRAITEMENTS", "MODIF. D'IMAGES", "FILTRAGE", "CARACTERISATION", "", "", "", "", "", "");
        else
            Aff_Menu("TRAITEMENTS", "I. T. S.", "COORDONNEES REDUITES", "SEGMENTATION", "SEG_REDUI", "", "", "", "",
                     "");
        break;
    case 510:
        if (gris)
            Aff_Menu("MODIFICATIONS D'IMAGES", "PSEUDO-COULEUR", "QUANTIFICATION", "MODIF. D'HISTOGRAMME",
                     "PLAN DE BIT", "RESOLUTION", "", "", "", "");
        break;
    case 520:
        if (gris)
            Aff_Menu("FILTRAGE", "CONVOLUTION", "MOYENNEUR GLISSANT", "MEDIAN", "CONTOURS", "COMPASS", "", "", "", "");
        break;
    case 530:
        if (gris)
            Aff_Menu("CARACTERISATION", "TRANSF. HOUGH", "CARACTERISATION", "MORPHOLOGIQUES", "", "", "", "", "", "");
        break;
    default: break;
    }
}

void Aff_Menu(const char* titre, const char* i1, const char* i2, const char* i3, const char* i4, const char* i5,
              const char* i6, const char* i7, const char* i8, const char* i9)
{
    Eff_fen(3, 423, 636, 476);
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 430, 639, 479);
    dos::rectangle(2, 432, 637, 477);
    const int largeur = 8 * static_cast<int>(strnlen(titre, 80));
    const int x = (640 - largeur) / 2;
    // The title box straddles the top edges of the frame at rows 430 and 432, so its area is
    // cleared before the box is drawn.
    Eff_fen(x - 16, 423, (640 + largeur) / 2 + 16, 433);
    dos::rectangle(x - 16, 423, (640 + largeur) / 2 + 16, 433);
    dos::setcolor(dos::YELLOW);
    dos::outtextxy(x, 425, titre);
    dos::setcolor(dos::WHITE);
    const char* items[9] = {i1, i2, i3, i4, i5, i6, i7, i8, i9};
    for (int k = 0; k < 9; ++k) {
        // An empty entry is skipped but keeps its number, so "SORTIE" remains 9 and reaches case 9
        // of Lancprog.
        if (items[k] == nullptr || items[k][0] == '\0')
            continue;
        char texte[96];
        std::snprintf(texte, sizeof texte, "%d --> %s", k + 1, items[k]);
        // Three entries per column: the fifth, k = 4, goes to column 1, row 1, at x = 220, y =
        // 452.
        dos::outtextxy(10 + 210 * (k / 3), 437 + 15 * (k % 3), texte);
    }
}

char Page_de_garde()
{
    auto centre = [](int y, const char* texte) {
        // Assumes 8-pixel characters, so the two double-size lines below get their x directly: 17
        // characters of 16 pixels take 272 and start at 184.
        dos::outtextxy(320 - 4 * static_cast<int>(std::strlen(texte)), y, texte);
    };
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 0, 639, 479);
    dos::rectangle(2, 2, 637, 39);
    dos::rectangle(2, 41, 637, 99);
    dos::rectangle(2, 401, 637, 439);
    dos::rectangle(2, 441, 637, 477);
    dos::rectangle(254, 340, 386, 388);
    dos::setcolor(dos::YELLOW);
    centre(16, "STATION D'ACQUISITION ET DE TRAITEMENT D'IMAGES");
    dos::setcolor(dos::LIGHTGREEN);
    centre(55, "QUBDOS");
    centre(73, "CARTE D'ACQUISITION, CAMERA ET ECRAN VGA");
    dos::setcolor(dos::WHITE);
    dos::outtextxy(264, 350, "VERSION DU");
    dos::outtextxy(264, 370, "29/04/96");
    dos::setcolor(dos::RED);
    centre(415, "LOGICIEL D'ENSEIGNEMENT");
    dos::setcolor(dos::WHITE);
    dos::rectangle(2, 101, 637, 399);
    dos::settextstyle(dos::DEFAULT_FONT, dos::HORIZ_DIR, 2);
    dos::setcolor(dos::LIGHTRED);
    dos::outtextxy(184, 200, "TRAVAUX PRATIQUES");
    dos::outtextxy(144, 230, "DE TRAITEMENT D'IMAGES");
    dos::rectangle(129, 185, 511, 261);
    // Back to size 1, on which the last centred line and the texts of the later screens depend.
    dos::settextstyle(dos::DEFAULT_FONT, dos::HORIZ_DIR, 1);
    dos::setcolor(dos::YELLOW);
    centre(455, "TOUCHE OU SOURIS POUR CONTINUER !!!");
    return Att_sour_clav();
}

void Pas_de_menu(char touche)
{
    // Dividing by 100 removes the trailing 0 and the submenu digit. From 510 this gives 5, which
    // Lancprog turns into 50, the parent menu; from 50 it gives 0, the main menu.
    if (touche == 27)
        choix = (choix & 0xFFFF) / 100;
    else
        choix += touche - '0';
    Lancprog();
    // The display comes after the operation so that it can still see the flag; clearing it earlier
    // would lose the request.
    Affichage(modvis);
    flag = 0;
}

void qubdos()
{
    Resti_param();
    nbplan = 4;
    Iniimage();
    Inicarte();
    Calplans();
    if (Initialize() != 0)
        dos::exit(1);
    // This test needs the restored parameters, so Resti_param has to come before it.
    if (modvis != 0)
        Eff(image3);
    init_souris_graphique();
    dos::setbkcolor(0);
    // The key is ignored here: ESC goes on to the menu like any other.
    Page_de_garde();
    for (;;) {
        dos::cleardevice();
        char touche = 0;
        do {
            Menu();
            // Anything but ESC or a digit from 1 to 9 asks again, so Pas_de_menu can subtract '0'
            // without checking.
            touche = Slctim2();
        } while (touche != 27 && (touche < '1' || touche > '9'));
        Pas_de_menu(touche);
    }
}
