#pragma once

// Pixel maps of whole planes used by the symbol programs' tool commands, and
// the automatic threshold. Each map reads every pixel of the source and writes
// the destination (which may be the source itself).

// d = round(clamp(s x factor, 0, 255)); 1.
int MultipliePlanScalaire(const unsigned char* source, float factor, unsigned char* destination);
// A plane whose zero lies at level 128 scaled about 128: d = round(clamp((s - 128) x factor + 128, 0, 255)); 1.
int MultiplieScalaire128(const unsigned char* source, float factor, unsigned char* destination);
// d = |s - 128|, 0 to 128 (the dynamic range is not stretched); 1.
int ValeurAbsolue128(const unsigned char* source, unsigned char* destination);

// Binarises the source into the destination at the threshold between the two main
// modes of its histogram; the signed threshold (negative when the histogram is not
// clearly bimodal, the binarisation then using its absolute value).
int SeuillageAutomatique(unsigned char* source, unsigned char* destination);
