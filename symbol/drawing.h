#pragma once

// Drawing on 256 x 256 planes: segments, arrows, quadrilaterals, polygons, whole lines, the
// reticle of a picked point and the line table. Every mark takes the contrasting colour of
// the pixel under it (255 on a pixel below 128, else 0); the pixels under a temporary mark
// can be saved and put back. Rectangles given back as "changed" are bipoints (left, top,
// right, bottom), both limits included.

#include "symbol/geometry.h"
#include "symbol/reperage.h"

// The window of valid pixel coordinates, (0, 0, 255, 255).
extern const TBipoint cBipFenImage;

// The plane read and the buffer or plane written by a walk's visitor.
struct TContexteParcours {
    const unsigned char* lu = nullptr;
    unsigned char* ecrit = nullptr;
};

// Called for each point of a walk with its index; false stops the walk.
using TVisiteurPoint = bool (*)(int x, int y, unsigned index, TContexteParcours* contexte);

bool PointParcouruMemoLigne(int x, int y, unsigned index, TContexteParcours* contexte);
bool PointParcouruEcritLigne(int x, int y, unsigned index, TContexteParcours* contexte);
bool PointParcouruDessineLigne(int x, int y, unsigned index, TContexteParcours* contexte);

// Walks the segment from its first point to its second, max(|dx|, |dy|) + 1 points.
int ParcoursLigne(TBipoint segment, TContexteParcours* contexte, TVisiteurPoint visiteur, unsigned* count);

// buffer receives the pixels under the segment in walk order (up to 256 bytes).
int MemoLigne(const unsigned char* plane, TBipoint segment, unsigned char* buffer, unsigned* count);
int EcritLigne(TBipoint segment, const unsigned char* buffer, unsigned char* plane, unsigned* count);
int DessineLigne(const unsigned char* src, TBipoint segment, unsigned char* dst, unsigned* count);
int DessineLigne(const unsigned char* src, TBipoint segment, unsigned char* dst);
int DessineFleche(const unsigned char* src, TBipoint segment, unsigned char* dst);

int DessineQuadrilatere(const unsigned char* src, const TQuadrilatere& q, unsigned char* dst, TBipoint* changed);
int DessinePolygone(const unsigned char* src, const TCoordonnee* points, std::uint8_t n, unsigned char* dst,
                    TBipoint* changed);
int DessineDroite(const unsigned char* src, const TDroite& d, unsigned char* dst);

// The nine pixels of the reticle cross, coordinates taken modulo 256.
void MemoRetic(const unsigned char* plane, unsigned char* buffer, TCoordonnee centre);
void EcritRetic(unsigned char* plane, const unsigned char* buffer, TCoordonnee centre);
void DessineRetic(const unsigned char* src, TCoordonnee centre, unsigned char* dst, unsigned r);

// Draws the table's lines from the first until one shorter than seuil (and not 0).
int AffichageDeLignesZEBRI(unsigned char seuil, const unsigned char* src, unsigned char* dst, const LIGNE_AB* table,
                           unsigned n);

// Resamples src into dst through the frame (nearest neighbour).
int UseRotat(const TReperage& frame, unsigned char* src, unsigned char* dst);
// The same in place.
int UseRotat(const TReperage& frame, unsigned char* plane);

// Fills the rectangle r of dst (rows r.x0..r.x1, columns r.y0..r.y1) with the top-left block of
// src of its own size; r2 takes no part.
int CopieMosaique(const unsigned char* src, unsigned char* dst, TBipoint r, TBipoint r2);
