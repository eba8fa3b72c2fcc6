/*
 * Drives measuring figures over the 256 x 256 plane: a figure follows the mouse and the pixels
 * beneath it are read and tabulated. Each loop limits the pointer's range, saves the pixels the
 * figure will cover, draws it, then polls lire_souris until a button or key ends it. The save
 * buffer and the position belong together: a figure is restored at its old place before its
 * coordinates change, then saved and drawn at the new one. Values are taken from the plane or from
 * a save buffer, so the drawn figure does not enter the measurement. Before returning, each tool
 * restores the monitor and resets the pointer.
 */
#include "station/mesures.h"

#include "imaging/planes.h"
#include "imaging/point_ops.h"
#include "imaging/statistics.h"
#include "platform/dos/bgi.h"
#include "platform/dos/keyboard.h"
#include "station/dialogues.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <vector>

namespace {

void nombre_a(int x, int y, long v)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%ld", v);
    dos::outtextxy(x, y, texte);
}

// `chiffres` counts significant digits, not decimals, and trailing zeros are dropped: with 5,
// 360.6244 prints as 360.62 and 5.0 as 5.
void reel_a(int x, int y, double v, int chiffres)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "%.*g", chiffres, v);
    dos::outtextxy(x, y, texte);
}

// At the end of a tool: a key that ended it is read, and the pointer ranges over the screen again.
void fin_outil()
{
    if (dos::kbhit())
        Lit_touche();
    init_souris_graphique();
}

// The reticle's panels reach into the areas the selection screen draws only in part: like the
// other measuring tools, it leaves a clear screen for the selection screen to draw on.
void fin_reticule()
{
    fin_outil();
    dos::cleardevice();
}

// The three labels stand on rows 120, 220 and 320, the same rows valeurs_reticule and the distance
// figures use; move them together.
void panneau(int gauche, const char* titre, int x_textes, const char* nx, const char* ny, const char* nz)
{
    dos::setcolor(dos::WHITE);
    dos::rectangle(gauche, 100, gauche + 110, 345);
    dos::rectangle(gauche, 345, gauche + 110, 370);
    dos::outtextxy(gauche + 15, 355, titre);
    dos::outtextxy(x_textes, 120, nx);
    dos::outtextxy(x_textes, 220, ny);
    dos::outtextxy(x_textes, 320, nz);
}

void valeurs_reticule(int x_valeurs, int x, int y, int z)
{
    dos::setcolor(dos::WHITE);
    nombre_a(x_valeurs, 120, x);
    nombre_a(x_valeurs, 220, y);
    nombre_a(x_valeurs, 320, z);
}

// The masks wrap coordinates round the plane, so the index stays within 0..65535: x = 256 reads
// column 0 and y = -1 reads row 255.
int valeur(const unsigned char* p, int x, int y)
{
    return p[(y & 0xFF) * 256 + (x & 0xFF)];
}

// The window's mean and standard deviation in a framed box at y, and its values.
void statistiques(const unsigned char* valeurs, long n, int haut, int bas, int y_textes)
{
    Eff_fen(115, haut, 435, bas);
    dos::setcolor(dos::WHITE);
    dos::rectangle(115, haut, 435, bas);
    const float moyenne = Moyenne_courbe(valeurs, n);
    const float variance = Variance_courbe(valeurs, n);
    dos::outtextxy(125, y_textes, "Ec. Type = ");
    reel_a(215, y_textes, std::sqrt(variance), 6);
    dos::outtextxy(290, y_textes, "Moyenne = ");
    reel_a(370, y_textes, moyenne, 6);
}

// Columns are 38 pixels apart and rows 20. At the limit of 16 x 16 the rule under the headings
// ends at 38 * 16 + 31 = 639, the last column of the erased area, so a wider window would not fit.
void table_de_la_fenetre(const unsigned char* valeurs, int x, int y, int w, int h)
{
    Eff_fen(0, 95, 639, 459);
    dos::setcolor(dos::WHITE);
    for (int s = 0; s < h; ++s)
        for (int t = 0; t < w; ++t)
            nombre_a(38 * t + 45, 20 * s + 120, valeurs[s * w + t]);
    // Headings are plane coordinates, not offsets within the window: a window at x = 100 has its
    // third column headed 102.
    for (int t = 0; t < w; ++t)
        nombre_a(38 * t + 45, 100, x + t);
    for (int s = 0; s < h; ++s)
        nombre_a(1, 20 * s + 120, y + s);
    dos::line(0, 113, 38 * w + 31, 113);
    dos::line(30, 95, 30, 20 * h + 108);
    statistiques(valeurs, static_cast<long>(w) * h, 30, 58, 40);
}

}  // namespace

