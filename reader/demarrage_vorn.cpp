/*
 * Starts the program by giving the module instance to three resource setters, then creating the
 * window fonts and running the symbol reading and contour threshold initialisers.
 */
#include "reader/demarrage_vorn.h"

#include "reader/polices.h"
#include "reader/ressources_symboles.h"
#include "reader/ressources_vorn.h"
#include "symbol/line_table.h"
#include "symbol/perspective_read.h"
#include "workbench/ressources.h"

void DemarrageProgrammeSymboles(HINSTANCE instance)
{
    DefinitRessourcesAtelier(instance);
    DefinitRessourcesSymboles(instance);
    DefinitRessourcesVorn(instance);
    CreePolicesFenetres();
    InitialiseLectureSymbole();
    InitialiseSeuilsContour();
}
