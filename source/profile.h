#pragma once

// Profile (INI) access of the programs: through the Windows profile functions
// (fDOSIniAccess 0) or the library's own parser and writer (1). The DOS build
// has only the own parser. Typed values are written in the forms their
// readers take back.

#include <cstdint>

extern std::uint16_t fDOSIniAccess;
// The program's INI file, handed to every profile call; each program sets it at start.
extern char szINIFileName[260];
extern char cPointSeparator;  // ',' between the coordinates of a point

void GetPrivateString(const char* section, const char* key, const char* fallback, char* output, int size,
                      const char* file);
std::int16_t GetPrivateInt(const char* section, const char* key, std::int16_t fallback, const char* file);
// 1 on success, else 0. A hooked file keeps the entry until it is unhooked.
int WritePrivateString(const char* section, const char* key, const char* value, const char* file);

// Words marche/vrai/oui/on/true/yes give 1 and arret/faux/non/off/false/no
// give 0 (any letter case); else the integer at the head of the text. 1 when
// the text was read, and then *flag holds it.
int String2FlagEF(const char* text, std::int16_t* flag);
char* Flag2String(std::int16_t flag, char* buffer);

std::int16_t GetPrivateFlag(const char* section, const char* key, std::int16_t fallback, const char* file);
int WritePrivateFlag(const char* section, const char* key, std::int16_t flag, const char* file);
float GetPrivateFloat(const char* section, const char* key, float fallback, const char* file);
int WritePrivateFloat(const char* section, const char* key, float value, const char* file);
int WritePrivateInt(const char* section, const char* key, std::int16_t value, const char* file);
// Items joined by ", ".
int WritePrivateIntList(const char* section, const char* key, const std::int16_t* array, int count, const char* file);
// Number of integers read into the array (at most count); bufferSize 0: count * 8 + 1.
int GetPrivateIntList(const char* section, const char* key, std::int16_t* array, int count, const char* file,
                      int bufferSize);
// A value of exactly one character gives it, an empty one 0, a longer one the default.
char GetPrivateLetter(const char* section, const char* key, char fallback, const char* file);
int WritePrivateLetter(const char* section, const char* key, char letter, const char* file);