void Testretic()
{
    // Static, so the second reticle reappears where the previous call left it, while the first
    // starts at (128, 128) on each call.
    static int x2 = 129, y2 = 129;
    dos::cleardevice();
    dos::setcolor(dos::WHITE);
    dos::outtextxy(230, 50, "COORDONNEES DU RETICULE");
    dos::rectangle(220, 40, 420, 65);
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(465, "BOUTON GAUCHE POUR MESURE DE DISTANCE !!!");
    int x1 = 128, y1 = 128;
    limite_souris_graphique(0, 255, 0, 255, x1, y1);
    unsigned char tampon1[9], tampon2[9];
    Sauveretic(source, tampon1, x1, y1);
    Ecriretic(tampon1, x1, y1);
    etat_souris s;
    // Forces one pass through the drawing branch, so the panel is filled before the pointer has
    // moved.
    bool premier = true;
    for (;;) {
        lire_souris(s);
        if (premier || s.posx != x1 || s.posy != y1) {
            Deplaceretic(source, tampon1, x1, y1, s.posx, s.posy);
            // Erases only the figures' part of the panel: 320..374 stops one pixel short of the
            // frame's right edge at 265 + 110 = 375.
            Eff_fen(320, 111, 374, 334);
            panneau(265, "RETICULE 1", 275, " X = ", " Y = ", " Z = ");
            valeurs_reticule(325, x1, y1, valeur(source, x1, y1));
            premier = false;
        }
        if (s.bouton != 0 || dos::kbhit())
            break;
    }
    // Only the left button goes on to the distance; another button, or a key with no button down,
    // ends the tool here, before Trfret has been applied to source.
    if (s.bouton != 1) {
        Restiretic(tampon1, x1, y1);
        fin_reticule();
        return;
    }
    Eff_fen(0, 450, 639, 479);
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(465, "BOUTON GAUCHE POUR CHANGEMENT DE POINT DE MESURE !!!");
    Trfret(source, x1, y1);
    // The click that fixed the first point must be over before the inner loop polls, because any
    // button ends that loop.
    Att_lache_bouton(s);
    for (;;) {
        Eff_fen(320, 111, 374, 334);
        panneau(265, "RETICULE 1", 275, " X = ", " Y = ", " Z = ");
        // Z comes from tampon1, whose element 4 is the middle of the nine saved pixels, and not
        // from source, to which Trfret has been applied by now.
        valeurs_reticule(325, x1, y1, tampon1[4]);
        panneau(75, "RETICULE 2", 85, " X = ", " Y = ", " Z = ");
        panneau(455, "DISTANCES", 465, "DX = ", "DY = ", " D = ");
        limite_souris_graphique(0, 255, 0, 255, x2, y2);
        Sauveretic(source, tampon2, x2, y2);
        Ecriretic(tampon2, x2, y2);
        premier = true;
        for (;;) {
            lire_souris(s);
            if (premier || s.posx != x2 || s.posy != y2) {
                Deplaceretic(source, tampon2, x2, y2, s.posx, s.posy);
                Eff_fen(134, 101, 184, 344);
                Eff_fen(506, 101, 564, 344);
                valeurs_reticule(135, x2, y2, tampon2[4]);
                // Signed, second point minus first: from (128, 128) to (131, 126), DX is 3 and DY
                // is -2. The sum of squares is at most 2 * 255 * 255 = 130050, well within an int.
                const int dx = x2 - x1, dy = y2 - y1;
                nombre_a(507, 120, dx);
                nombre_a(507, 220, dy);
                reel_a(507, 320, std::sqrt(static_cast<double>(dx * dx + dy * dy)), 5);
                premier = false;
            }
            if (s.bouton != 0 || dos::kbhit())
                break;
        }
        if (s.bouton != 1)
            break;
        Att_lache_bouton(s);
        // The point just clicked becomes the new first point, so a chain of distances can be
        // measured. Resret has to come before Sauveretic, so that the new tampon1 is read from
        // source after the old point has been put back. A click on the first point itself leaves
        // everything as it was.
        if (x2 != x1 || y2 != y1) {
            Resret(source, tampon1, x1, y1);
            Restiretic(tampon1, x1, y1);
            x1 = x2;
            y1 = y2;
            Sauveretic(source, tampon1, x1, y1);
            Trfret(source, x1, y1);
        }
    }
    Resret(source, tampon1, x1, y1);
    Restiretic(tampon2, x2, y2);
    fin_reticule();
}

