#pragma once

// Grey-level transforms and the pseudo-colour display tables. Table entries
// are 16-bit with the value in the high byte. Null planes mean `source`/`destin`.

#include <cstdint>

extern std::uint16_t lutr[256];
extern std::uint16_t lutv[256];
extern std::uint16_t lutb[256];

void Mask(unsigned char m, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Caltab(char c, std::uint16_t* tab0);
void Modhist(char c, std::uint16_t* tab0, std::uint16_t* bufhist, std::uint16_t* bufrepa, unsigned char* src = nullptr,
             unsigned char* dst = nullptr);
void Planbit(unsigned char m, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Testres(char c, unsigned char* src = nullptr, unsigned char* dst = nullptr);
void Echelle(unsigned char* p);
void Callut(char c, int seuinf, int seusup);
void Pseudo();
