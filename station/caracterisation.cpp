/*
 * Labels the objects of an image, lets the user pick them from a table or from the image, and
 * sends each pick on to be measured. Carac has Eti fill the tables, which are indexed by object
 * number from 1; Sel_obj shows them through Visu_tab_carac and returns the key with the chosen
 * number. The remaining functions draw result pages for one object and its "E.C.", and a bar graph
 * of 16-bit values. All drawing uses fixed coordinates on a 640 by 480 screen.
 */
#include "station/caracterisation.h"

#include "imaging/board.h"
#include "imaging/contour.h"
#include "imaging/labelling.h"
#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "platform/dos/bgi.h"
#include "station/choix_conv.h"
#include "station/composantes.h"
#include "station/mesures.h"
#include "station_services/souris.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void texte_a(int x, int y, int couleur, const char* texte)
{
    dos::setcolor(couleur);
    dos::outtextxy(x, y, texte);
}

void entier_a(int x, int y, int couleur, long long v)
{
    // A 64-bit integer takes at most 20 characters with its sign, and "%.6g" at most 13.
    char texte[24];
    std::snprintf(texte, sizeof texte, "%lld", v);
    texte_a(x, y, couleur, texte);
}

void reel_a(int x, int y, int couleur, double v)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "%.6g", v);
    texte_a(x, y, couleur, texte);
}

}  // namespace

// Gives the first power of two strictly above n: 100 gives 128, 128 gives 256 and 0 gives 1. n
// must stay below 2^30, or the shift overflows an int.
int Taille_fft(int n)
{
    int taille = 1;
    while (taille <= n)
        taille <<= 1;
    return taille;
}

void Carac()
{
    Tables_objets t;
    t.debordement = Eti(&t.nbobj, &t.nbtrous, t.sur, t.cgx, t.cgy, t.xmi, t.xma, t.ymi, t.yma, t.trous);
    Transfert(destin);
    Calsuiv();
    bool mesure = false;
    for (;;) {
        int s = 0;
        // Sel_obj also returns 27 when there are no objects, so an empty image leaves the loop at
        // once.
        if (Sel_obj(t, s) == 27)
            break;
        // Objects are numbered from 1: a pick on the background (0) measures nothing.
        if (s < 1 || s > t.nbobj)
            continue;
        Objet_choisi o;
        o.numero = s;
        o.xmin = t.xmi[s];
        o.xmax = t.xma[s];
        o.ymin = t.ymi[s];
        o.ymax = t.yma[s];
        Mesure_objet(o, t);
        mesure = true;
        Composantes(o);
    }
    // Leaving without having measured anything skips this second pass.
    if (mesure) {
        Transfert(destin);
        Calsuiv();
    }
}

// Returns the key that ended the selection. choisi is set only for S and V and may lie outside
// 1..nbobj, which Carac checks.
char Sel_obj(const Tables_objets& t, int& choisi)
{
    if (t.nbobj == 0)
        return 27;
    int premier = 1, x = 128, y = 128;
    // The first row of the last full page: with 50 objects it is 31, so rows 31 to 50 show.
    const int dernier_premier = t.nbobj < 21 ? 1 : t.nbobj - 19;
    for (;;) {
        Visu_tab_carac(t, premier);
        const char c = Selobj_conv();
        // 72 and 80 move the list by one row, 73 and 81 by twenty, 71 and 79 to its ends. The
        // start stays within 1..dernier_premier: with 50 objects, 81 goes from 1 to 21, then to
        // 31.
        switch (c) {
        case 72: premier = premier > 1 ? premier - 1 : 1; break;
        case 71: premier = 1; break;
        case 73: premier = premier > 20 ? premier - 20 : 1; break;
        case 79: premier = dernier_premier; break;
        case 80: premier = t.nbobj < 21 ? 1 : std::min(premier + 1, dernier_premier); break;
        case 81: premier = t.nbobj < 21 ? 1 : std::min(premier + 20, dernier_premier); break;
        case 's':
        case 'S':
            Transfert(source);
            // Labels count down from 255 in the image read here: 255 is object 1, 254 object 2.
            choisi = 256 - Depretic(x, y, source);
            return c;
        case 'v':
        case 'V': {
            Transfert(source);
            etat_souris souris;
            int r = 0;
            for (;;) {
                lire_souris(souris);
                // Must match the row positions in Visu_tab_carac, whose first row is at y = 100: a
                // click at y = 105 gives (105 - 84) / 16 = 1.
                r = (souris.posy - 84) / 16;
                if (souris.bouton == 1 && souris.posy >= 84 && r >= 1 && r <= 20)
                    break;
            }
            // With the list starting at 31, row 3 is object 33. A click on an empty row gives a
            // number above nbobj.
            choisi = premier + r - 1;
            dos::setcolor(dos::LIGHTGREEN);
            dos::rectangle(4, 16 * r + 80, 635, 16 * r + 94);
            Att_lache_bouton(souris);
            return c;
        }
        case 27: return 27;
        default: break;
        }
    }
}