void Testfen(int w, int h)
{
    // Large enough for the biggest window Depfen accepts, 16 x 16, whatever w and h are asked for.
    unsigned char valeurs[256];
    int x = 128, y = 128;
    Depfen(valeurs, x, y, w, h, 1);
}

// `valeurs` must hold w * h bytes after the limits are applied, 256 at most, and is left untouched
// if no left click occurs. A left click samples without ending the tool.
void Depfen(unsigned char* valeurs, int& x, int& y, int w, int h, int montre)
{
    w = w < 1 ? 1 : w > 16 ? 16 : w;
    h = h < 1 ? 1 : h > 16 ? 16 : h;
    if (montre)
        dos::cleardevice();
    // Keeps the whole window inside the plane: with w = 16 the left edge stops at 240, and the
    // pointer gets the same range.
    x = x < 0 ? 0 : x > 256 - w ? 256 - w : x;
    y = y < 0 ? 0 : y > 256 - h ? 256 - h : y;
    limite_souris_graphique(0, 256 - w, 0, 256 - h, x, y);
    // Room for the frame of a 16 x 16 window: four sides of 16 pixels, corners counted twice.
    unsigned char cadre[64];
    Sauvefen(source, cadre, x, y, w, h);
    Ecrifen(cadre, x, y, w, h);
    etat_souris s;
    for (;;) {
        lire_souris(s);
        if (s.posx != x || s.posy != y || s.bouton == 1) {
            Deplacefen(source, cadre, x, y, w, h, s.posx, s.posy);
        }
        if (s.bouton == 1) {
            // Rows are packed with stride w, not 16: for w = 5, pixel (2, 1) goes to index 7. The
            // release is not awaited, so holding the button while moving samples again on each
            // pass.
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    valeurs[j * w + i] = static_cast<unsigned char>(valeur(source, x + i, y + j));
            if (montre)
                table_de_la_fenetre(valeurs, x, y, w, h);
        }
        if (s.bouton == 2 || dos::kbhit())
            break;
    }
    Restifen(cadre, x, y, w, h);
    fin_outil();
    if (montre)
        dos::cleardevice();
}

// Alternates two phases, each left click switching between them: moving a window of fixed size,
// then resizing it from a fixed corner. Another button ends either phase; a key is looked at only
// while moving. The corners must arrive ordered and inside the plane, since they are not limited
// here as in Depfen.
void Testfen_var(int& x1, int& y1, int& x2, int& y2)
{
    int x = x1, y = y1;
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    // Four sides of up to 256 pixels, as the window may grow to the whole plane.
    std::vector<unsigned char> cadre(4 * 256);
    etat_souris s;
    for (;;) {
        Att_lache_bouton(s);
        limite_souris_graphique(0, 256 - w, 0, 256 - h, x, y);
        // Saves from source, not from the monitor, so coming round again with the frame still
        // drawn does not save the frame itself.
        Sauvefen(source, cadre.data(), x, y, w, h);
        Ecrifen(cadre.data(), x, y, w, h);
        for (;;) {
            lire_souris(s);
            if (s.posx != x || s.posy != y) {
                Deplacefen(source, cadre.data(), x, y, w, h, s.posx, s.posy);
            }
            if (s.bouton != 0 || dos::kbhit())
                break;
        }
        if (s.bouton != 1)
            break;
        Att_lache_bouton(s);
        const int ax = x, ay = y;
        // Puts the pointer on the corner opposite the anchor, so resizing starts from the present
        // size instead of jumping.
        limite_souris_graphique(0, 255, 0, 255, x + w - 1, y + h - 1);
        for (;;) {
            lire_souris(s);
            // The pointer may cross the anchor: with ax = 100 and the pointer at 90, the width is
            // 11 and the left edge 90, covering 90..100.
            const int nw = std::abs(s.posx - ax) + 1, nh = std::abs(s.posy - ay) + 1;
            const int nx = std::min<int>(s.posx, ax), ny = std::min<int>(s.posy, ay);
            if (nw != w || nh != h || nx != x || ny != y) {
                // Must run with the old position and size, before they are replaced. Deplacefen
                // cannot serve here, as it takes one size for both places.
                Restifen(cadre.data(), x, y, w, h);
                x = nx;
                y = ny;
                w = nw;
                h = nh;
                Sauvefen(source, cadre.data(), x, y, w, h);
                Ecrifen(cadre.data(), x, y, w, h);
            }
            if (s.bouton != 0)
                break;
        }
        if (s.bouton != 1)
            break;
    }
    Restifen(cadre.data(), x, y, w, h);
    fin_outil();
    x1 = x;
    y1 = y;
    x2 = x + w - 1;
    y2 = y + h - 1;
}

