/*
 * Keeps a stack in four parallel arrays, with iFonction as its depth, and copies the top entry's
 * handler and figure into fAffPtr and modefig. Adding and removing an entry both finish by passing
 * a cursor to the views through pfnRegleCurseur, which may be null.
 */
#include "workbench/registre.h"

FonctionImage TAB_FONCTION[NB_FONCTIONS] = {};
std::int16_t TAB_MODEFIG[NB_FONCTIONS] = {};
int TAB_CURSEUR[NB_FONCTIONS] = {};
TWindow* TAB_FENETRE[NB_FONCTIONS] = {};
std::int16_t iFonction = 0;
FonctionImage fAffPtr = Fonction_Vide;
std::int16_t modefig = 0;
int IdCurseur = CURSEUR_CROIX;
void (*pfnRegleCurseur)(int id, bool redraw) = nullptr;

static void RegleCurseur(int id, bool redraw = true)
{
    if (pfnRegleCurseur)
        pfnRegleCurseur(id, redraw);
}

void Fonction_Vide(TPoint&, int) {}

void Ajoute_Fonction(FonctionImage handler, int figure, int cursor, TWindow* owner)
{
    modefig = static_cast<std::int16_t>(figure);
    if (iFonction >= NB_FONCTIONS)
        return;
    TAB_FONCTION[iFonction] = handler;
    TAB_MODEFIG[iFonction] = static_cast<std::int16_t>(figure);
    TAB_CURSEUR[iFonction] = cursor;
    TAB_FENETRE[iFonction] = owner;
    fAffPtr = handler;
    ++iFonction;
    RegleCurseur(cursor);
}

void Enleve_Fonction(TWindow* owner)
{
    int found = 0;
    // The search runs from the bottom, so an owner with several entries loses its oldest one per
    // call.
    while (found < iFonction && TAB_FENETRE[found] != owner)
        ++found;
    if (found == iFonction)
        return;
    // Shifting all four arrays together keeps the remaining order: removing index 1 of 4 moves
    // entries 2 and 3 to 1 and 2.
    for (int i = found; i + 1 < iFonction; ++i) {
        TAB_FONCTION[i] = TAB_FONCTION[i + 1];
        TAB_MODEFIG[i] = TAB_MODEFIG[i + 1];
        TAB_CURSEUR[i] = TAB_CURSEUR[i + 1];
        TAB_FENETRE[i] = TAB_FENETRE[i + 1];
    }
    --iFonction;
    TAB_FONCTION[iFonction] = nullptr;
    TAB_FENETRE[iFonction] = nullptr;
    int cursor = CURSEUR_CROIX;
    if (iFonction > 0) {
        fAffPtr = TAB_FONCTION[iFonction - 1];
        modefig = TAB_MODEFIG[iFonction - 1];
        cursor = TAB_CURSEUR[iFonction - 1];
    } else {
        fAffPtr = Fonction_Vide;
        modefig = 0;
    }
    RegleCurseur(cursor);
}

TWindow* Indique_Fonction()
{
    return iFonction > 0 ? TAB_FENETRE[iFonction - 1] : nullptr;
}

void NouveauCurseur(int id)
{
    IdCurseur = id;
    RegleCurseur(id, false);
}
