#pragma once

// The mouse and the waits for a key or a button.

#include <cstdint>

struct etat_souris {
    std::int16_t posx = 0;
    std::int16_t posy = 0;
    std::int16_t bouton = 0;  // 0 none, 1 left, 2 right, 3 both
};

// Resets the driver and lets the pointer range over the whole screen.
void init_souris_graphique();
// Position and buttons into the record; returns the buttons.
std::int16_t lire_souris(etat_souris& s);
void curseur_on();
void curseur_off();
// Resets the driver, sets the ranges and puts the pointer at (x, y).
void limite_souris_graphique(int xmin, int xmax, int ymin, int ymax, int x, int y);
void Att_lache_bouton(etat_souris& s);
// Waits for a key or a button: a button is waited out and gives 13 (left) or 27 (right); a key
// waiting then wins. An extended key gives its first byte, 0, and leaves the scan code unread.
char Att_sour_clav();
// The next key, read whole: an extended key gives its scan code.
int Lit_touche();
// One look: the buttons, plus 4 when a key waits (left unread).
std::uint8_t Test_sour_clav();
