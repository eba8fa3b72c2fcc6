#pragma once

// What the DOS build adds for the DOS tools: module-tagged reports, character
// tests and date comparison.

#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/trace.h"

#include "platform/runtime/dos_time.h"

#include <cstddef>
#include <cstdint>

// "(in module %s): %s" with the calling module's name: each module that uses
// them declares `static const char szModuleName[] = "...";`.
#define MErreur(text, reference) ModuleStringMerge(szModuleName, (text), (reference), Erreur)
#define MTrace(text, reference) ModuleStringMerge(szModuleName, (text), (reference), Trace)

int IsDigit(char c);
int IsNumericInt(char c);
int IsNumericFloat(char c);
// One of acUsualSeparators, or the terminating zero.
int IsSeparator(char c);
// One of "aeiouyAEIOUY", or the terminating zero.
int IsVoyel(char c);
int OrdreFinDeLigneWrapping(unsigned a, unsigned b);
char* NextSeparator(const char* text);
int ExtractValue(const char* text, std::uint16_t* value, char** rest);

bool operator==(const struct date& a, const struct date& b);
bool operator!=(const struct date& a, const struct date& b);
