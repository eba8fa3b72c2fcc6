/*
 * Puts the mouse and the keyboard behind one set of calls, so that a screen can wait for either.
 * Readings of the mouse go through lire_souris, which the waits and the single look poll in a loop
 * or once.
 */
#include "station_services/souris.h"

#include "platform/dos/bgi.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"

void init_souris_graphique()
{
    dos::mouse_reset();
    dos::mouse_set_horizontal_range(0, dos::getmaxx());
    dos::mouse_set_vertical_range(0, dos::getmaxy());
}

std::int16_t lire_souris(etat_souris& s)
{
    const dos::MouseState m = dos::mouse_read();
    s.posx = static_cast<std::int16_t>(m.x);
    s.posy = static_cast<std::int16_t>(m.y);
    s.bouton = static_cast<std::int16_t>(m.buttons);
    return s.bouton;
}

void curseur_on()
{
    dos::mouse_show_pointer();
}

void curseur_off()
{
    dos::mouse_hide_pointer();
}

void limite_souris_graphique(int xmin, int xmax, int ymin, int ymax, int x, int y)
{
    dos::mouse_reset();
    dos::mouse_set_horizontal_range(xmin, xmax);
    dos::mouse_set_vertical_range(ymin, ymax);
    dos::mouse_set_position(x, y);
}

void Att_lache_bouton(etat_souris& s)
{
    // Returns at the first reading without a button, so that one press is not taken again by the
    // next wait; s ends with the position of the release.
    while (lire_souris(s) != 0) {}
}

char Att_sour_clav()
{
    etat_souris s;
    char answer = 0;
    while (!dos::kbhit()) {
        const int buttons = lire_souris(s);
        if (buttons != 0) {
            // Left is tested first, so both buttons together give 13.
            answer = (buttons & dos::kLeftButton) != 0 ? 13 : 27;
            Att_lache_bouton(s);
            break;
        }
    }
    if (dos::kbhit())
        answer = static_cast<char>(dos::getch());
    return answer;
}

int Lit_touche()
{
    const int touche = dos::getch();
    return touche == 0 ? dos::getch() : touche;
}

std::uint8_t Test_sour_clav()
{
    etat_souris s;
    const int buttons = lire_souris(s);
    // The buttons fill bits 0 and 1: left held with a key waiting gives 1 + 4 = 5.
    return static_cast<std::uint8_t>(buttons | (dos::kbhit() ? 4 : 0));
}
