#pragma once

// Small text functions shared by the whole suite (module "STRUTIL"): items
// and integer lists with the usual separators, blanks, replacement,
// case-insensitive search and the test for meaningful text.

#include <cstddef>
#include <cstdint>

extern const char acDefaultSeparators[];  // " !.,:;()|-#'\"~/"
// The set in force; an operation that swaps it restores it before returning.
extern const char* acUsualSeparators;

// Copies the next item (at most size - 1 characters) and moves the cursor
// past it and one separator; at the end of the text an empty item and a null
// cursor. 0 for null arguments or size 0.
int ExtractItem(const char* text, char* output, unsigned size, char** cursor, const char* separators);
// Up to count integers, stopping at the first that does not read; the rest of
// the array is left. A null text is reported ("Chaine vide", 988) and gives 0.
int GetIntegerList(const char* text, std::int16_t* array, int count);
int SupprimeZerosTerminaux(const std::int16_t* array, int count);
char* CutTrailingSpaces(char* text);
// A new heap text (free()) without the leading blanks; null when memory is short.
char* CompactEspace(const char* text);
int RemoveSeparators(const char* text, char* output);
int IsIntelligentCharacter(char c);
int IsIntelligentText(const char* text);
int AcquierNumFlot(const char* text, float* value);
int ExtractIntishValue(const char* text, std::uint16_t* value, char** cursor);
char* strchri(const char* text, char c);
int ChangeStringEqSiz(char* text, const char* oldPart, const char* newPart, unsigned unused);
// Capacity 0 means the text's length; the result is cut to capacity characters.
int ChangeString(char* text, const char* oldPart, const char* newPart, unsigned capacity);
char* NextNotSpaceSeparator(const char* text);
char* ObsNextNotSpaceSeparator(const char* text);
// Copies at most n - 1 characters and fills the rest of the n with zeros.
char* strNcpy(char* destination, const char* source, std::size_t n);
// Appends what fits in n characters; leaves a full destination unchanged.
char* strNcat(char* destination, const char* source, std::size_t n);
