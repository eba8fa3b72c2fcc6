#pragma once

// Object characterisation: the objects of a binary source plane labelled and listed, one picked,
// measured with its convex envelope, its characteristics shown, then its components drawn on
// demand (object, skeleton, envelope, concavities, contour, polygon, Fourier descriptors).

#include "imaging/object_measures.h"

#include <cstdint>

// The labelling's tables: per object (from 1) area, centre, box and holes.
struct Tables_objets {
    int nbobj = 0;
    int nbtrous = 0;
    std::uint32_t sur[256] = {};
    std::uint32_t cgx[256] = {};
    std::uint32_t cgy[256] = {};
    unsigned char xmi[256] = {};
    unsigned char xma[256] = {};
    unsigned char ymi[256] = {};
    unsigned char yma[256] = {};
    int trous[256] = {};
    int debordement = 0;  // more than 255 labels were needed
};

void Carac();
// The last answer of the object dialog; `choisi` the object picked.
char Sel_obj(const Tables_objets& t, int& choisi);
void Visu_tab_carac(const Tables_objets& t, int premier);
void Visu_param_obj(int numero, const car_obj& objet);
void Visu_param_ec(const car_obj& enveloppe);
void Trace1_int(const std::uint16_t* valeurs, const char* titre, int n);
// The smallest power of two above n (2n when n is one).
int Taille_fft(int n);