void Visu_tab_carac(const Tables_objets& t, int premier)
{
    dos::cleardevice();
    texte_a(200, 20, dos::WHITE, "Nombre d'objets  = ");
    texte_a(200, 40, dos::WHITE, "Nombre de trous  = ");
    entier_a(370, 20, dos::LIGHTRED, t.nbobj);
    entier_a(370, 40, dos::LIGHTRED, t.nbtrous);
    if (t.debordement != 0)
        texte_a(424, 20, dos::LIGHTRED, " Nb d'étiquettes > 255 !!! ");
    static const char* const entetes[9] = {"OBJET", "SURF", "NTROU", "XCG", "YCG", "Xmin", "Xmax", "Ymin", "Ymax"};
    static const int x[9] = {16, 87, 158, 229, 300, 371, 442, 513, 584};
    dos::setcolor(dos::WHITE);
    // Nine columns 71 pixels apart end at x = 638, just inside the screen.
    for (int i = 0; i < 9; ++i) {
        dos::rectangle(71 * i + 1, 62, 71 * i + 70, 88);
        dos::rectangle(71 * i + 1, 91, 71 * i + 70, 420);
        dos::outtextxy(x[i], 70, entetes[i]);
    }
    // Twenty rows put the last at y = 404, within the frame that ends at 420. Changing the row
    // step or start also means changing the mouse arithmetic in Sel_obj.
    for (int i = 0; i < 20 && premier + i <= t.nbobj; ++i) {
        const int k = premier + i;
        const long long valeurs[9] = {k,        t.sur[k], t.trous[k], t.cgx[k], t.cgy[k],
                                      t.xmi[k], t.xma[k], t.ymi[k],   t.yma[k]};
        for (int c = 0; c < 9; ++c)
            entier_a(x[c], 16 * i + 100, dos::WHITE, valeurs[c]);
    }
}

