#pragma once

// Contour following of a measured object into point tables, the enclosing
// rectangle along its orientation, polygonal approximation by recursive
// splitting, resampling of the contour and the skeleton by directional
// thinning. Directions: 0 east, 1 north-east, 2 north, ... 7 south-east (rows
// grow downwards); even directions are side steps.

#include <cstdint>

#include "imaging/object_measures.h"

constexpr int kContourPoints = 2048;

extern int TABX[kContourPoints];
extern int TABY[kContourPoints];
extern unsigned char TABSOM[kContourPoints];
extern std::int32_t seuil_dis;  // squared distance threshold of the approximation

int Constab_context(car_obj* obj, int msk, unsigned char* image, int* TABX, int* TABY, int connex, float* per_ext);
void Decod_context(int* tabx, int* taby, unsigned char* image, int msk, unsigned Nb);
void Cal_l_h_rectmin(car_obj* obj, unsigned Nb, int* TAB_X, int* TAB_Y);

std::int32_t Dist_max(int i, int j, int* k);
int Remp_tabsom(int Nb);
void Decoup_tabsom(int i, int j);
int Decod_tabsom(unsigned char* image, int msk, unsigned Nb);
int Decod_som(unsigned char* image, int msk, unsigned Nb);
int Cal_nbsom(unsigned Nb);

void Const_Tab_Inter(int* TAB, unsigned Nb_cont, unsigned Nb_interp, float* TAB1);

void Const_squel(int xmin, int xmax, int ymin, int ymax, int msk1, int msk2);
int Erod(int xmin, int xmax, int ymin, int ymax, int num, int msk1, int msk2);
