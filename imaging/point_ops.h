#pragma once

// Plane-to-plane point operations, rectangle and line drawing with bit masks,
// the reticle, and rotation with zoom. Null planes mean `source`/`destin`; the
// drawing functions need their plane. Coordinates are 0..255 and rectangles
// include both limits.

void Seuillage(int s, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Negatif(unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Opera(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);

void Remp_rect(int x0, int x1, int y0, int y1, int v, unsigned char* p);
void Zero_rect(int x0, int x1, int y0, int y1, int m, unsigned char* p);
void Un_rect(int x0, int x1, int y0, int y1, int m, unsigned char* p);
void Trfen(int x0, int x1, int y0, int y1, int m, unsigned char* p);
void Droite(int x0, int y0, int x1, int y1, unsigned char* p, int m);

void Initabret(int* t1, int* t2);
void Trfret(unsigned char* p, int x, int y);

void Rotat(float angle, int xc, int yc, float gx, float gy, char interp, unsigned char* src = nullptr,
           unsigned char* dst = nullptr);
