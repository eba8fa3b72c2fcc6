#pragma once

// One object of the characterisation: its measures with its convex envelope, and the drawing of
// its components in the destination plane, each as a bit layer (128 object, 64 envelope, skeleton
// or polygon edges, 32 contour, 16 box or base layer, 1 envelope under the concavities).

#include "imaging/complex_m.h"
#include "imaging/object_measures.h"

#include <cstdint>
#include "station/caracterisation.h"

struct Objet_choisi {
    int numero = 0;
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    car_obj objet;
    car_obj enveloppe;
    int points_contour = 0;
};

// Measures the object and its envelope, draws the box and the centre, shows both screens.
void Mesure_objet(Objet_choisi& o, const Tables_objets& t);
// The "VISUALISATION DES COMPOSANTES" loop until ESC.
void Composantes(Objet_choisi& o);
// The polygon and the Fourier descriptors of the contour.
void Polygone(const Objet_choisi& o);
// Keeps `raies` lines of an N-point spectrum, the odd one among the low frequencies: the others are
// cleared in the coefficients and in the magnitudes; the kept magnitudes are truncated to 16 bits.
void Garde_raies(scomplex* coefficients, std::uint16_t* modules, int N, int raies);
void Fourier(const Objet_choisi& o);
