/*
 * Chooses the source and destination planes and shows the choice on the selection screen.
 * Sel_source and Sel_destin take a typed digit, update the shared `plan`, `source` or `destin`,
 * then redraw the plane lines through Affplan. Lecfich loads the highlighted file into whichever
 * plane is the destination.
 */
#include "imaging/board.h"
#include "imaging/image_files.h"
#include "imaging/planes.h"
#include "platform/dos/bgi.h"
#include "station/carte.h"
#include "station/selection.h"
#include "station_services/ecran.h"

int Lecfich()
{
    // iFch counts from 1, so it is checked against 1..nbrfch before rep is indexed with iFch - 1.
    if (nbrfch <= 0 || iFch < 1 || iFch > nbrfch)
        return 0;
    return RMN(rep[iFch - 1], destin) == 1 ? 1 : 0;
}

void Sel_source(char c)
{
    const int k = c - '0';
    // Plane 3 can be chosen only while modvis is 0; other characters are ignored.
    if (k < 0 || k > 3 || (k == 3 && modvis != 0))
        return;
    plan = k;
    Calplans();
    Affsou(source);
    Affdes(destin);
    if (modvis == 0)
        Transfert(source);
}

void Sel_destin(char c)
{
    const int k = c - '0';
    if (k < 0 || k > 3 || (k == 3 && modvis != 0))
        return;
    unsigned char* p = imaging::plane_at(k);
    // Source and destination stay distinct: choosing the present source changes nothing.
    if (p == source)
        return;
    destin = p;
    // The plane before it, so that the next step makes the destination the source.
    plan = (k + 3) % 4;
    Affdes(destin);
}

void Affsou(unsigned char* p)
{
    Affplan(p, 0);
}

void Affdes(unsigned char* p)
{
    Affplan(p, 1);
}

void Affplan(unsigned char* p, int lequel)
{
    const int y = lequel == 0 ? 85 : 100;
    dos::setcolor(dos::WHITE);
    dos::outtextxy(10, y, lequel == 0 ? "Plan Source      : " : "Plan Destination : ");
    Eff_fen(160, y, 240, y + 10);
    const char* noms[4] = {"0", "1", "2", "3"};
    for (int k = 0; k < 4; ++k) {
        // Planes are matched by address, so the digit of `p` alone turns red.
        dos::setcolor(imaging::plane_at(k) == p ? dos::LIGHTRED : dos::LIGHTGRAY);
        dos::outtextxy(160 + 16 * k, y, noms[k]);
    }
}

void Aff4()
{
    const int x[4] = {250, 460, 250, 460}, y[4] = {80, 80, 100, 100};
    const char* noms[4] = {"0", "1", "2", "3"};
    for (int q = 0; q < 4; ++q) {
        dos::setcolor(q == nquad ? dos::LIGHTGREEN : dos::LIGHTGRAY);
        dos::outtextxy(x[q], y[q], noms[q]);
    }
}
