#pragma once

// Points, lines, quadrilaterals and polygons shown in edit fields ("x;y")
// and written in a device context ("A:x;y"), and points read back from edit
// fields. An undefined point shows as an empty field, or its letter alone.

#include <cstdint>

#include "platform/owl/dc.h"
#include "symbol/geometry.h"

class TEdit;
class TEditCR;

void AfficheValPoint(TCoordonnee point, TEdit* field);
// Exactly two integers give the point; anything else makes it undefined. The field then shows it.
void ReleveValPoint(TCoordonnee& point, TEdit* field);
void AfficheValPolygone(const TCoordonnee* points, unsigned n, TEditCR* const* fields);
void ReleveValPolygone(TCoordonnee* points, unsigned n, TEditCR* const* fields);

void AfficheValPoint(TCoordonnee point, TPoint position, TDC& dc, char letter);
void AfficheValLigne(const TLigne& line, TPoint position, TDC& dc);
void AfficheValQuad(const TQuadrilatere& quad, TPoint position, TDC& dc);
void AfficheValPolygone(const TCoordonnee* points, unsigned n, TPoint position, TDC& dc);
