#pragma once

// Pixel maps of whole planes: each reads every pixel of the source and writes the
// destination (which may be the source itself). The symbol programs' tool commands
// apply them, and the line finder reduces the source to 16 grey levels with the first
// before it checks a candidate's texture.

// d = round(clamp(s x factor, 0, 255)); 1.
int MultipliePlanScalaire(const unsigned char* source, float factor, unsigned char* destination);
// A plane whose zero lies at level 128 scaled about 128: d = round(clamp((s - 128) x factor + 128, 0, 255)); 1.
int MultiplieScalaire128(const unsigned char* source, float factor, unsigned char* destination);
// d = |s - 128|, 0 to 128 (the dynamic range is not stretched); 1.
int ValeurAbsolue128(const unsigned char* source, unsigned char* destination);