void Testcoupe(char genre)
{
    unsigned char valeurs[256];
    int position = 128;
    Depcoupe(valeurs, position, genre, 1);
}

// `position` is a row number for genre l or L and a column number otherwise, and returns the last
// one shown. `valeurs` needs 256 bytes and changes only on a left click.
void Depcoupe(unsigned char* valeurs, int& position, char genre, int montre)
{
    const bool ligne = genre == 'l' || genre == 'L';
    int x = position, y = position;
    limite_souris_graphique(0, 255, 0, 255, x, y);
    unsigned char coupe[256];
    Sauvecoupe(source, genre, coupe, x, y);
    Ecricoupe(coupe, genre, x, y);
    etat_souris s;
    for (;;) {
        lire_souris(s);
        // Only movement across the profile counts: for a row, sliding the mouse sideways redraws
        // nothing.
        if ((ligne ? s.posy != y : s.posx != x) || s.bouton == 1) {
            Resticoupe(coupe, genre, x, y);
            x = s.posx;
            y = s.posy;
            Sauvecoupe(source, genre, coupe, x, y);
            Ecricoupe(coupe, genre, x, y);
        }
        if (s.bouton == 1) {
            // `coupe` already holds the pixels saved from under the line, so it is the profile
            // itself and source need not be read again.
            for (int i = 0; i < 256; ++i)
                valeurs[i] = coupe[i];
            if (montre) {
                Eff_fen(0, 100, 639, 459);
                Trace(valeurs, "   COUPE DE L'IMAGE   ", "POINT", "NIVEAU");
                statistiques(valeurs, 256, 70, 98, 80);
                Eff_fen(465, 30, 575, 75);
                dos::setcolor(dos::WHITE);
                dos::rectangle(465, 30, 575, 75);
                dos::outtextxy(475, 50, ligne ? " Y = " : " X = ");
                nombre_a(525, 50, ligne ? y : x);
            }
        }
        if (s.bouton == 2 || dos::kbhit())
            break;
    }
    Resticoupe(coupe, genre, x, y);
    position = ligne ? y : x;
    fin_outil();
    if (montre)
        dos::cleardevice();
}

// Only a button ends this loop; a key typed meanwhile stays unread for the caller, unlike in the
// tools that finish with fin_outil.
int Depretic(int& x, int& y, const unsigned char* p)
{
    limite_souris_graphique(0, 255, 0, 255, x, y);
    unsigned char tampon[9];
    Sauveretic(p, tampon, x, y);
    Ecriretic(tampon, x, y);
    etat_souris s;
    for (;;) {
        lire_souris(s);
        if (s.posx != x || s.posy != y) {
            Deplaceretic(p, tampon, x, y, s.posx, s.posy);
        }
        if (s.bouton != 0)
            break;
    }
    Restiretic(tampon, x, y);
    Att_lache_bouton(s);
    init_souris_graphique();
    return valeur(p, x, y);
}
