#pragma once

// Statistics of grey-level profiles (curves: arrays of samples) and two helpers on whole
// byte matrices: a transposition and the absolute 2 x 2 gradient of a plane.

#include <cstdint>

struct STATISTIQUES {
    std::uint16_t min = 0;
    std::uint16_t max = 0;
    std::int32_t som = 0;
    float med = 0;
    float moy = 0;
    float ecart_type = 0;
};

STATISTIQUES Statistiques_courbe(const unsigned char* curve, long n);
STATISTIQUES Statistiques_courbe(const std::uint16_t* curve, long n);
unsigned char Minimum_courbe(const unsigned char* curve, long n);
unsigned char Maximum_courbe(const unsigned char* curve, long n);
float Mediane_courbe(const unsigned char* curve, long n);
long Somme_courbe(const unsigned char* curve, long n);
int Courbe_plate(const unsigned char* curve, long n);
// Index of the middle of the widest plateau at the maximum (minimum); the earliest on a tie.
int Loc_maximum_courbe(const unsigned char* curve, unsigned n);
int Loc_minimum_courbe(const unsigned char* curve, unsigned n);
// src holds b rows of a bytes; dst receives a rows of b bytes. No overlap.
int Transposition_MAT(const unsigned char* src, unsigned char* dst, unsigned long a, unsigned long b);
// |right - p| + |up - p| at (row i, column j); the missing neighbour counts 0.
unsigned AbsGradiant2x2(unsigned char i, unsigned char j, const unsigned char* plane);
int ImageAbsGrad2x2(const unsigned char* src, unsigned char* dst);
