/*
 * Turns chains of contour pixels into line segments. The plane is scanned for chain heads; each
 * chain is followed into the point tables TABX and TABY, Remp_tabsom fills TABSOM from them, and
 * the stretches between marked points go to the line table. The steps share globals: chainage and
 * wNbl must be set, as CompositionDeLignesZEBRI does, before a chain is handled.
 */
#include "symbol/vectorisation.h"

#include <algorithm>

#include "imaging/contour.h"
#include "imaging/planes.h"
#include "source/trace.h"
#include "symbol/chaining.h"
#include "symbol/contour_report.h"
#include "symbol/edges.h"
#include "symbol/line_table.h"

namespace {

// One chain at most fills the imaging library's point tables, its tail included.
constexpr int kPointsMax = 2047;

bool DansPlan(int x, int y)
{
    return x >= 0 && x < kCote && y >= 0 && y < kCote;
}

// The successor of (x, y) along the chain plane; false when it leaves the plane.
bool Avance(int& x, int& y)
{
    int dx = 0;
    int dy = 0;
    // The low three bits of a chain byte are the direction to the next pixel. x and y are moved
    // even when the result is false, so they must not index the plane then.
    Directions_vectorielles(chainage[y * kCote + x] & 7, &dx, &dy);
    x += dx;
    y += dy;
    return DansPlan(x, y);
}

bool ASuccesseur(int x, int y)
{
    // Bit 3 says that the chain goes on; a tail has it clear.
    return (chainage[y * kCote + x] & 0x08) != 0;
}

}  // namespace

int MarqueChaineTropLongue(int x, int y)
{
    // A head has nothing above its low four bits. The walk starts nowhere else, or the front of
    // the chain would be missed.
    if (chainage[y * kCote + x] > 15)
        return ErreurContour("Détection d'un prédecesseur en tête de chaîne.", 561);
    // Each marked byte loses its successor, so even a looping plane ends the walk.
    for (;;) {
        const bool suite = ASuccesseur(x, y);
        const int code = chainage[y * kCote + x] & 7;
        // 0x70 has bit 3 clear, so the scan passes over the pixel, and is above 15, so it is
        // refused as a head. The link has to be read before this write destroys it.
        chainage[y * kCote + x] = 0x70;
        if (!suite)
            return 1;
        int dx = 0;
        int dy = 0;
        Directions_vectorielles(code, &dx, &dy);
        x += dx;
        y += dy;
        if (!DansPlan(x, y))
            return ErreurContour("Erreur au suivi du chaînage.", 566);
    }
}

int ConstructionObjetsContoursZEBRI(int x, int y, int* nombre)
{
    *nombre = 0;
    if (chainage[y * kCote + x] > 15)
        return ErreurContour("Détection d'un prédecesseur en tête de chaîne.", 561);
    const int limite = std::min<int>(uLongueurMaxChaine, kPointsMax);
    const int x0 = x;
    const int y0 = y;
    // The limit also ends a chain that loops. The tail, having no successor, is added after the
    // loop: with a limit of 2047, a chain of 2047 points passes and one of 2048 is refused.
    while (ASuccesseur(x, y) && *nombre < limite) {
        TABX[*nombre] = x;
        TABY[*nombre] = y;
        ++*nombre;
        if (!Avance(x, y))
            return ErreurContour("Erreur au suivi du chaînage.", 1191);
    }
    if (*nombre < limite) {
        TABX[*nombre] = x;
        TABY[*nombre] = y;
        ++*nombre;
        return 1;
    }
    if (fTracage)
        MarqueChaineTropLongue(x0, y0);
    return ErreurContour("Dépassement de taille limite de chaîne", 568);
}

int InterpretationObjetsContoursZEBRI(int nombre)
{
    if (TABSOM[0] == 0)
        return ErreurContour("Pas de ligne sur cette chaîne.", 572);
    TCoordonnee precedent(static_cast<std::int16_t>(TABX[0]), static_cast<std::int16_t>(TABY[0]));
    for (int i = 1; i < nombre; ++i) {
        // The last point closes a segment even when unmarked. With 50 points and marks at 0 and
        // 20, the segments run from 0 to 20 and from 20 to 49.
        if (TABSOM[i] != 1 && i != nombre - 1)
            continue;
        const TCoordonnee courant(static_cast<std::int16_t>(TABX[i]), static_cast<std::int16_t>(TABY[i]));
        TLigne segment(precedent, courant);
        if (segment.Longueur() >= uLongueurMinChaine) {
            // Tested before the write, so wNbl never passes NLA.
            if (wNbl >= NLA)
                throw kExceptionTableLignesPleine;
            algnTableLignes[wNbl++] = Cv_ligne(segment);
        }
        // Moves on even when the segment was too short to keep, so the next one starts at its true
        // end.
        precedent = courant;
    }
    return 1;
}

int VectorisateurZEBRI(int x, int y)
{
    seuil_dis = 1;
    int nombre = 0;
    if (!ConstructionObjetsContoursZEBRI(x, y, &nombre))
        return ErreurContour("Echec à la construction des objets ZEBRI.", 293);
    // A chain too short to give a useful line is dropped without counting as a failure.
    if (nombre < uLongueurMinChaine)
        return 1;
    Remp_tabsom(nombre);
    if (!InterpretationObjetsContoursZEBRI(nombre))
        return ErreurContour("Echec à l'interprétation des objets ZEBRI.", 297);
    return 1;
}

int CompositionDeLignesZEBRI(unsigned char* plan)
{
    if (Numeroplan(plan) == 0)
        return 0;
    chainage = plan;
    wNbl = 0;
    bool tablePleine = false;
    try {
        for (int y = 0; y < kCote; ++y)
            for (int x = 0; x < kCote; ++x) {
                const unsigned char c = plan[y * kCote + x];
                // Starts at pixels that have a successor and bit 7 clear; isolated pixels and
                // tails are passed over.
                if ((c & 0x08) == 0 || (c & 0x80) != 0)
                    continue;
                // A failed chain ends the whole scan, and the table is left unsorted.
                if (!VectorisateurZEBRI(x, y))
                    return ErreurContour("Erreur à la vectorisation.", 638);
            }
    } catch (int condition) {
        if (condition != kExceptionTableLignesPleine)
            throw;
        // Held back until the table is sorted, then thrown again below.
        tablePleine = true;
    }
    TrieTableLignes();
    VideExclusionsLignes();
    if (tablePleine)
        throw kExceptionTableLignesPleine;
    return 1;
}
