/*
 * Asks the operator questions on a 640-pixel-wide screen: a centred row of cells with a cancel bar
 * below it, a one-line text entry, and messages that wait for a key or the mouse. The fixed
 * questions go through Choix_liste, which packs their texts for Choix_uni; that function draws,
 * polls mouse and keyboard and returns one character. Between polling calls, indic_visu remembers
 * whether the dialog still has to be drawn.
 */
#include "station/dialogues.h"

#include "platform/dos/bgi.h"
#include "platform/dos/console.h"
#include "platform/dos/keyboard.h"
#include "station_services/ecran.h"
#include "station_services/souris.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

std::uint8_t indic_visu = 1;

namespace {

struct Geometrie {
    int y, nombre, largeur, hauteur, x0;
};

void texte_centre_dans(int gauche, int haut, int largeur, int hauteur, const char* texte)
{
    const int longueur = static_cast<int>(std::strlen(texte));
    dos::outtextxy(gauche + (largeur - 8 * longueur) / 2, haut + (hauteur - 8) / 2, texte);
}

void cellule(const Geometrie& g, int i, const char* texte)
{
    const int gauche = g.x0 + i * g.largeur;
    dos::rectangle(gauche, g.y + 13, gauche + g.largeur - 1, g.y + 12 + g.hauteur);
    texte_centre_dans(gauche, g.y + 13, g.largeur, g.hauteur, texte);
}

void barre_annuler(const Geometrie& g)
{
    // The bar takes the strip just under the cells: with y = 360 and hauteur = 20 the cells cover
    // rows 373 to 392 and the bar 393 to 412. Its text can be centred on the screen because x0
    // centres the row there too.
    const int haut = g.y + 13 + g.hauteur;
    dos::rectangle(g.x0, haut, g.x0 + g.nombre * g.largeur - 1, haut + g.hauteur - 1);
    dos::outtextxy((640 - 8 * 7) / 2, haut + (g.hauteur - 8) / 2, "ANNULER");
}

}  // namespace

char Choix_uni(const char* titre, const char* items, const char* touches, int y, int nombre, int largeur, int hauteur,
               int mode)
{
    const Geometrie g{y, nombre, largeur, hauteur, (640 - nombre * largeur) / 2};
    const int pas = largeur / 8 + 1;
    if (mode == 0 || mode == 2)
        indic_visu = 1;
    if (indic_visu == 1) {
        indic_visu = 0;
        curseur_off();
        dos::setcolor(dos::LIGHTRED);
        const int longueur = static_cast<int>(strnlen(titre, 80));
        dos::outtextxy((640 - 8 * longueur) / 2, y, titre);
        for (int i = 0; i < nombre; ++i)
            cellule(g, i, items + i * pas);
        barre_annuler(g);
    }
    char reponse = 0;
    int choisi = -1;
    for (;;) {
        curseur_on();
        etat_souris s;
        lire_souris(s);
        if (s.bouton == 1 && s.posy >= y + 13 && s.posy <= y + 12 + hauteur) {
            for (int i = 0; i < nombre; ++i)
                if (s.posx >= g.x0 + i * largeur - 1 && s.posx <= g.x0 + (i + 1) * largeur - 1)
                    choisi = i;
            if (choisi >= 0) {
                Att_lache_bouton(s);
                reponse = touches[choisi];
            }
        } else if (s.bouton == 1 && s.posy >= y + 13 + hauteur && s.posy <= y + 12 + 2 * hauteur && s.posx >= g.x0 &&
                   s.posx <= g.x0 + nombre * largeur - 1) {
            Att_lache_bouton(s);
            reponse = 27;
        } else if (s.bouton == 2) {
            reponse = 27;
        } else if (dos::kbhit()) {
            // Read only once kbhit has reported a key, so that a polling call does not wait here.
            const int touche = Lit_touche();
            if (touche == 27) {
                reponse = 27;
            } else {
                // The first item whose key matches wins, whatever the case. An unknown key is
                // consumed: mode 0 goes on waiting, the other modes return 0.
                for (int i = 0; i < nombre && choisi < 0; ++i)
                    if (std::tolower(touche) == std::tolower(static_cast<unsigned char>(touches[i])))
                        choisi = i;
                if (choisi >= 0)
                    reponse = static_cast<char>(touche);
                else if (mode != 0)
                    return 0;
            }
        }
        if (reponse != 0 || mode != 0)
            break;
    }
    if (reponse == 0)
        return 0;
    // The next polling call must draw its dialog afresh; a poll without an answer has already
    // returned with indic_visu still at 0.
    indic_visu = 1;
    curseur_off();
    dos::setcolor(dos::LIGHTGREEN);
    // A cancelled dialog has choisi at -1, which must not be used as a cell index, so the bar is
    // repainted instead.
    if (reponse == 27 && choisi < 0)
        barre_annuler(g);
    else
        cellule(g, choisi, items + choisi * pas);
    return reponse;
}

char Choix_liste(const char* titre, std::initializer_list<const char*> items, const char* touches, int y, int largeur,
                 int hauteur, int mode)
{
    // This must stay the stride Choix_uni computes. A width of 140 gives 18 bytes, so "NON" starts
    // at byte 18; a text is cut at 17 characters and the zero fill ends it.
    const std::size_t pas = static_cast<std::size_t>(largeur / 8 + 1);
    std::vector<char> bloc(pas * items.size(), '\0');
    std::size_t i = 0;
    for (const char* texte : items)
        std::strncpy(&bloc[pas * i++], texte, pas - 1);
    return Choix_uni(titre, bloc.data(), touches, y, static_cast<int>(items.size()), largeur, hauteur, mode);
}

char Choix_oui_non(const char* question)
{
    return Choix_liste(question, {"OUI", "NON"}, "on", 360, 140, 20);
}

char Choix_ligne_colonne(const char* question)
{
    return Choix_liste(question, {"LIGNE", "COLONNE"}, "lc", 360, 100, 20);
}

void Ent_mes_val(char* buffer, int taille, const char* prompt)
{
    Eff_fen_dial();
    if (taille > 0)
        buffer[0] = '\0';
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(390, prompt);
    // The centred prompt ends at pixel 640 - x, where the entry begins. For 20 characters x is
    // 240, the end is 400 and the column, counted from 1, is 51.
    const int x = (320 - 4 * static_cast<int>(std::strlen(prompt))) & 0x7FFF;
    dos::gotoxy((640 - x) / 8 + 1, 25);
    dos::read_line(buffer, taille);
    Eff_fen_dial();
}

void Aff_mes_cent(int y, const char* texte)
{
    dos::outtextxy((320 - 4 * static_cast<int>(std::strlen(texte))) & 0x7FFF, y, texte);
}

namespace {

void message_et_attente(const char* premiere)
{
    Eff_fen_dial();
    dos::setcolor(dos::LIGHTRED);
    Aff_mes_cent(370, premiere);
    Aff_mes_cent(390, "TOUCHE OU SOURIS POUR SORTIR !!!");
    Att_sour_clav();
    Eff_fen_dial();
}

}  // namespace

void Dispo_coul()
{
    message_et_attente("OPTION NON DISPONIBLE EN MODE COULEUR !!!");
}

void Err_fich(const char* nom)
{
    // A long name is cut so that the message has at most 79 characters, 632 pixels, which still
    // fits across the screen.
    char texte[80];
    std::snprintf(texte, sizeof texte, "ERREUR SUR FICHIER %s", nom);
    message_et_attente(texte);
}
