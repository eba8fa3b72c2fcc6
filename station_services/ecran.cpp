/*
 * Starts the graphics screen and clears parts of it. Eff_fen narrows the viewport to clear it,
 * then restores the full screen so that later drawing uses screen coordinates.
 */
#include "station_services/ecran.h"

#include "platform/dos/bgi.h"
#include "platform/dos/console.h"

std::int16_t Initialize()
{
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    // Kept in a variable because reading the code resets it.
    const int result = dos::graphresult();
    if (result == dos::grOk)
        return 0;
    dos::console_printf("Erreur graphique : %s\n", dos::grapherrormsg(result));
    return 1;
}

void Eff_fen(int x1, int y1, int x2, int y2)
{
    dos::setviewport(x1, y1, x2, y2, 1);
    dos::clearviewport();
    dos::setviewport(0, 0, dos::getmaxx(), dos::getmaxy(), 1);
}

void Eff_fen_dial()
{
    Eff_fen(0, 351, 639, 421);
}

void Eff_fen_fich()
{
    Eff_fen(3, 147, 636, 327);
}
