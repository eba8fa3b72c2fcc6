#pragma once

// Numbered series of files: the players and the animation step from one file
// to its neighbour by the decimal number that ends its name. Names are whole
// strings: a base and a number never get cut to a DOS size, so a step past
// the 8-character limit opens exactly the name it makes.

#include <string>

#include "platform/runtime/dir.h"

// Splits a name (no folder, no extension) into a base and the number of its
// trailing digits, scanned back from the end and never taking the first
// character ("123" is base "1", number 23; numbers are 32-bit, longer runs
// of digits stand for the largest). False when no digit ends it.
bool Calnum(const std::string& name, std::string& base, long& number);

// The series' file of that number: the folder and extension of `parts`, then
// base + the number in decimal without leading zeros.
std::string NomDansSerie(const runtime::PathParts& parts, const std::string& base, long number);
