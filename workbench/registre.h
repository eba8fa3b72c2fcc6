#pragma once

// The mouse-function registry: a stack of at most ten image-click handlers.
// The top entry receives every mouse event of the source view with a flags
// word (right down 1, left down 2, right drag 4, left drag 8, right released
// 16, left released 32); the views keep the last point in `posx`, `posy`.

#include <cstdint>

class TWindow;
struct TPoint;

using FonctionImage = void (*)(TPoint&, int);

constexpr int NB_FONCTIONS = 10;
constexpr int CURSEUR_CROIX = 6;

extern FonctionImage TAB_FONCTION[NB_FONCTIONS];
extern std::int16_t TAB_MODEFIG[NB_FONCTIONS];
extern int TAB_CURSEUR[NB_FONCTIONS];
extern TWindow* TAB_FENETRE[NB_FONCTIONS];
extern std::int16_t iFonction;
extern FonctionImage fAffPtr;
extern std::int16_t modefig;
extern int IdCurseur;

// The views apply a cursor (and redraw the source view) when an entry becomes
// current; without a source view nothing is shown.
extern void (*pfnRegleCurseur)(int id, bool redraw);

void Ajoute_Fonction(FonctionImage handler, int figure, int cursor, TWindow* owner);
void Enleve_Fonction(TWindow* owner);
TWindow* Indique_Fonction();
void Fonction_Vide(TPoint&, int);
void NouveauCurseur(int id);
