#pragma once

// Single-image files: raw planes (.IMG one grey plane, .RVB the colour image:
// green, red, blue planes in turn) and 256 x 256 BMP files (8-bit grey with a
// grey palette, or 24-bit colour), and the flat-field correction by a stored
// reference white. `modcoul` chooses grey or colour; the result is 1 done, 0
// failed (the caller shows the message).

int WMN(const char* name, unsigned char* p);
int RMN(const char* name, unsigned char* p);
int Ecr_bmp(const char* name, unsigned char* p);
int Lec_bmp(const char* name, unsigned char* p);
void Correction(unsigned char* src = nullptr, unsigned char* dst = nullptr);
