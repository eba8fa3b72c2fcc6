// Reading one action of the selection screen and of the directory chooser: the highlight moved
// with the cursor keys, the mouse targets, and the first other key or click.

#include "platform/dos/bgi.h"
#include "platform/dos/keyboard.h"
#include "station/selection.h"
#include "station_services/souris.h"

namespace {

constexpr int kColonneMax = 570;

void position(int i, std::int16_t& x, std::int16_t& y)
{
    x = static_cast<std::int16_t>(10 + 80 * ((i - 1) % 8));
    y = static_cast<std::int16_t>(155 + 15 * ((i - 1) / 8));
}

// Moves the highlight for a cursor key; false for any other scan code.
bool deplace(int scan, std::int16_t& i, std::int16_t& x, std::int16_t& y, int nombre)
{
    switch (scan) {
    case dos::kScanHome:
        i = 1;
        position(i, x, y);
        return true;
    case dos::kScanUp:
        if (i > 8) {
            i -= 8;
            y -= 15;
        }
        return true;
    case dos::kScanLeft:
        if (i >= 2) {
            --i;
            if (x == 10) {
                x = kColonneMax;
                y -= 15;
            } else {
                x -= 80;
            }
        }
        return true;
    case dos::kScanRight:
        if (i < nombre) {
            ++i;
            if (x == kColonneMax) {
                x = 10;
                y += 15;
            } else {
                x += 80;
            }
        }
        return true;
    case dos::kScanEnd:
        if (nombre > 0) {
            i = static_cast<std::int16_t>(nombre);
            position(i, x, y);
        }
        return true;
    case dos::kScanDown:
        if (i <= nombre - 8) {
            i += 8;
            y += 15;
        }
        return true;
    default: return false;
    }
}

// The entry of the names area under the pointer, 0 when it is no entry.
int entree_sous(const etat_souris& s, int nombre)
{
    if (s.posy < 152 || s.posy > 315 || s.posx < 0)
        return 0;
    const int entree = s.posx / 80 + 8 * ((s.posy - 152) / 15) + 1;
    return entree <= nombre ? entree : 0;
}

bool dans(const etat_souris& s, int x1, int x2, int y1, int y2)
{
    return s.posx >= x1 && s.posx <= x2 && s.posy >= y1 && s.posy <= y2;
}

// Polls the mouse, the pointer shown, until the right button (27), a left click that `clic` turns
// into an action, or a key waiting, left unread (0).
template <typename Clic>
char attend_action(etat_souris& s, Clic clic)
{
    char action = 0;
    curseur_on();
    while (action == 0 && !dos::kbhit()) {
        lire_souris(s);
        if (s.bouton == 2)
            action = 27;
        else if (s.bouton == 1)
            action = clic();
    }
    curseur_off();
    return action;
}

// The action of a left click on the selection screen; 0 off every target.
char clic_selection(const etat_souris& s, int portee)
{
    if (portee == 0 && s.posy >= 2 && s.posy <= 27)
        return static_cast<char>(dos::kScanF1 + s.posx / 64);
    if (portee == 0 && ((s.posy >= 85 && s.posy <= 95) || (s.posy >= 100 && s.posy <= 110))) {
        for (int k = 0; k < 4; ++k)
            if (s.posx >= 160 + 16 * k && s.posx <= 168 + 16 * k)
                return static_cast<char>(k + 1 + (s.posy >= 100 ? 4 : 0));
        return 0;
    }
    if (portee == 0 && s.posy >= 437 && s.posy <= 475) {
        int colonne = (s.posx - 10) / 210;
        if (colonne > 2)
            colonne = 2;
        const int ligne = (s.posy - 437) / 15;
        dos::setcolor(dos::LIGHTGREEN);
        dos::rectangle(colonne * 210 + 8, ligne * 15 + 434, colonne * 210 + 218, ligne * 15 + 446);
        return static_cast<char>('1' + ligne + 3 * colonne);
    }
    if (s.posy >= 132 && s.posy <= 142 && (dans(s, 480, 496, 132, 142) || dans(s, 512, 528, 132, 142)))
        return static_cast<char>(s.posx <= 496 ? dos::kScanPageUp : dos::kScanPageDown);
    const int entree = entree_sous(s, nbrfch);
    if (entree == 0)
        return 0;
    Lvideo(rep[iFch - 1], Fx, Fy);
    iFch = static_cast<std::int16_t>(entree);
    position(iFch, Fx, Fy);
    Hvideo(rep[iFch - 1], Fx, Fy);
    return 13;
}

// Polls the mouse until a target is hit or a key waits; the action of the mouse, 0 for a key.
char Iemfich_conv(int portee)
{
    etat_souris s;
    const char action = attend_action(s, [&] { return clic_selection(s, portee); });
    if (dos::kbhit())
        return 0;
    Att_lache_bouton(s);
    return action;
}

}  // namespace

char IemFich(int portee)
{
    for (;;) {
        if (nbrfch > 0)
            Hvideo(rep[iFch - 1], Fx, Fy);
        char action = Iemfich_conv(portee);
        if (action == 0)
            action = static_cast<char>(dos::getch());
        if (action != 0)
            return action;
        const int scan = dos::getch();
        if (nbrfch > 0)
            Lvideo(rep[iFch - 1], Fx, Fy);
        if (deplace(scan, iFch, Fx, Fy, nbrfch))
            continue;
        if ((scan >= dos::kScanF1 && scan <= dos::kScanF10) || scan == dos::kScanPageUp || scan == dos::kScanPageDown)
            return static_cast<char>(scan);
    }
}

std::int16_t Iemdir(int nombre)
{
    iDir = 1;
    std::int16_t x = 10, y = 155;
    for (;;) {
        if (nombre > 0)
            Hvideo(dir[iDir - 1], x, y);
        etat_souris s;
        char action = attend_action(s, [&]() -> char {
            const int entree = entree_sous(s, nombre);
            if (entree == 0)
                return 0;
            Lvideo(dir[iDir - 1], x, y);
            iDir = static_cast<std::int16_t>(entree);
            position(iDir, x, y);
            return 13;
        });
        if (dos::kbhit())
            action = static_cast<char>(dos::getch());
        else
            Att_lache_bouton(s);
        if (action == 27)
            return 0;
        if (action == 13)
            return nombre > 0 ? iDir : 0;
        if (action != 0)
            continue;
        const int scan = dos::getch();
        if (nombre > 0)
            Lvideo(dir[iDir - 1], x, y);
        deplace(scan, iDir, x, y, nombre);
    }
}