void Visu_param_obj(int numero, const car_obj& objet)
{
    dos::cleardevice();
    dos::setcolor(dos::WHITE);
    dos::rectangle(0, 0, 639, 479);
    dos::rectangle(1, 1, 638, 30);
    texte_a(264, 15, dos::WHITE, "OBJET N° : ");
    entier_a(360, 15, dos::LIGHTRED, numero);
    struct Ligne {
        const char* nom;
        double valeur;
        bool reel;
    };
    // Holding every value as a double lets one table serve both kinds; reel selects the format,
    // and integers convert back exactly up to 2^53.
    const Ligne lignes[16] = {
        {"NB DE TROUS :", static_cast<double>(objet.nbtrous), false},
        {"SURFACE : ", static_cast<double>(objet.sur), false},
        {"XCG :", static_cast<double>(objet.cgx), false},
        {"YCG :", static_cast<double>(objet.cgy), false},
        {"XMIN :", static_cast<double>(objet.xmin), false},
        {"XMAX :", static_cast<double>(objet.xmax), false},
        {"YMIN :", static_cast<double>(objet.ymin), false},
        {"YMAX :", static_cast<double>(objet.ymax), false},
        {"PERIMETRE :", objet.per, true},
        {"COMPACITE :", objet.compac, true},
        {"MOMENT (1,1) :", static_cast<double>(objet.mu11), false},
        {"MOMENT (2,0) :", static_cast<double>(objet.mu20), false},
        {"MOMENT (0,2) :", static_cast<double>(objet.mu02), false},
        {"ORIENTATION :", objet.orien, true},
        {"LONGUEUR :", static_cast<double>(objet.longueur), false},
        {"LARGEUR :", static_cast<double>(objet.largeur), false},
    };
    for (int i = 0; i < 16; ++i) {
        texte_a(20, 50 + 20 * i, dos::WHITE, lignes[i].nom);
        if (lignes[i].reel)
            reel_a(150, 50 + 20 * i, dos::LIGHTRED, lignes[i].valeur);
        else
            entier_a(150, 50 + 20 * i, dos::LIGHTRED, static_cast<long long>(lignes[i].valeur));
    }
}

// Does not clear the screen: it fills the right half of the page drawn by Visu_param_obj and so
// must be called after it. The heights repeat that page's rows, so surface, centre, perimeter and
// compactness stand beside the object's own.
void Visu_param_ec(const car_obj& enveloppe)
{
    texte_a(340, 50, dos::WHITE, "PARAMETRES DE L'E.C.");
    texte_a(340, 70, dos::WHITE, "SURFACE : ");
    entier_a(470, 70, dos::LIGHTRED, enveloppe.sur);
    texte_a(340, 90, dos::WHITE, "XCG :");
    entier_a(470, 90, dos::LIGHTRED, enveloppe.cgx);
    texte_a(340, 110, dos::WHITE, "YCG :");
    entier_a(470, 110, dos::LIGHTRED, enveloppe.cgy);
    texte_a(340, 210, dos::WHITE, "PERIMETRE :");
    reel_a(470, 210, dos::LIGHTRED, enveloppe.per);
    texte_a(340, 230, dos::WHITE, "COMPACITE :");
    reel_a(470, 230, dos::LIGHTRED, enveloppe.compac);
    texte_a(340, 250, dos::WHITE, "TAUX CONCAV. :");
    reel_a(470, 250, dos::LIGHTRED, enveloppe.t_concav);
}

void Trace1_int(const std::uint16_t* valeurs, const char* titre, int n)
{
    dos::cleardevice();
    dos::setcolor(dos::WHITE);
    dos::outtextxy(180, 40, titre);
    dos::line(70, 460, 70, 49);
    dos::line(70, 460, 602, 460);
    dos::outtextxy(70, 472, "0");
    dos::outtextxy(67, 50, "^");
    dos::outtextxy(602, 457, ">");
    for (int y = 60; y <= 460; y += 10)
        dos::line(69, y, 71, y);
    std::uint16_t maximum = 0;
    for (int i = 0; i < n; ++i)
        maximum = std::max(maximum, valeurs[i]);
    entier_a(25, 60, dos::WHITE, maximum);
    entier_a(602, 472, dos::WHITE, n);
    // With every value 0 there is no bar to scale.
    if (maximum == 0 || n <= 0)
        return;
    dos::setcolor(dos::WHITE);
    for (int i = 0; i < n; ++i) {
        // Spreads n values over 512 pixels: 256 values stand 2 pixels apart, and above 512
        // neighbours share a column.
        const int x = static_cast<int>(70 + static_cast<long>(i) * 512 / n);
        // Square roots keep small values visible beside a large maximum: with a maximum of 10000,
        // 2500 gives 50 * 400 / 100 = 200 pixels, half the height instead of a quarter.
        const int hauteur = static_cast<int>(std::sqrt(static_cast<double>(valeurs[i])) * 400 /
                                             std::sqrt(static_cast<double>(maximum)));
        dos::line(x, 460, x, 460 - hauteur);
    }
}
