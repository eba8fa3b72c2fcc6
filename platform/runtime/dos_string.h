#pragma once

// The string extras of the compiler run-time. Letter case is ASCII only: the
// run-time works in the C locale.

#include <cstddef>

char* itoa(int value, char* buffer, int radix);
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, std::size_t count);
char* strupr(char* text);
char* strlwr(char* text);
