#pragma once

#include <cstddef>
#include <cstdint>

// The kind of a videon item, first part of its document key "kind|title|year".
enum videon_gender : std::uint8_t {
    vgSer = 0,  // a series: gives no article of its own
    vgDoc = 1,
    vgEps = 2,
    vgSpc = 3,
    vgDef = 4,
    vgNul = 5,  // any value above 4 prints as "nul" too
};

// Three-letter text of the kind; a non-zero size below 4 empties dst instead.
char* Item2String(videon_gender gender, char* dst, std::size_t size);

// Reads a whole text as a kind, letter case ignored; no match sets vgNul and gives 0.
int ExtractValue(const char* text, videon_gender* gender, const char** rest);

// Splits a document key into its kind, its title (at most titleSize - 1
// characters) and its year; 1 when the kind and the year were both read.
int SplitDocumentKey(const char* text, videon_gender* gender, char* title, std::size_t titleSize, unsigned* year);
