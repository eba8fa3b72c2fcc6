#pragma once

// Numbers read out of texts typed by users or stored in profiles, and the
// wrapping of long texts into lines. Blanks are the character 32 only; a
// number must be followed by the end of the text or a character of the
// separator set in force (acUsualSeparators).

#include <cstdint>

char* AvaleEspace(const char* text);

// Integer at the head of the text: 1 when read. On failure *value is -1 and
// *rest the position where the fault is. On success *rest is after the
// separator that ended the number, or null at the end of the text.
int ExtractValue(const char* text, int* value, char** rest);
// Float at the head of the text ("%g" forms read back, exponents included):
// 1 when read; *rest after the separator, or the end of the text.
int ExtractValue(const char* text, float* value, char** rest);
// The integer form storing the low byte; the output is unchanged on failure.
int ExtractIntishValue(const char* text, unsigned char* value, char** rest);
int ExtractIntishValue(const char* text, char* value, char** rest);

// Wraps `source` into `dest`, lines of at most width + 1 characters ending at
// a wrapping separator (fixedWidth 1: cut at width), joined by CR LF. 1 when
// the whole source was copied; 0 when dest is too small or an argument is missing.
int WrappText(const char* source, unsigned sourceLength, char* dest, unsigned destSize, unsigned width,
              unsigned char fixedWidth);
unsigned CalculeFinDeLigne(const char* text, unsigned width, unsigned remaining);
int IsWrappingSeparator(char c);
// Removes every CR and LF in place.
int Dewrappe(char* text);
