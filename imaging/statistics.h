#pragma once

// Histograms and image statistics. Histograms are 256 counters of 16 bits; the
// last pixel of the plane, (255, 255), is not counted, so no counter passes
// 65,535. Null planes mean `source`/`destin`, except `Calhist`'s source.

#include <cstdint>

extern float moy_image;
extern float ec_type_image;
extern float entropie_image;
extern int min_image;
extern int max_image;

// The histogram and cumulative histogram the windows share: filled by `Calhist` where a
// window asks for them, read again when it paints.
extern std::uint16_t bufhist[256];
extern std::uint16_t bufrepa[256];
// The covariance matrix the programs compute with `Covariance` and show.
extern float cov[8][8];

void Calhist(std::uint16_t* hist, std::uint16_t* cum, unsigned char* src);
void Vishist(std::uint16_t* hist, std::uint16_t* cum, unsigned char* dst = nullptr);
#if SUITE_DOS
void Histo(std::uint16_t* hist, std::uint16_t* cum);
#else
void Histo(std::uint16_t* hist, std::uint16_t* cum, unsigned char* src = nullptr, unsigned char* dst = nullptr);
#endif
void Stat_image(unsigned char* src = nullptr);
void Min_max(const unsigned char* data, int* min, int* max, long n);
float Moyenne_courbe(const unsigned char* data, long n);
float Variance_courbe(const unsigned char* data, long n);
void Cooccurence(int dx, int dy, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Covariance(float (*cov)[8], int n, unsigned char* src = nullptr);
void Hiscou(char c);
