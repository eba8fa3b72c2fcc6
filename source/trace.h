#pragma once

// The trace file: an append-only text file of diagnostic lines, opened and
// closed for every line so that each line is on disk when the call returns.

#include <cstdint>

extern std::uint16_t fTracage;  // 0: Trace writes nothing
extern char szNomTraceur[512];   // trace file; a bare name is in the current folder

// 1 when the line was written or tracing is off, 0 when the file cannot be
// opened. A non-zero reference adds " (Ref. %d).".
std::uint16_t Trace(const char* text, std::uint16_t reference = 0);
std::uint16_t Trace(const char* text, const char* second, int reference);
std::uint16_t Trace(const char* text, unsigned long value, int reference);
// The title, then one "%3d : %d" line per byte; a null table traces the
// title followed by "(Table vide)".
void Trace(const char* title, const std::uint8_t* table, unsigned count, std::uint16_t reference);

// Sets fTracage; switching on truncates the file and writes the dated
// opening line. 0 (and tracing off) when the file cannot be created.
std::uint16_t ActiveTracage(std::uint8_t on);
