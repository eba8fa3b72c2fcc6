#pragma once

// The image planes: 256 rows of 256 bytes, pixel (x, y) at byte y * 256 + x,
// row 0 at the top. Operations that take an optional plane use `source` for a
// null source and `destin` for a null destination; the DOS build passes no
// plane at all, so every plane parameter has that null default.

extern unsigned char* image0;
extern unsigned char* image1;  // blue of a colour image
extern unsigned char* image2;  // red
extern unsigned char* image3;  // green
extern unsigned char* image4;
extern unsigned char* image5;
extern unsigned char* image6;
extern unsigned char* image7;

extern int nbplan;
extern int plan;
extern unsigned char* source;
extern unsigned char* destin;
extern long timage;
extern int timage_2;
extern int modcoul;
extern int presacq;
extern int connex;
extern int modvis;
extern int modsor;
extern int modseq;

#if SUITE_DOS
// 1, 2 or 4 planes as chosen in `nbplan`; a failed allocation ends the program.
int Iniimage(int n = nbplan);
#else
// 4 or 8 planes; 0 done, 1 when memory is short or n is another count.
int Iniimage(int n);
#endif

void Calplans();
void Calsuiv();
void Calsuiv(signed char n);
unsigned char* PlanSuiv(unsigned char* p, signed char n);
char Numeroplan(unsigned char* p);
unsigned char* Adresseplan(char c);
void Eff(unsigned char* p);
void Copie_plan(unsigned char* from, unsigned char* to);
void Mirexy(char c, unsigned char* p);

namespace imaging {

constexpr int kSide = 256;
constexpr int kPlaneBytes = kSide * kSide;

// The plane named k (0..7), whatever `nbplan` is.
unsigned char* plane_at(int k);
inline unsigned char* or_source(unsigned char* p)
{
    return p != nullptr ? p : source;
}
inline unsigned char* or_destin(unsigned char* p)
{
    return p != nullptr ? p : destin;
}
inline unsigned char& pixel(unsigned char* p, int x, int y)
{
    return p[(y & 0xFF) * kSide + (x & 0xFF)];
}

}  // namespace imaging
