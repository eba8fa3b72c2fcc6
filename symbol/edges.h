#pragma once

// First stage of the contour pipeline: gradient directions quantised into n classes,
// Laplacians and their zero crossings, thinning, and the convolutions and border
// replacements they use. Planes are the 256 x 256 image planes (pixel (x, y) at byte
// 256 * y + x). Operations return 1 on success, else the report's 0.

#include <cstdint>

#include "imaging/planes.h"

// The side of the planes the contour pipeline walks: the imaging library's.
constexpr int kCote = imaging::kSide;

// Direction classes: a stored direction is class * 256 / n (a full turn spans 0..255).
extern std::int16_t partition;       // n, the number of classes
extern std::uint8_t base_partition;  // n / 8, classes per octant
extern float table_tangentes[32];    // upper bound of each class inside the first octant

// The zero-crossing step writes its Laplacian to this raw plane file when asked.
extern std::int16_t fHardCopy;
extern char szHardCopyFile[80];  // the plane file written while fHardCopy is set

int InitialiseObjetsContours(int n);
int RemplissageTableTangentes(int k);
int NSPH(int grand, int petit);
int FastClasseArctan(int gx, int gy);
int ClasseDirection(int gx, int gy);

int CalculeGradPolaire_2comp(unsigned char* source, unsigned char* module, unsigned char* direction, int n);
int CalculeGrad_xy(unsigned char* source, unsigned char* premier, unsigned char* second);
int CalculeDirectionGrad_2comp(unsigned char* source, unsigned char* direction, int n);
int CalculeLaplacien(int type, unsigned char* source, unsigned char* destination);
// With `zeroEntreSignes`, a pixel at exactly zero counts only where the Laplacian changes sign
// across it, so that every crossing is one pixel wide.
int CalculeZCLaplacien(unsigned char* source, unsigned char* destination, int type, std::uint8_t seuil,
                       bool zeroEntreSignes = false);
// Directions, then the zero crossings, each one pixel wide (as `zeroEntreSignes` makes them).
int CalculeContoursChaineurIteratif(int type, unsigned char* source, unsigned char* zc, unsigned char* direction, int n,
                                    std::uint8_t seuil);
int AmincissementGradientFilaire(unsigned char* plan, unsigned char* direction);

// The 3 x 3 integer convolution at (x, y), which must lie in 1..254.
std::int16_t ConvolutionLocale(const unsigned char* plan, int x, int y, const int k[9]);
int ConvolutionFlottante(const unsigned char* source, unsigned char* destination, const float k[9]);
int ConvolutionFlottanteBord(const unsigned char* source, unsigned char* destination, const float k[16]);

int RemplaceBord(unsigned char* plan);
int RemplaceNBord(unsigned char* plan, int n);
int RemplaceBord(unsigned char* plan, std::uint8_t valeur);
