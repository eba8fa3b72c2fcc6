/*
 * Draws grey planes on the PC screen and builds reduced mosaics in memory. Transecr borrows the
 * screen's palette until a key or button comes, and the two Sousim functions copy source into the
 * cell of image3 that nquad names, without moving nquad on.
 */
#include "station/carte.h"

#include "imaging/board.h"
#include "imaging/planes.h"
#include "platform/board/ports.h"
#include "platform/dos/bgi.h"
#include "station_services/souris.h"

std::int16_t nquad = 0;

void Ecp(int x, int y, int valeur)
{
    board::outportb(piax, static_cast<unsigned char>(x));
    board::outportb(piay, static_cast<unsigned char>(y));
    board::outportb(piazs, static_cast<unsigned char>(valeur));
}

void Transecr(char plan)
{
    const unsigned char* p = Adresseplan(plan);
    if (p == nullptr)
        return;
    dos::palettetype ancienne;
    dos::getpalette(&ancienne);
    // Level k shows in colour number k + 1; the top level wraps to colour 0, which is given black,
    // so that every colour number stays within the 16 the screen has.
    dos::palettetype niveaux;
    const signed char valeurs[16] = {0, 63, 1, 7, 4, 5, 2, 20, 56, 57, 3, 60, 58, 61, 59, 62};
    for (int i = 0; i < 16; ++i)
        niveaux.colors[i] = valeurs[i];
    dos::setallpalette(&niveaux);
    dos::setbkcolor(0);
    // A pixel of 200 is level 12 and goes out as colour 13.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            dos::putpixel(192 + x, 112 + y, ((p[y * 256 + x] >> 4) + 1) & 15);
    Att_sour_clav();
    dos::setallpalette(&ancienne);
}

void Sousim4()
{
    const int ligne0 = 128 * ((nquad >> 1) & 1), colonne0 = 128 * (nquad & 1);
    for (int i = 0; i < 128; ++i)
        for (int j = 0; j < 128; ++j)
            image3[(ligne0 + i) * 256 + colonne0 + j] = source[(2 * i) * 256 + 2 * j];
}

void Sousim16()
{
    const int ligne0 = 64 * ((nquad >> 2) & 3), colonne0 = 64 * (nquad & 3);
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            image3[(ligne0 + i) * 256 + colonne0 + j] = source[(4 * i) * 256 + 4 * j];
}
