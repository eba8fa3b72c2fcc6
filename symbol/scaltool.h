#pragma once

// Real-to-integer conversions and small numeric helpers shared by every module of the
// symbol core. A value outside the 16-bit range is reported under the calling module's
// name and converted anyway (its low 16 bits); the caller is never stopped, and no value
// ever reaches an undefined cast.

#include <cstdint>

// Tolerance of the plane geometry, always compared squared (0.0001).
extern float epsilon;

// A program's own text for the range reports, which then replaces every text of the scale
// tool's range reports; null keeps them.
extern const char* szTexteHorsChamp;
// The program's range text when it gave one, else `texte`.
const char* TexteHorsChamp(const char* texte);

// Halves away from zero; reports "Conversion hors champ from SCALTOOL." (291) outside
// -32768..32767.
std::int16_t ArrondiEntier(double v, const char* module = "scaltool");
// Floor; reports (268, no final full stop) outside -32768 <= v < 32767.
std::int16_t PlancherEntier(double v, const char* module = "scaltool");
// Ceiling; reports (279) outside -32768..32767.
std::int16_t PlafondEntier(double v, const char* module = "scaltool");
// ArrondiEntier, then a second report (343) when the result is outside 0..255; the low byte.
std::uint8_t ArrondiOctet(double v, const char* module = "scaltool");

// r = p * q for row-major matrices; rr and cr are r's declared size (0: not tested).
int MultMatrice(const double* p, int rp, int cp, const double* q, int rq, int cq, double* r, int rr, int cr);
// 0 <= result < n, from the run-time generator.
unsigned long long_random(unsigned long n);
// 1 for 2, 4, ..., 16384.
int EstUnePuissanceDe2(unsigned n);
// The power of two nearest to n on a logarithmic scale; 0 for 0.
std::uint16_t PlusProchePuissanceDe2(unsigned n);
