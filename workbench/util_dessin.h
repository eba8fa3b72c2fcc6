#pragma once

// What the measurement window draws for each of its kinds, in its scrolled
// client coordinates, with the context's current pen and the default font.

#include <cstdint>

#include "platform/owl/dc.h"

// Kind 1: the 16 x 16 grey values from (x0, y0), headed by their columns and rows;
// the statistics block when the whole window lies inside the plane.
void DessineValeurs(TDC& dc, const unsigned char* plane, int x0, int y0);

// Kinds 2 and 3: the grey profile of a row (`ligne` true) or a column, with its axes and statistics.
void DessineProfil(TDC& dc, const unsigned char* plane, bool ligne, int index);

// Kind 4: the plane as a floating-horizon hidden-line view, front rows first.
void DessinePerspective(TDC& dc, const unsigned char* plane);

// Kind 5: the plane's statistics as `Stat_image` left them.
void DessineStatistiques(TDC& dc);

// Kind 6: the 8 x 8 covariance matrix.
void DessineCovariance(TDC& dc, const float (*matrice)[8]);

// Kind 7: the histogram bars on a square-root scale and the cumulative curve.
void DessineHistogramme(TDC& dc, const std::uint16_t* hist, const std::uint16_t* cumul);

// The image position the status bar shows for the point p of the drawing (scroll already added).
TPoint PositionMesure(int kind, TPoint p, int posx, int posy);
