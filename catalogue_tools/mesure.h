#pragma once

#include <cstdint>
#include <string>

// How exact a duration is: '=' exact, '?' unknown, '~' about; '!' invalid.
using lenght_precision = char;

// A duration or a length on a medium. Seconds are 32-bit so that durations of
// 65,536 s (18 h 12 min) and more do not wrap.
struct TMesure {
    std::uint32_t seconds = 0;
    lenght_precision precision = '?';

    constexpr TMesure() = default;
    constexpr TMesure(std::uint32_t s, lenght_precision p) : seconds(s), precision(p) {}
    bool operator==(const TMesure&) const = default;
};

constexpr TMesure mesNul{0, '?'};
constexpr TMesure mesMinimumSpace{61, '?'};

// Precision given to a duration written without a valid precision character.
extern char cDefaultMesureType;

lenght_precision Char2LenghtPrecision(char c);

// "" for the null duration, else the precision and the time text, =1:30'30" for 5,430 s.
std::string Mesure2String(const TMesure& m);

// Reads "[-][precision]time"; *negative (may be null) tells whether a minus sign led.
// 1 when the time was read and the precision is valid.
int String2MesureEF(const char* text, TMesure* m, std::int16_t* negative);

TMesure* GetPrivateMesure(TMesure* out, const char* section, const char* key, const TMesure& def, const char* file);
int WritePrivateMesure(const char* section, const char* key, const TMesure& m, const char* file);
